// The statistics of the Weibull regression as plain functions over the
// model's columns: the death and censoring counts of a status, the fit with
// its log likelihood and AIC, the covariates' basic data, the Wald test and
// hazard ratio of each coefficient, the likelihood ratio test, the fitted
// failure probability at the covariate means and the Kaplan-Meier steps.
// No forms and no files here; report.cpp writes the results.
#pragma once

#include "arrays.h"
#include "weibull_newton.h"

#include <cstdint>
#include <vector>

namespace kovaweib {

// The deaths and censored times of a status column (1..n; missing values
// left out): with direction 0 a value at or above the threshold is a death,
// otherwise a value below it.
struct StatusCounts {
    int deaths = 0, censored = 0;
};
StatusCounts count_status(int n, const float* status, float threshold, int16_t direction);

// The fit of p parameters (covariates 1..p-2, the constant, the shape) to
// the n rows of data (covariates, time, status 0/1); the start and the
// steps do not depend on the units or offsets of the data. An overflow on
// the way is the run time's overflow error.
struct WeibullModel {
    analyses::WeibullFitEnd end = analyses::WeibullFitEnd::Converged;
    analyses::WeibullFit fit;  // parameters 1..p, covariance p x p, steps
    double log_likelihood = 0;
    double aic = 0;  // -2 log L + 2 p
};
WeibullModel fit_weibull(int16_t n, int16_t p, kova::Mat<float>& data, int step_limit);
// The log likelihood and AIC at a converged fit's estimate.
void add_log_likelihood(int16_t n, int16_t p, kova::Mat<float>& data, WeibullModel& model);

// Mean, SD (divisor n - 1), minimum and maximum of a column's n values.
struct CovariateSummary {
    double mean = 0, sd = 0;
    float minimum = 0, maximum = 0;
};
CovariateSummary covariate_summary(int16_t n, float* column);

// The Wald test of parameter j: estimate, standard error, z and chi-square
// with its P (1 degree of freedom, percent), and the hazard ratio exp(b)
// with its 95 % interval, formed for |b| up to 7.
struct WaldTest {
    double b = 0, se = 0, z = 0, chi = 0, p = 0;
    bool ratio_shown = false;
    double ratio = 0, lower = 0, upper = 0;
};
WaldTest wald_test(const kova::Vec<double>& parameters, const kova::Mat<double>& covariance, int j);

// -2 log L of a model.
inline double deviance(double log_likelihood) { return -2 * log_likelihood; }

// -2 log L of the model and the likelihood ratio test against the null
// model's -2 log L on k degrees of freedom (P in percent).
struct LikelihoodRatio {
    double model_deviance = 0, statistic = 0, p = 0;
};
LikelihoodRatio likelihood_ratio(double null_deviance, double log_likelihood, int k);

// n equal steps from 0 to the largest time (column 1) with the fitted
// failure probability at the covariate means (column 2).
kova::Mat<float> fitted_failure_curve(int16_t n, int16_t k, kova::Vec<double>& parameters, kova::Mat<float>& data);

// The observed survival: after each distinct time of the n times (status 1
// a death, 0 censored), in ascending order, the Kaplan-Meier level. `times` and `status` are 1-based columns.
struct SurvivalStep {
    float time = 0;
    float level = 0;
};
std::vector<SurvivalStep> kaplan_meier_steps(int16_t n, float* times, float* status);

}  // namespace kovaweib
