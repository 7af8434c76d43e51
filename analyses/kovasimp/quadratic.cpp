// The quadratic regression Y = b2 X² + b1 X + a on the untransformed pairs:
// the equation with the t values of both terms, the multiple correlation R
// and the F test of the fit, and the test whether the quadratic term
// reduces the residual sum of squares of the straight line (curvature).
#include "kovasimp.h"

#include "frame.h"
#include "kovavill.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"

#include <cmath>
#include <string>
#include <vector>

namespace kovasimp {

namespace {

kova::Form& form() { return frame::main_form(); }

double n_of() { return st.sample_count; }

// Without a residual degree of freedom nothing beyond the equation can be
// computed.
bool too_few_pairs() { return n_of() - 3 < 1; }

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
    if (r.finite) return kova::format_nonzero(mask, r.value);
    return std::string(kova::format_nonzero(mask, 0.0).size(), ' ');
}

// The P text of a ratio whose p-value `p` the caller computed when finite.
std::string p_of(const Ratio& r, double p)
{
    if (r.finite) return frame::p_value_text(p);
    return r.value != 0 ? "P<0.0001" : "";
}

std::string sign_of(double v) { return v < 0 ? "-" : "+"; }

std::string quadratic_equation()
{
    const std::string y = kova::print_form(st.dependent_number);
    const std::string x = kova::print_form(static_cast<int>(st.independent_number));
    const double b2 = st.quad_coef, b1 = st.linear_coef, a = st.quad_intercept;
    return "Y(" + y + ") =" + kova::format_nonzero(choose_coefficient_mask(b2), b2) + " x X(" + x + ")^2 " + sign_of(b1) +
           kova::format_nonzero(choose_coefficient_mask(b1), std::fabs(b1)) + " x X(" + x + ") " + sign_of(a) +
           kova::format_nonzero(choose_coefficient_mask(a), std::fabs(a));
}

// The t values of both terms, then R and F: in the result text, R and F
// also on the screen.
void write_fit_tests()
{
    const double df = n_of() - 3;
    const double scale = st.quad_residual_ms / st.quad_det;
    auto t_of = [&](double coefficient, double s) {
        const Ratio t = over_residual(coefficient, std::sqrt(s * scale));
        if (t.finite) t_probability(t.value, df);
        const std::string p = p_of(t, st.p_value);
        return cell(t, "####.###") + (p.empty() ? "" : " (" + p + ")");
    };
    const std::string quad_part = t_of(st.quad_coef, st.s11);
    const std::string linear_part = t_of(st.linear_coef, st.s22);
    const Ratio f = over_residual(st.quad_regression_ss / 2, st.quad_residual_ms);
    if (f.finite) f_probability(f.value, 2, df);
    const std::string r_line = "R  =" + kova::format_nonzero("#####.###", st.multiple_r) + "       F( 2 ," +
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
    const double d = st.linear_residual_ss - st.quad_residual_ss;
    std::vector<std::string> lines = {
        b + "≫一次回帰からのふれの有意性検定", "", b + std::string(12, ' ') + " 曲線性のあてはめ適合度検定", rule,
        b + " 　変　　動　　因　　 自由度    平方和   不偏分散", rule,
        b + " 一次回帰からの残差　" + kova::format_using(" ####", n_of() - 2) +
            kova::format_nonzero("########.###", st.linear_residual_ss),
        b + " 二次回帰からの残差　" + kova::format_using(" ####", df) + kova::format_nonzero("########.###", st.quad_residual_ss) +
            kova::format_nonzero("######.####", st.quad_residual_ms),
        rule, b + kova::format_nonzero(" 平方和の減少　　　　    1 #######.###", d) + kova::format_nonzero("######.####", d), rule};
    if (d >= 0) {
        const Ratio f = over_residual(d, st.quad_residual_ms);
        if (f.finite) t_probability(std::sqrt(f.value), df);
        lines.push_back(b + " 有意性の検定  F( 1 ," + kova::print_form(static_cast<int>(df)) + ") =" +
                        cell(f, "#####.###   ") + p_of(f, st.p_value));
        lines.push_back(rule);
    }
    lines.emplace_back();
    frame::append_result(lines);
}

}  // namespace

// The X values less a centre c that every one of them loses exactly (the
// single nearest their mean, or 0 when a difference would round): the sums
// of X and X² far from 0 then keep their digits.
std::vector<float> shifted_x(float& c)
{
    const int n = static_cast<int>(st.sample_count);
    double sum = 0;
    for (int i = 1; i <= n; ++i) sum += st.pair_x[static_cast<size_t>(i)];
    c = static_cast<float>(sum / n);
    std::vector<float> u(st.pair_x.size(), 0.0f);
    for (int i = 1; i <= n; ++i) {
        const double d = static_cast<double>(st.pair_x[static_cast<size_t>(i)]) - c;
        u[static_cast<size_t>(i)] = static_cast<float>(d);
        if (static_cast<double>(u[static_cast<size_t>(i)]) != d) {
            c = 0;
            return st.pair_x;
        }
    }
    return u;
}

bool fit_quadratic()
{
    const auto n = static_cast<int16_t>(st.sample_count);
    float c = 0;
    std::vector<float> u = shifted_x(c);
    // The fit of Y on u = X - c and u², then its terms in X:
    // b2 X² + (b1u - 2 b2 c) X + (a_u - b1u c + b2 c²).
    double mean_u2 = 0, mean_u = 0, mean_y = 0, s2y = 0, s1y = 0, s22 = 0, s12 = 0;
    st.s22 = st.syy2 = st.s11 = 0;
    kovavill::simm(n, mean_u2, mean_u, mean_y, s22, s12, st.syy2, s2y, s1y, st.s11, u.data(), st.pair_y.data());
    const double det = s22 * st.s11 - s12 * s12;
    if (det == 0 || st.syy2 == 0) return false;
    const double b2 = (s2y * st.s11 - s1y * s12) / det, b1u = (s1y * s22 - s2y * s12) / det;
    st.quad_det = det;
    // The centred sum of squares of X² = u² + 2 c u + c².
    st.s22 = s22 + 4.0 * c * s12 + 4.0 * c * c * st.s11;
    st.quad_coef = b2;
    st.linear_coef = b1u - 2.0 * b2 * c;
    st.quad_intercept = mean_y - b2 * mean_u2 - b1u * mean_u - b1u * c + b2 * c * c;
    st.quad_regression_ss = b2 * s2y + b1u * s1y;
    st.quad_residual_ss = st.syy2 - st.quad_regression_ss;
    // A fit through every point leaves no residual.
    if (st.quad_residual_ss <= st.syy2 * 1e-12) st.quad_residual_ss = 0;
    st.quad_residual_ms = too_few_pairs() ? 0 : st.quad_residual_ss / (n - 3);
    st.multiple_r = std::sqrt(std::fmin(1.0, st.quad_regression_ss / st.syy2));
    return true;
}

void run_quadratic()
{
    frame::ask_yes_no("図をペイント画面にコピーしますか ?");
    st.paint_flag = frame::state.reply_text == "y" ? "y" : "n";
    st.print_flag = "n";
    st.regression_line_flag = "n";
    write_variable_numbers();
    write_means_block();
    on_graph_error();
    draw_regression_figure();
    graph_error_exit_off();

    const std::string eq = quadratic_equation();
    frame::append_result({"", "  二次回帰式、重相関係数（Ｒ）および Ｆ値 ", "", std::string(4, ' ') + eq});
    form().locate(4, 19);
    form().print(eq);
    if (too_few_pairs()) {
        const std::string note = "サンプル数が少ないので計算不能";
        frame::append_result({std::string(7, ' ') + note, ""});
        form().locate(7, 20);
        form().print(note);
    } else {
        write_fit_tests();
    }
    if (st.paint_flag == "y") save_figure_for_paint();
    else frame::wait_for_end_key("");
    if (!too_few_pairs()) write_curvature_test();
    end_or_continue();
}

}  // namespace kovasimp
