// The Friedman test of the groups' rank sums (ranks within each sample, no
// correction for ties) and, when it is significant at 5 %, the comparison of
// every pair of rank sums with the critical differences at three levels.
#include "kovapair.h"

#include "forms.h"
#include "frame.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "tables.h"

#include <cmath>
#include <string>

namespace kovapair {

namespace {

// The rank of group i within sample s: 0.5, plus 1 for every smaller value
// and 0.5 for every equal one (i included), so that ties share the mean of
// their places.
float rank_in_sample(const kova::Mat<float>& x, int s, int i, int k)
{
    float rank = 0.5f;
    for (int j = 1; j <= k; ++j) {
        if (x(s, j) < x(s, i)) rank += 1;
        else if (x(s, j) == x(s, i)) rank += 0.5f;
    }
    return rank;
}

// The pairs of rank sums against the critical differences of `v`, the rank
// variance.
Lines rank_sum_comparisons(const kova::Mat<float>& ranks, int n, int k, float v)
{
    const float df = static_cast<float>((n - 1) * (k - 1));
    const float alpha[3] = {0.001f, 0.01f, 0.05f};
    const char* const levels[3] = {"P<0.001", "P<0.01", "P<0.05"};
    float critical[3] = {};
    for (int a = 0; a < 3; ++a) critical[a] = std::sqrt(static_cast<float>(f_quantile(alpha[a], 1, df)) * v);
    const std::string rule = std::string(8, ' ') + std::string(54, '-');
    Lines lines = {std::string(8, ' ') + "有意差検定(Difference between sums for Friedman test)", rule,
                   std::string(13, ' ') + "Group 間               差             有意性", rule};
    for (int i = 1; i < k; ++i) {
        for (int j = i + 1; j <= k; ++j) {
            const float d = std::fabs(ranks(n + 1, i) - ranks(n + 1, j));
            std::string significance = " n.s.";
            for (int a = 0; a < 3; ++a) {
                if (d > critical[a]) {
                    significance = levels[a];
                    break;
                }
            }
            lines.push_back(std::string(12, ' ') + kova::format_using("### -", i) +
                            kova::format_using("###          ", j) + kova::format_nonzero("#######.#            ", d) +
                            significance);
        }
        if (i < k - 1) lines.push_back("");
    }
    lines.insert(lines.end(), {rule, std::string(10, ' ') + "注) 有意性はχ2分布近似による検定"});
    return lines;
}

}  // namespace

void friedman_test()
{
    const int n = st.n;
    const int k = st.group_count;
    kova::Form& f = frame::main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    kova::Mat<float> ranks(n + 1, k + 1);
    double squares = 0;  // the sum of all squared ranks
    for (int s = 1; s <= n; ++s) {
        for (int i = 1; i <= k; ++i) {
            const float r = rank_in_sample(st.matrix, s, i, k);
            ranks(s, i) = r;
            ranks(n + 1, i) += r;
            squares += static_cast<double>(r) * r;
        }
    }
    f.set_pointer(kova::Pointer::Normal);
    double sum_squares = 0;  // the sum of the squared rank sums
    for (int i = 1; i <= k; ++i) sum_squares += static_cast<double>(ranks(n + 1, i)) * ranks(n + 1, i);
    const auto q = static_cast<float>(12 * sum_squares / n / k / (k + 1) - 3.0 * n * (k + 1));
    const auto df = static_cast<float>(k - 1);
    float p = chi_square_p(q, df);
    if (p < 0) p = 0;
    const std::string statistic = "(自由度 " + kova::print_form(df) + ")    " + frame::p_value_text(p);

    if (st.continuous == 0)
        frame::append_summary({"  ◆ グループ間変動の有意性検定 (Friedman検定)", "",
                               kova::format_nonzero("    　　検定統計量　Ｑ = #####.##  ", q) + statistic, "", "",
                               "        ⇒ 多重比較の結果はこの解析プログラム終了後に表示"});
    Lines lines = {"◇ グループ間変動の有意性検定 (Friedman検定)", "",
                   kova::format_nonzero("   検定統計量　Ｑ = #####.## ", q) + statistic};
    if (p <= 5) {
        const auto v = static_cast<float>(2.0 * n * (squares - sum_squares / n) / ((n - 1) * (k - 1)));
        lines.push_back("");
        for (std::string& l : rank_sum_comparisons(ranks, n, k, v)) lines.push_back(std::move(l));
    }
    frame::append_result(lines);
}

}  // namespace kovapair
