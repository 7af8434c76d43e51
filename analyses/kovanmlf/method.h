// The logistic regression program's procedures that hold no screen: the
// Newton-Raphson fit, the inversion of the information matrix, the print
// masks and the P value texts of its reports.
#pragma once

#include "arrays.h"
#include "data_set.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kovanmlf {

constexpr int kMaxIterations = 200;
constexpr double kTolerance = 1e-8;

// The state of one fit: the coefficients (1..k, then the constant), the
// second derivatives of the log-likelihood of the last step, the steps made.
struct LogisticFit {
    kova::Vec<double> coefficients;
    kova::Mat<double> second_derivatives;
    int iterations = 0;
    double change = 1;
    // The coefficients before the last step, and whether a step found the
    // information matrix singular: what a failed fit tells of its cause.
    kova::Vec<double> previous;
    bool singular = false;
};

// Newton-Raphson from zero coefficients on `design` (samples x
// coefficient_count: the variables, then the response; an outcome is a
// response above `cut`). False when the change does not fall to the
// tolerance within kMaxIterations steps, or when a step cannot be made: a
// singular matrix, an overflow or a value that is not finite.
bool fit_newton_raphson(kova::Mat<float>& design, int16_t coefficient_count, float cut, LogisticFit& fit);

// The first of the `variables` columns of `design` whose values are all
// equal (1-based), 0 when none is.
int constant_column(const kova::Mat<float>& design, int variables);
// The coefficients classify every sample right (an outcome where the linear
// predictor is above 0, none where it is below): a complete separation, for
// which the likelihood has no maximum.
bool separates(const kova::Mat<float>& design, int16_t coefficient_count, float cut, const kova::Vec<double>& coefficients);

// The inverse of minus the second derivatives (order n) into `covariance`.
// False when the information matrix is singular.
bool invert_information(const kova::Mat<double>& second_derivatives, int n, kova::Mat<double>& covariance);

// A P value in percent: "P<0.0001", "P=1.0000" or "P=0." and four digits.
std::string format_p_value(double percent);
// The P in percent of a Wald chi-square (1 degree of freedom) and its text
// with two blanks in front.
double wald_p(float chi);
std::string wald_p_text(double percent);

// The 14-character mask of an estimate by its magnitude.
std::string pick_estimate_mask(double x);
// An estimate with its sign always printed, in its picked mask.
std::string signed_estimate(double x);
// The odds ratio columns of a coefficient and its standard error: exp(b)
// and its 95 % limits; "" when |b| is above 7.
std::string odds_ratio_columns(double b, double se);

// The mask of each variable (1..variables) by the decimals its values need.
std::vector<std::string> build_value_masks(kova::data::DataSet& data);

}  // namespace kovanmlf
