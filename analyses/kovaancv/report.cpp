#include "report.h"

#include "exact_fit_text.h"
#include "mask.h"
#include "number_text.h"
#include "p_value_text.h"
#include "p_values.h"
#include "range_mask.h"
#include "statistic_mask.h"
#include "text.h"

#include <cmath>

namespace kovaancv {

namespace {

const char* const kStatisticsMask = "########.#### ";
const char* const kTableIndent = "       ";

// A smallest or largest value of the statistics table in 14 characters: the
// shared mask of such values after a blank, and two blanks.
std::string extreme_text(float x) { return " " + analyses::range_text(x) + "  "; }

std::string rule(int n, char c = '-') { return std::string(static_cast<size_t>(n), c); }

std::string table_border(bool middle)
{
    const std::string inner = middle ? "+" : "･";
    return kTableIndent + std::string("･") + rule(10) + inner + rule(20) + inner + rule(21) + "･";
}

Lines mean_lines(const AdjustedResult& a, const std::string& indent_mean, const std::string& indent_sd)
{
    // Each field after a blank of its own mask, so that a small or negative
    // value in exponent form keeps three significant digits ("-1.53E-13").
    return {indent_mean + kova::format_statistic("  #####.###      ", a.mean1) +
                kova::format_statistic(" #####.###      ", a.mean2) + kova::format_statistic(" #####.###", a.mean1 - a.mean2),
            indent_sd + kova::format_statistic("  #####.###      ", a.sd1) + kova::format_statistic(" #####.###      ", a.sd2) +
                kova::format_statistic(" #####.### (推定の標準誤差)", a.test.se)};
}

}  // namespace

std::string verdict(double p_percent)
{
    const std::string head = "＊ ＊　危険率";
    const std::string tail = "％で有意差があります　＊ ＊";
    if (p_percent < 0.1) return head + "0.1" + tail;
    if (p_percent < 1) return head + "１" + tail;
    if (p_percent < 5) return head + "５" + tail;
    return "  ＊ ＊　有意な差は認められません　＊ ＊";
}

std::string f_mask(double f)
{
    // Below 0.1 a field of nine: three significant digits of a small F
    // ("0.0123", "3.92E-14") with a blank before them.
    if (f > 0 && f < 0.1) return "#####.###";
    if (f <= 1) return "##.###";
    const double lg = std::log10(f);
    if (lg > 3) return "#####.##";
    if (lg > 2) return "####.##";
    if (lg > 1) return "###.###";
    return "##.###";
}

std::string adjusted_variable_name(const std::string& name)
{
    if (kova::sjis_width(name) > 10) return kova::sjis_left(name, 10) + " の補正値";
    return name + "の補正値";
}

std::string p_value_text(double percent) { return frame::p_value_in(percent, frame::PForm::Text); }

std::string statistics_rule() { return std::string(12, ' ') + rule(42); }

Lines statistics_table(const Unadjusted& u, float n1, float n2)
{
    return {statistics_rule(),
            std::string(28, ' ') + "1 ｸﾞﾙ-ﾌﾟ      2 ｸﾞﾙ-ﾌﾟ",
            statistics_rule(),
            std::string(13, ' ') + "平　　均  " + kova::format_statistic(kStatisticsMask, u.g1.mean) +
                kova::format_statistic(kStatisticsMask, u.g2.mean),
            std::string(13, ' ') + "標準偏差  " + kova::format_statistic(kStatisticsMask, u.g1.sd) +
                kova::format_statistic(kStatisticsMask, u.g2.sd),
            std::string(13, ' ') + "最 小 値　" + extreme_text(u.g1.min) + extreme_text(u.g2.min),
            std::string(13, ' ') + "最 大 値　" + extreme_text(u.g1.max) + extreme_text(u.g2.max),
            std::string(13, ' ') + "サンプル  " + kova::format_using("     #######  ", {n1, n2}),
            statistics_rule(),
            ""};
}

TTestTexts t_test_texts(const Unadjusted& u)
{
    TTestTexts out;
    Lines& lines = out.result;
    lines.push_back("◆ 対応のないｔ検定（非補正検定）");
    const analyses::TwoGroupTest& r = u.test;
    if (!r.tested) {
        lines.insert(lines.end(), {"", std::string(10, ' ') + "計算できません。", ""});
        return out;
    }
    lines.emplace_back();
    std::string p_text = p_value_text(r.variance.p);
    p_text += r.unequal ? " (両側検定)--> 「分散が異なる場合」を見よ！" : " (両側検定)--> 「等分散の場合」を見よ！";
    lines.push_back("    F(" + kova::print_form(r.variance.df1) + "," + kova::print_form(r.variance.df2) +
                    ")=" + kova::print_form(r.variance.f) + "  " + p_text);
    lines.emplace_back();
    const std::string indent = kTableIndent;
    lines.push_back(table_border(false));
    lines.push_back(indent + "|          |  等分散 (Student)  |  不等分散 (Welch)   |");
    lines.push_back(table_border(true));
    lines.push_back(indent + "|  ｔ-値   |" + kova::format_statistic("    #####.###       |", r.t_student) +
                    kova::format_statistic("    #####.###        |", r.t_welch));
    lines.push_back(indent + "|    df    |" + kova::format_using("       ######       |", r.df_student) +
                    kova::format_using("       ######        |", r.df_welch));
    lines.push_back(indent + "|  確 率   |" + kova::format_using("     &          &   |", p_value_text(r.p_student)) +
                    kova::format_using("     &          &    |", p_value_text(r.p_welch)));
    lines.push_back(table_border(false));
    const std::string v = verdict(r.p);
    lines.push_back(indent + "|     " + v + std::string(static_cast<size_t>(48 - kova::sjis_width(v)), ' ') + "|");
    lines.push_back(indent + "･" + rule(53) + "･");
    lines.emplace_back();
    const double q = r.p < 0 ? 0 : r.p;
    out.summary = {std::string(13, ' ') + "対応のないｔ検定 t=" + kova::format_statistic("#####.###  ", r.t) + "(" +
                       frame::p_value_in(q, frame::PForm::Bare) + ")",
                   ""};
    return out;
}

Lines adjusted_block(const AdjustedResult& a)
{
    const std::string p_text = p_value_text(a.test.p);
    const std::string rule77 = std::string(9, ' ') + rule(77);
    Lines block{"◆ 共分散分析 ― 共変量(Covariate)を調整した時の結果 ", "",
                std::string(10, ' ') + "調整後のデータ      1 ｸﾞﾙｰﾌﾟ        2 ｸﾞﾙｰﾌﾟ        ２群の差", rule77};
    const std::string indent(12, ' ');
    for (std::string& l : mean_lines(a, indent + "平 均 値 :    ", indent + "標準偏差 :    ")) block.push_back(std::move(l));
    block.push_back(rule77);
    if (a.exact) block.push_back(std::string(10, ' ') + exact_fit_line());
    else
        block.push_back(std::string(10, ' ') + "調整後の２群の有意性     ｔ値 =" +
                        kova::format_statistic("######.###  ( df =", -a.test.t) + kova::print_form(a.df) + ")  " + p_text);
    block.push_back(rule77);
    block.emplace_back();
    return block;
}

Lines adjusted_summary(const AdjustedResult& a)
{
    Lines summary{"◆ 共分散分析 ― 共変量(Covariate)を調整した時の結果 ", "",
                  "   調整後のデータ    1 ｸﾞﾙｰﾌﾟ        2 ｸﾞﾙｰﾌﾟ        ２群の差"};
    for (std::string& l : mean_lines(a, "       平 均 値 : ", "       標準偏差 : ")) summary.push_back(std::move(l));
    summary.emplace_back();
    if (a.exact) summary.push_back("   " + exact_fit_line());
    else
        summary.push_back("   調整後の２群の有意性   　ｔ値 =" + kova::format_statistic("######.### (df =", -a.test.t) +
                          kova::print_form(a.df) + ")  " + p_value_text(a.test.p));
    summary.emplace_back();
    return summary;
}

std::string exact_fit_line() { return std::string(analyses::kExactFitReason) + "：ｔ値、Ｆ値は計算できません"; }

Lines coefficient_lines(const Model& m, const std::vector<int16_t>& term_list, const std::vector<std::string>& names)
{
    if (!(m.mse > 0)) {
        Lines lines{std::string(10, ' ') + "共変量(交絡変数)の推定回帰係数 (β)    【Type Ⅲ 平方和モデル】", "",
                    std::string(10, ' ') + exact_fit_line(), ""};
        for (int r = 2; r <= m.p; ++r) {
            const int term = term_list[static_cast<size_t>(r - 1)];
            const double b = m.b[static_cast<size_t>(r)];
            lines.push_back(std::string(17, ' ') + kova::format_using("β(###)=", term) +
                            kova::format_statistic(std::abs(b) > 1000 ? "########.###" : "#####.######", b) + "    " +
                            names[static_cast<size_t>(term - 1)]);
        }
        lines.emplace_back();
        return lines;
    }
    const double f = kova::checked_div(m.msreg, m.mse);
    const std::string f_p = p_value_text(analyses::f_test_p(static_cast<float>(f), static_cast<float>(m.p), m.df));
    Lines lines{std::string(10, ' ') + "共変量(交絡変数)の推定回帰係数 (β)    【Type Ⅲ 平方和モデル】", "",
                std::string(17, ' ') + "推定回帰モデルの有意性   Ｆ値 =" + kova::format_statistic(f_mask(f), f) + " ( df1 =" +
                    kova::print_form(static_cast<float>(m.p)) + ", df2 =" + kova::print_form(m.df) + ")    " + f_p,
                ""};
    // t after a blank of its own: a small negative t keeps three significant
    // digits ("-3.30E-04").
    for (int r = 2; r <= m.p; ++r) {
        const double b = m.b[static_cast<size_t>(r)];
        const double t = m.t[static_cast<size_t>(r)];
        const int term = term_list[static_cast<size_t>(r - 1)];
        lines.push_back(std::string(17, ' ') + kova::format_using("β(###)=", term) +
                        kova::format_statistic(std::abs(b) > 1000 ? "########.###     t=" : "#####.######     t=", b) +
                        kova::format_statistic(" ######.##  ", t) + p_value_text(analyses::t_test_p(static_cast<float>(t), m.df)) + "    " +
                        names[static_cast<size_t>(term - 1)]);
    }
    lines.emplace_back();
    return lines;
}

}  // namespace kovaancv
