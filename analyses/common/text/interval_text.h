// The intervals of result lines: a simultaneous interval of a difference of
// means, and the interval of a correlation coefficient.
#pragma once

#include "statistic_mask.h"

#include <string>

namespace analyses {

// " lower ≦μ≦ upper", each limit in "#####.###" after a blank of its own, so
// that a limit in exponent form keeps three significant digits ("-3.20E-07")
// and never runs into the text before it.
inline std::string mean_difference_interval(double lower, double upper)
{
    return kova::format_statistic(" #####.### ≦μ≦ #####.###", {lower, upper});
}

// " lower ≦ ｒ ≦ upper" of the interval of a correlation coefficient, each
// limit with three or four decimals in a field of nine after a blank of its
// own, so that a limit near 0 keeps three significant digits ("-0.00123",
// "1.23E-04") and never runs into the text before it.
inline std::string correlation_interval(double lower, double upper, bool four_decimals)
{
    return kova::format_statistic(four_decimals ? " ####.#### ≦ ｒ ≦ ####.####" : " #####.### ≦ ｒ ≦ #####.###",
                                  {lower, upper});
}

}  // namespace analyses
