// After the report: the composite kept as a new variable, the next analysis
// on the same data, and the save of the data set with its composites.
#include "kovatcro.h"

#include "dialogs.h"
#include "files.h"
#include "forms.h"
#include "frame.h"
#include "kovasexi.h"
#include "number_text.h"
#include "programs.h"
#include "runtime_error.h"
#include "save_name.h"

#include <exception>

namespace kovatcro {

namespace {

kova::Form& form() { return frame::main_form(); }

void clear_message_box() { form().fill_box(0, 392, 646, 457, 14); }

// The folder of the last data file, when one was noted.
std::string last_folder()
{
    if (!kova::file_exists("kovafile.kvb")) return {};
    kova::TextFile in("kovafile.kvb", kova::FileMode::Input);
    std::string folder = in.eof() ? std::string() : in.read_line();
    in.close();
    return folder;
}

// The header and the values are written whole, each to a new file that
// replaces the old one only when both are complete; then the converter
// makes the CSV file of them.
void write_data_set(const analyses::SaveNames& names)
{
    const kova::data::DataSet& d = frame::state.data;
    kova::TextFile header(names.header, kova::FileMode::Output, true);
    try {
        header.write_line(kova::print_form(static_cast<int>(d.variables)));
        for (const std::string& name : d.names) header.write_line(name);
        header.write_line(kova::print_form(static_cast<int>(d.samples)));
        header.flush();
        if (int e = kovasexi::foup_checked(d.variables, d.samples, d.matrix(), names.values.c_str())) kova::raise_error(e);
        header.close();
    } catch (const std::exception&) {
        if (header.is_open()) header.abandon();
        throw;
    }
    kova::start_program("kovatran.exe", names.header, kova::kNormal, true);
}

}  // namespace

std::string composite_name()
{
    std::string name;
    for (int c = 1; c <= st.chosen_count; ++c) {
        if (!name.empty()) name += "+";
        name += std::to_string(st.item_number[static_cast<size_t>(c)]);
    }
    return name;
}

void add_composite_variable()
{
    ++st.composite_count;
    kova::data::DataSet& b = st.data_backup;
    form().set_pointer(kova::Pointer::Hourglass);
    kova::data::DataSet grown{static_cast<int16_t>(b.variables + 1), b.samples, b.names, {}, b.path};
    grown.allocate(0.0f);
    const size_t n1 = static_cast<size_t>(b.samples) + 1;
    kovasexi::move(b.samples, st.item_data.data() + n1 * static_cast<size_t>(st.chosen_count), grown.column(grown.variables));
    for (int j = 1; j <= b.variables; ++j) kovasexi::move(b.samples, b.column(j), grown.column(j));
    grown.names.push_back(composite_name());
    b = std::move(grown);
    form().set_pointer(kova::Pointer::Normal);
}

void after_report()
{
    if (st.missing_flag != "y") {
        clear_message_box();
        frame::ask_yes_no("合成した変数を元のデータに加え、後で保存しますか ?");
        if (frame::state.reply_text == "y") add_composite_variable();
    }
    clear_message_box();
    frame::ask_yes_no("このデ－タを用いて解析を続けますか ?");
    const bool again = frame::state.reply_text == "y";
    frame::clear_screen();
    if (frame::state.summary_shown == 1) {
        kova::Control edit = form().control("EDIT1");
        edit.set_text("");
        edit.set_visible(false);
        frame::state.summary_shown = 0;
    }
    st.item_data.clear();
    restore_data();
    if (again) frame::select_variables();
    if (st.composite_count == 0) frame::end_program();
    for (;;) {
        frame::draw_message_strip();
        frame::ask_yes_no("合成した変数を含むデータファイルを保存しますか ?");
        if (frame::state.reply_text != "y") frame::end_program();
        frame::clear_form();
        if (save_data_set()) frame::end_program();
    }
}

bool save_data_set()
{
    frame::set_error_exit(frame::ask_restart);
    st.save_ok = 0;
    const std::string folder = last_folder();
    analyses::SaveNames names;
    for (;;) {
        const std::string chosen = kova::save_file_dialog("KOVA用ﾃﾞｰﾀﾌｧｲﾙの保存", "ﾃｷｽﾄ(*.doc)", folder + "*.doc");
        if (chosen == kova::kCancelled || chosen.empty()) {
            frame::set_error_exit(frame::on_system_error);
            return false;
        }
        names = analyses::save_names(chosen);
        const analyses::SaveCheck check =
            analyses::check_save_names(names, frame::state.data.path, frame::state.program_label);
        if (check == analyses::SaveCheck::Declined) {
            frame::set_error_exit(frame::on_system_error);
            return false;
        }
        if (check == analyses::SaveCheck::Write) break;
        analyses::refuse_own_data_set(frame::state.program_label);
    }
    frame::set_error_exit(on_write_error);
    form().set_pointer(kova::Pointer::Hourglass);
    write_data_set(names);
    form().set_pointer(kova::Pointer::Normal);
    st.save_ok = 1;
    frame::set_error_exit(frame::on_system_error);
    return true;
}

void on_write_error()
{
    form().set_pointer(kova::Pointer::Normal);
    frame::close_open_files();
    kova::message_box("書き込み中にエラーが生じました", kova::Buttons::Ok, kova::Icon::Question,
                      frame::state.program_label);
    frame::set_error_exit(frame::on_system_error);
    frame::ask_restart();
}

}  // namespace kovatcro
