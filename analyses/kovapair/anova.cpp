// The two-way analysis of variance without replication (the groups one
// factor, the samples the other) and Scheffé's comparison of the group means
// on its residual mean square.
#include "kovapair.h"

#include "frame.h"
#include "kova_dll.h"
#include "kovavill.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "tables.h"

#include <cmath>
#include <string>
#include <vector>

namespace kovapair {

namespace {

// Squares of single-precision differences, summed in double precision.
double square(float d) { return static_cast<double>(d) * d; }

// " (P=0.0321)", " (P<0.0001)", " (P=1.0000)".
std::string bracketed_p(float p) { return " (P" + frame::p_value_digits(p) + ")"; }

}  // namespace

bool two_way_anova()
{
    const int n = st.n;
    const int k = st.group_count;
    kova::Mat<float>& x = st.matrix;
    {
        std::vector<double> s1(static_cast<size_t>(k + 2)), s2(static_cast<size_t>(k + 2));
        kova_dll::paar(st.n, st.group_count, x.column(1), s1.data(), s2.data());
    }
    const float grand = x(n + 1, k + 1);
    double ss_samples = 0, ss_groups = 0, ss_total = 0;
    for (int i = 1; i <= n; ++i) ss_samples += square(x(i, k + 1) - grand);
    ss_samples *= k;
    for (int j = 1; j <= k; ++j) ss_groups += square(x(n + 1, j) - grand);
    ss_groups *= n;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= k; ++j) ss_total += square(x(i, j) - grand);
    const double ss_residual = ss_total - ss_samples - ss_groups;
    // A residual that rounds below 0 is 0; one sample leaves no residual.
    if (n < 2 || !(ss_residual > 0)) {
        frame::append_result({std::string(10, ' ') + "残差平方和が０のため以下の解析ができません", ""});
        return false;
    }

    st.df_groups = static_cast<float>(k - 1);
    st.df_samples = static_cast<float>(n - 1);
    st.df_residual = st.df_groups * st.df_samples;
    const float df_total = static_cast<float>(n * k - 1);
    const double ms_groups = ss_groups / st.df_groups;
    const double ms_samples = ss_samples / st.df_samples;
    st.ms_residual = ss_residual / st.df_residual;
    const auto f_groups = static_cast<float>(ms_groups / st.ms_residual);
    const auto f_samples = static_cast<float>(ms_samples / st.ms_residual);
    const float p_samples = f_test_p(f_samples, st.df_samples, st.df_residual);
    const float p_groups = f_test_p(f_groups, st.df_groups, st.df_residual);

    char mask[15] = {};
    kovavill::sssi(ss_total, 14, mask);
    const std::string ss_mask(mask, 14);
    auto sums = [&](double ss, float df) {
        return kova::format_nonzero(ss_mask, ss) + kova::format_using("########", df);
    };
    auto sums_and_f = [&](double ss, float df, double ms, float f, float p) {
        return sums(ss, df) + kova::format_nonzero(ss_mask, ms) + kova::format_nonzero("#######.###", f) + bracketed_p(p);
    };
    const std::string nine(9, ' ');
    const Lines rows = {
        nine + "ｸﾞﾙｰﾌﾟ間" + sums_and_f(ss_groups, st.df_groups, ms_groups, f_groups, p_groups),
        nine + "ｻﾝﾌﾟﾙ間 " + sums_and_f(ss_samples, st.df_samples, ms_samples, f_samples, p_samples),
        nine + "残差    " + sums(ss_residual, st.df_residual) + kova::format_nonzero(ss_mask, st.ms_residual),
        nine + "全体    " + sums(ss_total, df_total),
    };
    const std::string heading = std::string(25, ' ') + "平方和    自由度    不偏分散      Ｆ値";
    auto table = [&](Lines lines, const std::string& rule) {
        lines.insert(lines.end(), {rule, heading, rule});
        lines.insert(lines.end(), rows.begin(), rows.end());
        lines.insert(lines.end(), {rule, ""});
        return lines;
    };
    if (st.continuous == 0)
        frame::append_summary(table({"  ● 二元配置分散分析", std::string(34, ' ') + "分散分析表"},
                                    std::string(6, ' ') + std::string(69, '-')));
    frame::append_result(table({std::string(33, ' ') + "二元配置分散分析表"}, std::string(8, ' ') + std::string(68, '-')));
    return true;
}

void scheffe_comparison()
{
    const int n = st.n;
    const int k = st.group_count;
    const auto f5 = static_cast<float>(f_quantile(0.05f, st.df_groups, st.df_residual));
    const auto f1 = static_cast<float>(f_quantile(0.01f, st.df_groups, st.df_residual));
    const auto se = static_cast<float>(std::sqrt(2 * st.ms_residual * st.df_groups / n));
    const float d5 = std::sqrt(f5) * se;
    const float d1 = std::sqrt(f1) * se;
    const std::string rule = "  " + std::string(72, '-');
    Lines lines = {
        "○ Scheffe の多重比較",
        "",
        "        ⇒ 変数間の比較 (処理数=" + kova::print_form(st.df_groups + 1) + ", ｻﾝﾌﾟﾙ数=" +
            kova::print_form(st.df_samples + 1) + ")",
        std::string(11, ' ') + "＜5%水準差 =" + kova::format_nonzero("#####.###    1%水準差 =", d5) +
            kova::format_nonzero("#####.###", d1) + "＞",
        "",
        rule,
        "   ｸﾞﾙ-ﾌﾟ間　    95%信頼区間                 99%信頼区間          有意性",
        rule,
    };
    for (int i = 1; i < k; ++i) {
        for (int j = i + 1; j <= k; ++j) {
            const float d = st.matrix(n + 1, i) - st.matrix(n + 1, j);
            float p = f_test_p(d * d / (se * se), st.df_groups, st.df_residual);
            if (p < 0) p = 0;
            lines.push_back(kova::format_using(" ### -", i) + kova::format_using("### ", j) +
                            kova::format_nonzero("#####.### ≦μ≦", d - d5) + kova::format_nonzero("#####.###", d + d5) +
                            kova::format_nonzero("   #####.### ≦μ≦", d - d1) + kova::format_nonzero("#####.###", d + d1) +
                            "  P" + frame::p_value_digits(p));
        }
        if (i < k - 1) lines.push_back("");
    }
    lines.insert(lines.end(), {rule, "   μ：２変数間の平均値の差", ""});
    frame::append_result(lines);
}

}  // namespace kovapair
