// With correlation 1/2, T_i = (Z_0 + E_i) / (sqrt(2) S) for independent
// standard normals Z_0, E_i and S = sqrt(chi2(df) / df), so that
//   P(max |T_i| <= c) = E_S[ integral phi(z) (Phi(z + a) - Phi(z - a))^m dz ],
//   a = sqrt(2) c S.
// Both integrands are smooth and fall off fast at both ends, so the
// trapezoidal rule on a fine enough grid is exact to rounding: the inner
// one over z (even in z), the outer one over t = ln S, where the density of
// S is exp(df (t - (e^(2t) - 1) / 2)) up to a constant, which the sum of
// the same weights removes.
#include "dunnett_critical.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kova {

namespace {

// Phi(z + a) - Phi(z - a) for a >= 0, from the two upper tails, so that a
// value near 1 keeps its digits.
double central_mass(double z, double a)
{
    return 1 - 0.5 * std::erfc((a + z) / std::sqrt(2.0)) - 0.5 * std::erfc((a - z) / std::sqrt(2.0));
}

// integral phi(z) central_mass(z, a)^m dz over the whole line.
double normal_probability(double a, int m)
{
    // The power m narrows the integrand's strip of analyticity; a step of
    // 1 / sqrt(m + 1) keeps the trapezoidal error below 1e-12 (halving it
    // moves no critical value by 1e-8).
    const double h = std::min(0.4, 1.0 / std::sqrt(m + 1.0));
    const double z_max = 8.8;  // phi(8.8) is below 1e-17
    double sum = 0.5 * std::pow(central_mass(0, a), m) / std::sqrt(2 * M_PI);
    for (double z = h; z <= z_max; z += h)
        sum += std::exp(-z * z / 2) / std::sqrt(2 * M_PI) * std::pow(central_mass(z, a), m);
    return std::min(1.0, 2 * h * sum);
}

// ln of the density of t = ln S less its value at the mode t = 0.
double log_weight(double t, double df) { return df * (t - std::expm1(2 * t) / 2); }

// The t beyond the mode (in the direction `side`) where the weight has
// fallen by e^-45.
double weight_bound(double df, double side)
{
    double lo = 0, hi = side;
    while (log_weight(hi, df) > -45) hi *= 2;
    for (int i = 0; i < 100; ++i) {
        const double mid = (lo + hi) / 2;
        if (log_weight(mid, df) > -45) lo = mid;
        else hi = mid;
    }
    return hi;
}

}  // namespace

double dunnett_probability(double c, int comparisons, double df)
{
    if (!(c > 0)) return 0;
    if (std::isinf(df)) return normal_probability(std::sqrt(2.0) * c, comparisons);
    const double t_lo = weight_bound(df, -1), t_hi = weight_bound(df, 1);
    // The weight's width about its mode is 1 / sqrt(2 df); far to the left
    // (few degrees of freedom) the integrand changes over about 0.5.
    const double h = std::min(0.2, 0.4 / std::sqrt(2 * df));
    double sum = 0, weights = 0;
    for (double t = t_lo; t <= t_hi; t += h) {
        const double w = std::exp(log_weight(t, df));
        sum += w * normal_probability(std::sqrt(2.0) * c * std::exp(t), comparisons);
        weights += w;
    }
    return sum / weights;
}

double dunnett_critical(int comparisons, double df, double alpha)
{
    const double target = 1 - alpha;
    double lo = 0, hi = 2;
    while (dunnett_probability(hi, comparisons, df) < target) {
        lo = hi;
        hi *= 2;
        if (hi > 1e6) return std::numeric_limits<double>::infinity();
    }
    // Regula falsi with the Illinois step, on a bracket that always holds
    // the root.
    double f_lo = dunnett_probability(lo, comparisons, df) - target;
    double f_hi = dunnett_probability(hi, comparisons, df) - target;
    int side = 0;
    for (int i = 0; i < 200 && hi - lo > 1e-10 * hi; ++i) {
        const double c = (lo * f_hi - hi * f_lo) / (f_hi - f_lo);
        const double f = dunnett_probability(c, comparisons, df) - target;
        if (std::fabs(f) < 1e-14) return c;
        if (f < 0) {
            lo = c;
            f_lo = f;
            if (side == -1) f_hi /= 2;
            side = -1;
        } else {
            hi = c;
            f_hi = f;
            if (side == 1) f_lo /= 2;
            side = 1;
        }
    }
    return (lo + hi) / 2;
}

}  // namespace kova
