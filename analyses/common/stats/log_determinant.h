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

// log det(D^-1 a D^-1), D the square roots of the diagonal of `scale` (of
// a's order): matrices scaled alike by the standard deviations of one of
// them hold values near 1 at any unit of the data, and a test of several
// determinants whose coefficients add up to 0 (Box's M) is the same for
// them. Nothing when a diagonal element of `scale` is not positive or the
// scaled matrix is not positive definite.
std::optional<double> standardised_log_determinant(const kova::Mat<double>& a, const kova::Mat<double>& scale);

}  // namespace analyses
