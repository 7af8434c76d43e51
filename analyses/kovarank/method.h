// The statistics of the rank correlations as plain functions over the
// chosen columns: the complete samples, Spearman's coefficient with the
// correction for ties and Pearson's coefficient with its 95 % interval for
// a pair, the medians and ranges, the rank correlation matrix and the
// partial rank correlations for several variables, and the t of each
// coefficient. No forms and no files here; report.cpp writes the results.
#pragma once

#include "arrays.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace kovarank {

// The chosen columns without the samples missing in any of them: the
// complete samples in rows 1..m of `values` (rows beyond m unused).
struct CompleteColumns {
    int16_t m = 0;
    kova::Mat<float> values;  // n x p
};
// `columns` are the chosen variables' element 0 (values from 1).
CompleteColumns drop_incomplete(int16_t n, const std::vector<float*>& columns);

// What the analysis of a pair leaves for its result block and its plot.
struct Pair {
    int16_t x_number = 0, y_number = 0;
    int16_t m = 0;                   // complete pairs
    kova::Vec<float> x, y;           // the complete pairs (the plot's copies)
    kova::Vec<float> x_rank, y_rank; // their mid-ranks
    double rs = 0, r = 0;            // Spearman's and Pearson's coefficients
    double ts = 0, tr = 0;           // their t values
    float lower = 0, upper = 0;      // the 95 % interval of r
    bool interval = false;           // computed (|r| at most 0.9994)
    float x_min = 0, x_max = 0, y_min = 0, y_max = 0;
};
// The statistics of the m complete pairs in columns 1 (x) and 2 (y).
void pair_statistics(CompleteColumns& c, Pair& p);
// The first of columns 1..p without spread over the m complete samples, 0
// when every one varies: no coefficient with it exists.
int constant_column(const CompleteColumns& c, int p);

// The t of a coefficient with df degrees of freedom, c sqrt(df / (1 - c^2)):
// 99.999 with its sign for |c| = 1 or a t beyond 100.
double coefficient_t(double c, int df);
// The t values shown beside the plot on m - 2 degrees of freedom: of rs,
// 99.999 with its sign beyond 0.99999; of r, none from 0.999 on.
double figure_t_rs(double rs, int m);
std::optional<double> figure_t_r(double r, int m);
// The two-sided P in percent of a t on m - 2 degrees of freedom.
double figure_p(double t, int m);

// The median, minimum and maximum of each column's m complete values.
struct MedianRange {
    float median = 0, minimum = 0, maximum = 0;
};
std::vector<MedianRange> medians_and_ranges(CompleteColumns& c, int p);

// The mid-ranks of each column's m complete values (m x p).
kova::Mat<float> column_ranks(CompleteColumns& c, int p);
// R: 1 on the diagonal, rs below it, the t of each pair above it.
kova::Mat<double> rank_correlation_matrix(kova::Mat<float>& ranks, int16_t m, int p);
// From the inverse of the symmetric R: the partial coefficient of each pair
// given the other variables on and above the diagonal, its t on m - p
// degrees of freedom below it (99.999 with its sign beyond 100).
struct PartialRanks {
    bool singular = false;  // R could not be inverted: nothing else holds
    kova::Mat<double> partial;
};
PartialRanks partial_rank_correlations(kova::Mat<double> r, int16_t m, int p);

}  // namespace kovarank
