// The result lines of the regression: the basal statistics, each step's
// analysis of variance, equation and intervals (with their summary), and
// the residuals' Durbin-Watson ratio and normality test.
#include "kovastrg.h"

#include "exact_fit_text.h"
#include "f_field.h"
#include "frame.h"
#include "mask.h"
#include "normality_test.h"
#include "number_text.h"
#include "p_value_texts.h"
#include "p_values.h"
#include "regression_masks.h"
#include "runtime_error.h"
#include "statistic_mask.h"
#include "text.h"

#include <algorithm>
#include <cmath>

namespace kovastrg {

// Formats the figures held in st and the step report into lines of text; nothing here writes them
// out, since the callers append the returned blocks. The fit, the model's variables and the two
// table masks must already be in st, as report_regression_step arranges before it asks for a
// block. The result and summary versions of a step share the table rows, the coefficient text and
// the R* text, and differ in indents and columns. Variable numbers start at 1 while the name list
// starts at 0. An exact fit has no t, F or intervals, so the blocks that would show them leave
// them out or print a reason.
std::string name_of(int16_t v) { return frame::state.data.names[static_cast<size_t>(v - 1)]; }

// Follows st.k, so it belongs to whichever model is in st at the time: 30 samples and 3 variables
// give 30 - 3 - 1 = 26.
float residual_df() { return static_cast<float>(st.n - st.k - 1); }

namespace {

// The P of the t of model position r in percent.
double coefficient_p(size_t r) { return analyses::t_test_p(static_cast<float>(st.fit.t[r]), residual_df()); }

// The mask is chosen from the coefficient itself, so coefficients of very different size in one
// equation can each have their own decimals.
std::string coefficient(size_t r) { return kova::format_statistic(analyses::coefficient_mask(st.fit.b[r]), st.fit.b[r]); }

std::string r_star_text(const StepReport& s)
{
    // The adjusted R squared can be negative and then has no root. With R squared 0.1, 10 samples
    // and 3 variables it is 1 - 0.9 * 9 / 6 = -0.35 and the text is printed; 0.88995 gives
    // 0.94337.
    return s.r2adj >= 0 ? kova::format_statistic("#####.#####", std::sqrt(s.r2adj)) : " Not calculated !";
}

// The three lines of the table: regression, residual, total.
std::vector<std::string> anova_rows(int indent, const StepReport& s)
{
    const std::string pad(static_cast<size_t>(indent), ' ');
    // Uses the masks in st, which are chosen once per step from the total sum of squares and the
    // regression mean square, so the three rows line up in both the result and the summary.
    auto row = [&](const char* label, double ss, double df, double ms) {
        return pad + label + kova::format_statistic(st.ss_mask, ss) + kova::format_using("########", df) +
               kova::format_statistic(st.ms_mask, ms);
    };
    // F keeps a blank from the mean square before it: a near-exact fit
    // gives an F in the millions.
    // An exact fit has no F: the regression's row ends at its mean square.
    const std::string f_part = st.fit.exact ? "" : analyses::f_field(st.fit.f) + " " + s.f_p_text;
    // The degrees of freedom of the first two rows add up to the third: with 30 samples and 3
    // variables, 3 + 26 = 29. The total's mean square is the variance of the dependent variable.
    return {row("回帰   ", st.fit.ssr, st.k, st.fit.msr) + f_part, row("残差   ", st.fit.sse, residual_df(), st.fit.mse),
            row("全体   ", st.syy, st.n - 1, st.syy / (st.n - 1))};
}

}  // namespace

std::vector<std::string> basal_statistics_block(const std::vector<int16_t>& chosen)
{
    const std::vector<std::string>& names = frame::state.data.names;
    // The column is dropped only when every chosen name contains "var", at whatever place in the
    // name. One name without it brings the column back for all rows.
    const bool with_names = !std::all_of(chosen.begin(), chosen.end(), [&](int16_t v) {
        return names[static_cast<size_t>(v - 1)].find("var") != std::string::npos;
    });
    // With the names column the table takes the viewer's 80 columns: each
    // name cut to the 17 bytes left of them.
    const std::string rule(with_names ? 80 : 62, '-');
    std::vector<std::string> lines{
        "Basal Statistics" + std::string(20, ' ') + "sample number=" + kova::print_form(static_cast<int>(st.n)), rule,
        std::string("V-No.          Mean          S.D.          Min.          Max.") +
            (with_names ? " Names of variables" : ""),
        rule};
    for (int16_t v : chosen) {
        std::string line = kova::format_using("#####", v) + kova::format_statistic("##########.###", st.stats.mean[v]) +
                           kova::format_statistic("##########.###", st.stats.sd[v]) + analyses::min_max_text(st.stats.min[v]) +
                           analyses::min_max_text(st.stats.max[v]);
        // Two of the 80 columns go to the blanks before the name. Wide statistics can use up the
        // rest, and the length is then held at 0 instead of going negative.
        if (with_names) line += "  " + kova::sjis_left(names[static_cast<size_t>(v - 1)], std::max(0, 78 - kova::sjis_width(line)));
        lines.push_back(line);
    }
    lines.push_back(rule);
    lines.push_back("");
    return lines;
}

// The opening part of a step's summary; summary_equation_block supplies the rest, and
// report_regression_step appends it after the result blocks.
std::vector<std::string> summary_first_block(const StepReport& s)
{
    const std::string rule = std::string(5, ' ') + std::string(72, '-');
    std::vector<std::string> lines{kova::format_using("従属変数の番号 ###  --- ", st.d) + name_of(st.d),
                                   "",
                                   std::string(33, ' ') + "分 散 分 析 表",
                                   rule,
                                   std::string(26, ' ') + "平方和    自由度     不偏分散       Ｆ値",
                                   rule};
    for (std::string& l : anova_rows(7, s)) lines.push_back(l);
    lines.insert(
        lines.end(),
        {rule, "", std::string(8, ' ') + "重　相　関　係　数　　  (R)  " + kova::format_statistic("#####.#####", s.r),
         std::string(8, ' ') + "自由度調整済重相関係数  (R*) " + r_star_text(s), "",
         std::string(11, ' ') + "寄与率" + std::string(19, ' ') + kova::format_statistic("#####.#####", s.r2), ""});
    return lines;
}

std::vector<std::string> anova_and_equation(const StepReport& s)
{
    const std::string rule = std::string(6, ' ') + std::string(72, '-');
    std::vector<std::string> lines{std::string(37, ' ') + "分散分析表", rule,
                                   std::string(27, ' ') + "平方和    自由度    不偏分散       Ｆ値", rule};
    for (std::string& l : anova_rows(8, s)) lines.push_back(l);
    lines.insert(
        lines.end(),
        {rule, "", std::string(9, ' ') + "重　相　関　係　数　　  (R)  " + kova::format_statistic("#####.#####", s.r),
         std::string(9, ' ') + "自由度調整済重相関係数  (R*) " + r_star_text(s),
         std::string(12, ' ') + "寄与率 (R×R)" + std::string(13, ' ') + kova::format_statistic("#####.#####", s.r2), "",
         std::string(9, ' ') + "回帰式" + std::string(13, ' ') + "標準回帰係数   ｔ  値            [ 変数名 ]"});
    // Model positions run from 1, as m[0] is unused. The position r selects the coefficient, beta
    // and t, while st.m[r] gives the variable number to print: in a model of variables 4, 7 and 9,
    // position 2 prints X(7).
    for (size_t r = 1; r <= static_cast<size_t>(st.k); ++r) {
        std::string line = std::string(r == 1 ? "Y = " : "    ") + coefficient(r) +
                           kova::format_using(" * X(####) ", st.m[r]) + kova::format_statistic("#####.#####", st.fit.beta[r]);
        // Blanks stand in for the t and its P, because the variable name still follows on the same
        // line.
        if (st.fit.exact) line += std::string(28, ' ');
        else line += "  " + kova::format_statistic("#####.###", st.fit.t[r]) + " (" +
                     analyses::coefficient_p_text(coefficient_p(r)) + ")  ";
        lines.push_back(line + name_of(st.m[r]));
    }
    // The constant closes the sum begun at "Y = " and has no variable, beta or t beside it.
    lines.push_back("    " + kova::format_statistic(analyses::coefficient_mask(st.fit.b0), st.fit.b0));
    if (st.fit.exact) lines.insert(lines.end(), {"", analyses::exact_fit_line(9)});
    lines.push_back("");
    return lines;
}

std::vector<std::string> interval_block()
{
    const std::string rule = "   -------------------------------------------------------";
    // Returns before the quantile is asked for, since an exact fit leaves no residual variance to
    // build an interval on.
    if (st.fit.exact) return {"   回帰係数の95％信頼区間の算出", std::string(4, ' ') + analyses::kExactFitReason + "：信頼区間は計算できません", ""};
    std::vector<std::string> lines{"   回帰係数の95％信頼区間の算出", rule,
                                   "    X( )        回帰係数   95%信頼下限値 ～ 95%信頼上限値", rule};
    // F with 1 and df degrees of freedom is the square of the two-sided t, so the root taken in
    // interval_half_width gives the usual t interval. For 26 degrees of freedom F is 4.2252 and
    // its root 2.0555.
    const double f_crit = analyses::f_quantile(0.05f, 1, residual_df());
    for (size_t r = 1; r <= static_cast<size_t>(st.k); ++r) {
        // The inverse is indexed by model position, not by variable number. A coefficient of
        // 0.708009 with a half width of 0.128816 gives the limits 0.579193 and 0.836825.
        const double h = interval_half_width(st.a_inv(static_cast<int>(r), static_cast<int>(r)), st.fit.mse, f_crit);
        const double lower = st.fit.b[r] - h, upper = st.fit.b[r] + h;
        // Each limit takes a mask from its own value, because a limit near 0 may need other
        // decimals than the coefficient.
        lines.push_back(kova::format_using("    ###     ", st.m[r]) + kova::format_statistic(analyses::interval_mask(st.fit.b[r]), st.fit.b[r]) +
                        "  (" + kova::format_statistic(analyses::interval_mask(lower), lower) + "  ～" +
                        kova::format_statistic(analyses::interval_mask(upper), upper) + ")");
    }
    lines.push_back(rule);
    lines.push_back("");
    return lines;
}

std::vector<std::string> summary_equation_block()
{
    std::vector<std::string> lines{std::string(14, ' ') + "回帰式" + std::string(16, ' ') +
                                   "標準回帰係数       ｔ 値 "};
    for (size_t r = 1; r <= static_cast<size_t>(st.k); ++r) {
        std::string line = std::string(r == 1 ? "    Y = " : "        ") + coefficient(r) +
                           kova::format_using(" * X(####)     ", st.m[r]) + kova::format_statistic("#####.#####", st.fit.beta[r]);
        // No name follows here, so an exact fit simply ends the line after the beta, without the
        // padding that anova_and_equation needs.
        if (!st.fit.exact)
            line += "     " + kova::format_statistic("#####.###", st.fit.t[r]) + "  " + analyses::coefficient_p_text(coefficient_p(r));
        lines.push_back(line);
    }
    lines.push_back("        " + kova::format_statistic(analyses::coefficient_mask(st.fit.b0), st.fit.b0));
    if (st.fit.exact) lines.push_back(analyses::exact_fit_line(9));
    lines.insert(lines.end(), {"", ""});
    return lines;
}


// Reads st.residuals, so residuals_of_fit must have filled them for the model now in st.
std::vector<std::string> durbin_watson_lines()
{
    const Residuals& r = st.residuals;
    // Residuals that are all 0 have no ratio and no distribution.
    if (st.fit.exact)
        return {"   " + std::string(analyses::kExactFitReason) + "：", "   Durbin-Watson 比と残差の正規性の検定は計算できません", ""};
    std::vector<std::string> lines{"   Durbin-Watson 比  = " + kova::format_statistic("#####.#####", r.dw)};
    const double q = residual_square_sum(r);
    lines.push_back("");
    // When the residuals all equal their mean there is no spread to test, and only the
    // Durbin-Watson line is given.
    if (q != 0) {
        // The leading 0 shifts the residuals so that sample i stands at e[i]; the array passed on
        // has one element more than there are residuals.
        std::vector<float> e{0.0f};
        e.insert(e.end(), r.residual.begin(), r.residual.end());
        const analyses::NormalityTest t = analyses::residual_normality_test(st.n, r.mean_residual, q, e.data());
        // P is in percent: 4.9 rejects normality, while exactly 5 does not.
        lines.push_back(kova::format_statistic("   残差の正規性の検定 χ2値 = #####.###      ", t.chi) +
                        analyses::coefficient_p_text(t.p) +
                        (t.p < 5 ? "  (正規分布仮説は棄却)" : "  (正規分布仮説は妥当)"));
    }
    return lines;
}

}  // namespace kovastrg
