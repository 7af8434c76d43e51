// Least squares from the centred sums of squares and cross products: the
// normal equations in centred form, A b = c with A the chosen regressors'
// block of S and c their products with the response.
#pragma once

#include "arrays.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace analyses {

// The regressors' block A of S (q x q, in the order chosen) and its inverse.
// `singular` when a regressor is a linear combination of the others: what
// the others leave of its sum of squares (1 / A⁻¹(i, i)) is at most 1e-10
// of that sum (A(i, i)), or the inverse has no finite result; the inverse
// is then not usable. A single regressor without spread raises run-time
// error 11 (its inverse 1 / 0).
struct RegressorBlock {
    kova::Mat<double> a, a_inv;
    bool singular = false;
};

// Columns 1..q, the regressors of a model whose response follows them.
std::vector<int> columns_up_to(int q);

// `regressors` holds the chosen columns of S (1-based) in order.
RegressorBlock regressor_block(const kova::Mat<double>& s, const std::vector<int>& regressors);

// The fit of the response on the regressors over n rows. An exact fit is a
// residual sum of squares at most 1e-10 of Syy (what is left is rounding of
// the data and the sums): sse and mse are then 0 and t and F are left 0, as
// they are for a singular block.
struct LeastSquares {
    enum class Outcome { kFitted, kSingular, kExactFit };
    Outcome outcome = Outcome::kFitted;
    RegressorBlock block;
    std::vector<double> c, b, beta, t;  // [1..q]: S(x, y), A⁻¹c, b sqrt(A(i, i) / Syy), t of b
    double b0 = 0;                      // mean y less the coefficients times the regressors' means
    double syy = 0, ssr = 0, sse = 0;
    double msr = 0, mse = 0, f = 0;
    double residual_df = 0;  // n - q - 1
};

// The figures of a fit as a regression's result lines take them: t as
// singles, F in double.
struct RegressionFigures {
    std::vector<double> c, b, beta;  // [1..q]
    std::vector<double> t;           // [1..q], printed as formed; their P from the singles
    double b0 = 0, ssr = 0, sse = 0, msr = 0, mse = 0;
    double f = 0;  // printed with more digits than a single holds
    // The fit is exact: no residual is left, and t, F and their P do not
    // exist (t, F and mse are 0).
    bool exact = false;
};
RegressionFigures regression_figures(LeastSquares&& fit);

// The rows behind S: value(i, j) is column j of S in row i = 1..rows. With
// them the residual sum of squares is summed from the residuals themselves
// (each about the means, in double); Syy less the regression's sum of
// squares keeps few digits of a nearly exact fit, whose every digit of t and
// F rests on what is left.
struct FitRows {
    int32_t rows = 0;
    std::function<double(int32_t, int)> value;
};
// The same from 1-based single columns by column of S (column j of S at
// columns[j - 1]).
FitRows single_columns(int32_t rows, std::vector<const float*> columns);

// `means` holds the columns' means by column of S (element 0 unused); n is
// the number of rows (32-bit: the rows of two files pass 32767).
LeastSquares least_squares(const kova::Mat<double>& s, const std::vector<double>& means,
                           const std::vector<int>& regressors, int response, int32_t n,
                           const FitRows* rows = nullptr);

// The same from a block that is already inverted (a stepwise model keeps it).
LeastSquares least_squares(RegressorBlock block, const kova::Mat<double>& s, const std::vector<double>& means,
                           const std::vector<int>& regressors, int response, int32_t n,
                           const FitRows* rows = nullptr);

}  // namespace analyses
