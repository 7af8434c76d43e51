// The matrices of the regression programs over their chosen variables: the
// sums of cross products of deviations and the correlations with their t.
#pragma once

#include "arrays.h"

namespace analyses {

struct CrossProducts {
    kova::Mat<double> s;  // sums of cross products of deviations
    kova::Mat<double> r;  // r above the diagonal, its t below, 1 on it
};

}  // namespace analyses
