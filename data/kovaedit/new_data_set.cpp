// Choice 1, a new data set: the counts asked for, the values typed in the
// matrix entry program kovarulo, the names on the variable-name screen,
// then the save sequence. Choice 4, renaming: the names of a data set's
// header edited on the same screen, or carried over to another data set of
// the same variable count, and only the header written again.
#include "kovaedit.h"

#include "files.h"
#include "forms.h"
#include "kovaakim.h"
#include "kovasexi.h"
#include "number_text.h"
#include "programs.h"
#include "runtime_error.h"
#include "variable_name_screen.h"
#include "work_files.h"

namespace kovaedit {

namespace {

kova::Form& main_form() { return kova::form("MAINFORM"); }

const char* const kEntryTask = kova::work::kTaskValues;
const char* const kPreload = kova::work::kEntryPreload;

// A count typed after `question` on `row`: 0 abandons (an empty or
// non-numeric reply too).
double ask_count(int row, const char* question, const char* prompt)
{
    kova::Form& f = main_form();
    f.color(3, 2);
    f.locate(9, row);
    f.print(question);
    f.color(7, 2);
    return kova::val(f.line_input(prompt));
}

// Both counts, asked again until they lie in range; false when abandoned.
bool ask_counts(int16_t& variables, int16_t& samples)
{
    kova::Form& f = main_form();
    for (;;) {
        for (int row : {19, 20}) {
            f.locate(0, row);
            f.print(std::string(78, ' '));
        }
        const double v = ask_count(19, "データの変数の数は", "     ");
        if (v == 0) return false;
        if (v < 1 || v > kova::data::kMaxVariables) continue;
        const double s = ask_count(20, "データのサンプル数は", "   ");
        if (s == 0) return false;
        if (s < 2 || s > kova::data::kMaxSamples) continue;
        variables = kova::to_int16(v);
        samples = kova::to_int16(s);
        return true;
    }
}

[[noreturn]] void entry_not_finished()
{
    kova::delete_if_exists(kEntryTask);
    message("入力作業が終了していませんが、強制終了します", kova::Buttons::Ok, kova::Icon::Stop);
    ask_restart();
}

// The typed values back from kovarulo, or the program path ends.
void matrix_entry_hand_over()
{
    kova::data::DataSet& d = state.data;
    draw_wait_picture();
    try {
        if (int e = kovasexi::foup_checked(d.variables, d.samples, d.matrix(), kPreload)) kova::raise_error(e);
        kova::TextFile task;
        task.open(kEntryTask, kova::FileMode::Output);
        task.write_line(kova::print_form(static_cast<int>(d.variables)));
        task.write_line(kova::print_form(static_cast<int>(d.samples)));
        task.write_line("2");
        task.close();
        main_form().hide();
        kova::start_program("kovarulo.exe", kEntryTask, kova::kNormal, true);
        main_form().show();
    } catch (const kova::RunTimeError&) {
        main_form().show();
        ask_restart();
    }
    if (!kova::file_exists(kEntryTask)) entry_not_finished();
    int16_t err = 0;
    kovasexi::finp(d.variables, d.samples, d.matrix(), err, kEntryTask);
    if (err != 0) entry_not_finished();
    kova::delete_if_exists(kEntryTask);
}

}  // namespace

Next new_data_set()
{
    int16_t variables = 0, samples = 0;
    if (!ask_counts(variables, samples)) {
        for (const char* file : {kova::work::kTaskHeader, kPreload, kEntryTask, kova::work::kWorkingHeader, kova::work::kWorkingValues})
            kova::delete_if_exists(file);
        return Next::ChoiceScreen;
    }
    kova::data::DataSet& d = state.data;
    d = kova::data::DataSet{};
    d.variables = variables;
    d.samples = samples;
    d.names.assign(static_cast<size_t>(variables), std::string());
    d.allocate(0);
    kovaakim::mo99(d.samples, d.variables, d.matrix());
    matrix_entry_hand_over();
    kova::data::variable_name_screen(d.names, d.samples, "");
    bind_mouse_traps();
    return save_sequence();
}

Next renaming()
{
    kova::Form& f = main_form();
    f.color(7, 2);
    f.locate(9, 19);
    const std::string& path = state.data.path;
    f.print("Datafile：" + path.substr(0, path.size() >= 4 ? path.size() - 4 : 0));
    if (ask_yes_no("別のデータの変数名ファイルに変更しますか ?") == "y") {
        const std::vector<std::string> kept = state.data.names;
        const int16_t kept_count = state.data.variables;
        state.data.names.clear();
        f.locate(9, 20);
        f.print("別のデータファイル名を入力して下さい");
        wait_for_any_key();
        read_data_set_header();
        if (!state.loaded) {
            release_data_set();
            return Next::Choices;
        }
        if (state.data.variables != kept_count) {
            kova::beep();
            message("変数の数が違うので変更できません", kova::Buttons::Ok, kova::Icon::Stop);
            release_data_set();
            return Next::Choices;
        }
        state.data.names = kept;
    }
    kova::data::variable_name_screen(state.data.names, state.data.samples, "");
    bind_mouse_traps();
    draw_wait_picture();
    save_header_step();
    release_data_set();
    return Next::Choices;
}

}  // namespace kovaedit
