// Normal probability plots: the sorted valid values of a sample beside their
// normal scores, and how far the points lie from a straight line, measured
// as 1 - r^2 (r the correlation of values and scores) for the values as they
// are, their square roots and their logarithms.
#include "cross_products.h"
#include "exchange_sort.h"
#include "kovatevi.h"
#include "missing.h"
#include "normal_deviate.h"
#include "routine_table.h"

#include <cmath>
#include <cstdint>

namespace kovatevi {

namespace {

// The normal score at P = 1 - k / (m + 1): the quantile at k / (m + 1).
double normal_score(double p)
{
    if (p == 0.5) return 0;
    const double q = p > 0.5 ? 1 - p : p;
    double z;
    if (!kova::tabled_normal_deviate(q, z)) z = kova::normal_deviate(q);
    return p > 0.5 ? -z : z;
}

// Fills the table W (two columns, stride n + 1) with the valid values of x
// sorted ascending and their normal scores; returns how many there are.
int prepare_plot(int16_t n, const float* x, float* w)
{
    const int32_t stride = n + 1;
    int m = 0;
    for (int i = 1; i <= n; ++i) {
        if (!kova::is_missing(x[i])) w[++m] = x[i];
    }
    // Sorted as the exchange sort leaves them (a NaN takes the exchanges).
    if (kova::has_nan(m, w)) kova::sort_by_exchanges(m, w, false);
    else kova::exchange_sort_values(m, w, false);
    for (int k = 1; k <= m; ++k) {
        w[stride + k] = static_cast<float>(normal_score(1 - static_cast<double>(k) / (m + 1)));
    }
    return m;
}

// 1 - r^2 between u(value) and the score over the m rows of W, from sums of
// products of deviations in double precision; 1.0, with spread false, when
// the sorted values are all equal (u keeps their order, so then u(value)
// has no spread either).
template <typename U>
double line_measure(int m, const float* w, int32_t stride, U u, bool& spread)
{
    const kova::PairMoments p = kova::centred_pair(
        m, [&](int32_t k) { return static_cast<double>(u(w[k])); },
        [&](int32_t k) { return static_cast<double>(w[stride + k]); });
    spread = w[1] != w[m] && p.x.ss > 0 && p.y.ss > 0;
    if (!spread) return 1.0;
    return 1 - p.sp * p.sp / (p.x.ss * p.y.ss);
}

double identity(float v) { return v; }

}  // namespace

// Normal probability plot of the valid values of x(1..n): W(., 1) the sorted
// values, W(., 2) their scores; m = their number; with m >= 1 also the
// least and greatest value and score, and q = 1 - r^2.
int32_t norm(int16_t n, float* x, float* w, float* lo, float* hi, float* zlo, float* zhi, float* m,
             float* q)
{
    const int used = prepare_plot(n, x, w);
    *m = static_cast<float>(used);
    if (used == 0) return 1;
    const int32_t stride = n + 1;
    bool spread;
    *q = static_cast<float>(line_measure(used, w, stride, identity, spread));
    *lo = w[1];
    *hi = w[used];
    *zlo = w[stride + 1];
    *zhi = w[stride + used];
    return 1;
}
KOVA_EXPORT(norm)

// 1 - r^2 for the values (q1), their square roots (q2, when none is
// negative) and their logarithms (q3, when all are positive); each is 1.0
// when not reached, and stage tells how many were (0 when the values have
// no spread or fewer than two are valid).
int32_t nor1(int16_t n, float* x, float* w, float* q1, float* q2, float* q3, int16_t* stage)
{
    *q1 = *q2 = *q3 = 1.0f;
    *stage = 0;
    const int used = prepare_plot(n, x, w);
    if (used < 2) return 1;
    const int32_t stride = n + 1;
    bool spread;
    *q1 = static_cast<float>(line_measure(used, w, stride, identity, spread));
    if (!spread) return 1;
    *stage = 1;
    if (w[1] < 0) return 1;
    *q2 = static_cast<float>(
        line_measure(used, w, stride, [](float v) { return std::sqrt(static_cast<double>(v)); }, spread));
    *stage = 2;
    if (!(w[1] > 0)) return 1;
    *q3 = static_cast<float>(
        line_measure(used, w, stride, [](float v) { return std::log(static_cast<double>(v)); }, spread));
    *stage = 3;
    return 1;
}
KOVA_EXPORT(nor1)

}  // namespace kovatevi
