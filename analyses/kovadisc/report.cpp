/*
 * Turns the results of the discriminant analysis into fixed-width text lines for the viewer and
 * the printed summary. A number first selects a mask by its size or its decimals, and the
 * formatter then fills that mask, so columns stay aligned while the decimals vary. P values pass
 * through one shared formatter that takes percent. The function's result and its summary are built
 * together from the same row builder and the same preformatted numbers, so both show equal values.
 */
#include "report.h"

#include "kova_dll.h"
#include "mask.h"
#include "matrix_block.h"
#include "matrix_cell.h"
#include "number_text.h"
#include "p_value_text.h"
#include "statistic_mask.h"
#include "text.h"
#include "triangle_listing.h"

#include <algorithm>
#include <cmath>

namespace kovadisc {

// Expects percent: 0.01 here is a probability of 0.0001. A negative P also prints as P<0.0001.
std::string format_p_value(double percent)
{
    // The bound is in single precision because some callers narrow P to float first: a P of
    // exactly 0.01 so narrowed is not below it and prints as P=0.0001.
    if (percent < 0.01f) return "P<0.0001";
    // From the single-precision bound up to 0.01 the four digits are 0001.
    return frame::p_value_in(std::max(percent, 0.01), frame::PForm::Bare);
}

// Trades decimals for whole digits so that the field stays ten characters wide. The bounds are
// exclusive and apply to the size without sign: 10 still gets five decimals, -10.5 gets four. The
// leading + prints the sign that joins the terms of the function.
const char* coefficient_mask(double coefficient)
{
    const double a = std::fabs(coefficient);
    if (a > 10000) return "+#######.#";
    if (a > 1000) return "+######.##";
    if (a > 100) return "+#####.###";
    if (a > 10) return "+####.####";
    if (a > 1) return "+###.#####";
    return "+##.######";
}

// Looks at the signed value, as it serves D², F and T²; a negative number would get the
// four-decimal mask.
const char* value_mask(double value)
{
    if (value > 9999) return "###########";
    if (value > 999) return "#########.#";
    // The single-precision bounds lie slightly off their decimal forms: 99.9f is about 99.9000015,
    // so a double 99.9 keeps three decimals, while 9.99f is just below 9.99, so a double 9.99
    // already falls to three.
    if (value > static_cast<double>(99.9f)) return "########.##";
    if (value > static_cast<double>(9.99f)) return "#######.###";
    return "#####.####";
}

std::vector<std::string> make_value_masks(kova::data::DataSet& group, int samples)
{
    static const char* const kByDecimals[4] = {"#########", "#######.#", "######.##", "#####.###"};
    // Masks are addressed by variable number; slot 0 stays empty.
    std::vector<std::string> masks(static_cast<size_t>(group.variables) + 1);
    for (int j = 1; j <= group.variables; ++j) {
        float decimals = 0;
        // Reports through `decimals` how many decimals the column's data need: 1.5 beside whole
        // numbers gives 1, 1.25 gives 2.
        kova_dll::keta(static_cast<int16_t>(samples), group.column(j), decimals);
        std::string& mask = masks[static_cast<size_t>(j)];
        // The clamp keeps the index inside the table, so data with more than three decimals are
        // shown with three.
        mask = kByDecimals[std::clamp(static_cast<int>(decimals), 0, 3)];
        // A blank before the field when a value fills it (data near 1e6, or
        // in exponent form), so that it never runs into the value before it.
        for (int i = 1; i <= samples; ++i) {
            const std::string shown = kova::format_statistic(mask, group.at(i, j));
            // A value that fills its field leaves no blank in front or outgrows the mask:
            // 123456792 takes all nine places. One such value widens the mask for the whole
            // column, which keeps its rows aligned, and the search can stop there.
            if (shown.size() > mask.size() || shown[0] != ' ') {
                mask.insert(0, 1, ' ');
                break;
            }
        }
    }
    return masks;
}

// Writes four lines per variable: its number and name, then means with t, standard deviations with
// P, and sample counts with the degrees of freedom.
Lines basic_data_lines(const std::vector<BasicDataRow>& rows, float n1, float n2)
{
    const std::string rule = std::string(7, ' ') + std::string(75, '-');
    Lines lines{std::string(37, ' ') + "各群の基本デ－タ", rule,
                std::string(24, ' ') + "第１群         第２群     有意差検定", rule};
    const std::string indent(7, ' ');
    for (const BasicDataRow& r : rows) {
        // An untested variable still holds the defaults t 0 and P 100; dashes in the three test
        // cells keep these from being read as results.
        const bool untested = !r.test.tested;
        // A name containing "var" anywhere, such as var3, is not printed; the variable's number
        // then stands alone.
        lines.push_back(indent + kova::format_using(" 変数  ####", r.variable) +
                        (r.name.find("var") != std::string::npos ? "" : " --- " + r.name));
        lines.push_back(indent + "    平　　均" + kova::format_statistic(" ######.###    ", r.mean1) +
                        kova::format_statistic(" ######.###    ", r.mean2) +
                        (untested ? "       -" : kova::format_statistic(" t=####.###", r.test.t)));
        lines.push_back(indent + "    標準偏差" + kova::format_statistic(" ######.###    ", r.sd1) +
                        kova::format_statistic(" ######.###    ", r.sd2) +
                        (untested ? "       -" : "   " + format_p_value(r.test.p)));
        lines.push_back(indent + "    サンプル" + kova::format_using("  #########    ", n1) +
                        kova::format_using("  #########    ", n2) +
                        (untested ? "       -" : kova::format_using(" df= ######", r.test.df)));
    }
    lines.insert(lines.end(), {rule, ""});
    return lines;
}

// The pooled matrix of the chosen variables, lower triangles in blocks of
// five columns, of fewer where covariances beyond 1e10 widen their cells.
Lines pooled_covariance_lines(const kova::Mat<double>& pooled, const std::vector<int16_t>& chosen, float n1, float n2)
{
    Lines lines{"[ ２群のプールした分散共分散  (自由度" + kova::print_form(static_cast<int>(n1 + n2 - 2)) + ") ]"};
    // Maps a position in `chosen` to a variable number, because the pooled matrix covers all
    // variables. With chosen {0, 2, 5} the heads read 2 and 5, and cell (2, 1) comes from
    // pooled(5, 2). Slot 0 is unused, hence the size() - 1 below.
    const auto number = [&](int i) { return static_cast<int>(chosen[static_cast<size_t>(i)]); };
    const Lines blocks = analyses::triangle_listing(
        {.size = static_cast<int>(chosen.size()) - 1,
         .block_columns = analyses::kMatrixBlockColumns,
         .head = [&](int j) { return kova::format_using("  ##########  ", number(j)); },
         .label = [&](int i) { return kova::format_using("####", number(i)); },
         .value = [&](int i, int j) { return pooled(number(i), number(j)); },
         .cell = analyses::matrix_cell,
         .line_width = analyses::kViewerColumns});
    lines.insert(lines.end(), blocks.begin(), blocks.end());
    return lines;
}

// The degrees of freedom are a whole number held in float, so the cast to int loses nothing and
// prints them without decimals.
Lines covariance_test_lines(const CovarianceTest& t)
{
    return {"[ 分散共分散行列の検定 ]", "",
            kova::format_statistic("     χ2値 = ############.##      ", t.chi) + format_p_value(t.p) + "        (自由度 =" +
                kova::print_form(static_cast<int>(t.df)) + ")",
            ""};
}

Lines covariance_test_left_out(bool group1_regular, bool group2_regular)
{
    // Names the singular matrix that prevented the test. When both groups are regular, the pooled
    // matrix is the one left to blame, so this may be called only after a determinant has failed.
    // The last branch is reached when group 2 alone is singular.
    const std::string which = group1_regular && group2_regular ? "併合"
                              : !group1_regular && !group2_regular ? "両群"
                              : !group1_regular                    ? "群１"
                                                                   : "群２";
    return {"[ 分散共分散行列の検定 ]", "",
            "     " + which + "の分散共分散行列が特異（行列式が０）のため検定できません", ""};
}

// The vectors go by model position, with the constant in coefficient(0), while the names go by
// variable number.
FunctionTexts function_texts(const kova::Vec<double>& coefficient, const kova::Vec<double>& d2_without,
                             const kova::Vec<double>& coef_t, const kova::Vec<double>& coef_p, double d2,
                             const std::vector<int16_t>& model, int q, const std::vector<std::string>& names,
                             const DistanceTest& test)
{
    const auto var = [&](int i) { return static_cast<int>(model[static_cast<size_t>(i)]); };
    // `names` starts at 0 and variable numbers at 1, so variable 1 is names[0].
    const auto name = [&](int v) -> const std::string& { return names[static_cast<size_t>(v - 1)]; };
    // Builds one coefficient's row for both listings. When a name is added, two blanks go before
    // it, so 78 columns less the row's width remain: a row 61 wide leaves 17. The width is counted
    // in display columns, since a full-width character takes two, and a row already too wide gets
    // an empty name.
    const auto coefficient_line = [&](int i, bool with_name) {
        const double p_value = coef_p(i) < 0 ? 0 : coef_p(i);
        // The first row opens with the Z of the equation; later rows start with full-width blanks
        // of the same width, so the coefficients line up.
        std::string line = std::string(i == 1 ? "   Ｚ＝  " : "   　　  ") +
                           kova::format_statistic(coefficient_mask(coefficient(i)), coefficient(i)) + " x Ｘ(" +
                           kova::format_using("###", var(i)) + ")    " +
                           kova::format_statistic("#####.###", d2_without(i)) + kova::format_statistic(" ####.###", coef_t(i)) +
                           "  " + format_p_value(static_cast<float>(p_value));
        // The name cut to the room left of the viewer's 80 columns; the basic
        // data table shows it whole.
        return with_name ? line + "  " + kova::sjis_left(name(var(i)), std::max(0, 78 - kova::sjis_width(line))) : line;
    };
    // The constant has no variable, so its row carries no D², t or P.
    const std::string constant = "   　　  " + kova::format_statistic(coefficient_mask(coefficient(0)), coefficient(0));
    const std::string f_text = format_p_value(static_cast<float>(test.p));
    const std::string d2_text = kova::format_statistic(value_mask(d2), d2);
    const std::string f_number = kova::format_statistic(value_mask(test.f), test.f);
    // Ends with the closing bracket; the opening one stands in the text after F in both listings.
    const std::string dfs = kova::print_form(q) + "," + kova::print_form(static_cast<int>(test.df2)) + ")";

    FunctionTexts out;
    // A reference into `out`, so lines added here are part of what is returned.
    Lines& result = out.result;
    result = {"[ Discriminant Analysis ]", "", std::string(30, ' ') + "各係数のＤ^2   　ｔ値    有意性  変数名"};
    for (int i = 1; i <= q; ++i) result.push_back(coefficient_line(i, true));
    result.insert(result.end(), {constant, "", "    Mahalanobis の平方距離（Ｄ^2）", "",
                                 std::string(9, ' ') + "Ｄ^2　＝" + d2_text + "       Ｆ(" + dfs + " ＝ " + f_number +
                                     "  " + f_text,
                                 ""});
    // With one variable, n - q - 1 equals n - 2 and T² is the same number as F, so the line would
    // only repeat it.
    if (q != 1)
        result.insert(result.end(),
                      {"        [ 参考 ] Hotelling の Ｔ^2 :  " + kova::format_statistic(value_mask(test.t2), test.t2), ""});

    Lines& summary = out.summary;
    summary = {"● 使用変数", ""};
    // Names appear here in full, each beside its variable number.
    for (int i = 1; i <= q; ++i) summary.push_back(kova::format_using("      ### :   ", var(i)) + name(var(i)));
    summary.insert(summary.end(), {"", "", "● 線形判別関数", "", std::string(30, ' ') + "各係数のＤ^2     ｔ値    有意性"});
    // Rows go without names, as the list above already ties the numbers to them.
    for (int i = 1; i <= q; ++i) summary.push_back(coefficient_line(i, false));
    summary.insert(summary.end(), {constant, "", "    Mahalanobis の平方距離（Ｄ^2）", "",
                                   "         Ｄ^2　＝" + d2_text + std::string(7, ' ') + "Ｆ(" + dfs + " ＝" + f_number +
                                       "  " + f_text,
                                   "", ""});
    return out;
}

}  // namespace kovadisc
