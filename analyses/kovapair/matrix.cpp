// The variables analysed and the analysis matrix: the variables chosen from
// one data file, one variable of every data file (marked once, or picked by
// number each time), the listwise deletion of samples with a missing value,
// and the sequence of one analysis.
#include "kovapair.h"

#include "files.h"
#include "forms.h"
#include "frame.h"
#include "kova_dll.h"
#include "kovasexi.h"
#include "mask.h"
#include "number_text.h"
#include "tables.h"
#include "work_files.h"

#include <string>

namespace kovapair {

namespace {

const analyses::NumberEntrySettings kNumberEntry{
    .name_color = 6,
    .help_text = "≫ 矢印・数字キーで変更 ≫実行 (Enter)",
    .help_color = 4,
    .erase_column = 0,
    .erase_width = 78,
};

const std::string& name_of(int variable) { return st.variable_names[static_cast<size_t>(variable - 1)]; }

// The continuous series' line above each analysis.
void show_current_variable()
{
    kova::Form& f = frame::main_form();
    f.color(2, 14);
    f.print_line(kova::format_using("    計算する変数の番号 ### :   ", st.current_variable) +
                 name_of(static_cast<int>(st.current_variable)));
    f.print_line();
    f.color(0, 14);
}

}  // namespace

void renumber_chosen_variables()
{
    kova::data::DataSet& d = frame::state.data;
    const std::vector<int16_t>& marks = frame::state.selection.marks;
    const int chosen = static_cast<int>(frame::state.selection.chosen_count);
    st.n = d.samples;
    st.sample_count = d.samples;
    st.variable_count = d.variables;
    st.variable_names = d.names;
    st.matrix = kova::Mat<float>(st.n + 2, chosen + 2);
    st.mode = 2;
    st.chosen_marks.assign(marks.begin(), marks.end());
    Lines lines;
    if (chosen == d.variables) {
        lines.push_back(std::string(9, ' ') + "変数名");
        for (int i = 1; i <= d.variables; ++i) lines.push_back(kova::format_using("  ##  :  ", i) + name_of(i));
    } else {
        frame::main_form().color(0, 14);
        for (int v = 1, j = 0; v <= d.variables; ++v) {
            if (marks[static_cast<size_t>(v)] != 1) continue;
            ++j;
            lines.push_back("    新しい変数番号" + kova::format_using("###", j) + kova::format_using(" (##)  ", v) +
                            name_of(v));
        }
        lines.push_back(std::string(8, ' ') + "( )内は元の変数番号");
    }
    lines.push_back("");
    for (int v = 1, j = 0; v <= d.variables; ++v)
        if (marks[static_cast<size_t>(v)] == 1) kovasexi::move(st.n, d.column(v), st.matrix.column(++j));
    frame::append_result(lines);
    st.group_count = static_cast<int16_t>(chosen);
    extract_complete_samples();
}

void select_group_variables()
{
    kova::data::DataSet& names = frame::state.data;
    names = kova::data::DataSet{};
    names.variables = st.variable_count;
    names.samples = st.sample_count;
    names.names = st.variable_names;
    frame::state.selection.heading = "使用する変数の指定 <0:未使用 1:使用 A:全変数>";
    frame::select_variables();
}

void end_selection()
{
    if (input_method() == 1) frame::check_chosen_count();
    const std::vector<int16_t>& marks = frame::state.selection.marks;
    st.variable_marks.assign(marks.begin(), marks.end());
    choose_next_variable();
}

void choose_next_variable()
{
    kova::Form& f = frame::main_form();
    if (st.current_variable == 0) {
        f.color(0, 14);
        frame::clear_screen();
    }
    if (st.continuous == 1) {
        do {
            ++st.current_variable;
            if (st.current_variable > st.variable_count) frame::end_program();
        } while (st.variable_marks[static_cast<size_t>(st.current_variable)] != 1);
    } else {
        for (int i = 0; i < 3; ++i) f.print_line();
        f.locate(0, f.row() - 3);
        f.print("  計算する変数の番号は       ");
        st.current_variable =
            analyses::enter_variable_number(st.entry, kNumberEntry, f.row(), st.variable_count, st.variable_names);
        f.print_line();
    }
    const int v = static_cast<int>(st.current_variable);
    const int k = st.group_count;
    st.n = st.sample_count;
    st.matrix = kova::Mat<float>(st.n + 2, k + 2);
    for (int g = 1; g <= k; ++g) {
        const kova::data::DataSet& d = st.groups[static_cast<size_t>(g - 1)];
        for (int i = 1; i <= st.n; ++i) st.matrix(i, g) = d.at(i, v);
    }
    frame::append_result({kova::format_using("● 変数番号 ### :  ", st.current_variable) + name_of(v), ""});
    extract_complete_samples();
}

void extract_complete_samples()
{
    kova::delete_if_exists(kova::work::kSummaryText);
    const int k = st.group_count;
    kova::Vec<float> flags(st.n);
    for (int g = 1; g <= k; ++g) kova_dll::sak1(st.n, st.matrix.column(g), flags.base());
    frame::main_form().color(0, 14);
    int16_t m = 0;
    for (int g = 1; g <= k; ++g) {
        m = 0;
        kova_dll::sak2(st.n, st.matrix.column(g), flags.base(), m);
    }
    kova::Mat<float> compact(m + 2, k + 2);
    for (int g = 1; g <= k; ++g)
        for (int i = 1; i <= m; ++i) compact(i, g) = st.matrix(i, g);
    st.matrix = std::move(compact);
    st.n = m;
    frame::clear_screen();
    if (st.continuous == 1) show_current_variable();
    run_analysis_sequence();
}

void run_analysis_sequence()
{
    frame::set_error_exit(frame::on_system_error);
    // One complete sample or none leaves no statistic to form: the reason
    // names the count.
    if (st.n < 2) {
        frame::append_result({std::string(10, ' ') + "欠損値のないサンプル数が" + kova::print_form(static_cast<int>(st.n)) +
                                  "のため解析ができません",
                              ""});
        frame::end_of_analysis();
    }
    basic_statistics_table();
    if (two_way_anova()) {
        // The graph needs three groups and enough samples for its quartiles.
        if (st.group_count >= 3 && st.n >= 9 && st.continuous == 0) {
            figure_question();
            frame::set_error_exit(frame::on_system_error);
        }
        scheffe_comparison();
        paired_t_tests();
        if (st.friedman_request == "y") friedman_test();
    }
    frame::end_of_analysis();
}

bool continuous_series() { return st.mode == 0 && st.continuous == 1; }
bool may_repeat() { return st.mode != 1; }

void repeat_point()
{
    if (st.mode == 2) frame::select_variables();
    choose_next_variable();
}

}  // namespace kovapair
