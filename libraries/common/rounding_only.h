// The one rule for "rounding only": a quantity that is zero in exact
// arithmetic but comes out of the computation as the rounding left by its
// terms. A statistic whose numerator and denominator are both rounding only
// (0/0), or whose denominator alone is, does not exist for the data and is
// never printed as a number.
#pragma once

#include <cmath>

namespace kova {

// The relative precision of the values a quantity is formed from.
constexpr double single_unit = 1.1920928955078125e-07;  // 2^-23: data held as singles
constexpr double double_unit = 2.220446049250313e-16;   // 2^-52: terms formed in double

// True when value, formed as a sum of terms whose magnitudes add up to
// magnitude (the sum of |term|), is no larger than the rounding of those
// terms can leave: each term carries at most half a unit in the last place
// of its precision, so the sum of n of them errs by at most
// unit / 2 * magnitude (plus the rounding of the additions, n units of
// double). The limit allows 16 times that, far below the smallest
// difference that singles which differ at all leave in any ordinary sum.
inline bool rounding_only(double value, double magnitude, double unit = single_unit)
{
    if (!std::isfinite(value) || !std::isfinite(magnitude)) return false;
    return !(std::fabs(value) > 8 * unit * std::fabs(magnitude));
}

// True when a ratio numerator / denominator does not exist because the
// denominator is rounding only (whatever the numerator): each with the
// magnitude of its own terms.
inline bool ratio_of_rounding(double denominator, double denominator_magnitude, double unit = single_unit)
{
    return rounding_only(denominator, denominator_magnitude, unit);
}

}  // namespace kova
