// The statistics of a benchmark dose pass as plain functions: the complete
// rows of the exposure, the confounders and the response; the exposure in
// one of its forms; the least-squares fit with the confounders standardised;
// the search for the power k of X^k; the benchmark doses with their lower
// limits; the likelihood ratio of the model. No forms and no files here:
// report.cpp writes the lines and the pass's sequence calls both.
//
// The benchmark dose of a continuous response follows the hybrid approach
// of Crump, K. S. (1995) "Calculation of benchmark doses from continuous
// data", Risk Analysis 15, 79-89: the response is abnormal beyond the
// cut-off that an unexposed group exceeds with probability Po, and the
// benchmark dose raises that probability by the BMR. Its lower limit takes
// the slope's one-sided 95 % limit (z = 1.645) with the residual sd's
// degrees of freedom, 2 (m - k - 1) for its variance; failing that, the
// dose scaled by b1 over the slope's F-based limit.
#pragma once

#include "arrays.h"
#include "least_squares.h"

#include <cstdint>
#include <functional>

namespace kovabmdc {

// The exposure's forms in the order of the passes.
enum ExposureForm : int16_t { kPlain = 0, kLog10 = 1, kSqrt = 2, kPower = 3 };

// The range of the power k of X^k that the search covers.
constexpr double kLowestPower = 1, kHighestPower = 6;

// One pass's regression: the work columns and the fit of the response on
// the exposure and the confounders.
struct Regression {
    int16_t regressor_count = 0;    // k: the exposure and the confounders
    int16_t work_column_count = 0;  // k + 1
    int16_t case_count = 0;         // m: the complete rows
    kova::Mat<float> work_matrix;   // m x (k + 1): exposure, confounders, response
    // The same in double, the confounders standardised in double: what the
    // fit's sums rest on.
    kova::Mat<double> fit_matrix;
    kova::Vec<double> column_mean, column_sd;
    kova::Vec<float> column_min, column_max;
    kova::Mat<double> cross_products;
    // Above the diagonal r, below it the t of r (limited to ±99.999).
    kova::Mat<double> correlations;
    kova::Mat<double> sxx, sxx_inverse;
    kova::Vec<double> sxy, coefficients, std_coefficients;
    kova::Vec<double> coefficient_t;
    double intercept = 0, exposure_slope = 0;
    double response_ss = 0, regression_ss = 0, residual_ms = 0;
    double f_value = 0;  // printed as formed; its P from the single
    // No residual is left: t, F, their P and the residual variance that the
    // benchmark doses rest on do not exist.
    bool exact_fit = false;
    analyses::LeastSquares fit;  // the whole fit the figures above are taken from
};

// The complete rows of `columns` (1..k + 2: the exposure, the confounders,
// the response twice) out of the data matrix (samples x variables, column
// by column), the response's log10 when `response_logged`, and the exposure
// in its form (`power` for X^k; √X takes 0.5), each formed in double in
// fit_matrix and rounded to singles in work_matrix. Returns false, leaving the
// exposure untransformed, when an exposure value is negative.
bool build_work_matrix(float* data_matrix, int16_t samples, int16_t k, kova::Vec<int16_t>& columns,
                       bool response_logged, ExposureForm form, double power, Regression& r);

// The work columns' mean, sd, min and max, then the confounders (columns 2
// to k) standardised: in double in fit_matrix, as singles in work_matrix.
// The first confounder (column 2..k) without spread over the complete
// rows, 0 when each varies; the confounders are standardised only then.
int describe_columns(Regression& r);

// The cross products and the correlations of the work columns, and the
// regression coefficients; false when the confounders' matrix is singular.
bool fit_coefficients(Regression& r);

// The intercept, the sums of squares, the coefficients' t and F.
void finish_fit(Regression& r);

// The fit's P (in percent) of F; of t with one regressor.
double t_p_value(double t, double df);
float regression_p_value(const Regression& r);

// The P (in percent) of coefficient i's t.
double coefficient_p_value(const Regression& r, int i);

// The test of the exposure-response correlation over the complete pairs of
// two columns (1-based, `samples` long; the response's log10 when
// `response_logged`): their count m, the t of r on m - 2 degrees of freedom
// (0 for a constant column), the smallest response.
struct PairTest {
    int16_t m = 0;
    float t = 0;
    float response_minimum = 0;
};
PairTest exposure_response_test(int16_t samples, float* exposure, float* response, bool response_logged);

// |t| of the exposure's coefficient in the fit of the response on the
// exposure raised to k and the confounders, from the complete rows in double
// (m x p: the exposure untransformed, the confounders, the response, logged
// in double where the pass logs it).
double abs_t_at(const kova::Mat<double>& rows, double k);

// The power k in [1, 6] with the largest |t|; `on_step` runs before each
// evaluation of |t| (the search's progress).
double search_power(const kova::Mat<double>& rows, const std::function<void()>& on_step);

// The benchmark doses at BMR 0.02, 0.05 and 0.10 on the exposure's form,
// their lower limits, and the cut-off point.
struct BenchmarkDoses {
    double slope_limit = 0;  // the slope's one-sided 95 % confidence limit
    double adjusted_sd = 0;  // sd of the response less b1 times the exposure
    double cutoff_point = 0;
    double bmd_02 = 0, bmd_05 = 0, bmd_10 = 0;
    double bmdl_02 = 0, bmdl_05 = 0, bmdl_10 = 0;
};

// `background_rate` is Po; `beta1` the exposure's standardised coefficient
// (its sign puts the abnormal side above or below).
BenchmarkDoses benchmark_doses(const Regression& r, double background_rate, double beta1);

// The doses (all six) on the untransformed exposure: 10^v - 1 after
// log10(X + 1), v^(1/q) after X^q (0 for v of 0 or less).
void back_transform_doses(BenchmarkDoses& d, ExposureForm form, double power);

// Whether the cut-off lies within the range of `responses` widened by a
// fiftieth at each end, as the graph widens it.
bool cutoff_within_range(float* responses, int16_t n, double cutoff);

// The smallest sum of three doses that is not negligible: 1e-4 of the
// range of `exposures` (in any unit and at any offset; 0.004 for doses from
// 0 to 40).
double least_dose_sum(float* exposures, int16_t n);

// The likelihood ratio of the model against the constant alone.
struct LikelihoodRatio {
    double whole = 0;  // L0
    double model = 0;  // L1
    double g = 0;      // L0 - L1, chi-square on k degrees of freedom
};

LikelihoodRatio likelihood_ratio(int n, double r_squared);

}  // namespace kovabmdc
