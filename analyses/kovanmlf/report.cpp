/*
 * Turns the numbers of a logistic analysis into lines of fixed-width Japanese text: group tests,
 * estimates with their covariance, likelihood ratio, fitted values and decile check. Most
 * statistics arrive finished in the structs of method.h; the odds ratios with their limits and the
 * constant's standard error are worked out while printing. Small formatters make single cells and
 * the table builders join them with literal blanks, so a mask that changes its width shifts
 * everything to its right, and headings and rules must follow. Coefficients are counted from 1,
 * position i belongs to variable chosen[i], and the constant stands at k + 1. No state is kept
 * between calls.
 */
#include "report.h"

#include "decile_chart.h"
#include "kova_dll.h"
#include "kovatevi.h"
#include "mask.h"
#include "matrix_block.h"
#include "matrix_cell.h"
#include "number_text.h"
#include "p_value_texts.h"
#include "runtime_error.h"
#include "statistic_mask.h"
#include "text.h"
#include "triangle_listing.h"

#include <algorithm>
#include <cmath>

namespace kovanmlf {

namespace {

// The mask follows the size of x alone, so a standard error can show other decimals than its
// estimate: 12.5 gets four, 0.5 gets six. The width is 14 places either way.
std::string estimate(double x) { return kova::format_statistic(pick_estimate_mask(x), x); }

// A Wald chi-square in nine places after a blank, where the three
// decimals stand as in "####.###": a small one keeps three digits in
// exponent form ("8.15E-04").
std::string chi_square_cell(double chi) { return kova::format_statistic(" #####.### ", chi); }

}  // namespace

// Takes percent, not a fraction: 3.456 gives "P=0.0346". A probability passed as it is would read
// a hundred times too small.
std::string format_p_value(double percent) { return analyses::coefficient_p_text(percent); }

std::string wald_p_text(double percent) { return "  " + format_p_value(percent); }

std::string pick_estimate_mask(double x)
{
    // lud1 writes into the string's own storage and is told its length, so the string must have
    // its full 14 places before the call. The larger the number, the fewer the decimals: 1000 gets
    // two, 0.05 gets seven.
    std::string mask(14, ' ');
    kovatevi::lud1(x, static_cast<int32_t>(mask.size()), mask.data());
    return mask;
}

// The leading "+" adds a place for the sign, so this cell is 15 wide where estimate gives 14.
std::string signed_estimate(double x) { return kova::format_statistic("+" + pick_estimate_mask(x), x); }

std::string odds_ratio_columns(double b, double se)
{
    // Beyond 7 on either side the columns are left out and the row ends after its P. Exactly 7 is
    // still printed, as 1096.633.
    if (std::fabs(b) > 7) return "";
    const OddsRatio o = odds_ratio(b, se);
    // The lower limit in nine places: one below 0.001 (a wide interval)
    // keeps three digits ("7.50E-04").
    std::string text = kova::format_statistic("######.### (", o.ratio) + kova::format_statistic("#####.###", o.lower) + "～";
    // This test must come before the mask is chosen, since the ten-place field is meant for
    // numbers below 1e8. With b = 0 and se = 10 the limit is exp(19.6), about 3.3e8, and shows as
    // ∞; from above 9999 up to 1e8 the decimals are dropped.
    if (o.upper >= 100000000) return text + "    ∞    )";
    return text + kova::format_statistic(o.upper > 9999 ? "##########" : "######.###", o.upper) + ")";
}

std::vector<std::string> build_value_masks(kova::data::DataSet& data)
{
    // A blank before each field, so that a value filling its field (data
    // near 1e6, or in exponent form) never runs into the value before it.
    static const char* const kDecimalMasks[4] = {" #########", " #######.#", " ######.##", " #####.###"};
    // One element more than there are variables: element 0 stays empty so that a variable's number
    // is its index.
    std::vector<std::string> masks(static_cast<size_t>(data.variables) + 1);
    for (int v = 1; v <= data.variables; ++v) {
        float decimals = 0;
        kova_dll::keta(data.samples, data.column(v), decimals);
        // keta gives the count of decimals as a float through its last argument. The clamp keeps
        // it inside the four masks, so a variable with more than three decimals is shown with
        // three.
        masks[static_cast<size_t>(v)] = kDecimalMasks[std::clamp(static_cast<int>(decimals), 0, 3)];
    }
    return masks;
}

// Six heading lines, then four lines for each variable. The t, P and degrees of freedom have no
// row of their own: they stand to the right of the means, the SDs and the counts.
Lines basic_data_lines(const std::vector<BasicDataRow>& rows, bool elimination)
{
    const std::string indent(7, ' ');
    const std::string rule = indent + std::string(55, '-');
    const std::string untested = "       -";
    Lines lines{"◇ ◆ ◇ 解析に使用する変数 ◆ ◇ ◆" + (elimination ? std::string(20, ' ') + "* * 変数減少法 * *" : ""),
                "", std::string(26, ' ') + "各群の基本デ－タ", rule,
                std::string(24, ' ') + "第１群   　  　第２群 　　有意差検定", rule};
    for (const BasicDataRow& row : rows) {
        const GroupTest& g = row.test;
        // All three cells start as a dash and are replaced together, so a variable without a t
        // test never shows the unset numbers of its test.
        std::string t_cell = untested, p_cell = untested, df_cell = untested;
        if (g.t_test.tested) {
            // Nine places after a blank: a small t keeps three digits ("-3.07E-04").
            t_cell = kova::format_statistic("t= #####.###", g.t_test.t);
            p_cell = "    " + format_p_value(g.t_test.p) + " ";
            df_cell = kova::format_using("  df= ######", g.t_test.df);
        }
        std::string first = indent + kova::format_using(" 変数   ####", row.variable);
        // A name with "var " anywhere in it, such as "var 1", is not printed, as the number
        // already stands there.
        if (row.name.find("var ") == std::string::npos) first += " ---- " + kova::sjis_left(row.name, 30);
        // Both masks are 15 places with the number in the same nine, which keeps the counts under
        // the means and SDs.
        const std::string cell = "  #####.###    ", count = "  #########    ";
        const std::string pad(11, ' ');
        lines.insert(lines.end(),
                     {first, pad + "平　　均" + kova::format_statistic(cell, g.m1) + kova::format_statistic(cell, g.m2) + t_cell,
                      pad + "標準偏差" + kova::format_statistic(cell, g.sd1) + kova::format_statistic(cell, g.sd2) + p_cell,
                      pad + "サンプル" + kova::format_using(count, g.n1) + kova::format_using(count, g.n2) + df_cell});
    }
    lines.push_back(rule);
    lines.emplace_back();
    return lines;
}

namespace {

int16_t chosen_at(const Estimates& e, int i) { return e.chosen[static_cast<size_t>(i)]; }

void append_covariance_blocks(const Estimates& e, Lines& lines)
{
    // The size is k, so the constant's row and column are not listed. The value callback swaps i
    // and j, which gives the same number because a covariance matrix is symmetric.
    const Lines blocks = analyses::triangle_listing(
        {.size = e.k,
         .block_columns = analyses::kMatrixBlockColumns,
         .head = [&](int j) { return kova::format_using("     ####     ", chosen_at(e, j)); },
         .label = [&](int i) { return kova::format_using("####", chosen_at(e, i)); },
         .value = [&](int i, int j) { return e.covariance(j, i); },
         .cell = analyses::matrix_cell});
    lines.insert(lines.end(), blocks.begin(), blocks.end());
}

}  // namespace

Lines estimates_result(const Estimates& e)
{
    const int k = e.k;
    Lines lines{"[ Newton-Raphson 法による結果 ]", "", "  分散共分散行列"};
    append_covariance_blocks(e, lines);
    lines.insert(lines.end(), {"  推定値、標準誤差およびその有意性 (Wald検定)    ＜exp(β)はOdds比＞", "",
                               std::string(14, ' ') + "推定値(β)" + std::string(15, ' ') +
                                   " 標準誤差      χ2値    有意性    exp(β)  exp(β)の95%信頼区間"});
    for (int i = 1; i <= k; ++i) {
        const double b = e.coefficients(i);
        const Wald& w = e.wald[static_cast<size_t>(i)];
        lines.push_back((i == 1 ? "    Y =" : std::string(7, ' ')) + signed_estimate(b) +
                        kova::format_using(" * X(###)  ", chosen_at(e, i)) + estimate(w.se) + " " +
                        chi_square_cell(w.chi) + wald_p_text(w.p) + odds_ratio_columns(b, w.se));
    }
    // The constant has no Wald columns here, so its standard error is taken from its variance at
    // the end of the diagonal: 5.3637 gives about 2.316.
    const double se0 = kova::checked_sqrt(e.covariance(k + 1, k + 1));
    // The 11 blanks take the place of " * X(###)  ", which puts this standard error under those of
    // the variables.
    lines.push_back(std::string(7, ' ') + signed_estimate(e.coefficients(k + 1)) + std::string(11, ' ') + estimate(se0));
    lines.emplace_back();
    return lines;
}

Lines estimates_summary(const Estimates& e, const std::vector<std::string>& names)
{
    const int k = e.k;
    Lines lines{"◆ 使用変数", ""};
    // Variable numbers count from 1 but names from 0: variable 3 is names[2]. A chosen number must
    // therefore be at least 1.
    for (int i = 1; i <= k; ++i)
        lines.push_back(kova::format_using("   ### :   ", chosen_at(e, i)) +
                        names[static_cast<size_t>(chosen_at(e, i) - 1)]);
    lines.insert(lines.end(), {"", "", "◆ 推定値、標準誤差およびその有意性 (Wald検定)", "",
                               std::string(17, ' ') + "推定値　" + std::string(16, ' ') + "標準誤差       χ2値     有意性"});
    for (int i = 1; i <= k; ++i) {
        const Wald& w = e.wald[static_cast<size_t>(i)];
        lines.push_back((i == 1 ? "     Y =" : std::string(8, ' ')) + signed_estimate(e.coefficients(i)) +
                        kova::format_using(" * X(###)   ", chosen_at(e, i)) + estimate(w.se) + "  " +
                        chi_square_cell(w.chi) + wald_p_text(w.p));
    }
    // Here the gap is 12 blanks, as this table's " * X(###)   " is one place wider than the one in
    // estimates_result.
    lines.push_back(std::string(8, ' ') + signed_estimate(e.coefficients(k + 1)) + std::string(12, ' ') +
                    estimate(kova::checked_sqrt(e.covariance(k + 1, k + 1))));
    lines.emplace_back();
    return lines;
}

TextBlocks likelihood_texts(const LikelihoodRatio& r, int k)
{
    const std::string p_text = "  " + format_p_value(r.p);
    const std::string null_line = kova::format_statistic("        -2対数尤度（定数項のみ）    #########.###", r.d0);
    TextBlocks b;
    b.result = {null_line,
                kova::format_statistic("        -2対数尤度（回帰モデル）    #########.###   ", r.d1) + "(AIC =" +
                    kova::format_statistic("########.##", r.aic) + ")",
                "",
                kova::format_statistic("        モデルの尤度比検定(-2 LOG L) ########.###   ", r.lr) + "(自由度 =" +
                    kova::print_form(k) + ")" + p_text,
                ""};
    // The summary leaves out the AIC and the degrees of freedom that the result shows.
    b.summary = {null_line, kova::format_statistic("        -2対数尤度（回帰モデル）    #########.###", r.d1), "",
                 kova::format_statistic("        モデルの尤度比検定(-2 LOG L) ########.###  ", r.lr) + p_text, "", ""};
    return b;
}

// Row i of design and of fitted must be the same sample. By its description in method.h,
// decile_table sorts the fitted values and the response in place, so this table has to be made
// before that call if both use the same matrices.
Lines fitted_table(const kova::Mat<float>& design, const kova::Mat<float>& fitted, const std::vector<int16_t>& chosen,
                   int k, int16_t coefficient_count, float cut, const std::vector<std::string>& value_masks)
{
    // Y in nine places after a blank, so that one near 0 keeps three digits
    // ("-4.12E-04").
    const auto fitted_line = [&](int number, int row) {
        std::string line = kova::format_using("####", number) + kova::format_statistic(" ####.####", fitted(row, 1)) +
                           kova::format_statistic("###.#####", fitted(row, 2));
        // Column j of design holds the j-th chosen variable, while the masks go by variable
        // number: with variables 2 and 5 chosen, column 2 takes value_masks[5].
        for (int j = 1; j <= k; ++j)
            line += kova::format_statistic(value_masks[static_cast<size_t>(chosen[static_cast<size_t>(j)])], design(row, j));
        return line;
    };
    const auto append_group = [&](Lines& lines, bool second, const std::string& rule, const char* number_mask) {
        std::string heading = " No.   Y value  P value";
        for (int j = 1; j <= k; ++j) heading += kova::format_using(number_mask, chosen[static_cast<size_t>(j)]);
        lines.insert(lines.end(), {second ? "  第２群" : "  第１群", rule, heading, rule});
        // Numbering restarts in each group, so it is not the sample's row in design. A response
        // equal to the cut belongs to the first group.
        int number = 0;
        for (int i = 1; i <= design.rows(); ++i)
            if ((design(i, coefficient_count) > cut) == second) lines.push_back(fitted_line(++number, i));
    };
    // The number, Y and P take 4 + 10 + 9 = 23 places and each variable 10. As coefficient_count
    // is k + 1, 10 * (k + 1) + 13 is that width: 43 for two variables.
    const std::string rule(static_cast<size_t>(10 * coefficient_count + 13), '-');
    Lines lines{"  多重ロジステック回帰分析による推定値および確率", ""};
    append_group(lines, false, rule, "    ######");
    lines.insert(lines.end(), {rule, ""});
    append_group(lines, true, rule, "     #####");
    lines.insert(lines.end(), {rule, "  Y valueは算出推定値、P valueはP=1/(1+exp(-Y))で算出された推定確率", ""});
    return lines;
}

Lines decile_lines(const std::string& first, const DecileTable& t)
{
    const int g = t.g;
    Lines lines{first + "10分位法による検討（各分位のサンプル数は" + kova::print_form(g) + "個）", "",
                "    分位 観察数 期待数 平均確率  0      0.2     0.4     0.6     0.8      1", analyses::decile_scale()};
    // The deciles fill elements 1 to 10 of the arrays; element 0 is not printed.
    for (int i = 1; i <= 10; ++i)
        lines.push_back(analyses::decile_row(i, t.observed[i], t.expected[i], t.mean[i], g));
    lines.push_back(analyses::decile_scale());
    return lines;
}

// The degrees of freedom are the groups left after merging less 2: ten groups give 8, two give 0,
// and then t.p is not read.
Lines decile_closing(const DecileTable& t)
{
    // Without a degree of freedom the P text is blank.
    const std::string p_text = t.df < 1 ? std::string(5, ' ') : format_p_value(t.p);
    return {kova::format_statistic("     χ２値 =######.###    ", t.chi) + p_text + std::string(5, ' ') +
                "* は期待度合、+ は観測度合を表示",
            ""};
}

}  // namespace kovanmlf
