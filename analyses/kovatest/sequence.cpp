// One comparison from the group statistics to the continue question, and
// the series of variables that runs comparisons one after another.
#include "kovatest.h"

#include "files.h"
#include "frame.h"
#include "number_text.h"
#include "work_files.h"

namespace kovatest {

namespace {

void append_blank_result_line() { frame::append_result({""}); }

// The order matters: write_summary_table deletes the old summary, so the tests that add to it come
// after. Control never returns, because ask_continue_comparison ends the program or moves on to
// the next variable.
[[noreturn]] void write_data_lines_and_tests()
{
    frame::append_result(data_lines());
    write_summary_table();
    write_unpaired_t_page();
    // A variable is not adjusted for itself, which can come up when a series reaches the
    // covariate's number.
    if (!paired() && st.covariate_reply == "y" && st.covariate1 != st.group1_variable) run_covariate_adjustment();
    if (paired()) {
        write_paired_t_text();
        write_signed_rank_test();
    } else {
        frame::main_form().print_line();
        rank_sum_and_median_tests();
    }
    ask_continue_comparison();
}

}  // namespace

// The flag lives in st, so later comparisons add to the result text without a second heading.
void write_header_once()
{
    if (st.header_written) return;
    frame::append_result(frame::result_heading_lines());
    st.header_written = true;
}

void delete_summary()
{
    frame::delete_summary();
    st.figure.paint_request = "n";
    kova::delete_if_exists(kova::work::kGraphPicture);
}

// Expects st.group1 and st.group2 to be filled. The statistics come first because the spread
// check, the t tests and the tables all read them.
void run_comparison()
{
    st.g1 = compute_group_statistics(st.group1);
    st.g2 = compute_group_statistics(st.group2);
    frame::main_form().set_pointer(kova::Pointer::Normal);
    write_header_once();
    // Cleared each time, so a comparison whose groups do not vary cannot carry over the t values
    // of the one before.
    st.t = TTests{};
    // Stands outside the spread check below, since the paired test depends on the differences and
    // its text is written in either case.
    if (paired()) st.paired = compute_paired_t(st.group1, st.group2);
    // A group with a standard deviation of 0 has no t statistics and no
    // figure; its data-file lines are written like any other's.
    if (groups_vary(n1(), n2(), st.g1, st.g2)) {
        reset_box_statistics();
        if (!paired()) st.t = compute_t_tests(n1(), n2(), st.g1, st.g2);
        draw_two_group_figure();
    }
    write_data_lines_and_tests();
}

// In a series this asks nothing and goes straight on to the next variable.
void ask_continue_comparison()
{
    if (in_series()) next_series_variable();
    frame::show_summary();
    frame::ask_yes_no("この解析を続けますか ?");
    // Copied because the second question below overwrites the frame's reply.
    const std::string reply = frame::state.reply_text;
    delete_summary();
    if (reply == "y") {
        append_blank_result_line();
        if (st.data_source == 1) {
            frame::clear_screen();
            enter_keyboard_data();
        }
        if (st.file_layout == 1) choose_group_variables();
        if (st.file_layout == 2) choose_compared_variable();
        frame::end_program();
    }
    if (st.divided_by_boundary == 1) {
        frame::ask_yes_no("元のデータファイルで分類を変えて行いますか ?");
        st.group1.clear();
        st.group2.clear();
        st.set1 = {};
        st.set2 = {};
        frame::set_error_exit(frame::on_system_error);
        frame::main_form().cls(0);
        st.divided_by_boundary = 0;
        append_blank_result_line();
        // This is the answer to the second question, not the copy in reply. The groups and both
        // sets have been emptied by now, whichever answer was given.
        if (frame::state.reply_text == "y") offer_split();
    }
    frame::end_program();
}

void offer_series()
{
    if (st.series_state != 1) choose_compared_variable();
    frame::ask_yes_no("選択した変数で連続的に解析しますか ?");
    if (frame::state.reply_text != "y") choose_compared_variable();
    frame::main_form().cls(0);
    // The frame's selection screen lists the first data set's names, an
    // empty one as "var" and its number.
    kova::data::DataSet& d = frame::state.data;
    // d refers to the frame's own data set, so this empties it; only the count and the names are
    // filled in again, not the values. The names must number at least d.variables, as the loop
    // below does not check.
    d = kova::data::DataSet{};
    d.variables = st.set1.variables;
    d.names = st.set1.names;
    for (int i = 1; i <= d.variables; ++i)
        if (d.names[static_cast<size_t>(i - 1)].empty()) d.names[static_cast<size_t>(i - 1)] = "var" + kova::text_form(i);
    frame::select_variables();
}

// The end of the series selection: the classifying variable and the
// covariate are never compared.
void end_series_selection()
{
    // A reference, so clearing a mark also changes the frame's selection. Marks are numbered from
    // 1, and a split_variable of 0 therefore matches nothing.
    std::vector<int16_t>& marks = frame::state.selection.marks;
    int16_t last = 0;
    for (int i = 1; i < static_cast<int>(marks.size()); ++i) {
        if (i == st.split_variable || i == st.covariate1) marks[static_cast<size_t>(i)] = 0;
        if (marks[static_cast<size_t>(i)] == 1) last = static_cast<int16_t>(i);
    }
    frame::main_form().cls(0);
    // No mark is left, so the series state is reset before the continue question, which does not
    // return here.
    if (last == 0) {
        st.series_state = 0;
        ask_continue_comparison();
    }
    st.series_marks = marks;
    // next_series_variable steps forward before it looks, so 0 makes it start at variable 1.
    st.series_index = 0;
    next_series_variable();
}

// The position is kept in st because ask_continue_comparison calls this again after each
// comparison. Marks {0, 1, 0, 1} run variables 1 and 3, then the list is emptied and the program
// ends.
void next_series_variable()
{
    for (++st.series_index; st.series_index < static_cast<int>(st.series_marks.size()); ++st.series_index) {
        if (st.series_marks[static_cast<size_t>(st.series_index)] != 1) continue;
        st.series_state = 2;
        st.group1_variable = st.series_index;
        collect_groups();
    }
    st.series_marks.clear();
    frame::end_program();
}

}  // namespace kovatest
