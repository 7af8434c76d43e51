// The statistics of the regression programs: every variable's mean, SD and
// range, and over the chosen variables the sums of cross products of
// deviations and the correlations with their t.
#pragma once

#include "arrays.h"

#include <cstdint>
#include <vector>

namespace analyses {

struct VariableStatistics {
    kova::Vec<double> mean, sd;  // sd with divisor n - 1
    kova::Vec<float> min, max;
};

struct CrossProducts {
    kova::Mat<double> s;  // sums of cross products of deviations
    kova::Mat<double> r;  // r above the diagonal, its t below, 1 on it
};

// The columns of `values` are those of a data set: n samples by k
// variables, column j at values + (n + 1)(j - 1), element 0 of each unused.

// Every variable's statistics over its values that are not missing.
VariableStatistics variable_statistics(int16_t n, int k, float* values);

// S and R for every pair of the variables with used[i] (1..k), or of every
// variable when `all_columns`. t = r sqrt((n - 2)/(1 - r^2)), held at
// 99.999 in magnitude (also for |r| = 1).
CrossProducts cross_products(int16_t n, int k, float* values, const std::vector<bool>& used, bool all_columns = false);

}  // namespace analyses
