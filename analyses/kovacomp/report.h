// The text blocks of the principal component report: the eigenvalue tables
// of the result text and of the summary, matrices in blocks of eleven
// columns, the lower triangle of the correlation matrix with its marks, the
// contributions of the variables and the score table. Each block is given
// as its lines; the caller appends them.
#pragma once

#include "arrays.h"
#include "correlation_test.h"

#include <string>
#include <vector>

namespace kovacomp {

// What the eigenvalue tables show: the eigenvalues (1-based, descending),
// the number of positive ones, 100 / trace, and for each row the chi-square
// of the test that the remaining eigenvalues are equal with its degrees of
// freedom and P text.
struct EigenTable {
    std::vector<double> eigenvalues;
    int positive = 0;
    double percent_factor = 0;
    int zeros = 0;  // rows of eigenvalue 0 after the positive ones, without tests
    std::vector<double> chi_squares;
    std::vector<float> degrees;
    std::vector<std::string> significance;
};

using analyses::CorrelationMark;
using analyses::mark_correlation;

// The print mask of a chi-square value by its size.
std::string chi_square_mask(double chi);
// The P text of a chi-square with its degrees of freedom: "P<0.0001",
// "P=1.0000" or "P=0." and four digits.
std::string format_chi_square_p(double chi, float df);

// The eigenvalue table of the result text, ending with its empty line.
std::vector<std::string> eigenvalue_table(const EigenTable& t);
// The summary's eigenvalue table: at most 20 rows, with every test whose
// degrees of freedom are above 0.
std::vector<std::string> eigenvalue_summary(const EigenTable& t);

// Columns 1..columns of m (rows 1..chosen.size(), labelled with the chosen
// numbers) in blocks of eleven columns.
std::vector<std::string> matrix_blocks(const kova::Mat<double>& m, const std::vector<int>& chosen, int columns);
// The lower triangle of r with the marks for n samples, in blocks of eleven.
std::vector<std::string> correlation_blocks(const kova::Mat<double>& r, const std::vector<int>& chosen, float n);
// The sums of squared loadings of each variable over the positive components.
std::vector<std::string> contribution_block(const kova::Mat<double>& loadings, const std::vector<int>& chosen,
                                            int positive);
// Rows 1..n of the first columns of the scores (at most 11), headed
// "COMP" (factor false) or "FACTOR".
std::vector<std::string> score_table(const kova::Mat<float>& scores, int n, int columns, bool factor);

// The varimax block of the result text: the sweep count, the communalities
// before and after the rotation (1-based), the rotated loadings (p by k)
// with the sums of squares of the factors (1-based), at most 11 factors.
std::vector<std::string> varimax_block(const std::vector<int>& chosen, const std::vector<double>& communalities,
                                       const kova::Mat<double>& rotated, const std::vector<double>& sums, int k,
                                       int sweeps);
// The summary's factor matrix, at most 10 factors.
std::vector<std::string> factor_summary(const std::vector<int>& chosen, const kova::Mat<double>& rotated,
                                        const std::vector<double>& sums, int k);

}  // namespace kovacomp
