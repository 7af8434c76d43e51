// The statistics of the simple and partial correlations as plain functions:
// the complete cases of the used variables, their basic statistics, the
// correlation matrix on them, the critical correlations of a multiple
// comparison, and the partial correlations with their P values. No forms
// and no files here; report.cpp writes the results.
#pragma once

#include "arrays.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace kovapart {

// The rows (1..total) left out because a used variable is missing there
// (flag 1), and their number.
struct CompleteCases {
    std::vector<float> left_out;  // 0..total
    int16_t dropped = 0;
};
// `used` holds the used variables' columns (element 0 unused).
CompleteCases complete_cases(int16_t total, const std::vector<float*>& used);
// A column's values on the complete cases, in its first n elements (1-based).
std::vector<float> complete_values(int16_t total, const float* column, const CompleteCases& cases);

struct BasicStatistics {
    double mean = 0, sd = 0;  // sd with divisor n - 1
    float min = 0, max = 0;
};
BasicStatistics basic_statistics(int16_t n, std::vector<float> values);

// Every pair's r on the complete cases (over the pairs in which neither
// value is missing: variables that are not used keep their missing values).
kova::Mat<double> correlation_matrix(int16_t total, const std::vector<const float*>& columns,
                                     const CompleteCases& cases);
// The correlations of the variables of `list` (1-based numbers) in its order.
kova::Mat<double> used_matrix(const kova::Mat<double>& correlation, const std::vector<int>& list);

// tanh(z(alpha) / sqrt(n - 3)): the correlation that a two-sided test at
// level 2 alpha reaches on n pairs.
double multiple_comparison_r(double alpha, float n);

// The 5 and 1 percent criteria of the multiple comparisons over the
// columns, the rows and the cells of a rows by columns table, as far as
// each applies (possibly none); no block at all when n is below 4 or the
// arithmetic fails.
struct Criterion {
    int combinations = 0;
    double r05 = 0, r01 = 0;
};
std::optional<std::vector<Criterion>> multiple_comparison_criteria(int rows, int columns, float n);

// The partial correlations of each column variable (j) with each row
// variable (i) given the chosen confounders (numbers 1..k among the
// confounders), from the used matrix S (rows, columns, confounders).
struct PartialCorrelations {
    bool singular = false;  // a submatrix could not be inverted: nothing else holds
    kova::Mat<double> r;    // columns by rows
    std::vector<int> failed_places;  // the places in S of the submatrix that could not be inverted
};
PartialCorrelations partial_correlations(const kova::Mat<double>& used, int rows, int columns,
                                         const std::vector<int>& chosen);
// The two-sided P (a fraction) of a partial correlation with f degrees of
// freedom.
double partial_p_value(double x, float f);

}  // namespace kovapart
