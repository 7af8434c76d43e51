// The result texts: the report of one curve, with the two disease groups
// compared (the variance test, then Student's or Welch's t), the best
// cut-off with its two-by-two table and chi-square, and the area under the
// curve with its standard error (the title, the cut-off block and the area
// also go to the summary); the adjustment's model; the comparison of two
// areas. The statistics are method.cpp's.
#include "kovarocc.h"

#include "frame.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "p_value_texts.h"

#include "cross_products.h"
#include "runtime_error.h"
#include "value_print_text.h"
#include "range_mask.h"
#include "sentence_lines.h"
#include "sentence_value.h"

#include <algorithm>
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
// A row of the group statistics; a row of the smallest or largest values
// (`data`) with every digit of their singles.
std::string group_row(const char* label, double absent, double present, bool data = false)
{
    const auto cell = [data](double v) {
        const std::string text = kova::format_statistic("#####.###", v);
        return data ? analyses::digits_kept(text, static_cast<float>(v)) : text;
    };
    return blanks(15) + label + cell(absent) + blanks(10) + cell(present);
}

// The variance test and the test of the means.
void write_tests(const GroupStatistics& s, std::vector<std::string>& lines)
{
    const GroupTests g = group_tests(s);
    lines.push_back(blanks(15) + "分散の検定" + kova::format_statistic("   F = #########.##    ", g.f) + p_text(g.variance_p));
    lines.push_back(blanks(15) + "有意差検定" + kova::format_statistic("   t = #########.##    ", g.t) + p_text(g.p));
}

// The best cut-off block; when it is not reported, one line that says why.
std::vector<std::string> best_cut_off(int curve, const GroupStatistics& s)
{
    const int b = st.best_row[curve];
    const float se = roc_cell(curve, b, kSensitivity), fpr = roc_cell(curve, b, kFalsePositive);
    const double chi = st.chi_squares[curve][static_cast<size_t>(b)];
    // The reason in two lines, so that it keeps within 80 columns.
    if (!(chi > 0))
        return {"", blanks(8) + "※ どの値で分けても両群の割合が変わらないため、", blanks(10) + "判別率最大の値はありません"};
    if (!best_cut_off_reported(se, fpr))
        return {"", blanks(8) + "※ " + std::string(se == 1 ? "感度" : "偽陽性率") +
                        "が 1 となる値のため、判別率最大の値は示しません"};
    const CutOffTable c = cut_off_table(s, se, fpr, chi);
    const std::string rule = blanks(15) + std::string(40, '-');
    return {"",
            blanks(8) + "♪ 判別率が最大となる値" + (st.flip_flag[curve] == 1 ? " ≦" : " ≧") +
                analyses::value_print_text(roc_cell(curve, b, kCutOff)) +
                "    " + best_sensitivity_text(se, fpr),
            "",
            blanks(32) + "病気 (-)    病気 (+)",
            rule,
            blanks(16) + "検査陰性者" + kova::format_using("     ########    ########", {double(c.tn), double(c.fn)}),
            blanks(16) + "検査陽性者" + kova::format_using("     ########    ########", {double(c.fp), double(c.tp)}),
            rule,
            blanks(18) + "χ2値 ＝" + kova::format_statistic("############.##", chi) + "  " + p_text(c.p)};
}

// The area under the curve and its standard error; 1 minus the area of a
// flipped curve.
std::vector<std::string> area(int curve)
{
    const int column = curve == 1 ? 1 : 0;
    const auto [a, se] = roc_area(st.complete_count, st.cutoff_count[curve], st.cut_value, st.test_table.column(3),
                                  st.test_table.column(column + 1), st.roc_table[curve].column(kCutOff + 1),
                                  st.flip_flag[curve] == 1);
    st.roc_area[curve] = a;
    st.roc_area_se[curve] = se;
    st.area_known[curve] = true;
    // A field of nine: three significant digits of a small area; the error
    // inside the parentheses unpadded, one blank after its label.
    return {"", blanks(8) + "♯ ＲＯＣ曲線下の面積  " + kova::format_statistic("#####.###", a) + "    (標準誤差 " +
                    analyses::sentence_statistic("#####.###", se) + ")",
            ""};
}

}  // namespace

// The values unpadded, one blank after their labels ("(感度 0.933  特異度
// 0.600)"), each with three significant digits.
std::string best_sensitivity_text(float sensitivity, float false_positive_rate)
{
    return "(感度 " + analyses::sentence_statistic("#####.###", sensitivity) + "  特異度 " +
           analyses::sentence_statistic("#####.###", 1.0f - false_positive_rate) + ")";
}

// The groups without spread in the values of a curve, named for the line
// that says why the two tests are left out.
std::string groups_without_spread(bool absent, bool present)
{
    if (absent && present) return "病気(-)群と病気(+)群";
    return absent ? "病気(-)群" : "病気(+)群";
}

void write_test_report(int curve)
{
    GroupStatistics& s = st.statistics[curve];
    st.area_known[curve] = false;
    // A group whose values do not vary has no variance for the two tests;
    // its standard deviation is 0 from two samples on, and none of one.
    const bool spread = standard_deviations(s);
    std::string without_spread;
    if (!spread) {
        bool none[2];
        for (int g = 0; g < 2; ++g) {
            none[g] = kova::no_spread(s.squares[g], s.count[g], s.mean[g]);
            s.squares[g] = none[g] ? 0 : std::sqrt(s.squares[g] / (s.count[g] - 1.0));
        }
        without_spread = groups_without_spread(none[0], none[1]);
    }
    const std::string heading = title(curve);
    if (curve == 1) st.comparison_title = heading;
    std::vector<std::string> lines{heading, "", blanks(27) + "病気 (-)           病気 (+)"};
    lines.push_back(group_row("平 均 値   ", s.mean[0], s.mean[1]));
    if (s.count[0] > 1 && s.count[1] > 1) lines.push_back(group_row("標準偏差   ", s.squares[0], s.squares[1]));
    lines.push_back(group_row("最 小 値   ", s.min[0], s.min[1], true));
    lines.push_back(group_row("最 大 値   ", s.max[0], s.max[1], true));
    lines.push_back(blanks(15) + "サンプル   " + kova::format_using("  ######           ", s.count[0]) +
                    kova::format_using("  ######", s.count[1]));
    lines.push_back("");
    if (spread) write_tests(s, lines);
    // The reason in two lines, so that it keeps within 80 columns.
    else lines.insert(lines.end(), {blanks(15) + without_spread + "の値に散らばりがないため、",
                                    blanks(15) + "分散の検定と有意差検定はできません"});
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

namespace {

std::string f_mask(double f)
{
    // An F of 0 (covariates that explain nothing at all) has no logarithm.
    if (!(f > 0)) return "###.###";
    const double l = std::log10(f);
    if (l > 3) return "#####.#";
    if (l > 2) return "####.##";
    return "###.###";
}

}  // namespace

void write_adjustment_model(const Regression& m)
{
    const ModelTests tests = model_tests(m);
    // The model's F test is one-sided: its upper tail alone. An F wider than
    // its mask takes its room from the blanks before the P (one is kept); a
    // line still too wide has the P on a line of its own.
    const std::string mask = f_mask(tests.f);
    const std::string f = kova::format_statistic(mask, tests.f);
    const int gap = std::max(1, 4 - static_cast<int>(f.size() - std::min(f.size(), mask.size())));
    std::vector<std::string> lines = analyses::sentence_lines(
        "◇ 補正用回帰モデルの有意性   Ｆ =" + f + " ( df1 =" + kova::print_form(tests.df1) + ", df2 =" +
            kova::print_form(tests.df2) + ")",
        blanks(gap) + p_text(tests.p));
    lines.push_back("");
    const kova::data::DataSet& d = frame::state.data;
    for (int j = 1; j <= m.k; ++j) {
        const int16_t v = st.covariate_list[static_cast<size_t>(j)];
        lines.push_back(std::string(10, ' ') + kova::format_using("β(###)", v) +
                        kova::format_statistic(" = #####.###### ", m.b[static_cast<size_t>(j)]) +
                        p_text(tests.coefficient_p[static_cast<size_t>(j)]) + "    " + d.names[static_cast<size_t>(v - 1)]);
    }
    lines.push_back("");
    frame::append_result(lines);
}

// Z of the difference of two independent areas and its two-sided normal p.
// Without a standard error, or without the area of a curve whose groups
// showed no spread, Z cannot be computed and the line says so.
void compare_roc_areas()
{
    if (st.curve_mode == 1) return;
    std::string z_line = std::string(10, ' ') + "Ｚ（正規分布近似）＝";
    double z = 0;
    double p = 0;
    if (st.area_known[1] && st.area_known[2] &&
        compare_areas(st.roc_area[1], st.roc_area_se[1], st.roc_area[2], st.roc_area_se[2], z, p)) {
        z_line += kova::format_statistic("######.##", z) + std::string(9, ' ') + p_text(p);
    } else {
        z_line += " 計算できません";
    }
    const std::vector<std::string> block{st.curve_mode == 3 ? "● Test1とTest2のＲＯＣ曲線から算出された面積の比較"
                                                             : "● 補正後と補正前のＲＯＣ曲線から算出された面積の比較",
                                         "", z_line, ""};
    frame::append_result(block);
    st.roc_table[2] = kova::Mat<float>();
    frame::append_summary(block);
}

}  // namespace kovarocc
