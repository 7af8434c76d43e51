// Distribution functions and p-values: the two-sided t, upper F and upper
// chi-square probabilities in percent, the inverse F, log-gamma, the normal
// distribution function (alone and for an array), the normal density and the
// critical correlation coefficient. All arithmetic is in double precision.
// Every probability is a tail of the incomplete beta or gamma function formed
// directly (never 1 minus the other tail), so that a small p keeps its
// digits and no p leaves 0 to 1 (0 to 100 percent).
// A statistic that is not a number gives a result that is not a number: a
// p-value of 0 or 100 would be read as a decision.
#include "cross_products.h"
#include "kova_dll.h"
#include "routine_table.h"
#include "tail_probabilities.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kova_dll {

using kova::incomplete_beta;
using kova::incomplete_gamma;
using kova::Tails;

namespace {

constexpr double kPi = 3.14159265358979323846;

// t and the inverse F take whole degrees of freedom up to this; more are
// computed as this many: the distributions differ from it by far less than
// a printed p-value shows.
constexpr double kMaxSeriesDf = 1e6;

// The F tail takes degrees of freedom as they are up to this; more count as
// this many (the distribution has then reached its limit to about 1e-9),
// which bounds the incomplete beta's continued fraction.
constexpr double kMaxBetaDf = 1e9;

// Degrees of freedom as t and the inverse F take them: a whole number from 1
// to kMaxSeriesDf (the whole part of a fractional value), or 0 for a value
// below 1 (or not a number), which has no distribution.
double series_df(float df)
{
    const double d = df;
    if (!(d >= 1)) return 0;
    return std::floor(d < kMaxSeriesDf ? d : kMaxSeriesDf);
}

// ln Gamma(x). From 10 up the Stirling series with two correction terms;
// below 10 exactly from logarithms for whole and half-odd x, and for any
// other x by Gamma(x) = Gamma(x + k) / (x (x + 1) ... (x + k - 1)), which
// carries x into the Stirling range (for a negative x this gives ln |Gamma|).
double stirling(double x)
{
    return (x - 0.5) * std::log(x) - x + 0.5 * std::log(2 * kPi) + 1 / (12 * x) -
           1 / (360 * x * x * x);
}

double log_gamma(double x)
{
    if (x >= 10) return stirling(x);
    if (x == std::floor(x)) {
        double g = 0;
        for (double i = 2; i <= x - 1; i += 1) g += std::log(i);
        return g;
    }
    if (x > 0 && x - 0.5 == std::floor(x - 0.5)) {
        double g = 0.5 * std::log(kPi);
        if (x >= 1) {
            for (double d = 0.5; d < x; d += 1) g += std::log(d);
        }
        return g;
    }
    double g = 0;
    while (x < 10) {  // false for a NaN, so this ends for every x
        g -= std::log(std::fabs(x));
        x += 1;
    }
    return g + stirling(x);
}

// The upper tail P(T >= |t|) of Student's t with df degrees of freedom, as
// a proportion: half of I_x(df / 2, 1 / 2) at x = df / (df + t^2), formed
// directly however far out t lies.
double t_upper_tail(double t, double df)
{
    if (std::isnan(t)) return t;
    if (std::isinf(t)) return 0;
    const double t2 = t * t;
    const Tails two_sided = incomplete_beta(df / (df + t2), t2 / (df + t2), df / 2, 0.5);
    return two_sided.lower / 2;
}

// Phi(z) = erfc(-z / sqrt 2) / 2, the lower tail formed itself, so that a
// far tail keeps its digits (never Student's t at many degrees of freedom,
// which differs from the normal by 1e-6 near |z| = 1.5). The quotient is
// formed in long double: erfc magnifies the relative error of its argument
// x by about 2 x^2.
double normal_lower_tail(double z)
{
    if (std::isnan(z)) return z;
    return static_cast<double>(0.5L * std::erfc(-static_cast<long double>(z) / std::sqrt(2.0L)));
}

// The normal tail beyond |z|, Phi(-|z|).
double normal_upper_tail(double z) { return normal_lower_tail(-std::fabs(z)); }

// Upper-tail F probability P(F >= f) as a proportion, from x = df2 / (df2 +
// df1 f) and its complement y = df1 f / (df2 + df1 f), each formed apart.
double f_upper_tail(double x, double y, double df1, double df2)
{
    return incomplete_beta(x, y, df2 / 2, df1 / 2).lower;
}

// The root in (0, 1) by bisection down to the resolution of a double:
// below(x) tells whether the root lies below x. The midpoint of the last
// bracket.
template <typename Below>
double bisect_unit(Below below)
{
    double lo = 0, hi = 1;
    for (;;) {
        const double x = (lo + hi) / 2;
        if (x <= lo || x >= hi) break;
        (below(x) ? hi : lo) = x;
    }
    return (lo + hi) / 2;
}

}  // namespace

// p = P(|T| >= |t|) for Student's t with df degrees of freedom, in percent.
// A fractional df counts by its whole part, df below 1 gives 100 (no
// distribution), and df above kMaxSeriesDf counts as that. A df that is not
// a number gives no probability (NaN), as a t that is not.
int32_t tval(float t, float df, double* p)
{
    if (std::isnan(df)) {
        *p = df;
        return 1;
    }
    const double n = series_df(df);
    *p = n == 0 ? 100 : 2 * t_upper_tail(t, n) * 100;
    return 1;
}
KOVA_EXPORT(tval)

// p = P(F >= f) for the F distribution with df1 and df2 degrees of freedom,
// in percent. Degrees of freedom below 1 have no distribution and give 100,
// as f <= 0 does; a probability below 1e-12 gives 0, and so does df1 = 2
// with both df2 and f above 1000.
int32_t fval(float f, float df1, float df2, double* p)
{
    const double ff = f, d1 = std::min<double>(df1, kMaxBetaDf), d2 = std::min<double>(df2, kMaxBetaDf);
    if (std::isnan(ff) || std::isnan(d1) || std::isnan(d2)) {
        *p = NAN;
        return 1;
    }
    if (!(d1 >= 1) || !(d2 >= 1)) {
        *p = 100;
        return 1;
    }
    if (d1 == 2 && d2 > 1000 && ff > 1000) {
        *p = 0;
        return 1;
    }
    if (ff <= 0) {
        *p = 100;
        return 1;
    }
    if (std::isinf(ff)) {
        *p = 0;
        return 1;
    }
    const double prob = f_upper_tail(d2 / (d2 + d1 * ff), d1 * ff / (d2 + d1 * ff), d1, d2);
    *p = prob < 1e-12 ? 0 : prob * 100;
    return 1;
}
KOVA_EXPORT(fval)

// p = P(X >= chi) for the chi-square distribution with df degrees of
// freedom, in percent: Q(df / 2, chi / 2). chi <= 0 and df below 1 give 100.
int32_t cval(float chi, float df, double* p)
{
    const double x = chi, d = df;
    if (std::isnan(x) || std::isnan(d)) {
        *p = NAN;
    } else if (!(x > 0) || !(d >= 1)) {
        *p = 100;
    } else {
        *p = incomplete_gamma(d / 2, x / 2).upper * 100;
    }
    return 1;
}
KOVA_EXPORT(cval)

// f = the F value whose upper-tail probability with df1 and df2 degrees of
// freedom is q (a proportion), by bisection on x = df2 / (df2 + df1 f) down
// to the resolution of a double (the spacing of x near 1 is what sets the
// digits of f when df2 is large). A q below 1e-6, or degrees of freedom
// below 1, give 9999.99; fractional degrees of freedom count by their whole
// part.
int32_t pval(float q, float df1, float df2, double* f)
{
    const double qq = q, n1 = series_df(df1), n2 = series_df(df2);
    if (std::isnan(qq)) {
        *f = qq;
        return 1;
    }
    if (qq < 0.000001 || n1 == 0 || n2 == 0) {
        *f = 9999.99;
        return 1;
    }
    // The upper tail falls as x falls (f grows); x in (0, 1) always holds
    // the root for 0 < q < 1.
    const double x = bisect_unit([&](double v) { return qq < f_upper_tail(v, 1 - v, n1, n2); });
    *f = n2 * (1 - x) / (x * n1);
    return 1;
}
KOVA_EXPORT(pval)

// g = ln Gamma(x).
int32_t lgam(float x, double* g)
{
    *g = log_gamma(x);
    return 1;
}
KOVA_EXPORT(lgam)

// p = Phi(z), the standard normal distribution function, as a proportion.
int32_t norm(float z, double* p)
{
    *p = normal_lower_tail(z);
    return 1;
}
KOVA_EXPORT(norm)

// p(i) = a normal tail probability of the standardised x(i), as a
// proportion: the lower tail for side > 0, the upper tail for side < 0, the
// smaller tail for side = 0. When mean or sd is given as 0 both are computed
// from x(1..n) and written back.
int32_t pelo(int16_t n, float side, double* x, double* p, double* mean, double* sd)
{
    if (n < 1) return 1;
    if (*mean * *sd == 0) {
        const kova::Moments m = kova::centred_moments(n, [x](int32_t i) { return x[i]; });
        *mean = m.mean;
        // One value, or equal values, have no spread: sd = 0.
        *sd = n > 1 && m.ss > 0 ? std::sqrt(m.ss / (n - 1)) : 0;
    }
    const double s = side;
    for (int i = 1; i <= n; ++i) {
        const double d = x[i] - *mean;
        if (d == 0) {  // also when sd is 0
            p[i] = 0.5;
            continue;
        }
        const double z = d / *sd;
        // The tail beyond |z|, and the rest: lower for side * sign(z) < 0.
        const double tail = normal_upper_tail(z);
        const double sg = z > 0 ? 1 : -1;
        p[i] = s * sg > 0 ? 1 - tail : tail;
    }
    return 1;
}
KOVA_EXPORT(pelo)

// d = the standard normal density at z.
int32_t nor1(float z, double* d)
{
    const double zz = z;
    *d = std::exp(-zz * zz / 2) / std::sqrt(2 * kPi);
    return 1;
}
KOVA_EXPORT(nor1)

// r = the correlation coefficient significant at level q (upper tail, a
// proportion) for n pairs: r = t / sqrt(n - 2 + t^2) with t the upper q
// point of Student's t on n - 2 degrees of freedom (the exact distribution
// of r under independence, not Fisher's normal approximation, which is off
// in the third decimal at ten pairs). With y = r^2 and x = 1 - y the
// two-sided tail of t is I_x((n - 2) / 2, 1 / 2) = 2 q, solved for y by
// bisection to the resolution of a double (so that a small r keeps its
// digits). Two pairs or fewer leave no freedom to test, and give r = 1, as
// does a q of 0 or less; a q of 1/2 or more gives r = 0.
int32_t mcor(double q, int16_t n, double* r)
{
    if (std::isnan(q)) {
        *r = q;
        return 1;
    }
    if (n <= 2 || !(q > 0)) {
        *r = 1;
        return 1;
    }
    if (q >= 0.5) {
        *r = 0;
        return 1;
    }
    const double df = n - 2.0;
    // The tail falls as y grows.
    *r = std::sqrt(bisect_unit([&](double y) { return !(2 * q < incomplete_beta(1 - y, y, df / 2, 0.5).lower); }));
    return 1;
}
KOVA_EXPORT(mcor)

}  // namespace kova_dll
