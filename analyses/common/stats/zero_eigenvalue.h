// An eigenvalue of a correlation matrix that is zero but for rounding: the
// matrix is singular (a variable is a linear combination of others), the
// eigenvalue prints as 0 and no statistic that divides by it or takes its
// logarithm exists.
#pragma once

#include "rounding_only.h"

#include <algorithm>
#include <cmath>

namespace analyses {

// Of a correlation matrix computed in double from data held as singles, an
// eigenvalue is the mean square of a combination of the standardised
// variables; the combination is rounding only when its root mean square is,
// relative to the root of the trace (the mean square of the sum of the
// terms' sizes is at most the trace). Of a matrix whose elements are
// themselves singles (typed in), the eigenvalue is rounding only relative
// to the trace.
inline bool zero_eigenvalue(double value, double trace, bool typed_matrix)
{
    if (typed_matrix) return kova::rounding_only(value, trace, kova::single_unit);
    return kova::rounding_only(std::sqrt(std::fabs(value)), std::sqrt(std::fabs(trace)), kova::single_unit);
}

}  // namespace analyses
