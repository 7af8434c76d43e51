#include "exact_binomial.h"

#include "p_values.h"

#include <cmath>

namespace analyses {

ProportionLimits clopper_pearson(double x, double n, float tail)
{
    ProportionLimits r;
    if (x == 0) {
        r.upper = 1 - std::pow(static_cast<double>(tail), 1 / n);
        return r;
    }
    if (x == n) {
        r.lower = std::pow(static_cast<double>(tail), 1 / n);
        return r;
    }
    // Twice a whole count below 2^23 is exact as a single.
    float d1 = static_cast<float>(2 * (n - x + 1)), d2 = static_cast<float>(2 * x);
    r.lower = d2 / (d2 + d1 * f_quantile(tail, d1, d2));
    d1 = static_cast<float>(2 * (x + 1));
    d2 = static_cast<float>(2 * (n - x));
    const double f = d1 * f_quantile(tail, d1, d2);
    r.upper = f / (f + d2);
    return r;
}

OddsRatioLimits conditional_odds_ratio_limits(double x, double y, float tail)
{
    OddsRatioLimits r;
    if (x == 0 && y == 0) return r;
    const ProportionLimits p = clopper_pearson(x, x + y, tail);
    r.has_lower = x > 0;
    if (r.has_lower) r.lower = p.lower / (1 - p.lower);
    r.has_upper = y > 0;
    if (r.has_upper) r.upper = p.upper / (1 - p.upper);
    return r;
}

}  // namespace analyses
