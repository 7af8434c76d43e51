// The Smirnov-Grubbs outlier test at the two-sided level 0.05, made once over
// the whole sample: every value is standardised by the mean and standard
// deviation of all valid values (outliers included) and compared with the
// tabled critical value for the sample size.
#include "kovapask.h"
#include "missing.h"
#include "routine_table.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace kovapask {

namespace {

// Two-sided 0.05 critical values: sizes 3 to 50 one by one, then 55 to 100 by
// 5, 150 to 1000 by 50 and 1500 to 10000 by 500.
constexpr double kGrubbs[94] = {
    1.154, 1.481, 1.715, 1.887, 2.02,  2.127, 2.215, 2.29,   // 3-10
    2.355, 2.412, 2.462, 2.507, 2.548, 2.586, 2.62,  2.652,  // 11-18
    2.681, 2.708, 2.734, 2.758, 2.78,  2.802, 2.822, 2.841,  // 19-26
    2.859, 2.876, 2.893, 2.908, 2.923, 2.938, 2.952, 2.965,  // 27-34
    2.978, 2.99,  3.002, 3.014, 3.025, 3.036, 3.046, 3.056,  // 35-42
    3.066, 3.076, 3.085, 3.094, 3.103, 3.111, 3.12,  3.128,  // 43-50
    3.17,  3.2,   3.23,  3.26,  3.28,  3.31,  3.33,  3.35,  3.37, 3.38,  // 55-100
    3.52,  3.6,   3.67,  3.72,  3.76,  3.8,   3.83,  3.86,  3.89, 3.91,  // 150-600
    3.93,  3.95,  3.97,  3.98,  4,     4.01,  4.02,  4.04,               // 650-1000
    4.14,  4.2,   4.25,  4.3,   4.33,  4.36,  4.39,  4.41,  4.43, 4.45,  // 1500-6000
    4.47,  4.48,  4.5,   4.51,  4.53,  4.54,  4.55,  4.56,               // 6500-10000
};

// The tabled critical value of size s (a size the table holds).
double tabled(int s)
{
    if (s <= 50) return kGrubbs[s - 3];
    if (s <= 100) return kGrubbs[47 + (s - 50) / 5];
    if (s <= 1000) return kGrubbs[57 + (s - 100) / 50];
    return kGrubbs[75 + (s - 1000) / 500];
}

// The critical value for m values: tabled, or interpolated linearly between
// the two tabled sizes around m; 4.56 from 10000 on.
double critical_value(int m)
{
    if (m <= 50) return tabled(m);
    if (m >= 10000) return 4.56;
    const int step = m <= 100 ? 5 : m <= 1000 ? 50 : 500;
    const int base = m <= 100 ? 50 : m <= 1000 ? 100 : 1000;
    const int f = base + step * ((m - base) / step);
    if (f == m) return tabled(m);
    return tabled(f) + (m % step) * (tabled(f + step) - tabled(f)) / step;
}

}  // namespace

// nor2: W (column stride n + 1) gets the valid values of x(1..n) in column 1
// and the outliers, ascending, in column 2 (-999 below them); cnt, share
// (cnt / m) and crit (the critical value) follow. With fewer than 3 valid
// values or no spread the test cannot be made: cnt = m, share = 1 and
// crit = 0, which callers tell apart from "every value is an outlier" by
// crit = 0.
int32_t nor2(int16_t n, float* x, float* W, int16_t* cnt, float* share, float* crit)
{
    float* values = W;
    float* outliers = W + (n + 1);
    int m = 0;
    for (int i = 1; i <= n; ++i)
        if (!kova::is_missing(x[i])) values[++m] = x[i];
    for (int i = 1; i <= m; ++i) outliers[i] = -999.0f;
    *cnt = static_cast<int16_t>(m);
    *share = 1;
    *crit = 0;
    if (m < 3) return 1;

    // No spread: all values equal (a sum of squares computed in rounding
    // arithmetic need not be exactly 0 then).
    bool spread = false;
    for (int i = 2; i <= m && !spread; ++i) spread = values[i] != values[1];
    if (!spread) return 1;

    double sum = 0;
    for (int i = 1; i <= m; ++i) sum += values[i];
    const double mean = sum / m;
    // Squared deviations from the mean: free of the cancellation of
    // sum of squares - m mean^2.
    double ss = 0;
    for (int i = 1; i <= m; ++i) ss += (values[i] - mean) * (values[i] - mean);
    const double sd = std::sqrt(ss / (m - 1));
    const double g = critical_value(m);

    int k = 0;
    for (int i = 1; i <= m; ++i)
        if (std::fabs(values[i] - mean) / sd > g) outliers[++k] = values[i];
    for (int i = 1; i < k; ++i)
        for (int j = i + 1; j <= k; ++j)
            if (outliers[j] < outliers[i]) std::swap(outliers[i], outliers[j]);
    *cnt = static_cast<int16_t>(k);
    *share = static_cast<float>(static_cast<double>(k) / m);
    *crit = static_cast<float>(g);
    return 1;
}

KOVA_EXPORT(nor2)

}  // namespace kovapask
