// The comparison of typed counts, means and standard deviations of two
// independent groups: the entry screen, the summary table and the unpaired
// t page, and the continue question of this path.
#include "kovatest.h"

#include "frame.h"
#include "number_text.h"

#include <string>

namespace kovatest {

namespace {

kova::Form& form() { return frame::main_form(); }

// A typed line at (column, row), read as a number (text that is no number
// gives 0).
double ask_value(int row, const char* prompt)
{
    form().locate(8, row);
    return kova::val(form().line_input(prompt));
}

[[noreturn]] void compare_known_statistics()
{
    st.t = compute_t_tests(st.known_n1, st.known_n2, st.g1, st.g2);
    write_header_once();
    write_summary_table();
    write_unpaired_t_page();
    ask_continue_known();
}

}  // namespace

void enter_known_statistics()
{
    kova::Form& f = form();
    frame::clear_form();
    st.known_statistics = false;
    f.fill_box(0, 0, 646, 53, 10);
    f.color(6, 14);
    f.locate(4, 1);
    f.print("既存の２群のサンプル数、平均値、標準偏差を入力して下さい");
    f.color(11, 0);
    f.locate(6, 4);
    f.print("１グループ");
    f.locate(6, 9);
    f.print("２グループ");
    f.color(0, 14);
    st.g1 = GroupStatistics{};
    st.g2 = GroupStatistics{};
    st.known_n1 = static_cast<float>(ask_value(5, "サンプル数は  "));
    if (st.known_n1 < 3) ask_continue_known();
    st.g1.mean = ask_value(6, "平均値は      ");
    st.g1.sd = ask_value(7, "標準偏差は    ");
    st.known_n2 = static_cast<float>(ask_value(10, "サンプル数は  "));
    if (st.known_n2 < 3) ask_continue_known();
    st.g2.mean = ask_value(11, "平均値は      ");
    st.g2.sd = ask_value(12, "標準偏差は    ");
    st.t = TTests{};
    st.known_statistics = true;
    if (st.g1.sd < 0 || st.g2.sd < 0 || !groups_vary(n1(), n2(), st.g1, st.g2)) {
        f.print_line();
        f.print_line(std::string(8, ' ') + "標準偏差が０のため計算できません");
        f.print_line();
        ask_continue_known();
    }
    compare_known_statistics();
}

void ask_continue_known()
{
    st.known_statistics = false;
    frame::show_summary();
    frame::ask_yes_no("この解析を続けますか ?");
    const std::string reply = frame::state.reply_text;
    delete_summary();
    if (reply != "y") frame::end_program();
    std::string stars(8, ' ');
    for (int i = 0; i < 25; ++i) stars += "* ";
    frame::append_result({"", stars, "", ""});
    enter_known_statistics();
}

}  // namespace kovatest
