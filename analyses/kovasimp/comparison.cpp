// The comparison of the slopes of two groups: the output questions, each
// group's line and correlation, the figure of both groups, each group's
// line with the test of its correlation on the screen, in the result text
// and on paper, then the test of the slope difference and the question
// whether to compare other variables of the same groups.
#include "kovasimp.h"

#include "correlation_cell.h"
#include "frame.h"
#include "mask.h"
#include "statistic_mask.h"
#include "printer.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kovasimp {

namespace {

kova::Form& form() { return frame::main_form(); }

// The statistics of `n` rows of the two-group matrix from row `first`.
GroupFit fit_rows(int first, int n)
{
    return group_sums(n, st.groups.column(1) + (first - 1), st.groups.column(2) + (first - 1));
}

void compute_statistics()
{
    const int n1 = static_cast<int>(st.n1), n2 = static_cast<int>(st.n2);
    st.fit[1] = fit_rows(1, n1);
    st.fit[2] = fit_rows(n1 + 1, n2);
    st.fit[0] = fit_rows(1, n1 + n2);
    if (!has_spread(st.fit[1]) || !has_spread(st.fit[2])) report_zero_sd();
    fit_group_line(st.fit[1]);
    fit_group_line(st.fit[2]);
    st.a1 = st.fit[1].a;
    st.b1 = st.fit[1].b;
    st.a2 = st.fit[2].a;
    st.b2 = st.fit[2].b;
}

// The slope difference with the P of its F.
void test_slopes()
{
    SlopeTest& t = st.slope_test;
    static_cast<SlopeFigures&>(t) = slope_difference(st.fit[1], st.fit[2], st.n1, st.n2);
    const double df = st.n1 + st.n2 - 4;
    t.p_text = t_p_text(std::sqrt(static_cast<double>(t.f)), df, t.f_computable);
    t.p = st.p_value;
}

void ask_output_choices()
{
    form().print_line();
    ask_paint_no_yes_colour("結果をプリント出力しますか ?");
    const std::string reply = frame::state.reply_text;
    st.paint_flag = reply == "p" ? "y" : "n";
    st.print_flag = reply == "p" ? "n" : reply;
    frame::ask_yes_no("回帰直線を削除しますか ?");
    st.delete_lines_reply = frame::state.reply_text;
}

bool printing() { return st.print_flag == "y"; }

// The figure of both groups, on the printer too while the analysis is
// printed; an error while it is drawn goes to the restart question.
void draw_figure()
{
    form().cls(0);
    st.x_low = st.fit[0].min_x;
    st.x_high = st.fit[0].max_x;
    st.y_low = st.fit[0].min_y;
    st.y_high = st.fit[0].max_y;
    // A figure that would not fit below the page's text starts a page.
    if (printing()) begin_printed_graph(52);
    on_graph_error();
    draw_graph_axes();
    draw_two_group_figure();
    graph_error_exit_off();
}

void print_counted(const std::string& line)
{
    frame::printer().print_line(line);
    frame::count_print_line();
}

void print_empty_lines(int n)
{
    for (int i = 0; i < n; ++i) print_counted("");
}

// The printed marks of the groups beside the figure, and the heading of
// the lines below it.
void print_legend()
{
    const bool lines = st.delete_lines_reply != "y";
    restart_print_below_graph();
    print_counted(std::string(80, ' ') + "第１群 (●)");
    print_counted(lines ? std::string(84, ' ') + "実線表示" : "");
    print_empty_lines(5);
    print_counted(std::string(80, ' ') + "第２群 (○)");
    print_counted(lines ? std::string(84, ' ') + "破線表示" : "");
    print_empty_lines(15);
    print_counted(" ２つの集団の回帰式、相関係数およびその有意性");
    print_counted("");
}

// The test of a group's correlation coefficient.
std::string correlation_p_text(const GroupFit& g, double n)
{
    const double r2 = static_cast<double>(g.r) * g.r;
    const double df = n - 2;
    const bool computable = !g.exact && r2 < 1 && df >= 1;
    return t_p_text(computable ? std::sqrt(r2 * df / (1 - r2)) : 0.0, df, computable);
}

// A group's line in the result text and on paper, and on the screen.
// The group's intercept as printed: never 0 when it is not, but 0 where it
// is only the rounding left by a - b x of a line through the origin (below
// a thousand double epsilons of the terms it is the difference of).
double shown_intercept(const GroupFit& g)
{
    return std::fabs(g.a) <= 1e-12 * (std::fabs(g.mean_y) + std::fabs(g.b * g.mean_x)) ? 0 : g.a;
}

std::string written_line(const char* head, const GroupFit& g, const std::string& p_text)
{
    return std::string(6, ' ') + head + apart_statistic("#####.### ＋", shown_intercept(g)) + kova::format_statistic("####.#####", g.b) +
           " * Ｘ   ｒ=" + analyses::correlation_cell(g.r) + "   " + p_text;
}

void show_line(int row, const char* head, const GroupFit& g, const std::string& p_text)
{
    form().locate(2, row);
    form().print(std::string(4, ' ') + head + apart_statistic("#####.### ＋", shown_intercept(g)) +
                 kova::format_statistic("####.##### * Ｘ   ｒ=", g.b) + analyses::correlation_cell(g.r) + "   " + p_text);
}

void report_group_lines()
{
    form().color(0, 15);
    if (printing()) print_legend();
    if (st.group_mode == 2) write_group_variables();
    else write_pair_variables();
    const std::string p1 = correlation_p_text(st.fit[1], st.n1);
    const std::string p2 = correlation_p_text(st.fit[2], st.n2);
    const std::string line1 = written_line("第１群　  Ｙ ＝", st.fit[1], p1);
    const std::string line2 = written_line("第２群　  Ｙ ＝", st.fit[2], p2);
    show_line(19, "第１群　Ｙ ＝", st.fit[1], p1);
    show_line(20, "第２群　Ｙ ＝", st.fit[2], p2);
    frame::append_result({" ２つの集団の回帰式、相関係数およびその有意性", "", line1, line2, "", ""});
    if (printing()) {
        print_counted(line1);
        print_counted(line2);
        print_counted("");
    }
    if (st.paint_flag == "y") save_figure_for_paint();
    else frame::wait_for_end_key("");
}

[[noreturn]] void continue_or_end()
{
    ask_continue_analysis();
    if (frame::state.reply_text != "y") frame::end_program();
    write_analysis_separator();
    frame::transfer(choose_comparison_variables);
}

}  // namespace

std::string t_p_text(double t, double df, bool computable)
{
    if (!computable || !(df >= 1) || !std::isfinite(t)) return "計算不能";
    t_probability(t, df);
    p_value_text();
    return st.p_text;
}

void compare_slopes()
{
    compute_statistics();
    ask_output_choices();
    test_slopes();
    frame::clear_screen();
    draw_figure();
    report_group_lines();
    show_slope_test();
    write_slope_test();
    continue_or_end();
}

}  // namespace kovasimp
