// The statistics of the regression programs: every variable's mean, SD and
// range, and over the chosen variables the sums of cross products of
// deviations and the correlations with their t.
#pragma once

#include "arrays.h"

namespace analyses {

struct VariableStatistics {
    kova::Vec<double> mean, sd;  // sd with divisor n - 1
    kova::Vec<float> min, max;
};

struct CrossProducts {
    kova::Mat<double> s;  // sums of cross products of deviations
    kova::Mat<double> r;  // r above the diagonal, its t below, 1 on it
};

}  // namespace analyses
