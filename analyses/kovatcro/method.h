// Cronbach's alpha of weighted items as plain functions over the data set:
// the samples complete in every used item, the weighted items and their
// sum, the items' statistics and correlations, the test of a correlation,
// and alpha itself (L. J. Cronbach, Coefficient alpha and the internal
// structure of tests, Psychometrika 16, 1951). No forms and no files;
// report.cpp writes the results.
#pragma once

#include "data_set.h"

#include <cstdint>
#include <vector>

namespace kovatcro {

// marks[j] == 1: variable j is a used item.
using Marks = std::vector<int16_t>;

// The samples with a value in every used item stand first in every column;
// the data set shrinks to them.
void exclude_missing_samples(kova::data::DataSet& d, const Marks& marks);

// The used items as stored in columns 1..k and their weighted sum (formed
// in double, kept as a single like every stored value) in column k + 1
// (each column from element 0, stride samples + 1), with the variable
// number and the weight of each item.
struct WeightedItems {
    std::vector<float> data;
    std::vector<int16_t> numbers;  // [1..k], [0] and [k + 1] 0
    std::vector<double> weights;   // [1..k]
    int16_t count = 0;             // k
};
WeightedItems weight_items(kova::data::DataSet& d, const Marks& marks, const std::vector<float>& weights);

// The statistics of the k weighted items and of their sum (each vector
// from 1, the sum at k + 1) and their correlations (row r, column c at r +
// (k + 2)(c - 1)), all in double from the items as stored: no weighted item
// or sum is rounded to a single on the way. Not computable with fewer than
// 2 samples, an item without spread or weighted 0, or a sum without spread.
struct ItemStatistics {
    std::vector<double> mean, sd, variance, correlation, min, max;
    bool computable = false;
    // Why not: fewer than 2 samples, an item without spread or weighted 0
    // (`item`, 1..k; 0 when the data do not show which), or a sum without
    // spread.
    enum class Fault { none, few_samples, flat_item, zero_weight, flat_sum } fault = Fault::none;
    int item = 0;
};
ItemStatistics item_statistics(const WeightedItems& items, int16_t samples);

// k/(k - 1) (1 - the sum of the items' variances / the sum's variance).
double cronbach_alpha(const ItemStatistics& s, int k);

}  // namespace kovatcro
