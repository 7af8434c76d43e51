// The result lines of the regression and of the quadratic: the means, the
// analysis-of-variance table and the 95% intervals of the coefficients; the
// quadratic equation, its t, R and F, and the test of curvature.
#include "kovasimp.h"

#include "apart_cell.h"

#include "correlation_cell.h"
#include "frame.h"
#include "kovavill.h"
#include "mask.h"
#include "number_text.h"
#include "statistic_mask.h"
#include "text.h"

#include <cmath>
#include <string>
#include <vector>

namespace kovasimp {

namespace {

kova::Form& form() { return frame::main_form(); }

double n_of() { return st.sample_count; }

// A ratio over the residual mean square of a fit without residual: not
// finite. Its cell stays blank; the P text reads "P<0.0001" when only the
// divisor is 0, and is left out for 0/0.
struct Ratio {
    bool finite = true;
    double value = 0;
};

Ratio over_residual(double numerator, double divisor)
{
    if (divisor > 0) return {true, numerator / divisor};
    return {false, numerator};
}

std::string cell(const Ratio& r, const char* mask)
{
    if (r.finite) return kova::format_statistic(mask, r.value);
    return std::string(kova::format_statistic(mask, 0.0).size(), ' ');
}

// The P text of a ratio whose p-value `p` the caller computed when finite.
std::string p_of(const Ratio& r, double p)
{
    if (r.finite) return frame::p_value_text(p);
    return r.value != 0 ? "P<0.0001" : "";
}

std::string sign_of(double v) { return v < 0 ? "-" : "+"; }

}  // namespace

std::string apart_statistic(const std::string& mask, double value)
{
    return analyses::apart_cell(kova::format_statistic(mask, value));
}

void write_means_block()
{
    // A mean or SD widened for three significant digits takes its room from
    // the blanks around "標準偏差" (one stays on each side), so that the line
    // keeps within the viewer's 80 columns.
    auto line = [](const char* head, double mean, double sd, bool transformed) {
        const std::string m = apart_statistic("#####.###", mean), s = kova::format_statistic("#####.###", sd);
        const std::string label = transformed ? st.transform_label : "";
        std::string before(6, ' '), after(4, ' ');
        auto text = [&] { return head + m + before + "標準偏差" + after + s + label; };
        while (kova::sjis_width(text()) > 80 && (after.size() > 1 || before.size() > 1))
            (after.size() > 1 ? after : before).pop_back();
        return text();
    };
    // n: the pairs used, those with a missing value left out.
    frame::append_result({line("     従属変数 :   平均値  ", st.pairs.mean_y, st.pairs.sd_y, st.transformed_variable == 1),
                         line("     独立変数 :   平均値  ", st.pairs.mean_x, st.pairs.sd_x, st.transformed_variable == 2),
                         kova::format_using("     ペア数（欠測値を除く）  n =#######", static_cast<double>(st.sample_count)),
                         ""});
}

void write_anova_table()
{
    const double n = n_of();
    char mask_text[15] = {};
    kovavill::sssi(st.line.total_ss, 14, mask_text);
    const std::string mask(mask_text, 14);
    const std::string rule = std::string(6, ' ') + std::string(71, '-');
    const std::string eleven(11, ' ');
    // F from the double sums (the single t holds seven digits of it); a blank
    // ahead of it, so that an F in the millions stands apart from the mean
    // square before it.
    const std::string f_cell = st.line.exact ? std::string(11, ' ')
                                             : kova::format_statistic(" ######.###", st.line.regression_ss / st.line.residual_ms);
    frame::append_result({std::string(32, ' ') + "分散分析表", rule, std::string(27, ' ') + "平方和    自由度    不偏分散      Ｆ値", rule,
                         eleven + "回帰    " + kova::format_statistic(mask, st.line.regression_ss) + "       1" +
                             kova::format_statistic(mask, st.line.regression_ss) + f_cell + "  " + st.p_text,
                         eleven + "残差    " + kova::format_statistic(mask, st.line.residual_ss) + kova::format_using("########", n - 2) +
                             kova::format_statistic(mask, st.line.residual_ms),
                         eleven + "全体    " + kova::format_statistic(mask, st.line.total_ss) + kova::format_using("########", n - 1) +
                             kova::format_statistic(mask, st.line.total_ss / (n - 1)),
                         rule, std::string(20, ' ') + "参考： 相関係数＝" + analyses::correlation_cell(st.line.correlation_r), ""});
}

void write_coefficient_intervals()
{
    const double n = n_of();
    const double f = f_critical_value(0.05, 1, n - 2);
    const CoefficientHalfWidths h = coefficient_half_widths(st.line.residual_ms, n, st.pairs.mean_x, st.pairs.sxx, f);
    const double hb = h.slope, ha = h.intercept;
    const double a = st.line.intercept, b = st.line.slope;
    frame::append_result({std::string(10, ' ') + "母回帰係数の95％信頼区間",
                         // A blank before each limit: a negative limit in
                         // exponent form keeps its three digits.
                         std::string(16, ' ') + "勾配　：" + kova::format_statistic(" #####.#### ～ #####.####", {b - hb, b + hb}),
                         std::string(16, ' ') + "定数　：" + kova::format_statistic(" #####.###  ～ #####.###", {a - ha, a + ha}),
                         ""});
}

std::string quadratic_equation()
{
    const std::string y = kova::print_form(st.dependent_number);
    const std::string x = kova::print_form(static_cast<int>(st.independent_number));
    const double b2 = st.quad.quad_coef, b1 = st.quad.linear_coef, a = st.quad.intercept;
    return "Y(" + y + ") =" + kova::format_statistic(choose_coefficient_mask(b2), b2) + " x X(" + x + ")^2 " + sign_of(b1) +
           kova::format_statistic(choose_coefficient_mask(b1), std::fabs(b1)) + " x X(" + x + ") " + sign_of(a) +
           kova::format_statistic(choose_coefficient_mask(a), std::fabs(a));
}

// The t values of both terms, then R and F: in the result text, R and F
// also on the screen.
void write_fit_tests()
{
    const double df = n_of() - 3;
    const double scale = st.quad.residual_ms / st.quad.det;
    auto t_of = [&](double coefficient, double s) {
        const Ratio t = over_residual(coefficient, std::sqrt(s * scale));
        if (t.finite) t_probability(t.value, df);
        const std::string p = p_of(t, st.p_value);
        return cell(t, "####.###") + (p.empty() ? "" : " (" + p + ")");
    };
    const std::string quad_part = t_of(st.quad.quad_coef, st.quad.s11);
    const std::string linear_part = t_of(st.quad.linear_coef, st.quad.s22);
    const Ratio f = over_residual(st.quad.regression_ss / 2, st.quad.residual_ms);
    if (f.finite) f_probability(f.value, 2, df);
    const std::string r_line = "R  =" + kova::format_statistic("#####.###", st.quad.multiple_r) + "       F( 2 ," +
                               kova::print_form(static_cast<int>(df)) + ")  =   " + cell(f, "#####.###") + "   " +
                               p_of(f, st.p_value);
    frame::append_result({std::string(7, ' ') + "t-値(２次項)=" + quad_part + "    t-値(１次項)=" + linear_part,
                         std::string(7, ' ') + r_line, ""});
    form().locate(7, 20);
    form().print(r_line);
}

void write_curvature_test()
{
    const std::string b(15, ' ');
    const std::string rule = b + std::string(50, '-');
    const double df = n_of() - 3;
    const double d = st.line.residual_ss - st.quad.residual_ss;
    std::vector<std::string> lines = {
        b + "≫一次回帰からのふれの有意性検定", "", b + std::string(12, ' ') + " 曲線性のあてはめ適合度検定", rule,
        b + " 　変　　動　　因　　 自由度    平方和   不偏分散", rule,
        b + " 一次回帰からの残差　" + kova::format_using(" ####", n_of() - 2) +
            kova::format_statistic("########.###", st.line.residual_ss),
        b + " 二次回帰からの残差　" + kova::format_using(" ####", df) + kova::format_statistic("########.###", st.quad.residual_ss) +
            kova::format_statistic("######.####", st.quad.residual_ms),
        rule, b + kova::format_statistic(" 平方和の減少　　　　    1 #######.###", d) + kova::format_statistic("######.####", d), rule};
    if (d >= 0) {
        const Ratio f = over_residual(d, st.quad.residual_ms);
        if (f.finite) t_probability(std::sqrt(f.value), df);
        lines.push_back(b + " 有意性の検定  F( 1 ," + kova::print_form(static_cast<int>(df)) + ") =" +
                        cell(f, "#####.###   ") + p_of(f, st.p_value));
        lines.push_back(rule);
    }
    lines.emplace_back();
    frame::append_result(lines);
}

}  // namespace kovasimp
