// Descriptive statistics and value transformations: mean and standard
// deviation, ranges, correlation, paired differences, sums of squares and
// cross products, the repeated-measures decomposition, the profile table
// summary, the transformations of the data programs and three array fillers.
// All sums are accumulated in double precision.
#include "kova_dll.h"
#include "missing.h"
#include "routine_table.h"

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
    double s = 0, q = 0;
    float lo = 999999.0f, hi = -999999.0f;
    int32_t m = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const float v = x[i];
        if (kova::is_missing(v)) continue;
        ++m;
        s += v;
        q += static_cast<double>(v) * v;
        if (v < lo) lo = v;
        if (v > hi) hi = v;
    }
    *cnt = static_cast<float>(m);
    if (m == 0) {
        *mean = -999.0;
        *min = -999.0f;
        *max = -999.0f;
        *sd = 0;
        return 1;
    }
    *mean = s / m;
    *min = lo;
    *max = hi;
    const double ss = q - s * s / m;
    *sd = (m >= 2 && ss >= 0) ? std::sqrt(ss / (m - 1)) : 0.0;
    return 1;
}
KOVA_EXPORT(meaL)

int32_t mean(int16_t n, float* x, double* mean, double* sd, float* min, float* max, float* cnt)
{
    return meaL(n, x, mean, sd, min, max, cnt);
}
KOVA_EXPORT(mean)

// Smallest and largest value; with all = 1 every element counts, otherwise
// the missing codes are skipped and counted in nmiss.
int32_t defo(int16_t n, float* x, float* min, float* max, float* nmiss, int16_t all)
{
    float lo = 999999.0f, hi = -999999.0f;
    int32_t miss = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const float v = x[i];
        if (all != 1 && kova::is_missing(v)) {
            ++miss;
            continue;
        }
        if (v < lo) lo = v;
        if (v > hi) hi = v;
    }
    *min = lo;
    *max = hi;
    *nmiss = static_cast<float>(miss);
    return 1;
}
KOVA_EXPORT(defo)

// Pearson correlation over the pairs in which neither value is missing.
// r is 0 when no pair is left or the product under the root is not
// positive (a constant variable), never a NaN.
int32_t corr(int16_t n, float* x, float* y, double* r, int16_t* nmiss)
{
    double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    int32_t m = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const float a = x[i], b = y[i];
        if (kova::is_missing(a) || kova::is_missing(b)) continue;
        ++m;
        sx += a;
        sy += b;
        sxx += static_cast<double>(a) * a;
        syy += static_cast<double>(b) * b;
        sxy += static_cast<double>(a) * b;
    }
    *nmiss = static_cast<int16_t>(n > 0 ? n - m : 0);
    *r = 0;
    if (m == 0) return 1;
    const double mx = sx / m, my = sy / m;
    const double prod = (sxx - m * mx * mx) * (syy - m * my * my);
    if (prod > 0) *r = (sxy - m * mx * my) / std::sqrt(prod);
    return 1;
}
KOVA_EXPORT(corr)

// Mean and standard deviation of the differences x - y, each rounded to a
// single. No missing-value test.
int32_t pair(int16_t n, float* x, float* y, double* mean, double* sd)
{
    if (n < 1) return 1;
    double s = 0, q = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const float d = x[i] - y[i];
        s += d;
        q += static_cast<double>(d) * d;
    }
    *mean = s / n;
    const double ss = q - s * s / n;
    *sd = ss < 0 ? 0.0 : sd_of(ss, n - 1);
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
    double sx = 0, sy = 0, sxy = 0;
    for (int32_t i = 1; i <= n; ++i) {
        sx += x[i];
        sy += y[i];
        sxy += static_cast<double>(x[i]) * y[i];
    }
    *sp = sxy - sx * sy / n;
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
    double within = 0;
    for (int32_t i = 1; i <= n; ++i) {
        double s = 0, q = 0;
        for (int32_t j = 1; j <= k; ++j) {
            const double v = x[i + stride * (cols[j] - 1)];
            s += v;
            q += v * v;
        }
        if (k > 0) {
            const double rm = s / k;
            within += q - k * rm * rm;
        }
    }
    double g = 0;
    for (int32_t j = 1; j <= k; ++j) g += cm[cols[j]];
    if (k > 0) g /= k;
    double dev = 0;
    for (int32_t j = 1; j <= k; ++j) {
        const double d = cm[cols[j]] - g;
        dev += d * d;
    }
    *sscol = n * dev;
    *ssres = within - *sscol;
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
        double s = 0, q = 0;
        for (int32_t j = 1; j <= k; ++j) {
            const double v = at(i, j);
            s += v;
            q += v * v;
            s1[j] += v;
            s2[j] += v * v;
        }
        const double rm = s / k;
        at(i, k + 1) = static_cast<float>(rm);
        at(i, k + 2) = static_cast<float>(sd_of(std::fabs(q - k * rm * rm), k - 1));
        const double stored = at(i, k + 1);
        s1[k + 1] += stored;
        s2[k + 1] += stored * stored;
    }
    for (int32_t j = 1; j <= k + 1; ++j) {
        at(n + 1, j) = static_cast<float>(s1[j] / n);
        at(n + 2, j) = static_cast<float>(sd_of(std::fabs(s2[j] - s1[j] * s1[j] / n), n - 1));
    }
    const double nk = static_cast<double>(n) * k;
    double t1 = 0, t2 = 0, cq = 0;
    for (int32_t j = 1; j <= k; ++j) {
        t1 += s1[j];
        t2 += s2[j];
        const double c = at(n + 1, j);
        cq += c * c;
    }
    const double g = t1 / nk;
    at(n + 2, k + 2) = static_cast<float>(sd_of(std::fabs(t2 - nk * g * g), nk - 1));
    const double gm = at(n + 1, k + 1);
    at(n + 1, k + 2) = static_cast<float>(sd_of(std::fabs(cq - k * gm * gm), k - 1));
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
