// The comparison of the slopes of two groups: the output questions, each
// group's line and correlation, the figure of both groups, each group's
// line with the test of its correlation on the screen, in the result text
// and on paper, then the test of the slope difference and the question
// whether to compare other variables of the same groups.
#include "kovasimp.h"

#include "frame.h"
#include "kova_dll.h"
#include "mask.h"
#include "statistic_mask.h"
#include "printer.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kovasimp {

namespace {

kova::Form& form() { return frame::main_form(); }

// A residual at or below this share of the total sum of squares is taken
// as none: the points lie on the line.
constexpr double kNoResidual = 1e-12;

// The statistics of `n` rows of the two-group matrix from row `first`.
GroupFit fit_rows(int first, int n)
{
    GroupFit g;
    float* x = st.groups.column(1) + (first - 1);
    float* y = st.groups.column(2) + (first - 1);
    // The pooled rows of two data files pass 32767: the 32-bit forms.
    float cnt = 0;
    kova_dll::meaL(n, x, g.mean_x, g.sd_x, g.min_x, g.max_x, cnt);
    kova_dll::meaL(n, y, g.mean_y, g.sd_y, g.min_y, g.max_y, cnt);
    double covariance = 0;
    kova_dll::varL(n, x, y, covariance, g.sxy);
    g.sxx = g.sd_x * g.sd_x * (n - 1);
    g.syy = g.sd_y * g.sd_y * (n - 1);
    return g;
}

// A group without spread in X or in Y has no line and no correlation.
bool has_spread(const GroupFit& g) { return g.min_x < g.max_x && g.min_y < g.max_y; }

void fit_line(GroupFit& g)
{
    g.b = g.sxy / g.sxx;
    g.a = g.mean_y - g.b * g.mean_x;
    g.rss = g.syy - g.b * g.sxy;
    g.exact = g.rss <= g.syy * kNoResidual;
    if (g.exact) g.rss = 0;
    g.r = g.exact ? (g.b < 0 ? -1.0f : 1.0f) : static_cast<float>(g.sxy / std::sqrt(g.sxx * g.syy));
}

void compute_statistics()
{
    const int n1 = static_cast<int>(st.n1), n2 = static_cast<int>(st.n2);
    st.fit[1] = fit_rows(1, n1);
    st.fit[2] = fit_rows(n1 + 1, n2);
    st.fit[0] = fit_rows(1, n1 + n2);
    if (!has_spread(st.fit[1]) || !has_spread(st.fit[2])) report_zero_sd();
    fit_line(st.fit[1]);
    fit_line(st.fit[2]);
    st.a1 = st.fit[1].a;
    st.b1 = st.fit[1].b;
    st.a2 = st.fit[2].a;
    st.b2 = st.fit[2].b;
}

// The analysis of variance of the slope difference: D on 1 and the
// residual of the separate lines on N1 + N2 - 4 degrees of freedom. A D
// below 0 by rounding is 0.
void test_slopes()
{
    const GroupFit& g1 = st.fit[1];
    const GroupFit& g2 = st.fit[2];
    SlopeTest& t = st.slope_test;
    const double sxx = g1.sxx + g2.sxx, sxy = g1.sxy + g2.sxy, syy = g1.syy + g2.syy;
    const double df = st.n1 + st.n2 - 4;
    t.rss_sep = syy - g1.b * g1.sxy - g2.b * g2.sxy;
    if (t.rss_sep <= syy * kNoResidual) t.rss_sep = 0;
    t.common_slope = sxy / sxx;
    t.rss_common = syy - sxy * sxy / sxx;
    t.d = std::max(0.0, g1.b * g1.sxy + g2.b * g2.sxy - sxy * sxy / sxx);
    t.f_computable = t.rss_sep > 0;
    t.f = t.f_computable ? static_cast<float>(t.d / t.rss_sep * df) : 0.0f;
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
std::string written_line(const char* head, const GroupFit& g, const std::string& p_text)
{
    return std::string(6, ' ') + head + kova::format_using("#####.### ＋", g.a) + kova::format_nonzero("####.#####", g.b) +
           kova::format_nonzero(" * Ｘ   ｒ= ##.###", g.r) + "   " + p_text;
}

void show_line(int row, const char* head, const GroupFit& g, const std::string& p_text)
{
    form().locate(2, row);
    form().print(std::string(4, ' ') + head + kova::format_using("#####.### ＋", g.a) +
                 kova::format_nonzero("####.##### * Ｘ   ｒ=", g.b) + kova::format_nonzero("##.###", g.r) + "   " + p_text);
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
