// The inverse of a symmetric matrix through kova_dll's `jaco`, as the
// multivariate programs take it.
#pragma once

#include "arrays.h"

namespace analyses {

// The inverse of `a` (order a.rows()); false when `jaco` meets a zero pivot.
// Order 1 is 1 / a(1, 1), a zero raising run-time error 11.
bool invert_by_jaco(const kova::Mat<double>& a, kova::Mat<double>& inverse);

}  // namespace analyses
