// Histograms with fixed bins, ranges, means, standard deviations, skewness
// and kurtosis.
//
// A histogram of the range lo to hi has bins of width (hi - lo) / 40
// numbered from 1: bin i covers lo + (hi - lo)(i - 1.5) / 40 <= v <
// lo + (hi - lo)(i - 0.5) / 40, so it is centred on lo + (i - 1)(hi - lo) / 40.
// The limits are computed in extended precision and rounded to singles
// before the comparison.
#include "cross_products.h"
#include "kovasexi.h"
#include "missing.h"
#include "routine_table.h"
#include "value_range.h"

#include <cmath>
#include <cstdint>

namespace kovasexi {

namespace {

constexpr int kMaxBins = 42;

class Bins {
public:
    Bins(float lo, float hi, int count) : count_(count)
    {
        const long double l = lo, width = static_cast<long double>(hi) - l;
        for (int i = 1; i <= count + 1; ++i) limit_[i] = static_cast<float>(l + width * (i - 1.5L) / 40.0L);
    }

    // The bin of v, or 0 when it falls in none.
    int of(float v) const
    {
        for (int i = 1; i <= count_; ++i)
            if (limit_[i] <= v && v < limit_[i + 1]) return i;
        return 0;
    }

    // Counts x[first..last] into h[1..count], which is cleared first.
    void count(const float* x, int32_t first, int32_t last, bool skip_missing, int16_t* h) const
    {
        for (int i = 1; i <= count_; ++i) h[i] = 0;
        for (int32_t j = first; j <= last; ++j) {
            if (skip_missing && kova::is_missing(x[j])) continue;
            if (const int b = of(x[j])) ++h[b];
        }
    }

private:
    int count_;
    float limit_[kMaxBins + 2] = {};
};

void widen(int32_t n, const float* x, kova::ValueRange& range)
{
    for (int32_t i = 1; i <= n; ++i) range.add(x[i]);
}

// Mean and sum of squared deviations of a column's values that are neither
// missing nor equal to skip.
kova::Moments column_moments(int32_t n, const float* x, const float* skip)
{
    return kova::centred_moments(
        n, [x](int32_t i) { return static_cast<double>(x[i]); },
        [x, skip](int32_t i) { return !kova::is_missing(x[i]) && !(skip && x[i] == *skip); });
}

// The standard deviation, 0 for fewer than two values.
double sd_of(const kova::Moments& m)
{
    return m.count < 2 ? 0.0 : std::sqrt(m.ss / (m.count - 1));
}

}  // namespace

// The 41-bin histograms of x1[1..count1] and x2[1..count2] and the largest
// count in either. No missing-value test.
int32_t tesh(int16_t count1, int16_t count2, float lo, float hi, float* x1, float* x2, int16_t* h1, int16_t* h2,
             int16_t* hmax)
{
    const Bins bins(lo, hi, 41);
    bins.count(x1, 1, count1, false, h1);
    bins.count(x2, 1, count2, false, h2);
    int16_t top = 0;
    for (int i = 1; i <= 41; ++i) {
        if (h1[i] > top) top = h1[i];
        if (h2[i] > top) top = h2[i];
    }
    *hmax = top;
    return 1;
}
KOVA_EXPORT(tesh)

// The 42-bin histogram of x[off + 1..off + n], missing values skipped.
int32_t nonh(int16_t off, int16_t n, float lo, float hi, float* x, int16_t* h)
{
    Bins(lo, hi, 42).count(x, off + 1, static_cast<int32_t>(off) + n, true, h);
    return 1;
}
KOVA_EXPORT(nonh)

// The 41-bin histogram of x[1..n]. No missing-value test.
int32_t paih(int16_t n, float lo, float hi, float* x, int16_t* h)
{
    Bins(lo, hi, 41).count(x, 1, n, false, h);
    return 1;
}
KOVA_EXPORT(paih)

// Smallest and largest value of two arrays together (999999 and -999999 when
// both are empty). No missing-value test.
int32_t defo(int16_t count1, int16_t count2, float* x1, float* x2, float* min, float* max)
{
    kova::ValueRange range;
    widen(count1, x1, range);
    widen(count2, x2, range);
    *min = range.low_or(999999.0f);
    *max = range.high_or(-999999.0f);
    return 1;
}
KOVA_EXPORT(defo)

// Copies src to dst; the range of the values that are not missing, and the
// number of zeros.
int32_t henk(int16_t n, float* dst, float* src, float* min, float* max, float* nzero)
{
    kova::ValueRange range;
    int32_t zeros = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const float v = src[i];
        dst[i] = v;
        if (v == 0) ++zeros;
        if (!kova::is_missing(v)) range.add(v);
    }
    *min = range.low_or(999999.0f);
    *max = range.high_or(-999999.0f);
    *nzero = static_cast<float>(zeros);
    return 1;
}
KOVA_EXPORT(henk)

// Mean, standard deviation, smallest and largest of the values that are
// neither missing nor equal to skip; cnt is their number.
int32_t mean(int16_t n, float skip, float* x, double* mean, double* sd, float* min, float* max, int16_t* cnt)
{
    const kova::Moments m = column_moments(n, x, &skip);
    kova::ValueRange range;
    for (int32_t i = 1; i <= n; ++i)
        if (!kova::is_missing(x[i]) && x[i] != skip) range.add(x[i]);
    if (m.count > 0) {
        *mean = m.mean;
        *min = range.lo;
        *max = range.hi;
    } else {
        *mean = -999.0;
        *min = -999.0f;
        *max = -999.0f;
    }
    *sd = sd_of(m);
    *cnt = static_cast<int16_t>(m.count);
    return 1;
}
KOVA_EXPORT(mean)

// Skewness g1 and excess kurtosis g2 about the given mean, and each divided
// by its standard error. The caller passes n >= 4 values not all equal.
int32_t skew(int16_t n, double m, float* x, double* g1, double* z1, double* g2, double* z2)
{
    double s2 = 0, s3 = 0, s4 = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const double d = x[i] - m, d2 = d * d;
        s2 += d2;
        s3 += d2 * d;
        s4 += d2 * d2;
    }
    const double nn = n;
    const double var = s2 / (nn - 1), s = std::sqrt(var);
    *g1 = nn * s3 / ((nn - 1) * (nn - 2) * s * s * s);
    *g2 = (nn * (nn + 1) * s4 / ((nn - 1) * (nn - 2) * (nn - 3)) - 3 * s2 * s2 / ((nn - 2) * (nn - 3))) / (var * var);
    *z1 = *g1 / std::sqrt(6 * nn * (nn - 1) / ((nn - 2) * (nn + 1) * (nn + 3)));
    // The variance of the kurtosis estimate is 24 n (n - 1)^2 /
    // ((n - 3)(n - 2)(n + 3)(n + 5)); with n^2 - 1 in place of (n - 1)^2 the
    // standard error would be too large by sqrt((n + 1) / (n - 1)).
    *z2 = *g2 / std::sqrt(24 * nn * (nn - 1) * (nn - 1) / ((nn - 3) * (nn - 2) * (nn + 3) * (nn + 5)));
    return 1;
}
KOVA_EXPORT(skew)

// Per column of the rows x cols matrix X (stride rows + 1): the standard
// deviation of the values that are not missing, and their number. A column
// with fewer than two such values gets the standard deviation 0.
int32_t ben5(int16_t rows, int16_t cols, float* X, double* sd, float* cnt)
{
    for (int32_t c = 1; c <= cols; ++c) {
        const kova::Moments m = column_moments(rows, X + static_cast<int32_t>(rows + 1) * (c - 1), nullptr);
        sd[c] = sd_of(m);
        cnt[c] = static_cast<float>(m.count);
    }
    return 1;
}
KOVA_EXPORT(ben5)

}  // namespace kovasexi
