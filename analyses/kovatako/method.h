// The statistics of the polynomial model as plain functions over the two
// chosen columns: the powers x to x^5 of the complete pairs with their cross
// products and correlations, the least-squares fit of a set of powers, the
// first term and the trial of the remaining terms of the stepwise selection,
// and the residuals of a model. No forms and no files here; report.cpp
// writes the results.
#pragma once

#include "arrays.h"

#include <cstdint>
#include <vector>

namespace kovatako {

// Term states of the powers 1..5 (and 6, Y).
constexpr float kUnused = 0, kCandidate = 1, kInModel = 11, kJustRemoved = 21, kResponse = 12;

// The powers of the complete pairs.
struct PolynomialTerms {
    int16_t m = 0;                       // complete pairs; 0: none
    kova::Mat<double> terms;             // m x 6: x^1..x^5, y
    kova::Vec<double> mean{6}, sd{6};
    kova::Mat<double> cross{6, 6};       // C, sums of cross products of deviations
    kova::Mat<double> corr{6, 6};        // r below, t above the diagonal
    double centre = 0, scale = 0;        // mean and SD of x, in double
    kova::Mat<double> zpowers;           // m x 5: z^j - mean(z^j), z = (x - centre) / scale
    std::vector<double> zmean;           // 1..5: mean(z^j)
    std::vector<double> response;        // 1..m: y - mean(y)
    float x_min = 0, x_max = 0, y_min = 0, y_max = 0;
};

// One fitted model: its terms in ascending degree, coefficients, t values,
// sums of squares and fit statistics.
struct Fit {
    int p = 0;                  // terms
    std::vector<int> powers;    // 1..p: the power of term k
    std::vector<double> b;      // 0..p: b(0) the intercept
    std::vector<double> t;      // 1..p: they choose the term to remove
    // The same polynomial about the mean of x: fitted = mean(y) + the sum
    // over j of z_coefficients[j] (z^j - mean(z^j)), z as in the terms; and
    // the residuals (1..m). Both keep their digits where the raw
    // coefficients' sum would cancel.
    std::vector<double> z_coefficients, residual;
    double ssr = 0, sse = 0, msr = 0, mse = 0;
    double f = 0;  // printed with more digits than a single holds
    // Why a model is not reported: no residual degrees of freedom, columns
    // that cannot be told apart, or no residual spread.
    enum Unfitted { Reportable, NoDegreesOfFreedom, Dependent, ExactFit } unfitted = Reportable;
    bool reportable() const { return unfitted == Reportable; }
};

// The least-squares solution of the centred response on centred power
// columns: coefficients in the original units and the diagonal of the
// inverse of the columns' cross products (1..p).
struct ColumnFit {
    enum State { Fitted, NoSpread, NoDegreesOfFreedom, Dependent } state = Fitted;
    std::vector<double> b, inverse_diagonal;
    std::vector<double> z_coefficients;  // 1..5, as in Fit
    std::vector<double> residual;        // 1..m
    double sse = 0;
};

// Formed: the model (reportable or not); NotInvertible: its one term has no
// spread (the run time's division by zero); Singular: several terms without
// spread.
enum class FitOutcome { Formed, NotInvertible, Singular };

// What a STEP reports beside the fit: R^2, R and the adjusted R^2 (R* its
// square root when it is 0 or more), the two-sided P of each term's t in
// percent (1..p), and the term with the largest P above 5 percent (0: none;
// the lower degree wins a tie).
struct StepStatistics {
    float r2 = 0, r = 0, r2_adjusted = 0;
    bool adjusted_shown = false;
    float r_adjusted = 0;
    std::vector<double> p;
    int removal = 0;
};

// The first term of the single selection: the power whose |t| (or |r|, when
// larger) with Y is largest above 1.9; P is formed only when it reaches 1.91.
struct FirstTerm {
    int power = 0;
    double best = 1.9;
    double p = 0;  // two-sided, percent, m - 2 degrees of freedom
};

// One row of the remaining terms: the power tried beside the model, its t
// and P on the trial's residual degrees of freedom, the trial model's F.
struct TrialRow {
    int power = 0;
    double t = 0;
    int df = 0;
    double p = 0;
    double f = 0;
};

struct RemainingTerms {
    std::vector<TrialRow> rows;
    int entry = 0;          // the power to enter; 0: none
    bool singular = false;  // a trial matrix was singular: the rows so far, then the stop
};

// The observed, fitted and residual values of a model (1..m) and its
// Durbin-Watson ratio.
struct Residuals {
    std::vector<double> observed, predicted, residual;
    float dw = 0;
};

struct ResidualSpread {
    double mean = 0;
    double sd = 0;  // divisor n - 1
};

// x and y are the columns' element 0 (values from 1, -999 and -99 missing).
// m of 0 leaves the rest unset; one pair is the run time's division by zero.
PolynomialTerms polynomial_terms(int16_t n, float* x, float* y);
// The centred power columns and the centred response of the pairs.
void form_centred_powers(PolynomialTerms& t);
ColumnFit fit_power_columns(const PolynomialTerms& t, const std::vector<int>& powers);

// The model of the powers in state 11 (term_state 1..5).
FitOutcome fit_model(const PolynomialTerms& t, const float* term_state, Fit& f);
StepStatistics step_statistics(const PolynomialTerms& t, const Fit& f);
FirstTerm first_term(const PolynomialTerms& t);
// Each candidate (state 1) tried beside the model; a trial that cannot be
// formed gets no row. The entry needs the smallest P below 5 percent and
// the largest F above 1 at the same power.
RemainingTerms remaining_terms(const PolynomialTerms& t, const float* term_state);

// The observed values, the fitted values and the residuals of a fitted model.
Residuals model_residuals(const PolynomialTerms& t, const Fit& f);
// Mean and SD of residuals 1..n in double precision.
ResidualSpread residual_spread(const std::vector<double>& residual, int n);
// The fitted value at x, from the model's form about the mean of x.
double fitted_value(const PolynomialTerms& t, const Fit& f, double x);

}  // namespace kovatako
