// The groups of the slope comparison, built once a run: one data file split
// into two groups by a variable and a boundary, the same samples of one
// data file with a pair of variables for each group, or two data files,
// one a group. The first lines of the comparison's result block.
#include "kovasimp.h"

#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "refusal.h"
#include "handed_over_data.h"
#include "group_split.h"
#include "kovavill.h"
#include "mask.h"
#include "number_text.h"
#include "second_file_caption.h"
#include "text.h"

#include <string>

namespace kovasimp {

namespace {

// A data set handed over with fewer samples than the comparison needs: the
// box with the count (none when nothing was handed over), then the restart
// question.
[[noreturn]] void refuse_few_samples(int least)
{
    const int n = frame::state.data.samples;
    if (n > 0)
        analyses::refuse_and_restart("サンプル数が" + kova::print_form(n) + "個のため解析を続けることができません（" +
                                     std::to_string(least) + "個以上必要です）");
    frame::ask_restart();
}

const char* const kComparisonTitle = "Comparison of two regression coefficients";

kova::Form& form() { return frame::main_form(); }

// The data set just handed over, as group `to` with its names; the task's
// values are released.
void take_group(kova::data::DataSet& to)
{
    std::vector<std::string> names = frame::state.data.names;
    analyses::take_handed_over_data(to);
    to.names = std::move(names);
    frame::state.data.names.clear();
}

void size_pair_matrix() { st.groups.redim(st.group1.samples + st.group2.samples, 2); }

// A two-valued variable needs 5 samples at each value, a typed boundary
// 4 in each group.
const analyses::GroupSplitSettings kSplit{.range_color = 4, .group_minimum = 4};

[[noreturn]] void make_split_groups(const analyses::GroupSplit& split);

// The split variable by number; a variable without two distinct values is
// asked again on the same row.
[[noreturn]] void ask_split_variable()
{
    kova::data::DataSet& d = st.data;
    form().print("    分割する変数の番号は       ");
    const int row = form().row();
    frame::draw_message_strip();
    st.split_variable = analyses::enter_variable_number(st.entry, {}, row, d.variables, d.names);
    float* column = d.column(st.split_variable);
    analyses::SplitRange range;
    if (!analyses::split_range_shown(kSplit, row, d.samples, column, range)) frame::transfer(ask_split_variable);
    st.split_min = range.minimum;
    st.split_max = range.maximum;
    form().print_line();
    make_split_groups(analyses::split_at_boundary(kSplit, d.samples, column, range));
}

void write_comparison_heading(bool with_date)
{
    std::vector<std::string> lines;
    if (with_date) lines.push_back(frame::result_heading_lines()[0]);
    lines.emplace_back(kComparisonTitle);
    lines.emplace_back();
    frame::append_result(lines);
}

// The groups: at or below the boundary group 1, above it group 2, a
// missing split value neither.
void make_split_groups(const analyses::GroupSplit& split)
{
    kova::data::DataSet& d = st.data;
    st.boundary = split.boundary;
    const int16_t lower = split.size1, upper = split.size2;
    st.group1 = kova::data::DataSet{d.variables, lower, d.names, {}, d.path};
    st.group2 = kova::data::DataSet{d.variables, upper, d.names, {}, d.path};
    st.group1.allocate(0.0f);
    st.group2.allocate(0.0f);
    int16_t n1 = 0, n2 = 0;
    kovavill::siml(d.samples, d.variables, lower, upper, st.boundary, d.column(st.split_variable), d.matrix(),
                   st.group1.matrix(), st.group2.matrix(), n1, n2);
    size_pair_matrix();
    st.data = kova::data::DataSet();
    st.group_mode = 2;
    st.split_marker = 1;
    form().print_line();
    form().print_line(std::string(10, ' ') + "境界値以下のデータは第１群に割振られました    (" + kova::format_using("##### 個)", n1));
    form().print_line(std::string(10, ' ') + "境界値以上のデータは第２群に割振られました    (" + kova::format_using("##### 個)", n2));
    frame::wait_for_end_key("");
    write_comparison_heading(true);
    choose_group_variables();
}

// Both groups read the same samples, each through its own pair of variables.
[[noreturn]] void set_up_paired_groups()
{
    st.group1 = std::move(st.data);
    st.data = kova::data::DataSet();
    st.group2 = kova::data::DataSet();
    st.group2.samples = st.group1.samples;
    size_pair_matrix();
    write_comparison_heading(true);
    choose_paired_variables();
}

void show_file_line(const char* head, const std::string& path)
{
    form().print_line(std::string(4, ' ') + head + "  " + path);
}

// The first file's caption line; a line of 70 bytes or more leaves the
// caption as it was.
std::string caption_of_first_file()
{
    const std::string before = form().caption();
    const std::string line = frame::set_caption_from_data_file();
    if (kova::sjis_width(line) >= 70) form().set_caption(before);
    return line;
}

}  // namespace

void show_slope_comparison_intro()
{
    kova::Form& f = form();
    frame::clear_screen();
    f.color(5, 14);
    f.print_line("母回帰係数の比較 (Comparison of slopes)");
    f.color(0, 14);
    f.print_line();
    f.print_line();
    f.print_line("  ２つの集団（例えば患者群と健常者群）でそれぞれＸ、Ｙの回帰直線を算出した場合");
    f.print_line("  に、両回帰直線の勾配が等しい（帰無仮説）か否かを検討(分散分析)します。更に、");
    f.print_line("  両群の回帰直線および各数値（ｘ，ｙ）を二次平面にプロットします。");
    f.print_line();
}

void enter_slope_comparison()
{
    st.print_flag = "n";
    st.split_marker = 0;
    // The data files are named in the first group block of these groups.
    st.file_lines_written = false;
    if (frame::state.option[2] != 1) {
        st.group_mode = 2;
        read_two_files();
    }
    st.group_mode = 1;
    frame::run_data_transform();
    show_slope_comparison_intro();
    if (frame::state.data.samples < 10) refuse_few_samples(10);
    st.data = std::move(frame::state.data);
    frame::state.data = kova::data::DataSet();
    frame::state.data.path = st.data.path;
    st.variable_count = st.data.variables;
    st.first_path = st.second_path = st.data.path;
    form().print_line(std::string(4, ' ') + "Datafile：  " + st.data.path);
    form().print_line();
    form().print_line();
    frame::set_caption_from_data_file();
    frame::ask_yes_no("特定の変数で２群にデータを分割して検討しますか ?");
    if (frame::state.reply_text == "y") ask_split_variable();
    set_up_paired_groups();
}

void read_two_files()
{
    frame::run_data_transform();
    if (frame::state.data.samples < 5) refuse_few_samples(5);
    st.first_path = frame::state.data.path;
    show_file_line("第１群のファイル名：", st.first_path);
    std::string caption_line = caption_of_first_file();
    take_group(st.group1);

    frame::run_data_transform();
    show_slope_comparison_intro();
    if (frame::state.data.samples < 5) refuse_few_samples(5);
    st.second_path = frame::state.data.path;
    show_file_line("第１群のファイル名：", st.first_path);
    form().print_line();
    show_file_line("第２群のファイル名：", st.second_path);
    kova::pause(200);
    analyses::add_second_file_to_caption(caption_line, st.second_path);
    take_group(st.group2);
    size_pair_matrix();
    st.group_mode = 2;
    st.split_marker = 0;
    write_comparison_heading(false);
    choose_group_variables();
}

}  // namespace kovasimp
