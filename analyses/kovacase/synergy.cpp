// The synergy index of two risk factors A and B (item 4): the counts of the
// four factor cells among the cases and the controls, typed in or counted
// from a case file and a control file; the odds ratios against the cell
// without either factor, the index and its 90% and 95% intervals.
#include "kovacase.h"

#include "forms.h"
#include "frame.h"
#include "kovasexi.h"
#include "mask.h"
#include "method.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "report.h"

#include <cmath>
#include <string>
#include <vector>

namespace kovacase {

namespace {

kova::Form& form() { return frame::main_form(); }
std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }
std::string mask(const char* m, double v) { return kova::format_statistic(m, v); }

// Cells 1 to 4: (-)(-), (+)(-), (-)(+), (+)(+) of factors A and B.
struct Counts {
    float x[5] = {};  // cases
    float y[5] = {};  // controls
};

constexpr int kCountColumn[] = {0, 21, 27, 21, 27};
constexpr int kNameColumn[] = {0, 24, 30, 24, 30};
constexpr int kCellRow[] = {0, 9, 9, 11, 11};
constexpr int kControlShift = 35;

void print_at(int column, int row, const std::string& text)
{
    form().locate(column, row);
    form().print(text);
}

void draw_table()
{
    form().cls();
    form().color(4, 0);
    print_at(10, 2, st.menu_titles[4]);
    form().color(7, 0);
    const std::string rule = std::string(23, '-') + blanks(12) + std::string(23, '-');
    print_at(14, 4, "患者群(Case)" + blanks(23) + "対照群(Control)");
    print_at(23, 6, "要  因 A" + blanks(27) + "要  因 A");
    print_at(22, 7, "( - ) ( + )" + blanks(24) + "( - ) ( + )");
    print_at(10, 8, rule);
    print_at(15, 9, "( - )    X1    X2" + blanks(18) + "( - )    Y1    Y2");
    print_at(15, 11, "( + )    X3    X4" + blanks(18) + "( + )    Y3    Y4");
    print_at(10, 10, "要因B" + blanks(30) + "要因B");
    print_at(10, 12, rule);
}

void print_count(int cell, bool control, float value)
{
    print_at(kCountColumn[cell] + (control ? kControlShift : 0), kCellRow[cell], kova::format_using("#####", value));
}

// One typed count, asked again while negative.
float ask_count(int cell, bool control)
{
    const std::string name = std::string(control ? "Y" : "X") + std::to_string(cell);
    form().color(3, 0);
    print_at(kNameColumn[cell] + (control ? kControlShift : 0), kCellRow[cell], name);
    form().color(7, 0);
    for (;;) {
        form().locate(38, 15);
        const std::string prompt = std::string(control ? "Ｙ" : "Ｘ") + std::to_string(cell) + " の値は  ";
        const double v = std::floor(kova::val(form().line_input(prompt)));
        print_at(38, 15, blanks(20));
        if (v < 0) continue;
        form().color(6, 0);
        print_count(cell, control, static_cast<float>(v));
        form().color(7, 0);
        return static_cast<float>(v);
    }
}

// The odds ratios, the index and its intervals appended to `r`; the index
// and its 95% interval on the screen.
void index_lines(std::vector<std::string>& r, const Counts& c)
{
    const SynergyIndex s = synergy_index(c.x, c.y);
    for (const std::string& l : synergy_index_lines(s)) r.push_back(l);
    if (s.computable) print_at(20, 15, "相乗作用指数 =" + mask("######.##", s.index));
    if (s.interval)
        print_at(20, 17, "95%信頼区間" + mask("######.## ～", s.lower95) + synergy_upper_bound_text(s.upper95, ""));
}

// The counts of one group's two factor columns; a pair that fits no cell
// gives the restart question.
void count_cells(kova::data::DataSet& g, int16_t a, int16_t b, float* cells)
{
    int16_t t[5] = {}, error = 0;
    kovasexi::tabl(g.samples, 0.5f, g.column(a), g.column(b), t[1], t[2], t[3], t[4], error);
    if (error == 1) frame::ask_restart();
    for (int i = 1; i <= 4; ++i) cells[i] = t[i];
}

[[noreturn]] void synergy_table_screen(const Counts& counted);
[[noreturn]] void typed_table_screen() { synergy_table_screen(Counts{}); }

[[noreturn]] void load_synergy_files()
{
    frame::wait_for_end_key("対照群のデータファイルを入力して下さい");
    frame::clear_screen();
    frame::run_data_transform();
    const std::string control_path = frame::state.data.path;
    form().print_line();
    form().print_line("    対照群ファイル:   " + control_path);
    const std::vector<std::string> names = frame::state.data.names;
    kova::data::DataSet controls = take_data_set();
    frame::wait_for_end_key("患者群のデータファイルを入力して下さい");
    frame::clear_screen();
    frame::run_data_transform();
    if (frame::state.data.variables != controls.variables) {
        frame::state.data = kova::data::DataSet{};
        frame::clear_screen();
        frame::transfer(synergy_index_method);
    }
    form().cls();
    form().print_line(st.menu_titles[4]);
    const std::string case_path = frame::state.data.path;
    form().print_line();
    form().print_line("    対照群ファイル:   " + control_path);
    form().print_line();
    form().print_line("    患者群ファイル:   " + case_path);
    kova::data::DataSet cases = take_data_set();
    form().print_line();
    frame::set_error_exit(frame::on_system_error);
    std::vector<std::string> header = frame::result_heading_lines();
    header[1] = "Calculation of Interaction Index";
    header.pop_back();
    frame::append_result(header);
    frame::append_result({"Case File    - " + case_path, "Control File - " + control_path, "", ""});

    st.group_variable_names = names;
    st.variable_count = controls.variables;
    auto ask_factor = [](const char* prompt) {
        form().print_line();
        form().print_line();
        frame::cursor_up_two();
        form().print(prompt);
        st.entry_row = form().row();
        return number_entry_screen();
    };
    const int16_t a = ask_factor("    要因Ａの変数番号は       ");
    const int16_t b = ask_factor("    要因Ｂの変数番号は       ");
    form().print_line();
    frame::append_result({"    要因Ａの変数名： " + names[a - 1], "    要因Ｂの変数名： " + names[b - 1], ""});
    Counts c;
    count_cells(cases, a, b, c.x);
    count_cells(controls, a, b, c.y);
    st.group_variable_names.clear();
    synergy_table_screen(c);
}

void synergy_table_screen(const Counts& counted)
{
    draw_table();
    Counts c = counted;
    std::vector<std::string> r;
    if (st.synergy_input_mode == 2) {
        for (int i = 1; i <= 4; ++i) {
            print_count(i, false, c.x[i]);
            print_count(i, true, c.y[i]);
        }
    } else {
        print_at(30, 15, "上記表の");
        for (int i = 1; i <= 4; ++i) c.x[i] = ask_count(i, false);
        for (int i = 1; i <= 4; ++i) c.y[i] = ask_count(i, true);
        print_at(30, 15, blanks(10));
        r.insert(r.end(), {"  [  相乗作用指数の計算  ]", ""});
    }
    for (const std::string& l : synergy_count_lines(c.x, c.y)) r.push_back(l);
    index_lines(r, c);
    frame::append_result(r);
    show_result_text();
    if (st.synergy_input_mode != 0) {
        frame::wait_for_end_key("終了しますので、いずれかのキーを押して下さい");
        hide_result_text();
        frame::end_program();
    }
    frame::ask_yes_no("この解析を繰り返しますか ?");
    hide_result_text();
    if (frame::state.reply_text == "y") frame::transfer(typed_table_screen);
    frame::end_program();
}

}  // namespace

void synergy_index_method()
{
    st.synergy_input_mode = 0;
    form().print_line();
    form().color(7, 0);
    form().print_line(blanks(4) + st.menu_titles[4]);
    form().print_line();
    form().print_line("      ２つの発症要因が０=( - )、１=( + )の形で入力されている患者群用および対");
    form().print_line("    照群用データファイルがある場合で、それら２つのデータファイルの変数名（項");
    form().print_line("    目名）の配列が同一のときに限りディスクからの入力が可能です");
    frame::ask_one_or_two("入力方法は (1:Keyboard  2:Datafile) ?");
    frame::clear_screen();
    if (frame::state.choice_reply == "1") typed_table_screen();
    if (frame::state.choice_reply != "2") frame::ask_restart();
    st.synergy_input_mode = 2;
    load_synergy_files();
}

}  // namespace kovacase
