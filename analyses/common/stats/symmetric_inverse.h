// The inverse of a symmetric matrix (sums of squares and cross products,
// variances and covariances, correlations) by Gauss-Jordan elimination with
// partial pivoting.
#pragma once

#include "arrays.h"

namespace analyses {

// The inverse of `a` (order a.rows()) into `inverse`; false when a pivot is
// negligible against the scale of its row and column (1e-10) or the result
// does not come out finite, `inverse` then not usable. Order 1 is
// 1 / a(1, 1), a zero raising run-time error 11.
bool symmetric_inverse(const kova::Mat<double>& a, kova::Mat<double>& inverse);

}  // namespace analyses
