// The result lines of the factor analysis, built from the program's state;
// the callers append them to the result text or the summary.
#pragma once

#include "arrays.h"

#include <string>
#include <vector>

namespace kovafact {

// The result text's header (once a run), the basic statistics and the
// sample count.
std::vector<std::string> statistics_lines();
// The lower triangle of the correlation matrix with the diagonal in blocks
// of eleven columns, each coefficient with its mark, and the legend.
std::vector<std::string> correlation_lines();
// The eigenvalues with the squared multiple correlations on the diagonal
// and of the correlation matrix: the result table (once a selection) and
// the summary with the cumulative percentages of `total`.
void write_eigenvalue_tables(double total);
// The loading table's lines (the sums of squares 1-based, in table order);
// `over_one` counts the communalities above 1.
std::vector<std::string> loading_table(const kova::Mat<double>& loadings, const std::vector<double>& communalities,
                                       const std::vector<double>& sums, const std::vector<int>& chosen, int m,
                                       int& over_one);
// The summary's rotated loadings (at most 9 factors) with the
// communalities and the sums of squares (1-based).
std::vector<std::string> loading_summary(const std::vector<double>& sums);
// The listing of the factor scores (at most 10 factors).
std::vector<std::string> factor_score_lines();

}  // namespace kovafact
