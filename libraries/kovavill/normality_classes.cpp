// Ten classes for a chi-square test of normality: nine cut points at half
// standard deviations around the mean (m - 2s, m - 1.5s, ..., m + 2s), the
// count of values in each class, and the chi-square sum over the classes
// with the outer classes pooled in four ways. Class 1 holds the values up to
// c(1), class j the values above c(j - 1) up to c(j), class 10 those above
// c(9). No value is tested for being missing.
#include "cross_products.h"
#include "kovavill.h"
#include "routine_table.h"

#include <cmath>
#include <cstdint>

namespace kovavill {

namespace {

// The class 1..10 of v for the cut points c(1..9).
int classify(float v, const float* c)
{
    if (v <= c[1]) return 1;
    for (int j = 1; j <= 8; ++j)
        if (c[j] < v && v <= c[j + 1]) return j + 1;
    return 10;
}

// chi = sum of (O - E)^2 / E over the single classes pool + 1 .. 10 - pool,
// then over the pooled low cell (classes 1..pool) and the pooled high cell
// (classes 11 - pool .. 10).
void pooled_chi(const float* o, const float* e, int pool, double* chi)
{
    auto term = [&](int from, int to) {
        double so = 0, se = 0;
        for (int j = from; j <= to; ++j) {
            so += o[j];
            se += e[j];
        }
        return (so - se) * (so - se) / se;
    };
    *chi = 0;
    for (int j = pool + 1; j <= 10 - pool; ++j) *chi += term(j, j);
    if (pool > 0) {
        *chi += term(1, pool);
        *chi += term(11 - pool, 10);
    }
}

}  // namespace

// Cut points from the mean m and the sum of squared deviations ss
// (s = sqrt(ss / (n - 1)), each cut point m + s (i/2 - 2.5) in single
// precision), and the count of the n values x in each class. n >= 2.
int32_t chi5(int16_t n, float m, double ss, const float* x, float* c, float* cnt)
{
    const float s = static_cast<float>(std::sqrt(ss / (n - 1)));
    for (int i = 1; i <= 9; ++i) c[i] = m + s * (static_cast<float>(i) / 2 - 2.5f);
    for (int j = 1; j <= 10; ++j) cnt[j] = 0;
    for (int32_t i = 1; i <= n; ++i) cnt[classify(x[i], c)] += 1;
    return 1;
}
KOVA_EXPORT(chi5)

// As chi5, from the mean and standard deviation of the n doubles r (the sum
// of squared deviations about the mean, in double precision). Each value is classified as a single, like
// the cut points, so that equal values all fall in one class.
int32_t chit(int16_t n, const double* r, float* c, float* cnt)
{
    const kova::Moments moments = kova::centred_moments(n, [r](int32_t i) { return r[i]; });
    const double m = moments.mean;
    const double s = std::sqrt(moments.ss / (n - 1));
    for (int i = 1; i <= 9; ++i) c[i] = static_cast<float>(m + s * (i / 2.0 - 2.5));
    for (int j = 1; j <= 10; ++j) cnt[j] = 0;
    for (int32_t i = 1; i <= n; ++i) cnt[classify(static_cast<float>(r[i]), c)] += 1;
    return 1;
}
KOVA_EXPORT(chit)

// Adds 1 to cnt of the class of each of the n values x, for the given cut
// points c.
int32_t norr(int16_t n, const float* x, float* cnt, const float* c)
{
    for (int32_t i = 1; i <= n; ++i) cnt[classify(x[i], c)] += 1;
    return 1;
}
KOVA_EXPORT(norr)

// Chi-square sums over the ten classes: all ten single (chi1); classes 1-2
// and 9-10 pooled (chi2); 1-3 and 8-10 (chi3); 1-4 and 7-10 (chi4).
#define KOVA_POOLED_CHI(NAME, POOL)                                \
    int32_t NAME(const float* o, const float* e, double* chi)      \
    {                                                              \
        pooled_chi(o, e, POOL, chi);                               \
        return 1;                                                  \
    }                                                              \
    KOVA_EXPORT(NAME)

KOVA_POOLED_CHI(chi1, 0)
KOVA_POOLED_CHI(chi2, 2)
KOVA_POOLED_CHI(chi3, 3)
KOVA_POOLED_CHI(chi4, 4)

#undef KOVA_POOLED_CHI

}  // namespace kovavill
