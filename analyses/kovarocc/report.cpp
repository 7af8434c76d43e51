// The report of one curve: the two disease groups compared (the variance
// test, then Student's or Welch's t), the best cut-off with its two-by-two
// table and chi-square, and the area under the curve with its standard
// error; the title, the cut-off block and the area also go to the summary.
#include "kovarocc.h"

#include "frame.h"
#include "kova_dll.h"
#include "kovavill.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "p_value_texts.h"
#include "p_values.h"
#include "runtime_error.h"

#include <cmath>
#include <string>
#include <vector>

namespace kovarocc {

namespace {

std::string p_text(double percent) { return analyses::p_value_form(percent, analyses::PForm::Text); }

std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

std::string title(int curve)
{
    const char* suffix = "";
    if (st.curve_mode == 3) suffix = curve == 1 ? " (Test1)" : " (Test2)";
    if (st.curve_mode == 2) suffix = curve == 1 ? "(補正後)" : "(補正前)";
    const char* mark = curve == 2 ? "▼ " : st.curve_mode == 2 ? "   " : "▽ ";
    const int16_t variable = curve == 1 ? st.test1_variable : st.test2_variable;
    return std::string(mark) + "病気(-)群と病気(+)群の比較" + suffix + "    【 " +
           frame::state.data.names[static_cast<size_t>(variable - 1)] + " 】";
}

// Each group's row of one statistic.
std::string group_row(const char* label, double absent, double present)
{
    return blanks(15) + label + kova::format_nonzero("#####.###          ", absent) +
           kova::format_nonzero("#####.###", present);
}

// The variance test and the test of the means; Welch's t when the
// variances differ at 5 %.
void write_tests(const GroupStatistics& s, std::vector<std::string>& lines)
{
    const auto na = static_cast<float>(s.count[0]), np = static_cast<float>(s.count[1]);
    float df = 0, dfw = 0, t = 0, tw = 0;
    kovavill::welc(na, np, s.mean[0], s.mean[1], s.squares[0], s.squares[1], df, dfw, t, tw);
    float f = kova::checked(static_cast<float>(std::pow(s.squares[0] / s.squares[1], 2)));
    float df1 = na - 1, df2 = np - 1;
    if (!(f > 1)) {
        f = 1 / f;
        std::swap(df1, df2);
    }
    // F is 1 or more: twice its upper tail is the two-sided p.
    const double variance_p = 2 * analyses::f_test_p(f, df1, df2);
    lines.push_back(blanks(15) + "分散の検定" + kova::format_nonzero("   F = #########.##    ", f) + p_text(variance_p));
    if (variance_p < 5) {
        t = tw;
        df = dfw;
    }
    lines.push_back(blanks(15) + "有意差検定" + kova::format_nonzero("   t = #########.##    ", t) +
                    p_text(analyses::t_test_p(t, df)));
}

// The best cut-off block (empty when its sensitivity or false-positive
// rate is 1).
std::vector<std::string> best_cut_off(int curve, const GroupStatistics& s)
{
    const int b = st.best_row[curve];
    const float se = roc_cell(curve, b, kSensitivity), fpr = roc_cell(curve, b, kFalsePositive);
    if (se == 1 || fpr == 1) return {};
    const int fp = static_cast<int>(std::floor(s.count[0] * fpr + 0.5f)), tn = s.count[0] - fp;
    const int tp = static_cast<int>(std::floor(s.count[1] * se + 0.5f)), fn = s.count[1] - tp;
    const float chi = roc_cell(curve, b, kChiSquare);
    const std::string rule = blanks(15) + std::string(40, '-');
    return {"",
            blanks(8) + "♪ 判別率が最大となる値" + (st.flip_flag[curve] == 1 ? " ≦" : " ≧") +
                kova::print_form(roc_cell(curve, b, kCutOff)) +
                kova::format_using("    (感度 #.###  特異度 #.###)", {double(se), double(1.0f - fpr)}),
            "",
            blanks(32) + "病気 (-)    病気 (+)",
            rule,
            blanks(16) + "検査陰性者" + kova::format_using("     ########    ########", {double(tn), double(fn)}),
            blanks(16) + "検査陽性者" + kova::format_using("     ########    ########", {double(fp), double(tp)}),
            rule,
            blanks(18) + "χ2値 ＝" + kova::format_nonzero("############.##", chi) + "  " +
                p_text(analyses::chi_square_p(chi, 1))};
}

// The area under the curve and its standard error; 1 minus the area of a
// flipped curve.
std::vector<std::string> area(int curve)
{
    const int column = curve == 1 ? 1 : 0;
    double a = 0, se = 0;
    kova_dll::aroc(st.complete_count, st.cutoff_count[curve], st.cut_value, st.test_table.column(3),
                   st.test_table.column(column + 1), st.roc_table[curve].column(kCutOff + 1), a, se);
    if (st.flip_flag[curve] == 1) a = 1 - a;
    st.roc_area[curve] = a;
    st.roc_area_se[curve] = se;
    st.area_known[curve] = true;
    return {"", blanks(8) + "♯ ＲＯＣ曲線下の面積     " + kova::format_nonzero("##.###    (標準誤差 #.###)", {a, se}), ""};
}

}  // namespace

void write_test_report(int curve)
{
    GroupStatistics& s = st.statistics[curve];
    st.area_known[curve] = false;
    if (s.squares[0] <= 0 || s.squares[1] <= 0) return;
    for (int g = 0; g < 2; ++g) s.squares[g] = kova::checked_sqrt(kova::checked_div(s.squares[g], s.count[g] - 1.0));
    const std::string heading = title(curve);
    if (curve == 1) st.comparison_title = heading;
    std::vector<std::string> lines{heading, "", blanks(27) + "病気 (-)           病気 (+)"};
    lines.push_back(group_row("平 均 値   ", s.mean[0], s.mean[1]));
    lines.push_back(group_row("標準偏差   ", s.squares[0], s.squares[1]));
    lines.push_back(group_row("最 小 値   ", s.min[0], s.min[1]));
    lines.push_back(group_row("最 大 値   ", s.max[0], s.max[1]));
    lines.push_back(blanks(15) + "サンプル   " + kova::format_using("  ######           ", s.count[0]) +
                    kova::format_using("  ######", s.count[1]));
    lines.push_back("");
    write_tests(s, lines);
    const std::vector<std::string> best = best_cut_off(curve, s);
    const std::vector<std::string> area_lines = area(curve);
    lines.insert(lines.end(), best.begin(), best.end());
    lines.insert(lines.end(), area_lines.begin(), area_lines.end());
    frame::append_result(lines);

    std::vector<std::string> summary{curve == 1 ? st.comparison_title : heading};
    summary.insert(summary.end(), best.begin(), best.end());
    summary.insert(summary.end(), area_lines.begin(), area_lines.end());
    frame::append_summary(summary);
}

}  // namespace kovarocc
