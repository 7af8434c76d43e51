#include "anova_report.h"

#include "kovatevi.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "report.h"

namespace kovacate {

std::string table_rule(int b, bool closed)
{
    std::string line(13, '-');
    for (int j = 1; j <= b; ++j) line += "+-----------";
    return closed ? line + "+" : line;
}

std::string sum_of_squares_mask(double ss_t)
{
    std::string mask(14, ' ');
    kovatevi::lud9(ss_t, 14, mask.data());
    return mask;
}

std::string anova_heading(int variable, const std::string& name)
{
    return "  〇 ２元配置分散分析結果:  変数" + kova::print_form(variable) + "- " + name;
}

std::vector<std::string> cell_table_lines(const TwoWayAnova& r, const AnovaNames& v)
{
    std::vector<std::string> out{anova_heading(v.analysed, v.analysed_name), ""};
    if (v.missing_note) {
        out.push_back(std::string(40, ' ') + "欠損値処理のため、クロス集計表の数と異なっています");
        out.push_back("");
    }
    const std::string rule = table_rule(r.b, false);
    out.push_back(rule);
    std::string header(13, ' ');
    for (int j = 1; j <= r.b; ++j) header += kova::format_using("| 変数### -", v.columns) + kova::format_using("#", j);
    out.push_back(header);
    out.push_back(rule);
    for (int i = 1; i <= r.a; ++i) {
        std::string counts = kova::format_using("変数### -", v.rows) + kova::format_using(" ## ", i);
        std::string means = "   平    均  ", sds = "   標準偏差  ";
        for (int j = 1; j <= r.b; ++j) {
            counts += kova::format_using("|    ###### ", r.n(i, j));
            means += kova::format_statistic("| #####.### ", r.mean(i, j));
            sds += kova::format_statistic("| #####.### ", r.sd(i, j));
        }
        out.insert(out.end(), {counts, means, sds, rule});
    }
    out.push_back("");
    out.push_back("");
    return out;
}

std::vector<std::string> anova_table_lines(const TwoWayAnova& r, const AnovaNames& v, bool summary)
{
    const std::string mask = sum_of_squares_mask(r.ss_t);
    const std::string rule = std::string(6, ' ') + std::string(69, '-');
    const int a = r.a, b = r.b;
    // A blank before F, which in the millions would fill its field right
    // after the mean square.
    auto f = [](double value) { return kova::format_statistic(" ######.### ", value); };
    auto p = [](double value, int df1, double df2) {
        return format_p_value_spaced(
            f_p_value(static_cast<float>(value), static_cast<float>(df1), static_cast<float>(df2)));
    };
    // The denominator's degrees of freedom as a whole number, halves away
    // from zero.
    const double df2 = kova::arg_int16(r.residual_df);
    std::vector<std::string> out{std::string(25, ' ') + "分散分析表 (二元配置分散分析)", rule,
                                 std::string(25, ' ') + "平方和    自由度    不偏分散      Ｆ値", rule};
    out.push_back(std::string(7, ' ') + " モデル   " + kova::format_statistic(mask, r.ss_m) +
                  kova::format_statistic(summary ? "   #####" : "    ####", a * b - 1) + kova::format_statistic(mask, r.ms_m) +
                  f(r.f_m) + p(r.f_m, a * b - 1, df2));
    out.push_back("");
    out.push_back(kova::format_using("       変数###", v.rows) + "間 " + kova::format_statistic(mask, r.ss_a) +
                  kova::format_using("   #####", a - 1) + kova::format_statistic(mask, r.ms_a) + f(r.f_a) +
                  p(r.f_a, a - 1, df2));
    out.push_back(kova::format_using("       変数###", v.columns) + "間 " + kova::format_statistic(mask, r.ss_b) +
                  kova::format_using("   #####", b - 1) + kova::format_statistic(mask, r.ms_b) + f(r.f_b) +
                  p(r.f_b, b - 1, df2));
    out.push_back(std::string(7, ' ') + "交互 作用 " + kova::format_statistic(mask, r.ss_ab) +
                  kova::format_using("   #####", (a - 1) * (b - 1)) + kova::format_statistic(mask, r.ms_ab) + f(r.f_ab) +
                  p(r.f_ab, (a - 1) * (b - 1), df2));
    out.push_back(std::string(7, ' ') + "  残 差   " + kova::format_statistic(mask, r.ss_e) +
                  kova::format_using("########", r.residual_df) + kova::format_statistic(mask, r.ms_e));
    out.push_back(std::string(7, ' ') + "  全 体   " + kova::format_statistic(mask, r.ss_t) +
                  kova::format_using("########", r.total - 1));
    out.push_back(rule);
    if (r.unequal_cell_sizes) out.push_back(std::string(10, ' ') + "Modelは「Type Ⅱの平方和」を使用");
    return out;
}

}  // namespace kovacate
