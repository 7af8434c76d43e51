// The counting of the cross tables and their chi-square test of
// independence: plain functions over the samples' category codes and the
// crossing and stratifying values, each giving counts or a statistic. The
// two-way analysis of variance is in anova_method.h; report.cpp writes the
// tables and their test lines.
#pragma once

#include "arrays.h"
#include "missing.h"

#include <cstdint>
#include <span>
#include <vector>

namespace kovacate {

using kova::is_missing;

// The category of a crossing value: the first r with
// limits(r - 1) < v <= limits(r); a value above them all the last.
int16_t cross_category(float v, const kova::Vec<float>& limits, int count);

// The chi-square statistic of the first k rows and k2 columns of a table
// (Pearson's, without continuity correction); -1 when a row or a column has
// no case (or the table none).
double chi_square_statistic(const kova::Mat<float>& table, int k, int k2);
// Its P value in percent, the statistic taken as a single as it is shown.
double chi_square_p_value(double chi_square, float df);
// (k - 1)(k2 - 1).
float chi_square_df(int k, int k2);

// The cross table of the class categories (rows) by the crossing
// categories: `rows[i]` is sample i's class category, `values[i]` its
// crossing value. A missing value is left out (column 0) when the crossing
// variable has missing values at all.
struct CrossCounts {
    kova::Mat<float> table;        // class_count x 14
    std::vector<int16_t> columns;  // each sample's crossing category, 0 when left out
    bool missing_excluded = false;
};
CrossCounts count_cross_table(std::span<const float> values, std::span<const int16_t> rows, bool has_missing,
                              const kova::Vec<float>& limits, int cross_count, int class_count, int table_columns);

// The cross table split by the strata limits(s - 1) < v <= limits(s) of a
// third variable: samples left out of the cross table (column 0) or with a
// missing stratifying value count in no stratum.
struct StrataCounts {
    std::vector<kova::Mat<float>> tables;  // [s - 1]: class_count x cross_count
    bool missing = false;                  // a stratifying value is missing
};
StrataCounts count_strata(std::span<const float> values, std::span<const int16_t> rows,
                          std::span<const int16_t> columns, const kova::Vec<float>& limits, int stratum_count,
                          int class_count, int cross_count);

}  // namespace kovacate
