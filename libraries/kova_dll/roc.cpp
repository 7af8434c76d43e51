// ROC routines: the test values of the two status groups, one row of the ROC
// table per cut-off, and the area under the curve with its Hanley-McNeil
// standard error.
#include "cross_products.h"
#include "kova_dll.h"
#include "routine_table.h"
#include "value_range.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace kova_dll {

namespace {

// Count, mean, sum of squared deviations and range of the values of x in
// one group; a group without values keeps 999999 and -999999 as its range.
void describe(int16_t n, const float* x, std::function<bool(int32_t)> in_group, int16_t* cnt, double* mean,
              double* ss, float* lo, float* hi)
{
    const kova::Moments m = kova::centred_moments(n, [x](int32_t i) { return static_cast<double>(x[i]); }, in_group);
    kova::ValueRange range;
    for (int32_t i = 1; i <= n; ++i)
        if (in_group(i)) range.add(x[i]);
    *cnt = static_cast<int16_t>(m.count);
    *mean = m.mean;
    *ss = m.ss;
    *lo = range.low_or(999999.0f);
    *hi = range.high_or(-999999.0f);
}

}  // namespace

// Count, mean, corrected sum of squares, minimum and maximum of x in group 0
// (g <= c) and group 1 (g > c). No value is tested for being missing.
int32_t rocs(int16_t n, float c, const float* g, const float* x, int16_t* cnt0, double* mean0, double* ss0,
             float* min0, float* max0, int16_t* cnt1, double* mean1, double* ss1, float* min1, float* max1)
{
    describe(n, x, [&](int32_t i) { return !(g[i] > c); }, cnt0, mean0, ss0, min0, max0);
    describe(n, x, [&](int32_t i) { return g[i] > c; }, cnt1, mean1, ss1, min1, max1);
    return 1;
}
KOVA_EXPORT(rocs)

// For each cut-off: the sensitivity, the false-positive rate and the
// Yates-corrected chi-square of the table positive/negative by score at or
// above the cut-off / below it. A sample is positive when status >= 0.5.
// When the deviation |ad - bc| is below the correction r/2 the corrected
// chi-square is 0.
int32_t rocc(int16_t m, int16_t n, const float* status, const float* score, const float* cut, float* cutout,
             float* sens, float* fpr, float* chi)
{
    // Sorted scores of each group: the count at or above a cut-off is a
    // search, so that every sample's score is not compared with every cut.
    std::vector<float> posv, negv;
    for (int32_t j = 1; j <= n; ++j) (status[j] >= 0.5f ? posv : negv).push_back(score[j]);
    std::sort(posv.begin(), posv.end());
    std::sort(negv.begin(), negv.end());
    auto at_or_above = [](const std::vector<float>& v, float x) {
        return static_cast<int32_t>(v.end() - std::lower_bound(v.begin(), v.end(), x));
    };
    const auto pos = static_cast<int32_t>(posv.size()), neg = static_cast<int32_t>(negv.size());
    for (int32_t i = 1; i <= m; ++i) {
        cutout[i] = cut[i];
        const int32_t tp = at_or_above(posv, cut[i]), fp = at_or_above(negv, cut[i]);
        sens[i] = pos > 0 ? static_cast<float>(static_cast<double>(tp) / pos) : 0.0f;
        fpr[i] = neg > 0 ? static_cast<float>(static_cast<double>(fp) / neg) : 0.0f;
        const double P = pos, N = neg, TP = tp, FP = fp;
        const double r = P + N;
        const double t = P * N * (TP + FP) * (r - TP - FP);
        if (t != 0) {
            const double v = std::max(0.0, std::fabs(FP * (P - TP) - TP * (N - FP)) - r / 2);
            chi[i] = static_cast<float>(r * v * v / t);
        } else {
            chi[i] = 0;
        }
    }
    return 1;
}
KOVA_EXPORT(rocc)

// Area under the ROC curve (pairs in which the positive scores higher, ties
// counted half) and its Hanley-McNeil standard error, walking the distinct
// scores lev(1..m) in ascending order. A sample is positive when
// status > c. With no positive or no negative sample both results are -999.
int32_t aroc(int16_t n, int16_t m, float c, const float* status, const float* score, const float* lev,
             double* auc, double* se)
{
    // Sorted scores of each group, so that the count at a level is a search.
    std::vector<float> posv, negv;
    for (int32_t j = 1; j <= n; ++j) (status[j] > c ? posv : negv).push_back(score[j]);
    if (posv.empty() || negv.empty()) {
        *auc = -999;
        *se = -999;
        return 1;
    }
    std::sort(posv.begin(), posv.end());
    std::sort(negv.begin(), negv.end());
    auto count_at = [](const std::vector<float>& v, float x) {
        const auto range = std::equal_range(v.begin(), v.end(), x);
        return static_cast<double>(range.second - range.first);
    };

    const double cnt1 = static_cast<double>(posv.size()), cnt0 = static_cast<double>(negv.size());
    double E = 0, G = cnt1, S = 0, Q1 = 0, Q2 = 0;
    for (int32_t i = 1; i <= m; ++i) {
        const double D = count_at(posv, lev[i]);
        const double F = count_at(negv, lev[i]);
        G -= D;
        S += G * F + D * F / 2;
        Q1 += (D * D / 3 + D * G + G * G) * F;
        Q2 += D * (E * E + E * F + F * F / 3);
        E += F;
    }
    const double a = S / (cnt0 * cnt1);
    const double q1 = Q1 / (cnt0 * cnt1 * cnt1);
    const double q2 = Q2 / (cnt1 * cnt0 * cnt0);
    const double var = (a * (1 - a) + (cnt1 - 1) * (q1 - a * a) + (cnt0 - 1) * (q2 - a * a)) / (cnt1 * cnt0);
    *auc = a;
    *se = std::sqrt(std::max(0.0, var));  // a rounding below 0 at auc = 0 or 1
    return 1;
}
KOVA_EXPORT(aroc)

}  // namespace kova_dll
