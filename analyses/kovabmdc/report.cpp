// The result lines of one pass, from its regression and its doses: the
// basic data with the correlation matrix, the regression table, the cut-off
// point, the benchmark dose block and the likelihood ratio block, each in
// the result text's and the summary's form.
#include "kovabmdc.h"

#include "correlation_cell.h"
#include "exact_fit_text.h"
#include "mask.h"
#include "number_text.h"
#include "range_mask.h"
#include "statistic_mask.h"
#include "text.h"

#include <algorithm>
#include <cmath>

namespace kovabmdc {

namespace {

// The decimals of a column's mean, minimum and maximum: three, or more
// where the values sit so far from 0 beside their spread that three would
// show them alike (the logarithms of data near 1e6 differ in the 7th
// digit): as many as show the range with three significant digits, within
// the seven significant digits that a single holds.
int location_decimals(double low, double high)
{
    const double range = high - low, magnitude = std::max(std::fabs(low), std::fabs(high));
    if (!(range > 0)) return 3;
    const int for_range = 2 - static_cast<int>(std::floor(std::log10(range)));
    const int for_single = 6 - static_cast<int>(std::floor(std::log10(magnitude)));
    return std::clamp(std::min(for_range, for_single), 3, 8);
}

// The mean, SD, minimum and maximum of column j, each in 12 characters; the
// minimum and maximum of a column of the data as given (not transformed)
// with every digit its single holds, wider if need be.
std::string statistics(const Regression& r, int j, bool as_given)
{
    const int decimals = location_decimals(r.column_min(j), r.column_max(j));
    const std::string location = std::string(static_cast<size_t>(11 - decimals), '#') + "." +
                                 std::string(static_cast<size_t>(decimals), '#');
    std::string text =
        kova::format_statistic(location, r.column_mean(j)) + kova::format_statistic("########.###", r.column_sd(j));
    for (const float v : {r.column_min(j), r.column_max(j)}) {
        const std::string masked = kova::format_statistic(location, v);
        text += as_given ? analyses::digits_kept(masked, v) : masked;
    }
    return text;
}

// Whether column j of p holds the data as given: not the transformed
// exposure (column 1) nor the logged response (column p).
bool as_given(const BasicDataNotes& notes, int j, int p)
{
    return !(j == 1 && notes.form != kPlain) && !(j == p && notes.response_logged);
}

std::string case_count_line(const Regression& r)
{
    return "■■ 基本データ ■■" + std::string(37, ' ') + "解析の症例数 = " +
           kova::print_form(static_cast<int>(r.case_count));
}

// The summary's r line: the P text's "<" form keeps the less-than sign, the
// others become "=" and their digits.
std::string correlation_line(const Regression& r)
{
    const int p = r.work_column_count;
    std::string text = correlation_p_text(r.correlations(p, 1), r.case_count);
    text = text.find('<') != std::string::npos ? text.substr(1) : "=" + text.substr(2);
    return "   量－影響の関係      ( r =" + analyses::correlation_cell(r.correlations(1, p)) + "   P" + text + ")";
}

}  // namespace

std::vector<std::string> basic_data_lines(const Regression& r, const std::vector<std::string>& names,
                                          const BasicDataNotes& notes)
{
    const int p = r.work_column_count;
    std::vector<std::string> result = {case_count_line(r), std::string(90, '-'),
                                       " 変数      平均値    標準偏差      最小値      最大値    変 数 名",
                                       std::string(90, '-')};
    for (int j = 1; j <= p; ++j)
        result.push_back(kova::format_using("#### ", j) + statistics(r, j, as_given(notes, j, p)) + "    " +
                         kova::sjis_left(names[static_cast<size_t>(j - 1)], 30));
    result.push_back(std::string(90, '-'));
    if (notes.form == kLog10) result.push_back("  注）曝露データはlog(X+1)変換値");
    if (notes.form == kSqrt) result.push_back("　注）曝露データは√X 変換値");
    if (notes.response_logged) result.push_back("  注）影響データはlog(X)変換値");
    if (notes.form == kPower) result.push_back("　注）曝露データはX^" + notes.power_text + "変換値");
    if (notes.form == kPower && notes.power_at_limit)
        result.insert(result.end(), {"　注）|t|は探索範囲(1≦k≦6)の上限 k=6 で最大：",
                                     "　　　より大きい k で更に大きい可能性があります"});
    result.push_back("");
    return result;
}

std::vector<std::string> basic_data_summary(const Regression& r, const std::vector<std::string>& names,
                                            const BasicDataNotes& notes)
{
    const int p = r.work_column_count, k = r.regressor_count;
    std::vector<std::string> summary;
    if (notes.form == kPlain) summary.push_back("Benchmark Dose Calculation");
    summary.insert(summary.end(), {"", case_count_line(r), std::string(78, '-'),
                                   "            平均値    標準偏差      最小値      最大値    変 数 名",
                                   std::string(78, '-')});
    for (int j = 1; j <= p; ++j) {
        const char* role = j == 1 ? " 曝露 " : j <= k ? " 交絡 " : " 影響 ";
        summary.push_back(role + statistics(r, j, as_given(notes, j, p)) + "    " + kova::sjis_left(names[static_cast<size_t>(j - 1)], 20));
    }
    summary.push_back(std::string(78, '-'));
    if (notes.form == kLog10) summary.push_back("   注）曝露データはlog(X+1)変換値");
    if (notes.form == kSqrt) summary.push_back("　 注）曝露データは√X 変換値");
    if (notes.form == kPower) summary.push_back("　 注）曝露データはX^" + notes.power_text + "変換値");
    if (notes.response_logged) summary.push_back("   注）影響データはlog(X)変換値");
    summary.insert(summary.end(), {"", correlation_line(r), ""});
    return summary;
}

std::vector<std::string> correlation_matrix_lines(const Regression& r)
{
    const int p = r.work_column_count;
    std::vector<std::string> lines = {"◇ 相関行列 [▲: Ｐ値   ▼: 相関係数]"};
    // Blocks of at most 6 columns of 11 characters: 72 columns, within the
    // result viewer's 80.
    constexpr int kBlock = 6;
    for (int first = 1; first <= p; first += kBlock) {
        const int last = std::min(p, first + kBlock - 1);
        const std::string rule(static_cast<size_t>(6 + 11 * (last - first + 1)), '-');
        std::string numbers(5, ' ');
        for (int j = first; j <= last; ++j) numbers += kova::format_using("      #### ", j);
        lines.insert(lines.end(), {rule, numbers, rule});
        for (int i = 1; i <= p; ++i) {
            std::string line = kova::format_using("###  ", i);
            for (int j = first; j <= last; ++j) {
                // 11-character cells: r in the ten-character correlation
                // cell keeps three significant digits however small.
                if (i == j) line += std::string(11, ' ');
                else if (i < j) line += analyses::correlation_cell(r.correlations(i, j)) + " ";
                else line += "   " + correlation_p_text(r.correlations(i, j), r.case_count);
            }
            lines.push_back(line);
        }
        lines.push_back("");
    }
    return lines;
}

std::vector<std::string> regression_table(const Regression& r, float regression_p,
                                          const std::vector<std::string>& names, const std::string& heading,
                                          const std::string& columns, const std::string& indent)
{
    const int k = r.regressor_count;
    const std::string rule = indent + std::string(80, '-');
    // An exact fit has no F, no standard errors, no t and no P: the
    // coefficients stand, and a line under the table says why.
    const std::string f_part = r.exact_fit ? std::string(")")
                                           : kova::format_statistic("#######.###", r.f_value) + " " +
                                                 regression_p_text(regression_p) + ")";
    std::vector<std::string> lines = {heading + f_part, rule, columns, rule};
    for (int i = 1; i <= k; ++i) {
        const double b = r.coefficients(i), t = r.coefficient_t(i);
        std::string line = indent + kova::format_statistic(value_mask(b), b) + "  " +
                           kova::format_statistic("#####.#####", r.std_coefficients(i)) + " ";
        if (r.exact_fit) {
            line += std::string(36, ' ');
        } else {
            const double se = b / t;
            line += kova::format_statistic(value_mask(se), se) + kova::format_statistic(" ####.###", t) + " (" +
                    coefficient_p_text(coefficient_p_value(r, i)) + ")  ";
        }
        lines.push_back(line + names[static_cast<size_t>(i - 1)]);
    }
    lines.push_back(indent + kova::format_statistic(value_mask(r.intercept), r.intercept) + std::string(48, ' ') +
                    "定数項");
    lines.push_back(rule);
    if (r.exact_fit) lines.push_back(indent + analyses::kExactFitReason);
    return lines;
}

std::string cutoff_line(double cutoff, bool response_logged, const std::string& response_mask)
{
    std::string line = kova::format_statistic("Cutoff point = ######.###", cutoff);
    if (!response_logged) return line;
    // The response's listing mask, widened to nine characters where it is
    // narrower: a value in small units keeps three significant digits in
    // exponent form ("1.70E-04") with a blank before them.
    std::string mask = response_mask;
    if (mask.size() < 9) mask.insert(0, 9 - mask.size(), '#');
    return line + "  (変換前値" + kova::format_statistic(mask, std::pow(10.0, cutoff)) + ") ";
}

std::string dose_note(ExposureForm form, const std::string& power_text)
{
    if (form == kLog10) return "   [log(X+1)変換値から算出]";
    if (form == kSqrt) return "   [√X変換値から算出]";
    if (form == kPower) return "   [X^" + power_text + "変換値から算出]";
    return "";
}

const char* const kDoseRefusal = "    不適切なCutoff値のためＢＭＤの算出はできません";

std::vector<std::string> benchmark_dose_block(const BenchmarkDoses& d, const std::string& background_rate,
                                              const std::string& note, double exposure_p)
{
    const std::string po = "        Po=" + background_rate;
    const char* mask = "     BMD=#######.###       (BMDL= ######.###)";
    std::vector<std::string> block = {
        "○ Benchmark Dose Calculation" + note,
        "",
        po + "   BMR=0.02" + kova::format_statistic(mask, {d.bmd_02, d.bmdl_02}),
        po + "   BMR=0.05" + kova::format_statistic(mask, {d.bmd_05, d.bmdl_05}),
        po + "   BMR=0.10" + kova::format_statistic(mask, {d.bmd_10, d.bmdl_10}),
    };
    if (exposure_p > 5)
        block.insert(block.end(),
                     {"", "        回帰係数が有意でない（P>0.05）のでＢＭＤは意味のある算出とは言えません", ""});
    block.push_back("");
    return block;
}

std::vector<std::string> likelihood_ratio_lines(const LikelihoodRatio& lr, int k, bool summary)
{
    const std::string p = chi2_p_text(lr.g, k);
    const std::string whole = kova::format_statistic("        全尤値（定数項のみの対数尤度）#########.##", lr.whole);
    const std::string model = kova::format_statistic("        偏尤値（回帰モデルの対数尤度）#########.##", lr.model);
    if (summary)
        return {whole, model,
                kova::format_statistic("        モデルの尤度比検定(-2 LOG L)  #########.##            ", lr.g) + p, ""};
    return {whole, model,
            kova::format_statistic("        モデルの尤度比検定(-2 LOG L)   ########.##    ", lr.g) + "(自由度 =" +
                kova::print_form(k) + ")   " + p,
            ""};
}

}  // namespace kovabmdc
