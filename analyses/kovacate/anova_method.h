// The two-way analysis of variance with replication over the class
// categories (rows, a) and the crossing categories (columns, b): cell
// counts, means and standard deviations, the sums of squares from the
// marginal and cell means, and Type II sums of squares from regressions on
// dummy variables when the cells hold unequal numbers of samples (the
// fitting-constants comparisons of S. R. Searle, Linear Models for
// Unbalanced Data, Wiley 1987).
#pragma once

#include "arrays.h"

#include <cstdint>
#include <vector>

namespace kovacate {

// A sample of the cross table: its row and column category and its value of
// the analysed variable (which may be missing).
struct CellSample {
    int16_t row = 0, column = 0;
    float y = 0;
};

enum class AnovaOutcome { Done, SparseCell, NoResidual, Singular };

struct TwoWayAnova {
    int a = 0, b = 0;
    kova::Mat<float> n;                  // cell counts of the analysed samples
    kova::Mat<double> mean, sd;          // cell means and standard deviations
    int16_t total = 0;                   // N
    bool unequal_cell_sizes = false;
    double ss_t = 0, ss_a = 0, ss_b = 0, ss_ab = 0, ss_e = 0, ss_m = 0;
    double ms_m = 0, ms_a = 0, ms_b = 0, ms_ab = 0, ms_e = 0;
    double f_m = 0, f_a = 0, f_b = 0, f_ab = 0;  // printed as formed; their P from the singles
    double residual_df = 0;  // ab (N / a / b - 1), N - ab in floating point
};

// The analysis of the samples of a cross table whose counts are `table`
// (a x b, before analysed values are left out). SparseCell: a cell keeps
// fewer than 2 analysed samples; NoResidual: the values within every cell
// are equal; Singular: a regression of the Type II step has no solution.
AnovaOutcome two_way_anova(const kova::Mat<float>& table, int a, int b, const std::vector<CellSample>& samples,
                           TwoWayAnova& r);

// The Type II sums of squares of the analysed samples: the row factor
// adjusted for the column factor, the column factor adjusted for the row
// factor, and the interaction as the cells model's regression sum of
// squares (ss_t - ss_e) less the additive model's. False when singular.
bool type_ii_sums_of_squares(const std::vector<CellSample>& samples, int a, int b, TwoWayAnova& r);

// The coefficients of the regression on the first m variables of the
// cross-product matrix S (column m + 1 the analysed variable); false when
// the leading block is singular.
bool solve_normal_equations(int m, const kova::Mat<double>& s, kova::Vec<double>& c);

// The P value in percent of F with df1 and df2 degrees of freedom; with
// df1 = 1 the two-sided t test of the square root of F.
double f_p_value(float f, float df1, float df2);

}  // namespace kovacate
