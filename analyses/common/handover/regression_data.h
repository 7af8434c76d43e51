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

// variable_statistics (regression_statistics.h) of the data set, the busy
// pointer shown meanwhile.
VariableStatistics compute_variable_statistics(kova::data::DataSet& data);

// cross_products (regression_statistics.h) of the data set, the busy
// pointer shown meanwhile.
CrossProducts compute_cross_products(kova::data::DataSet& data, const std::vector<bool>& used,
                                     bool all_columns = false);

}  // namespace analyses
