// An F (or another large statistic) in the eleven characters of
// " ######.###": up to the millions as the mask writes it, from 1e7 on with
// three significant digits in exponent form in the same width
// ("   2.18E+12"), so that a near-exact fit keeps its table row within the
// result viewer's 80 columns.
#pragma once

#include "statistic_mask.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace analyses {

inline std::string f_field(double f)
{
    if (!(std::fabs(f) >= 1e7) || !std::isfinite(f)) return kova::format_statistic(" ######.###", f);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%11.2E", f);
    return buf;
}

}  // namespace analyses
