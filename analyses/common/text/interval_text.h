// A simultaneous interval of a difference of means in a result line.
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

}  // namespace analyses
