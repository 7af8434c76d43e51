// Descriptive statistics and value transformations: mean and standard
// deviation, ranges, correlation, paired differences, sums of squares and
// cross products, the repeated-measures decomposition, the profile table
// summary, the transformations of the data programs and three array fillers.
// Sums of squares and cross products are those of deviations from the
// means (the shared centred kernel), in double precision.
#include "cross_products.h"
#include "kova_dll.h"
#include "missing.h"
#include "routine_table.h"
#include "value_range.h"

#include <cmath>
#include <cstdint>

namespace kova_dll {

namespace {

// sqrt(ss / df), or 0 when there are no degrees of freedom: callers that
// pass too few values get 0 rather than an infinity or a NaN.
double sd_of(double ss, double df)
{
    return df > 0 ? std::sqrt(ss / df) : 0.0;
}

}  // namespace

// Mean, standard deviation, smallest and largest of the values that are not
// missing; cnt is their number.
int32_t meaL(int32_t n, float* x, double* mean, double* sd, float* min, float* max, float* cnt)
{
    const kova::Moments m = kova::centred_moments_of(n, x);
    kova::ValueRange range;
    for (int32_t i = 1; i <= n; ++i)
        if (!kova::is_missing(x[i])) range.add(x[i]);
    *cnt = static_cast<float>(m.count);
    if (m.count == 0) {
        *mean = -999.0;
        *min = -999.0f;
        *max = -999.0f;
        *sd = 0;
        return 1;
    }
    *mean = m.mean;
    *min = range.lo;
    *max = range.hi;
    *sd = sd_of(m.ss, m.count - 1);
    return 1;
}
KOVA_EXPORT(meaL)

int32_t mean(int16_t n, float* x, double* mean, double* sd, float* min, float* max, float* cnt)
{
    return meaL(n, x, mean, sd, min, max, cnt);
}
KOVA_EXPORT(mean)

// Smallest and largest value (999999 and -999999 when none counts); with all = 1 every element counts, otherwise
// the missing codes are skipped and counted in nmiss.
int32_t defo(int16_t n, float* x, float* min, float* max, float* nmiss, int16_t all)
{
    kova::ValueRange range;
    int32_t miss = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const float v = x[i];
        if (all != 1 && kova::is_missing(v)) {
            ++miss;
            continue;
        }
        range.add(v);
    }
    *min = range.low_or(999999.0f);
    *max = range.high_or(-999999.0f);
    *nmiss = static_cast<float>(miss);
    return 1;
}
KOVA_EXPORT(defo)

// Pearson correlation over the pairs in which neither value is missing.
// r is 0 when no pair is left or the product under the root is not
// positive (a constant variable), never a NaN.
int32_t corr(int16_t n, float* x, float* y, double* r, int16_t* nmiss)
{
    const kova::CentredProducts c = kova::centred_products(n, {x, y}, kova::MissingValues::Skip);
    *nmiss = static_cast<int16_t>(n > 0 ? n - static_cast<int32_t>(c.pair_count(1, 2)) : 0);
    *r = c.correlation(1, 2);
    return 1;
}
KOVA_EXPORT(corr)

// Mean and standard deviation of the differences x - y, each rounded to a
// single. No missing-value test.
int32_t pair(int16_t n, float* x, float* y, double* mean, double* sd)
{
    if (n < 1) return 1;
    // Each difference in double: as a single that of values of either sign,
    // or of values far apart, loses the digits of a small spread.
    const kova::Moments m = kova::centred_moments(n, [&](int32_t i) { return static_cast<double>(x[i]) - y[i]; });
    *mean = m.mean;
    *sd = sd_of(m.ss, n - 1);
    return 1;
}
KOVA_EXPORT(pair)

// Sum of squared differences. No missing-value test.
int32_t scor(int16_t n, float* x, float* y, double* ss)
{
    double s = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const double d = static_cast<double>(x[i]) - y[i];
        s += d * d;
    }
    *ss = s;
    return 1;
}
KOVA_EXPORT(scor)

// Corrected sum of cross products sp and the covariance sp / (n - 1).
int32_t varL(int32_t n, float* x, float* y, double* cov, double* sp)
{
    if (n < 1) return 1;
    *sp = kova::centred_products(n, {x, y}).sp(1, 2);
    *cov = n > 1 ? *sp / (n - 1) : 0.0;
    return 1;
}
KOVA_EXPORT(varL)

int32_t vari(int16_t n, float* x, float* y, double* cov, double* sp) { return varL(n, x, y, cov, sp); }
KOVA_EXPORT(vari)

// Covariance about the given means.
int32_t deve(int16_t n, float* x, double mx, float* y, double my, double* cov)
{
    double s = 0;
    for (int32_t i = 1; i <= n; ++i) s += (x[i] - mx) * (y[i] - my);
    *cov = n > 1 ? s / (n - 1) : 0.0;
    return 1;
}
KOVA_EXPORT(deve)

// d(i) = x(i) - y(i).
int32_t deff(int16_t n, float* x, float* y, float* d)
{
    for (int32_t i = 1; i <= n; ++i) d[i] = x[i] - y[i];
    return 1;
}
KOVA_EXPORT(deff)

// Two-way decomposition of repeated measurements over the k columns listed
// in cols of the n-row table x (stride n + 1); cm holds the column means by
// column number.
int32_t mltd(int16_t n, int16_t k, float* x, int16_t* cols, double* cm, double* sscol, double* ssres,
             double* mscol, double* msres)
{
    const int32_t stride = n + 1;
    double g = 0;
    for (int32_t j = 1; j <= k; ++j) g += cm[cols[j]];
    if (k > 0) g /= k;
    double dev = 0;
    for (int32_t j = 1; j <= k; ++j) {
        const double d = cm[cols[j]] - g;
        dev += d * d;
    }
    *sscol = n * dev;
    // The residual sum of squares from the residuals themselves: as the
    // within-rows sum less the columns' it loses its digits when the
    // profiles are nearly parallel.
    double residual = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const auto value = [&](int32_t j) { return static_cast<double>(x[i + stride * (cols[j] - 1)]); };
        const double row_mean = kova::centred_moments(k, value).mean;
        for (int32_t j = 1; j <= k; ++j) {
            const double r = value(j) - row_mean - (cm[cols[j]] - g);
            residual += r * r;
        }
    }
    *ssres = residual;
    *mscol = k > 1 ? *sscol / (k - 1) : 0.0;
    *msres = (k > 1 && n > 1) ? *ssres / (static_cast<double>(k - 1) * (n - 1)) : 0.0;
    return 1;
}
KOVA_EXPORT(mltd)

// Row and column summary of an n x k profile table of stride n + 3: row
// means and standard deviations go to columns k + 1 and k + 2, column means
// and standard deviations to rows n + 1 and n + 2. s1 and s2 (indices
// 1..k + 1) collect sums and sums of squares and must be zero on entry.
int32_t paar(int16_t n, int16_t k, float* x, double* s1, double* s2)
{
    if (n < 1 || k < 1) return 1;
    const int32_t stride = n + 3;
    auto at = [&](int32_t i, int32_t j) -> float& { return x[i + stride * (j - 1)]; };
    for (int32_t i = 1; i <= n; ++i) {
        for (int32_t j = 1; j <= k; ++j) {
            const double v = at(i, j);
            s1[j] += v;
            s2[j] += v * v;
        }
        const kova::Moments row = kova::centred_moments(k, [&](int32_t j) { return static_cast<double>(at(i, j)); });
        at(i, k + 1) = static_cast<float>(row.mean);
        at(i, k + 2) = static_cast<float>(sd_of(row.ss, k - 1));
        const double stored = at(i, k + 1);
        s1[k + 1] += stored;
        s2[k + 1] += stored * stored;
    }
    // Means and standard deviations of the columns, about their own means.
    for (int32_t j = 1; j <= k + 1; ++j) {
        const kova::Moments col = kova::centred_moments(n, [&](int32_t i) { return static_cast<double>(at(i, j)); });
        at(n + 1, j) = static_cast<float>(col.mean);
        at(n + 2, j) = static_cast<float>(sd_of(col.ss, n - 1));
    }
    const double nk = static_cast<double>(n) * k;
    const kova::Moments cells = kova::centred_moments(static_cast<int32_t>(nk), [&](int32_t c) {
        return static_cast<double>(at((c - 1) % n + 1, (c - 1) / n + 1));
    });
    at(n + 2, k + 2) = static_cast<float>(sd_of(cells.ss, nk - 1));
    const kova::Moments means = kova::centred_moments(k, [&](int32_t j) { return static_cast<double>(at(n + 1, j)); });
    at(n + 1, k + 2) = static_cast<float>(sd_of(means.ss, k - 1));
    return 1;
}
KOVA_EXPORT(paar)

// Transforms every value that is not missing: kind 1 log10, 2 square root,
// 3 natural log, 4 10^x, 5 x^2, 6 e^x; any other kind changes nothing. A
// value outside the function's domain, or whose result does not fit a
// single, becomes the missing value -999.
int32_t henk(int16_t n, float* x, int16_t kind)
{
    if (kind < 1 || kind > 6) return 1;
    for (int32_t i = 1; i <= n; ++i) {
        const float v = x[i];
        if (kova::is_missing(v)) continue;
        const double d = v;
        double t = 0;
        switch (kind) {
        case 1: t = d > 0 ? std::log10(d) : NAN; break;
        case 2: t = d >= 0 ? std::sqrt(d) : NAN; break;
        case 3: t = d > 0 ? std::log(d) : NAN; break;
        case 4: t = std::pow(10.0, d); break;
        case 5: t = d * d; break;
        default: t = std::exp(d); break;
        }
        const float f = static_cast<float>(t);
        x[i] = std::isfinite(f) ? f : kova::kMissing;
    }
    return 1;
}
KOVA_EXPORT(henk)

// Every element equal to 0 becomes v.
int32_t yosh(int16_t n, float v, float* x)
{
    for (int32_t i = 1; i <= n; ++i)
        if (x[i] == 0) x[i] = v;
    return 1;
}
KOVA_EXPORT(yosh)

// Every element becomes 1.
int32_t pel1(int16_t n, float* x)
{
    for (int32_t i = 1; i <= n; ++i) x[i] = 1;
    return 1;
}
KOVA_EXPORT(pel1)

// Copies the values that are not missing to y(1..m) in their order.
int32_t move(int16_t n, float* x, float* y, float* m)
{
    int32_t c = 0;
    for (int32_t i = 1; i <= n; ++i)
        if (!kova::is_missing(x[i])) y[++c] = x[i];
    *m = static_cast<float>(c);
    return 1;
}
KOVA_EXPORT(move)

}  // namespace kova_dll
