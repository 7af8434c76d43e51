// The regularised incomplete beta and gamma functions by their continued
// fractions (modified Lentz) and the gamma series, evaluated on the side
// where they converge fast and give the smaller tail directly; the other
// tail is 1 minus it, which then loses nothing that a double shows.
#include "tail_probabilities.h"

#include <algorithm>
#include <cmath>

namespace kova {

namespace {

// A fraction or series stops when a step changes the value by less than
// this part of itself: a few units in the last place of a double.
constexpr double kRelativeStep = 1e-15;

// Both evaluations take about a few times sqrt(a + b) steps where they are
// slowest (around the distribution's centre); this bound only ends a loop
// that rounding keeps from ever meeting kRelativeStep.
constexpr int kMaxSteps = 10000000;

// Stands in for a zero denominator in Lentz's method.
constexpr double kTiny = 1e-300;

double not_zero(double v) { return std::fabs(v) < kTiny ? kTiny : v; }

// The continued fraction of I_x(a, b) = K cf / a, with
// K = x^a (1 - x)^b / B(a, b); it converges fast for x < (a + 1) / (a + b + 2).
double beta_fraction(double x, double a, double b)
{
    double c = 1;
    double d = 1 / not_zero(1 - (a + b) * x / (a + 1));
    double h = d;
    for (int m = 1; m <= kMaxSteps; ++m) {
        const double m2 = 2.0 * m;
        double aa = m * (b - m) * x / ((a - 1 + m2) * (a + m2));
        d = 1 / not_zero(1 + aa * d);
        c = not_zero(1 + aa / c);
        h *= d * c;
        aa = -(a + m) * (a + b + m) * x / ((a + m2) * (a + 1 + m2));
        d = 1 / not_zero(1 + aa * d);
        c = not_zero(1 + aa / c);
        const double step = d * c;
        h *= step;
        if (std::fabs(step - 1) < kRelativeStep) break;
    }
    return h;
}

// From this argument up, ln Gamma(v) is Stirling's (v - 1/2) ln v - v +
// ln(2 pi) / 2 plus stirling_rest(v), whose series below is then within
// 3e-16; the large parts are combined by hand so that they cancel exactly.
constexpr double kStirlingFrom = 15;
constexpr double kHalfLog2Pi = 0.91893853320467274178;

double stirling_rest(double v)
{
    const double r = 1 / v, r2 = r * r;
    return r * (1.0 / 12 - r2 * (1.0 / 360 - r2 * (1.0 / 1260 - r2 * (1.0 / 1680 - r2 / 1188))));
}

// ln Gamma(l) - ln Gamma(l + m) for l >= kStirlingFrom, without forming the
// two large logarithms apart (their difference would keep only the digits
// that rounding leaves of l ln l).
double log_gamma_step(double l, double m)
{
    return -(l - 0.5) * std::log1p(m / l) - m * std::log(l + m) + m + stirling_rest(l) -
           stirling_rest(l + m);
}

// a ln(x (a + b) / a), given x and y = 1 - x: through log1p of the small
// relative distance d / a near the distribution's centre, else from ln x.
double log_ratio_to_centre(double a, double d, double ln_x, double s)
{
    return std::fabs(d / a) < 0.5 ? a * std::log1p(d / a) : a * (ln_x + std::log(s / a));
}

// ln of x^a y^b / B(a, b), with ln x taken through log1p(-y) when x is near
// 1 (and the same for y), where the logarithm of x itself would lose y's
// digits. Large shapes go through Stirling's form so that nothing of the
// size of a ln a is formed and then cancelled.
double log_beta_front(double x, double y, double a, double b)
{
    const double ln_x = x > 0.5 ? std::log1p(-y) : std::log(x);
    const double ln_y = y > 0.5 ? std::log1p(-x) : std::log(y);
    if (a >= kStirlingFrom && b >= kStirlingFrom) {
        const double s = a + b, d = x * b - y * a;  // x s - a
        return log_ratio_to_centre(a, d, ln_x, s) + log_ratio_to_centre(b, -d, ln_y, s) +
               0.5 * std::log(a / s * b) - kHalfLog2Pi -
               (stirling_rest(a) + stirling_rest(b) - stirling_rest(s));
    }
    double ln_beta;
    if (a >= kStirlingFrom) {
        ln_beta = std::lgamma(b) + log_gamma_step(a, b);
    } else if (b >= kStirlingFrom) {
        ln_beta = std::lgamma(a) + log_gamma_step(b, a);
    } else {
        ln_beta = std::lgamma(a) + std::lgamma(b) - std::lgamma(a + b);
    }
    return a * ln_x + b * ln_y - ln_beta;
}

Tails clamped(double lower, double upper)
{
    return {std::clamp(lower, 0.0, 1.0), std::clamp(upper, 0.0, 1.0)};
}

// P(a, x) by the series x^a e^-x / Gamma(a + 1) (1 + x / (a + 1) + ...),
// which converges fast for x < a + 1.
double gamma_series(double a, double x)
{
    double term = 1, sum = 1;
    for (int n = 1; n <= kMaxSteps; ++n) {
        term *= x / (a + n);
        sum += term;
        if (term < sum * kRelativeStep) break;
    }
    return std::exp(a * std::log(x) - x - std::lgamma(a + 1)) * sum;
}

// Q(a, x) by its continued fraction, which converges fast for x >= a + 1.
double gamma_fraction(double a, double x)
{
    double b = x + 1 - a;
    double c = 1 / kTiny;
    double d = 1 / b;
    double h = d;
    for (int i = 1; i <= kMaxSteps; ++i) {
        const double an = -i * (i - a);
        b += 2;
        d = 1 / not_zero(an * d + b);
        c = not_zero(b + an / c);
        const double step = d * c;
        h *= step;
        if (std::fabs(step - 1) < kRelativeStep) break;
    }
    return std::exp(a * std::log(x) - x - std::lgamma(a)) * h;
}

// Beyond this shape the gamma's logarithmic front loses more digits to
// rounding (about a times the double's precision) than the Wilson-Hilferty
// normal approximation, whose error falls as 1 / a, is away from it.
constexpr double kMaxGammaShape = 1e7;

Tails wilson_hilferty(double a, double x)
{
    const double v = 1 / (9 * a);
    const double z = (std::cbrt(x / a) - (1 - v)) / std::sqrt(v);
    const double upper = 0.5 * std::erfc(z / std::sqrt(2.0));
    const double lower = 0.5 * std::erfc(-z / std::sqrt(2.0));
    return clamped(lower, upper);
}

}  // namespace

Tails incomplete_beta(double x, double y, double a, double b)
{
    if (!(x > 0)) return {0, 1};
    if (!(y > 0)) return {1, 0};
    const double front = std::exp(log_beta_front(x, y, a, b));
    if (x < (a + 1) / (a + b + 2)) {
        const double lower = front * beta_fraction(x, a, b) / a;
        return clamped(lower, 1 - lower);
    }
    const double upper = front * beta_fraction(y, b, a) / b;
    return clamped(1 - upper, upper);
}

Tails incomplete_gamma(double a, double x)
{
    if (!(x > 0)) return {0, 1};
    if (x == INFINITY) return {1, 0};
    if (a > kMaxGammaShape) return wilson_hilferty(a, x);
    if (x < a + 1) {
        const double lower = gamma_series(a, x);
        return clamped(lower, 1 - lower);
    }
    const double upper = gamma_fraction(a, x);
    return clamped(1 - upper, upper);
}

}  // namespace kova
