// The statistics of multiple logistic regression as plain functions: each
// variable's two-group t test, the Newton-Raphson fit of the model and the
// inversion of its information matrix, the Wald tests and odds ratios of
// the coefficients, the likelihood ratio test of the model, the fitted
// probabilities and the decile check of their fit (Hosmer and Lemeshow,
// Applied Logistic Regression, 2nd ed. 2000, ch. 1, 2 and 5).
#pragma once

#include "arrays.h"
#include "two_group_tests.h"

#include <cstdint>
#include <vector>

namespace kovanmlf {

constexpr int kMaxIterations = 200;
constexpr double kTolerance = 1e-8;

// The state of one fit: the coefficients (1..k, then the constant), the
// second derivatives of the log-likelihood of the last step, the steps made.
// The fit runs on the predictors centred and scaled (see
// fit_newton_raphson): the second derivatives are those of that scale, and
// to_original maps its coefficients to the variables' own units
// (coefficients = to_original * coefficients of the scaled predictors).
struct LogisticFit {
    kova::Vec<double> coefficients;
    kova::Mat<double> second_derivatives;
    kova::Mat<double> to_original;
    int iterations = 0;
    double change = 1;
    // The coefficients before the last step, and whether a step found the
    // information matrix singular: what a failed fit tells of its cause.
    kova::Vec<double> previous;
    bool singular = false;
};

// Newton-Raphson from zero coefficients on `design` (samples x
// coefficient_count: the variables, then the response; an outcome is a
// response above `cut`). The steps are made on each variable divided by a
// power of two near its SD, less its mean rounded at the scale of its SD
// when it lies far from 0 (exact in most cases), so that neither the steps nor the test of a singular matrix
// depend on the variables' offsets and units; the coefficients are given in
// the variables' own units. False when the change does not fall to the
// tolerance within kMaxIterations steps, or when a step cannot be made: a
// singular matrix, an overflow or a value that is not finite.
bool fit_newton_raphson(kova::Mat<float>& design, int16_t coefficient_count, float cut, LogisticFit& fit);

// The first of the `variables` columns of `design` whose values are all
// equal (1-based), 0 when none is.
int constant_column(const kova::Mat<float>& design, int variables);
// The columns (of 1..variables) that are linear combinations of which, with
// the constant: from their centred cross products; empty when there are none.
std::vector<int> dependent_columns(const kova::Mat<float>& design, int variables);
// The coefficients classify every sample right (an outcome where the linear
// predictor is above 0, none where it is below): a complete separation, for
// which the likelihood has no maximum.
bool separates(const kova::Mat<float>& design, int16_t coefficient_count, float cut, const kova::Vec<double>& coefficients);
// Whether coefficients on their way to infinity separate the groups but
// for samples on the boundary (quasi-complete separation): the linear
// predictor has grown past 20 on some sample, and every sample on the
// wrong side of 0 lies within a tenth of that largest value from it (the
// tied samples' predictor stays finite while the others' grows).
bool quasi_separates(const kova::Mat<float>& design, int16_t coefficient_count, float cut,
                     const kova::Vec<double>& coefficients);

// The inverse of minus the second derivatives (order n) into `covariance`.
// False when the information matrix is singular.
bool invert_information(const kova::Mat<double>& second_derivatives, int n, kova::Mat<double>& covariance);
// The covariance matrix of a fit's coefficients (order n) in the
// variables' own units: the inverse information of the scaled fit, mapped
// by to_original. False when the information matrix is singular.
bool coefficient_covariance(const LogisticFit& fit, int n, kova::Mat<double>& covariance);

// The P in percent of a Wald chi-square (1 degree of freedom).
double wald_p(float chi);
// A coefficient's standard error, Wald chi-square and its P in percent.
struct Wald {
    double se = 0;
    double chi = 0;  // in double: backward elimination compares it
    double p = 0;
};
Wald wald(double b, double variance);
// The coefficient (of 1..k) with the smallest Wald chi-square, the first
// of equals, and whether its P is below 5 %: what backward elimination
// would remove next.
struct Candidate {
    int16_t index = 0;
    bool significant = false;
};
Candidate weakest_coefficient(const std::vector<Wald>& wald, int k);
// exp(b) and its 95 % limits.
struct OddsRatio {
    double ratio = 0, lower = 0, upper = 0;
};
OddsRatio odds_ratio(double b, double se);

// One variable (column `column` of the design) in the two outcome groups:
// means, SDs and counts, and the t test (Welch's when the F test of the
// variances gives a two-sided P below 5 %) unless a group does not vary.
struct GroupTest {
    double m1 = 0, m2 = 0, sd1 = 0, sd2 = 0;
    float n1 = 0, n2 = 0;
    analyses::TwoGroupTest t_test;
};
GroupTest group_test(kova::Mat<float>& design, int16_t coefficient_count, float cut, int column);

// -2 log L of the constant-only model (d0) and of the fitted one (d1), AIC,
// the likelihood ratio d0 - d1 on k degrees of freedom and its P in
// percent; nothing when the events are none or all of the samples.
struct LikelihoodRatio {
    double d0 = 0, d1 = 0, aic = 0, lr = 0, p = 0;
};
bool likelihood_ratio(kova::Mat<float>& design, int16_t coefficient_count, float cut, int16_t event_count,
                      double log_likelihood, int k, LikelihoodRatio& r);

// The linear predictor and the probability of every sample (n x 2).
kova::Mat<float> fitted_values(kova::Mat<float>& design, int16_t coefficient_count, kova::Vec<double>& coefficients);

// The decile check: the samples ordered by their linear predictor (the
// fitted values and the response sorted in place) in ten groups of g, the
// observed events against the sums of the fitted probabilities, and the
// chi-square over the groups (a group expecting less than 1 merged into the
// next) on groups - 2 degrees of freedom with its P in percent.
struct DecileTable {
    int16_t g = 0;
    float observed[11] = {}, expected[11] = {}, mean[11] = {};
    double chi = 0;
    float df = 0;
    double p = 0;
};
DecileTable decile_table(kova::Mat<float>& design, int16_t coefficient_count, float cut, kova::Mat<float>& fitted);

}  // namespace kovanmlf
