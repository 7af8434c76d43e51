// The logarithm of the determinant of a covariance matrix, formed as a sum of
// the pivots' logarithms so that it stands at any unit of the data: with
// thirty variables in units of 1e-7 (variances near 1e-14) the product of the
// pivots falls below the smallest double, in large units it passes the
// largest.
#pragma once

#include "arrays.h"

#include <optional>

namespace analyses {

// log det(a) of the symmetric matrix `a` by elimination without row
// exchange; nothing when `a` is not positive definite: a pivot not above
// the rounding of its own diagonal element (k · 1e-15 of it), so that a
// matrix made singular by a variable that repeats another, or by fewer
// samples than variables, gives no logarithm of its rounding noise.
std::optional<double> log_determinant(kova::Mat<double> a);

}  // namespace analyses
