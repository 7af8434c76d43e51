// The arithmetic of the multiple regression: plain functions over the sums
// of cross products of deviations and the variables' statistics, each giving
// a result struct. No forms and no files here; report.cpp writes the lines.
#pragma once

#include "arrays.h"
#include "least_squares.h"
#include "regression_statistics.h"

#include <cstdint>
#include <vector>

namespace kovastrg {

// Roles of the variables: those of the role list, and those of a step.
enum Role : int16_t {
    kUnused = 0,
    kIndependent = 1,
    kDependent = 2,
    kBarred = 3,
    kInModel = 11,
    kCurrentDependent = 12,
    kRemovedByUser = 21,
};

// The model of one step: its variables m[1..k] (m[0] unused), the matrix A
// of their sums of cross products and its inverse. `dependent` when A is
// singular (the inverse is then not usable).
struct Model {
    std::vector<int16_t> m;
    kova::Mat<double> a, a_inv;
    bool dependent = false;
};

// The variables whose role is kInModel, in order, role[1..p].
Model build_model(const analyses::CrossProducts& cp, const std::vector<int16_t>& role, int16_t p);

// The least-squares fit of dependent d on the model (its m, A and A^-1),
// positions 1..k (Syy is S(d, d)):
// c = S(m, d), b = A^-1 c, the standardised beta, the t of each
// coefficient, the analysis of variance; the residual sum of squares from
// `rows` (the variables' values by variable number) when given.
using Fit = analyses::RegressionFigures;

Fit fit_model(const std::vector<int16_t>& m, const kova::Mat<double>& a, const kova::Mat<double>& a_inv,
              const analyses::CrossProducts& cp, const analyses::VariableStatistics& stats,
              int16_t d, int16_t n, const analyses::FitRows* rows = nullptr);

// R squared, R and the adjusted R squared (negative when the model
// explains less than its degrees of freedom take).
struct StepFigures {
    float r2 = 0, r = 0, r2adj = 0;
};

StepFigures step_figures(double ssr, double mse, double syy, int16_t n);

// The model variable (of m[1..k]) that a stepwise step removes: that of the
// largest two-sided P of its coefficient's t (t[1..k], df residual degrees
// of freedom) above 5 %, the first of equal ones; 0 when none is above or
// the fit is exact (no t exists).
int16_t stepwise_removal(const std::vector<int16_t>& m, const std::vector<double>& t, float df, bool exact = false);

// Half the width of the 95% interval of a coefficient: its diagonal element
// of A^-1, the residual mean square and the quantile F(0.95; 1, n - k - 1).
double interval_half_width(double a_inv_rr, double mse, double f_crit);

// The residuals of a fit over the data matrix (element (0, 1) of a data set
// of n samples and p variables, as the routines take it), from sample 1,
// with the Durbin-Watson ratio and the mean residual.
struct Residuals {
    std::vector<float> observed, residual;
    // The observed value less the residual, in double: a fitted value near
    // 1e6 keeps its thousandths, which a single loses.
    std::vector<double> predicted;
    double dw = 0;
    float mean_residual = 0;
};

Residuals residuals_of_fit(int16_t n, int16_t p, const float* matrix, double b0, const std::vector<double>& b,
                            const std::vector<int16_t>& role);

// The sum of squared deviations of the residuals from their mean (0: the
// normality test is left out).
double residual_square_sum(const Residuals& r);

}  // namespace kovastrg
