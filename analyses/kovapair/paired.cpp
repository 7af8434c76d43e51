// The paired t tests of every pair of groups, with Dunnett's criteria for
// comparisons of several groups with one control, and their P values.
#include "kovapair.h"

#include "frame.h"
#include "kova_dll.h"
#include "mask.h"
#include "statistic_mask.h"
#include "tables.h"

#include <cmath>
#include <limits>
#include <string>

namespace kovapair {

namespace {

// The line of Dunnett's criteria for this design, none when it has none.
Lines dunnett_lines(int k, int n)
{
    float c5 = 0, c1 = 0;
    if (!dunnett_criteria(st.dunnett5, st.dunnett1, k, n, c5, c1)) return {};
    return {std::string(8, ' ') + "⇒ 多重比較(Dunnett's multiple comparison)の場合の基準値",
            std::string(12, ' ') + "[組合せ数" + kova::format_using("##", k - 1) + "個]    t(p<0.05)=" +
                kova::format_nonzero("##.##       t(p<0.01)=", c5) + kova::format_nonzero("##.##", c1),
            ""};
}

}  // namespace

void paired_t_tests()
{
    const int n = st.n;
    const int k = st.group_count;
    // A pair whose differences are all equal has no t value: its cells are
    // left blank (NaN) and a note follows the P table.
    bool blank = false;
    PairMatrix pair(k, k);
    for (int i = 1; i < k; ++i) {
        for (int j = i + 1; j <= k; ++j) {
            double mean = 0, sd = 0;
            kova_dll::pair(st.n, st.matrix.column(i), st.matrix.column(j), mean, sd);
            float t = std::numeric_limits<float>::quiet_NaN();
            if (sd != 0) t = static_cast<float>(mean / sd * std::sqrt(static_cast<double>(n)));
            else blank = true;
            pair(i, j) = pair(j, i) = t;
        }
    }
    Lines lines = {"● 単純比較の結果 (Paired-sample t test)"};
    for (std::string& l : t_matrix_lines(pair, k)) lines.push_back(std::move(l));
    lines.push_back("");
    for (std::string& l : dunnett_lines(k, n)) lines.push_back(std::move(l));

    const auto df = static_cast<float>(n - 1);
    for (int i = 1; i <= k; ++i) {
        for (int j = 1; j <= k; ++j) {
            float& cell = pair(i, j);
            if (i == j) cell = 99.999f;
            else if (!std::isnan(cell)) cell = t_test_p(cell, df);
        }
    }
    lines.push_back("   上のｔ値の検定 (確率Ｐ値)");
    for (std::string& l : p_matrix_lines(pair, k)) lines.push_back(std::move(l));
    if (blank) lines.push_back("   空欄は差の標準偏差が０のため計算不能");
    lines.push_back("");
    frame::append_result(lines);
}

}  // namespace kovapair
