// Distribution functions and p-values: the two-sided t, upper F and upper
// chi-square probabilities in percent, the inverse F, log-gamma, the normal
// distribution function (alone and for an array), the normal density and the
// critical correlation coefficient. All arithmetic is in double precision.
// A statistic that is not a number gives a result that is not a number: a
// p-value of 0 or 100 would be read as a decision.
#include "cross_products.h"
#include "kova_dll.h"
#include "normal_deviate.h"
#include "routine_table.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kova_dll {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoOverPi = 0.6366197723675814;

// The finite t and F series run about df/2 steps. Degrees of freedom above
// this are computed as this many: the distributions differ from it by far
// less than a printed p-value shows, and the series stay within milliseconds.
constexpr double kMaxSeriesDf = 1e6;

// The chi-square series converge in a few times sqrt(df) terms for every
// argument their arithmetic still resolves; this bound only stops them where
// rounding keeps a term from ever falling below the stop value.
constexpr int kMaxChiSquareTerms = 10000000;

// The incomplete beta series of the F tail, when it is summed again the
// other way round, stops at this many terms at the latest.
constexpr int kMaxBetaTerms = 1000000;

// Degrees of freedom as the finite series need them: a whole number from 1
// to kMaxSeriesDf (the whole part of a fractional value), or 0 for a value
// below 1 (or not a number), which has no distribution.
double series_df(float df)
{
    const double d = df;
    if (!(d >= 1)) return 0;
    return std::floor(d < kMaxSeriesDf ? d : kMaxSeriesDf);
}

bool is_even(double n) { return n / 2 == std::floor(n / 2); }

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

// The even-df series of Student's t: S = 1 + c/2 + (1 3)/(2 4) c^2 + ... with
// terms up to i = df - 2; the two-sided tail is 1 - sin(theta) S.
double t_even_sum(double c, double df)
{
    double sum = 1, term = 1;
    for (double k = 1, i = 2; i < df; k += 2, i += 2) {
        term = term * k / i * c;
        sum += term;
    }
    return sum;
}

// The odd-df series: S = 1 + (2/3) c + (2 4)/(3 5) c^2 + ... up to i = df - 3.
double t_odd_sum(double c, double df)
{
    double sum = 1, term = 1;
    for (double i = 2, k = 3; i < df - 1; i += 2, k += 2) {
        term = term * i / k * c;
        sum += term;
    }
    return sum;
}

// Two-sided tail P(|T| >= |t|) of Student's t with whole df >= 1, as a proportion.
double t_two_sided(double t, double df)
{
    const double theta = std::atan(std::fabs(t) / std::sqrt(df));
    const double cos_theta = std::cos(theta);
    const double c = cos_theta * cos_theta;
    if (is_even(df)) return 1 - std::sin(theta) * t_even_sum(c, df);
    const double g = 2 * theta / kPi;
    if (df == 1) return 1 - g;
    return 1 - (g + cos_theta * kTwoOverPi * std::sin(theta) * t_odd_sum(c, df));
}

// P(|Z| <= |z|) for the standard normal, taken as Student's t with 90000
// degrees of freedom: sin(theta) times the even-df series.
double normal_central_mass(double z)
{
    const double theta = std::atan(std::fabs(z) / std::sqrt(90000.0));
    const double cos_theta = std::cos(theta);
    return std::sin(theta) * t_even_sum(cos_theta * cos_theta, 90000.0);
}

// Upper-tail F probability at x = df2 / (df2 + df1 f) for whole degrees of
// freedom, by the finite series that starts from the smallest pair of the
// same parities and steps df2, then df1, up by 2.
double f_upper_series(double x, double df1, double df2)
{
    const bool odd1 = !is_even(df1), odd2 = !is_even(df2);
    const double s = std::sqrt(1 - x);
    double a, b;
    if (odd1 && odd2) {
        a = 1 - 2 / kPi * std::atan(s / std::sqrt(x));
        b = std::sqrt(x) * s / kPi;
    } else if (odd1) {
        a = 1 - s;
        b = x * s / 2;
    } else if (odd2) {
        a = std::sqrt(x);
        b = (1 - x) * std::sqrt(x) / 2;
    } else {
        a = x;
        b = (1 - x) * x;
    }
    // b is carried as b 2^e: with both degrees of freedom in the thousands
    // the first loop takes it far below the smallest double before the
    // second raises it again. Scaling by powers of 2 is exact, so where b
    // never gets that small (e stays 0) this is the plain series.
    int e = 0;
    double u = odd2 ? 1 : 2, v = odd1 ? 1 : 2;
    for (; u < df2; u += 2) {
        a = a - 2 * std::ldexp(b, e) / u;
        b = b * x * (u + v) / u;
        if (b != 0 && std::fabs(b) < 0x1p-512) {
            b = std::ldexp(b, 512);
            e -= 512;
        }
    }
    for (; v < df1; v += 2) {
        a = a + 2 * std::ldexp(b, e) / v;
        b = b * (1 - x) * (u + v) / v;
        if (e < 0 && std::fabs(b) > 0x1p512) {
            b = std::ldexp(b, -512);
            e += 512;
        }
    }
    return a;
}

// 1 - I_y(a, b) by the series I_y(a, b) = K (1 + S), with
// K = y^a (1 - y)^b Gamma(a + b) / (Gamma(a + 1) Gamma(b)) and the terms of
// S each the last times y (a + b - 1 + i) / (a + i); the sum stops after a
// term below 1e-12 (converged) or after max_terms terms.
double f_upper_beta(double y, double a, double b, int max_terms, bool& converged)
{
    const double c = a + b - 1;
    const double k = std::exp(a * std::log(y) + b * std::log(1 - y) - log_gamma(a + 1) -
                              log_gamma(b) + log_gamma(c + 1));
    double term = 1, sum = 0;
    converged = false;
    for (int i = 1; i <= max_terms; ++i) {
        term = term * y * (c + i) / (a + i);
        sum += term;
        if (term < 1e-12) {
            converged = true;
            break;
        }
    }
    return 1 - (1 + sum) * k;
}

// Upper-tail chi-square probability for whole n = df from 1 to 100 and
// chi <= 100, by the closed forms (even n: Poisson sum; odd n: twice the
// normal tail at sqrt(chi) by the six-coefficient polynomial, plus a sum).
double chi_square_closed(double chi, int n)
{
    const double s = std::sqrt(chi);
    double sum = 0;
    if (n % 2 == 0) {
        for (int k = n - 2; k >= 2; k -= 2) sum = (sum + 1) * chi / k;
        return std::exp(-chi / 2) * (sum + 1);
    }
    const double poly =
        1 + s * (0.049867347 +
                 s * (0.0211410061 +
                      s * (0.0032776263 + s * (0.0000380036 + s * (0.0000488906 + s * 0.0000053830)))));
    double p = std::exp(-16 * std::log(poly));
    if (n >= 3) {
        for (int k = n - 2; k >= 3; k -= 2) sum = (sum + 1) * chi / k;
        p += std::sqrt(2 / kPi) * std::exp(-chi / 2) * (sum + 1) * s;
    }
    return p;
}

// Upper-tail chi-square probability for df > 100 or chi > 100: below the
// mean the lower-tail series (P = 1 - K S), above it the upper-tail series.
double chi_square_series(double chi, double df)
{
    const bool lower = chi / df <= 1;
    double f = lower ? df + 2 : df;
    const double h = f / 2;
    const double k = std::exp((h - 1) * std::log(chi / 2) - chi / 2 - log_gamma(h));
    double sum = 1, term = 1;
    for (int steps = 0; steps < kMaxChiSquareTerms; ++steps) {
        if (lower) {
            term = term * chi / f;
            if (term <= 1e-9) break;
            sum += term;
            f += 2;
        } else {
            f -= 2;
            term = term * f / chi;
            if (term <= 1e-9) break;
            sum += term;
        }
    }
    return lower ? 1 - k * sum : k * sum;
}

}  // namespace

// p = P(|T| >= |t|) for Student's t with df degrees of freedom, in percent.
// The series needs whole df: a fraction is cut to its whole part, df below 1
// gives 100 (no distribution), and df above kMaxSeriesDf counts as that. A
// df that is not a number gives no probability (NaN), as a t that is not.
int32_t tval(float t, float df, double* p)
{
    if (std::isnan(df)) {
        *p = df;
        return 1;
    }
    const double n = series_df(df);
    *p = n == 0 ? 100 : t_two_sided(t, n) * 100;
    return 1;
}
KOVA_EXPORT(tval)

// p = P(F >= f) for the F distribution with df1 and df2 degrees of freedom,
// in percent, by the incomplete beta series (at most 1000 terms). Degrees of
// freedom below 1 have no distribution and give 100, as f <= 0 does.
int32_t fval(float f, float df1, float df2, double* p)
{
    const double ff = f, d1 = df1, d2 = df2;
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
    const double a = d1 / 2, b = d2 / 2;
    const double y = a * ff / (b + a * ff);
    const bool exchanged = y > 0.5;
    if (!(y > 0 && y < 1)) {
        *p = 0;
        return 1;
    }
    bool converged;
    double prob = exchanged ? 1 - f_upper_beta(1 - y, b, a, 1000, converged)
                            : f_upper_beta(y, a, b, 1000, converged);
    // With both degrees of freedom large and y on the far side of the
    // distribution's centre, the terms grow for more than 1000 steps and the
    // sum is cut short. The other orientation then has falling terms.
    if (!converged) {
        prob = exchanged ? f_upper_beta(y, a, b, kMaxBetaTerms, converged)
                         : 1 - f_upper_beta(1 - y, b, a, kMaxBetaTerms, converged);
    }
    *p = prob < 1e-12 ? 0 : prob * 100;
    return 1;
}
KOVA_EXPORT(fval)

// p = P(X >= chi) for the chi-square distribution with df degrees of
// freedom, in percent.
int32_t cval(float chi, float df, double* p)
{
    const double x = chi, d = df;
    double prob;
    if (std::isnan(x) || std::isnan(d)) {
        prob = NAN;
    } else if (x == INFINITY && d >= 1) {
        prob = 0;
    } else if (!(x > 0) || !(d >= 1)) {
        prob = 1;
    } else if (d <= 100 && x <= 100) {
        prob = chi_square_closed(x, static_cast<int>(d));
    } else {
        prob = chi_square_series(x, d);
    }
    // The odd-df polynomial can overshoot 1 by a few 1e-7 at tiny chi.
    *p = std::isnan(prob) ? prob : std::clamp(prob, 0.0, 1.0) * 100;
    return 1;
}
KOVA_EXPORT(cval)

// f = the F value whose upper-tail probability with df1 and df2 degrees of
// freedom is q (a proportion), by bisection on x = df2 / (df2 + df1 f) until
// the step is 1e-8. A q below 1e-6, or degrees of freedom below 1, give
// 9999.99; fractional degrees of freedom count by their whole part.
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
    double lo = 0, hi = 1, x = 0.5;
    for (;;) {
        if (qq < f_upper_series(x, n1, n2)) {
            hi = x;
        } else {
            lo = x;
        }
        const double next = (lo + hi) / 2;
        const bool done = std::fabs(next - x) <= 1e-8;
        x = next;
        if (done) break;
    }
    *f = n2 * (1 / x - 1) / n1;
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
    const double zz = z;
    if (zz == 0) {
        *p = 0.5;
        return 1;
    }
    const double half = normal_central_mass(zz) / 2;
    *p = zz > 0 ? 0.5 + half : 0.5 - half;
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
        const double half = normal_central_mass(z) / 2;
        const double sg = z > 0 ? 1 : -1;
        p[i] = s * sg > 0 ? 0.5 + half : 0.5 - half;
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
// proportion) for n pairs: tanh(u / sqrt(n - 3)) with u the normal point of
// q. Three pairs or fewer leave no freedom to test, and give r = 1.
int32_t mcor(double q, int16_t n, double* r)
{
    if (n <= 3) {
        *r = 1;
        return 1;
    }
    const double u = kova::normal_deviate(q, kova::kNormalDeviateCoefficients);
    const double w = u / std::sqrt(n - 3.0);
    *r = 1 - 2 * std::exp(-w) / (std::exp(-w) + std::exp(w));
    return 1;
}
KOVA_EXPORT(mcor)

}  // namespace kova_dll
