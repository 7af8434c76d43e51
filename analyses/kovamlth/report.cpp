/*
 * Turns the figures of a two-group comparison into lines of text; nothing here prints or stores
 * them, the caller appends what it gets back. The functions that write a line per variable loop j
 * from 1 to c.k, and index 0 of the vectors in the comparison is left unused. P values travel in
 * percent and become text through make_p_text, whether they come from t, F, chi-square or an
 * adjustment. The Bonferroni tables ask comparison_p first and write a remark in place of a test
 * when it is empty. Lines that could outgrow the viewer when a number widens go through
 * fitted_line.
 */
#include "report.h"

#include "mask.h"
#include "statistic_mask.h"
#include "fitted_line.h"
#include "interval_text.h"
#include "log_determinant.h"
#include "matrix_block.h"
#include "matrix_cell.h"
#include "p_value_text.h"
#include "triangle_listing.h"
#include "number_text.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kovamlth {

namespace {

std::string dashes(size_t n) { return std::string(n, '-'); }
std::string blanks(size_t n) { return std::string(n, ' '); }
// A standard deviation or t after a blank of its own: one that fills its
// field (12345.678, -1234.567) stays apart from the text before it.
std::string apart_value(double x) { return kova::format_statistic(" #####.###", x); }
// j is the position within the comparison, not the variable number: the number printed is
// c.labels[j], so variables 3 and 7 chosen as the first two appear as 3 and 7. The mask decides
// the field width and the blanks around it.
std::string label(const char* mask, const Comparison& c, int j)
{
    return kova::format_using(mask, c.labels[static_cast<size_t>(j)]);
}
// Takes the 1-based j unchanged, as element 0 of these vectors is a placeholder.
double at(const std::vector<double>& v, int j) { return v[static_cast<size_t>(j)]; }
// The end of a line of a variable without variance, which has no test.
const char* const kNoTest = "  分散０：検定不能";

// The group means and standard deviations of a table line, after a blank.
std::string group_values(const Comparison& c, int j)
{
    return kova::format_statistic(" #####.### ±", at(c.means1, j)) + apart_value(at(c.sds1, j)) +
           kova::format_statistic("   #####.### ±", at(c.means2, j)) + apart_value(at(c.sds2, j));
}

// An interval d ± w in the two columns' form, after a blank.
std::string interval(double d, double w05, double w01)
{
    // The 95 % limits come first and the 99 % limits second, which is the order of the column
    // heads in both tables that use this.
    return analyses::mean_difference_interval(d - w05, d + w05) + "  " +
           analyses::mean_difference_interval(d - w01, d + w01);
}

}  // namespace

// The argument is in percent while the text is a fraction: 1.234 becomes "P=0.0123". Rounding to
// four digits can reach the ends, so 99.996 gives "P=1.0000", and 0.005 gives "P<0.0001".
std::string make_p_text(double percent) { return frame::p_value_in(percent, frame::PForm::Bare); }

// The optional pointer receives the percentage before it is rounded for the text. A caller that
// decides on significance needs that value: 4.99996 is written as "P=0.0500" and yet lies below 5.
std::string p_text_of_f(float f, float first_df, float second_df, double* percent)
{
    const double p = f_test_percent(f, first_df, second_df);
    if (percent) *percent = p;
    return make_p_text(p);
}

// With p = 2 % and k = 3 the adjusted value is 6 %, "P=0.0600"; with 12 % and k = 10 the product
// of 120 % is written as "P=1.0000".
std::string bonferroni_p_text(double percent, int k) { return make_p_text(bonferroni_p(percent, k)); }

// With p = 2 % and k = 3 this is 100 * (1 - 0.98^3) = 5.8808 %, "P=0.0588", a little below the
// Bonferroni value for the same input.
std::string sidak_p_text(double percent, int k) { return make_p_text(sidak_p(percent, k)); }

std::vector<std::string> covariance_listing(const kova::Mat<double>& s, const std::vector<int16_t>& labels)
{
    const auto label = [&](int i) { return static_cast<int>(labels[static_cast<size_t>(i)]); };
    // The layout is left to triangle_listing, which calls back for heads, row labels and values.
    // With five columns a block, seven variables give a first block of a head, seven rows and an
    // empty line, then a second of a head, two rows (variables 6 and 7) and an empty line.
    return analyses::triangle_listing({.size = s.rows(),
                                       .block_columns = analyses::kMatrixBlockColumns,
                                       .head = [&](int i) { return kova::format_using("      ####    ", label(i)); },
                                       .label = [&](int j) { return kova::format_using("####", label(j)); },
                                       .value = [&](int j, int i) { return s(j, i); },
                                       .cell = analyses::matrix_cell,
                                       .line_width = analyses::kViewerColumns});
}

std::vector<std::string> equal_covariance_test(const kova::Mat<double>& s1, const kova::Mat<double>& s2,
                                               const kova::Mat<double>& pooled, int n1, int n2, int k)
{
    const std::optional<double> chi = box_chi_square(s1, s2, pooled, n1, n2, k);
    // This string hides the helper function of the same name for the rest of the function, so
    // blanks(n) cannot be called below this line.
    const std::string blanks(12, ' ');
    if (!chi) {
        // Which matrix has no determinant: a group of k samples or fewer, or
        // a variable that is a combination of others within a group.
        const bool first = !analyses::standardised_log_determinant(s1, pooled);
        const bool second = !analyses::standardised_log_determinant(s2, pooled);
        // Both groups are tested before either one, or a double failure would be reported as the
        // first group alone. If each group has a determinant, the pooled matrix is what remains to
        // be named.
        const std::string which = first && second ? "両群" : first ? "第１群" : second ? "第２群" : "２群の総和";
        return {"      ２群の分散共分散行列が等しいか否かの検定", "",
                blanks + which + "の分散共分散行列が特異（行列式が０）のため検定できません", ""};
    }
    // The degrees of freedom are the number of distinct elements of a symmetric k x k matrix: 3
    // for k = 2, 6 for k = 3. The result is in percent, hence the comparison with 5 below.
    const double percent = analyses::chi_square_p(static_cast<float>(*chi), static_cast<float>(k * (k + 1) / 2));
    return {"      ２群の分散共分散行列が等しいか否かの検定",
            "",
            blanks + "χ2値 = " + kova::format_statistic("######.##    ", *chi) + make_p_text(percent),
            "",
            blanks + (percent < 5 ? "２群は等分散ではありません！" : "２群は等分散です"),
            ""};
}

std::vector<std::string> variable_list(const Comparison& c, const std::vector<std::string>& names)
{
    std::vector<std::string> out{blanks(5) + "使用する変数名"};
    // Labels count variables from 1 and names is indexed from 0, so label 1 reads names[0]. A
    // label below 1 would wrap to a huge index.
    for (int j = 1; j <= c.k; ++j)
        out.push_back(label("       ##  ", c, j) + names[static_cast<size_t>(c.labels[static_cast<size_t>(j)] - 1)]);
    out.emplace_back();
    return out;
}

std::vector<std::string> paired_t_tests(const Comparison& c, float pairs)
{
    const std::string rule = blanks(15) + dashes(48);
    std::vector<std::string> out{blanks(20) + "両群の差（単純比較：対応のあるｔ検定）", rule,
                                 blanks(22) + "平均値 ±  標準偏差     ｔ値    有意性", rule};
    for (int j = 1; j <= c.k; ++j) {
        // The diagonal of S is read as the variance of the pair differences, so c has to come from
        // paired_statistics; with a pooled S the t below would not be a paired one.
        const double s = c.s(j, j);
        std::string line = blanks(14) + label("####", c, j) + kova::format_statistic(" #####.### ±", at(c.d, j)) +
                           apart_value(std::sqrt(s));
        if (s != 0) {
            // t is the mean difference over its standard error, with pairs - 1 degrees of freedom.
            // For d = -2.2, s = 0.2 and 5 pairs it is -2.2 * 2.2361 / 0.4472 = -11 with 4. The
            // branch on s keeps the division away from 0, and the P value written here is not
            // adjusted for k.
            const double t = at(c.d, j) * std::sqrt(static_cast<double>(pairs)) / std::sqrt(s);
            line += apart_value(t) + "   " +
                    make_p_text(static_cast<float>(analyses::t_test_p(static_cast<float>(t), pairs - 1)));
        }
        else line += "   差が一定：ｔ値なし";
        out.push_back(analyses::fitted_line(line));
    }
    out.push_back(rule);
    out.emplace_back();
    return out;
}

std::vector<std::string> bonferroni_intervals(const Comparison& c, const CriticalValues& f)
{
    const std::string rule = blanks(6) + dashes(62);
    std::vector<std::string> out{"  ● ● ●  Bonferroni Method  ● ● ●", "",
                                 blanks(11) + "同時信頼区間 (Simultaneous confidence intervals)", rule,
                                 blanks(18) + "９５％信頼区間" + blanks(15) + "９９％信頼区間", rule};
    for (int j = 1; j <= c.k; ++j) {
        // Without variance the limits would be the difference itself, an
        // interval of no width that no test stands behind.
        if (!comparison_p(c, j)) {
            out.push_back(label("      ### ", c, j) + apart_value(at(c.d, j)) + "   分散０：区間なし");
            continue;
        }
        // The critical values in f do not depend on j, so the caller works them out once and only
        // the width is formed per variable. With d = -2.2 and a 95 % half width of 3.064 the
        // limits are -5.264 and 0.864.
        const HalfWidths w = bonferroni_half_widths(c, f, j);
        out.push_back(analyses::fitted_line(label("      ### ", c, j) + interval(at(c.d, j), w.w05, w.w01)));
    }
    out.insert(out.end(), {rule, blanks(12) + "注） μは両群の平均値の差を表わす", ""});
    return out;
}

std::vector<std::string> comparison_table(const Comparison& c, const std::string& headline)
{
    const std::string rule = blanks(4) + dashes(79);
    std::vector<std::string> out{
        headline, rule, "        第１群（平均値±標準偏差) 第２群（平均値±標準偏差)  有意性*1     有意性*2", rule};
    for (int j = 1; j <= c.k; ++j) {
        std::string line = label("    ### ", c, j) + group_values(c, j);
        // A variance of 0 gives no t value: the line ends with the groups.
        if (const std::optional<double> p = comparison_p(c, j))
            line += blanks(5) + bonferroni_p_text(*p, c.k) + blanks(5) + sidak_p_text(*p, c.k);
        else line += kNoTest;
        out.push_back(line);
    }
    out.insert(out.end(), {rule, blanks(5) + "*1 Bonferroniの自由度調整済みP値 <P=α*kより算出; kは組合せ数>",
                           blanks(5) + "*2 Sidakの自由度調整済みP値 <P=1-(1-α)^kより算出; kは組合せ数>", ""});
    return out;
}

std::vector<std::string> bonferroni_summary(const Comparison& c, const CriticalValues& f, const std::string& title,
                                            const std::string& headline)
{
    std::vector<std::string> out{title,     "", "  ● ● ●  Bonferroni Method  ● ● ●", "", headline, dashes(70),
                                 "    第１群（平均値±標準偏差)  第２群（平均値±標準偏差)  Bonferroni", dashes(70)};
    for (int j = 1; j <= c.k; ++j) {
        if (!comparison_p(c, j)) {
            out.push_back(label("### ", c, j) + group_values(c, j) + kNoTest);
            continue;
        }
        const HalfWidths w = bonferroni_half_widths(c, f, j);
        const double d = at(c.d, j);
        // The two limits have the same sign exactly when 0 lies outside the interval. For d = -2.2
        // and half = 3.064 the product 0.864 * -5.264 is negative, so 0 is inside; a limit of
        // exactly 0 also counts as not excluded.
        auto excludes_zero = [d](double half) { return (d + half) * (d - half) > 0; };
        // The strictest level is tried first and the first hit wins. In the opposite order a
        // difference significant at 0.001 would be marked as P<0.05 only.
        const char* mark = excludes_zero(w.w001)  ? "        P<0.001"
                           : excludes_zero(w.w01) ? "        P<0.01"
                           : excludes_zero(w.w05) ? "        P<0.05"
                                                  : "         n.s.";
        out.push_back(analyses::fitted_line(label("### ", c, j) + group_values(c, j) + mark));
    }
    out.insert(out.end(), {dashes(70), ""});
    return out;
}

std::vector<std::string> morrison_heading() { return {"  ● ● ●  Morrison Method  ● ● ●", ""}; }

Blocks hotelling_result(double t2, double f, float first_df, float second_df)
{
    double percent = 0;
    const std::string p_text = p_text_of_f(static_cast<float>(f), first_df, second_df, &percent);
    const std::string statistic = kova::format_statistic("     ○ Hotelling T^2 統計量 #####.###     ", t2);
    const std::string test = "F(" + kova::print_form(first_df) + "," + kova::print_form(second_df) + ")=" +
                             kova::format_statistic("#####.### ", f) + p_text;
    // The verdict uses the unrounded percentage that p_text_of_f handed back, not the digits shown
    // in the line.
    const std::string verdict =
        blanks(10) + (percent < 5 ? "両群には有意差があります" : "両群には有意差がありません");
    Blocks b;
    // A widened T^2 or F takes its room from the blanks of the line, so
    // that it keeps within the viewer's 80 columns.
    b.result = {analyses::fitted_line(statistic + "     " + test), "", verdict, ""};
    // The summary block carries the Morrison heading itself, whereas the result block does not:
    // paired_comparison appends that heading to the result text before it calls this.
    b.summary = morrison_heading();
    b.summary.insert(b.summary.end(), {analyses::fitted_line(statistic + test), "", verdict, ""});
    return b;
}

Blocks morrison_intervals(const Comparison& c, double interval_factor, float first_df, float second_df,
                          const std::vector<double>& f_values, int gap)
{
    // Both critical values use the degrees of freedom of the Hotelling test and hold for all
    // variables, so they are formed once before the loop.
    const double f05 = critical_f(0.05f, first_df, second_df);
    const double f01 = critical_f(0.01f, first_df, second_df);
    const std::string title = blanks(12) + "同時信頼区間 (Simultaneous confidence intervals)";
    const std::string rule = blanks(2) + dashes(73);
    Blocks b;
    b.result = {title, rule, blanks(14) + "９５％信頼区間               ９９％信頼区間         有意性", rule};
    b.summary = {title, dashes(73), blanks(12) + "９５％信頼区間                ９９％信頼区間         有意性",
                 dashes(73)};
    for (int j = 1; j <= c.k; ++j) {
        const double s = c.s(j, j);
        // interval_factor comes from the caller because it depends on the design: the paired
        // comparison passes (n - 1) * k / (n - k), which is 8 / 3 for n = 5 and k = 2. There is no
        // branch for a variance of 0 here; paired_comparison obtains the inverse of S before it
        // gets this far.
        const double factor = interval_factor * c.group_factor;
        const std::string bounds = interval(at(c.d, j), half_width(factor, s, f05), half_width(factor, s, f01));
        const std::string p_text =
            p_text_of_f(static_cast<float>(f_values[static_cast<size_t>(j)]), first_df, second_df);
        // Only the result line follows gap; the summary line keeps three blanks before its P text.
        b.result.push_back(analyses::fitted_line(label("  ### ", c, j) + bounds + blanks(static_cast<size_t>(gap)) + p_text));
        b.summary.push_back(analyses::fitted_line(label("### ", c, j) + bounds + blanks(3) + p_text));
    }
    const std::string note1 = "注）μは両群の平均値の差を表わす";
    const std::string note2 = "注）有意性検定の自由度はHotellingの統計量の検定と同じ";
    b.result.insert(b.result.end(), {rule, blanks(10) + note1, blanks(10) + note2, "", ""});
    b.summary.insert(b.summary.end(), {dashes(73), blanks(8) + note1, blanks(8) + note2, ""});
    return b;
}

}  // namespace kovamlth
