// The test of the slope difference on the screen and in the result text:
// the statistics of both groups, the sums of the separate and the common
// lines, the analysis of variance with its verdict, and the test of the
// difference of the two correlation coefficients.
#include "kovasimp.h"

#include "frame.h"
#include "mask.h"
#include "range_mask.h"
#include "statistic_mask.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace kovasimp {

namespace {

std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

// A cell of the statistics table in the width of its mask: a value far
// from 0 that the mask's decimals would widen (a mean of 1000382.746 in
// "######.###") gives up decimals, so that the row keeps to the 80 columns
// of the screen; at 1e6 it still shows nine significant digits.
std::string table_cell(const std::string& mask, double value)
{
    std::string cell = kova::format_statistic(mask, value);
    const size_t first = mask.find('#'), point = mask.find('.');
    if (first == std::string::npos || point == std::string::npos) return cell;
    const size_t digits = mask.size() - first - 1;
    for (size_t decimals = mask.size() - point - 1; cell.size() > mask.size() && decimals-- > 0;) {
        std::string narrower = mask.substr(0, first) + std::string(digits - decimals, '#');
        if (decimals > 0) narrower += "." + std::string(decimals, '#');
        else narrower += "#";
        cell = kova::format_statistic(narrower, value);
    }
    return cell;
}

// The statistics of both groups and of both together; `indent` is that of
// the rules, the rows' labels stand one further in.
std::vector<std::string> statistics_table(int indent)
{
    const std::string rule = blanks(indent) + std::string(75, '-');
    const GroupFit* g[3] = {&st.fit[1], &st.fit[2], &st.fit[0]};
    // A row of the smallest or largest values (`data`) shows every digit of
    // their singles.
    auto row = [&](const char* label, double (*value)(const GroupFit&, bool y), bool data = false) {
        std::string line = blanks(indent + 1) + label;
        for (int i = 0; i < 3; ++i)
            for (bool y : {false, true}) {
                // Each cell after the first starts with a blank, so that a value
                // that fills its field never runs into the one before it.
                const std::string cell =
                    table_cell(i == 0 ? (y ? " #####.###" : "######.###") : " ######.###", value(*g[i], y));
                line += data ? analyses::digits_kept(cell, static_cast<float>(value(*g[i], y))) : cell;
            }
        return line;
    };
    return {rule,
            blanks(indent + 16) + "第　　１　　群    　　第　　２　　群　　　  総　　和　　群",
            blanks(indent + 11) + "独立変数X 従属変数Y  独立変数X  従属変数Y  独立変数X  従属変数Y",
            rule,
            row("平　　均 ", [](const GroupFit& f, bool y) { return y ? f.mean_y : f.mean_x; }),
            row("標準偏差 ", [](const GroupFit& f, bool y) { return y ? f.sd_y : f.sd_x; }),
            row("（最小） ", [](const GroupFit& f, bool y) { return static_cast<double>(y ? f.min_y : f.min_x); }, true),
            row("（最大） ", [](const GroupFit& f, bool y) { return static_cast<double>(y ? f.max_y : f.max_x); }, true),
            rule};
}

std::string residual_mask(double v) { return v > 99999 ? "##########.#" : "########.###"; }

// The analysis of variance of the slope difference; its rows stand
// `indent` blanks in, the title `title_indent`.
std::vector<std::string> anova_table(int indent, int title_indent)
{
    const SlopeTest& t = st.slope_test;
    const double df = st.n1 + st.n2 - 4;
    const std::string rule = blanks(indent - 1) + std::string(66, '-');
    const std::string f_cell = t.f_computable ? kova::format_statistic(" ####.###  ", t.f) : blanks(11);
    return {blanks(title_indent) + "分　散　分　析　表",
            rule,
            blanks(indent + 20) + "平 方 和  自由度  平均平方    Ｆ 値",
            rule,
            blanks(indent) + "ｂ　　　　　　　" + kova::format_statistic("#######.####     1", t.d) +
                kova::format_statistic(" ######.####", t.d) + f_cell + t.p_text,
            blanks(indent) + "群毎の残差の和　" + kova::format_statistic(residual_mask(t.rss_sep), t.rss_sep) +
                kova::format_using(" #####", df) + kova::format_statistic(" ######.####", t.rss_sep / df),
            blanks(indent) + "全体　　　　　　" + kova::format_statistic(residual_mask(t.rss_common), t.rss_common) +
                kova::format_using(" #####", df + 1),
            rule};
}

// The verdict at the 5 % level; none when F has no value.
std::vector<std::string> verdict(int indent)
{
    const SlopeTest& t = st.slope_test;
    if (!t.f_computable) return {};
    return {blanks(indent) + (t.p < 5 ? "両直線の母回帰係数（勾配）は有意に異っています"
                                      : "両直線の母回帰係数（勾配）は有意な相違がありません")};
}

// The sums of each group, of both, and of the common slope: one mask for
// the sums of every row, chosen by the sum of both groups' Sxx.
std::vector<std::string> sums_table()
{
    const GroupFit& g1 = st.fit[1];
    const GroupFit& g2 = st.fit[2];
    const SlopeTest& t = st.slope_test;
    const double sxx = g1.sxx + g2.sxx;
    const char* sums_mask = sxx > 9999999 ? " ###########" : sxx > 999999 ? " #########.#" : sxx > 99999 ? " ########.##" : " #######.###";
    auto residual = [](double v) { return kova::format_statistic(v > 1000000 ? " ############" : " ########.###", v); };
    auto sums = [&](double a, double b, double c) {
        return kova::format_statistic(sums_mask, a) + kova::format_statistic(sums_mask, b) + kova::format_statistic(sums_mask, c);
    };
    const std::string rule = " " + std::string(77, '-');
    const double n = st.n1 + st.n2;
    return {blanks(30) + "回　帰　残　差",
            rule,
            blanks(11) + "自由度   Ｘの総和    XYの総和    Ｙの総和   ｂ値(傾き) 平方和(残差)",
            rule,
            kova::format_using("  第１の群 #####", st.n1 - 1) + sums(g1.sxx, g1.sxy, g1.syy) +
                kova::format_statistic("#####.######", g1.b) + residual(std::max(0.0, g1.rss)),
            kova::format_using("  第２の群 #####", st.n2 - 1) + sums(g2.sxx, g2.sxy, g2.syy) +
                kova::format_statistic("#####.######", g2.b) + residual(std::max(0.0, g2.rss)),
            kova::format_using("  両群の和 #####", n - 2) + sums(sxx, g1.sxy + g2.sxy, g1.syy + g2.syy) + blanks(12) +
                residual(t.rss_sep),
            rule,
            kova::format_using("  Pooled  ######", n - 2) + sums(sxx, g1.sxy + g2.sxy, g1.syy + g2.syy) +
                kova::format_statistic("#####.######", t.common_slope) + residual(t.rss_common),
            rule,
            ""};
}

// Fisher's z of the two coefficients against the normal distribution;
// nothing when a coefficient is beyond ±0.999 or a group has fewer than 4
// pairs.
std::vector<std::string> correlation_test()
{
    const float r1 = st.fit[1].r, r2 = st.fit[2].r;
    if (std::fabs(r1) > 0.999f || std::fabs(r2) > 0.999f || st.n1 < 4 || st.n2 < 4) return {};
    const double z = (std::log((1 + r1) / (1 - static_cast<double>(r1))) - std::log((1 + r2) / (1 - static_cast<double>(r2)))) / 2;
    const double t = z / std::sqrt(1 / (st.n1 - 3.0) + 1 / (st.n2 - 3.0));
    return {"", "◎ 両群の母相関係数の差の検定(正規分布近似)", "",
            blanks(9) + "統計量Ｔ= " + apart_statistic("#####.###", t) + blanks(10) + t_p_text(t, 99999, true)};
}

void append(std::vector<std::string>& to, const std::vector<std::string>& lines) { to.insert(to.end(), lines.begin(), lines.end()); }

}  // namespace

void show_slope_test()
{
    kova::Form& f = frame::main_form();
    frame::clear_screen();
    f.color(0, 14);
    std::vector<std::string> lines = {blanks(18) + "●●●　２群の母回帰係数の有意差検定　●●●", "",
                                      blanks(25) + "両群の回帰係数(勾配)の差の検定"};
    append(lines, statistics_table(2));
    lines.emplace_back();
    append(lines, anova_table(7, 32));
    append(lines, verdict(12));
    for (const std::string& l : lines) f.print_line(l);
}

void write_slope_test()
{
    std::vector<std::string> lines = {"◎ 両群の回帰係数(勾配)の差の検定", ""};
    append(lines, statistics_table(3));
    lines.emplace_back();
    append(lines, sums_table());
    append(lines, anova_table(10, 28));
    append(lines, verdict(15));
    append(lines, correlation_test());
    lines.emplace_back();
    frame::append_result(lines);
}

}  // namespace kovasimp
