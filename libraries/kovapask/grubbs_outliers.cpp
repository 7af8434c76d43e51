// The Smirnov-Grubbs outlier test at the two-sided level 0.05, made once over
// the whole sample: every value is standardised by the mean and standard
// deviation of all valid values (outliers included) and compared with the
// critical value for the sample size, computed from Student's t.
#include "binding.h"
#include "kova_dll.h"
#include "kovapask.h"
#include "missing.h"
#include "routine_table.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace kovapask {

namespace {

// The two-sided level of the test.
constexpr double kAlpha = 0.05;

// The two-sided kAlpha Smirnov-Grubbs critical value for m values (m >= 3):
//   G = (m - 1) / sqrt(m) * t / sqrt(m - 2 + t^2),
// t the upper kAlpha / (2 m) point of Student's t on m - 2 degrees of
// freedom. t / sqrt(m - 2 + t^2) is the critical correlation coefficient of
// m pairs at the upper tail kAlpha / (2 m), which mcor of kova_dll gives
// (solving the tail of that t for it to the resolution of a double).
double critical_value(int m)
{
    // The prototype that kova_dll's own definition is checked against.
    static auto* mcor = kova::bound<kova_dll::routine_types::mcor>("kova_dll", "mcor");
    double r = 0;
    mcor(kAlpha / (2.0 * m), static_cast<int16_t>(m), &r);
    return (m - 1) / std::sqrt(static_cast<double>(m)) * r;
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
