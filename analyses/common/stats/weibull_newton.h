// The maximum-likelihood fit of a Weibull regression with censoring by
// Newton steps: from the caller's start values, the score and the Hessian
// of the log likelihood (kovasexi ben2), the step solved by elimination
// (kovapask lequ), the parameters moved and the relative change measured
// (ben9) until it is at most 1e-10, then the covariance matrix as the
// inverse of the negated Hessian (ben1).
#pragma once

#include "arrays.h"

#include <cstdint>

namespace analyses {

// How a fit ended.
enum class WeibullFitEnd {
    Converged,
    NonPositiveTime,      // a time of 0 or below has no logarithm
    ShapeVanished,        // the shape fell below 1e-15
    SingularStep,         // a zero pivot in the Newton system
    SingularInformation,  // a pivot below 1e-10 in the inverse
    TooManySteps,         // no convergence within the step limit
    SetApart,             // a fit that did not converge (or overflowed) where
                          // cases without an event that the covariates set
                          // apart from every event lie far below them: the
                          // likelihood has no maximum
};

struct WeibullFit {
    // 1..p: the covariate coefficients, the intercept (p - 1), the shape (p).
    kova::Vec<double> parameters;
    kova::Mat<double> covariance;  // p x p
    kova::Vec<double> log_times;   // 1..n: the logarithms of the times
    int steps = 0;
};

// Fits the p parameters to the n rows of `data` (covariates in columns 1 to
// p - 2, the time in column p - 1, the status in column p: an event at 0.5
// or above), starting from fit.parameters. A parameter that overflows is
// the run time's overflow error (6), unless the fit was running off with
// cases set apart.
WeibullFitEnd weibull_newton_fit(int16_t n, int16_t p, kova::Mat<float>& data, WeibullFit& fit, int step_limit);

}  // namespace analyses
