// The data of the regression programs: a working copy of the loaded data set
// (restored before every further analysis, since an analysis shrinks the data
// to its complete samples), the barred variables, the listwise deletion over
// the chosen variables, the statistics of every variable and the matrices of
// cross products and correlations.
#pragma once

#include "arrays.h"
#include "regression_statistics.h"
#include "data_set.h"

#include <cstdint>
#include <vector>

namespace analyses {

struct WorkingCopy {
    kova::Mat<float> values;  // N x K
    int16_t samples = 0;      // N
    int16_t variables = 0;    // K
    kova::Vec<float> barred;  // 1 for a variable that cannot be analysed
};

// Copies the data set column by column and marks the variables with fewer
// than 5 values or no spread (kovatevi sikc).
void make_working_copy(kova::data::DataSet& data, WorkingCopy& copy);
// The data set as the working copy holds it, names kept.
void restore_data_set(kova::data::DataSet& data, WorkingCopy& copy);

// The number of samples without a missing value in any of the chosen
// variables. When it reaches `minimum`, every column keeps just those
// samples, in order, and the data set shrinks to them; otherwise nothing
// changes.
int16_t drop_incomplete_samples(kova::data::DataSet& data, const std::vector<int16_t>& chosen, int minimum);


// Every variable's statistics over its values that are not missing.
VariableStatistics compute_variable_statistics(kova::data::DataSet& data);


// S and R for every pair of the variables with used[i] (1..k), or of every
// variable when `all_columns`. t = r sqrt((n - 2)/(1 - r^2)), held at
// 99.999 in magnitude (also for |r| = 1).
CrossProducts compute_cross_products(kova::data::DataSet& data, const std::vector<bool>& used,
                                     bool all_columns = false);

}  // namespace analyses
