// The Weibull model of a benchmark dose pass: the response taken as a time,
// an event when it lies below the comparison value (the cut-off point, or
// its reflection when the response is reflected about its mean), fitted by
// maximum likelihood on the exposure and the standardised confounders; the
// coefficients, their standard errors and Wald chi-squares, and the shape
// are reported.
#pragma once

#include "arrays.h"
#include "weibull_newton.h"

#include <string>
#include <vector>

namespace kovabmdc {

// What a pass hands to the Weibull estimation.
struct WeibullInput {
    // n x (k + 1): the exposure in the pass's form, the standardised
    // confounders, the response. The reflection replaces the response.
    kova::Mat<float> work;
    int regressors = 1;  // k
    std::vector<std::string> names;  // of the k regressors
    double exposure_slope = 0;  // b1
    double cutoff_point = 0;
    double response_mean = 0;  // of the response column
    bool auto_analysis = false;
    bool weibull_wanted = false;
};

// How an estimation ended.
enum class WeibullOutcome {
    Report,       // the full model is estimated: report it
    NoReport,     // not wanted, a response of 0 or below, or no event
    Failure,      // a fit failed: its message, then the restart question
    SystemError,  // a second run-time error in the first part
};

struct WeibullResult {
    WeibullOutcome outcome = WeibullOutcome::NoReport;
    analyses::WeibullFitEnd fit_end = analyses::WeibullFitEnd::Converged;
    analyses::WeibullFit fit;  // of the full model
    double sign = -1;          // applied to every reported coefficient
    int retries = 0;
    int events = 0;
};

// A fit gives up after this many Newton steps.
constexpr int kWeibullStepLimit = 200;

// Both fits: the intercept-and-shape model first, then the full model.
WeibullResult fit_weibull_models(WeibullInput& input);

// The report lines of a full model (for the result text and the summary).
std::vector<std::string> weibull_report_lines(const WeibullResult& result, const std::vector<std::string>& names);

// The mask of a reported value by its size.
std::string weibull_value_mask(double v);

// The message of a fit that failed.
std::string weibull_failure_message(analyses::WeibullFitEnd end);

// The whole estimation and report of a pass: a failed fit shows its
// message and goes to the restart question; a second run-time error in the
// first part goes to the system-error exit; later run-time errors go to
// the caller's error exit.
void estimate_weibull_model(WeibullInput& input);

}  // namespace kovabmdc
