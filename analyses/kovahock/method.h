// The hockey-stick regression as plain functions over the analysis matrix
// (column 1 the exposure, 2..k-1 the confounders, k the effect): the
// candidate splits, the regression of the effect on the exposure and the
// standardised confounders above a split, the search for the best split,
// the constant level below it, and the threshold where the fitted line
// meets that level with the lower 95 % confidence limit where its
// confidence band does (V. Hasselblad, J. P. Creason and W. C. Nelson,
// Regression using "hockey stick" functions, US EPA report
// EPA-600/1-76-024, 1976). No forms and no files; report.cpp writes the
// lines.
#pragma once

#include "arrays.h"
#include "data_set.h"
#include "least_squares.h"

#include <cstdint>
#include <vector>

namespace kovahock {

// The means of an analysis matrix's columns and their sums of cross
// products of deviations.
struct Moments {
    kova::Vec<double> mean;
    kova::Mat<double> s;
};

// The regression of the last column on the others, from the sums of
// squares and cross products (q predictors; the exposure is the first).
struct RegressionFit : analyses::RegressionFigures {
    kova::Mat<double> a, a_inv;
    double syy = 0, sxx = 0;
};

// n - k of a subset's regression.
float residual_df(const kova::data::DataSet& x);

// Candidate values 1..count (element 0 unused): the distinct exposures
// below the largest, in ascending order.
std::vector<float> candidate_splits(const kova::data::DataSet& x, int16_t& count);
// The samples of `w` whose exposure is at least s, in order, into `x`
// (which keeps its variables and names).
void take_samples_from(const kova::data::DataSet& w, float s, kova::data::DataSet& x);
int16_t count_from(const kova::data::DataSet& w, float s);
// The effect (column k) as its common logarithm.
void log10_effect(kova::data::DataSet& x);

Moments compute_moments(const kova::data::DataSet& x);
// The confounders standardised in place, then the moments of the matrix
// (every confounder must vary).
void prepare_subset(kova::data::DataSet& x, Moments& m);
// False when the predictors' cross-product matrix is singular. An exact fit
// is a fit with `exact` set.
bool fit_regression(const kova::data::DataSet& x, const Moments& m, RegressionFit& f);

// The search and the final model. `x` holds the complete samples on the
// analysis scale; it ends as the final subset, prepared, with its moments
// in `m`. A split is
// better than the best so far by a smaller P of the exposure's coefficient,
// or by a larger adjusted R² when that P is at most 0.001 %; the search
// stops at the last candidate, below 5 samples, or after a third of the
// samples' number of splits without a gain. At a split where a confounder
// or the effect has no spread among the samples at or above it (and so at
// every split above, whose samples are fewer of the same), the search ends
// too, and the split and the column are kept for the listing.
struct EndingSplit {
    float value = 0;
    int column = 0;  // of the analysis matrix: a confounder, or k for the effect; 0 none
};
struct HockeyStick {
    std::vector<float> splits;  // from 1
    int16_t split_count = 0;
    int16_t best = 1;
    float split_value = 0;    // s
    int16_t below_count = 0;  // c0
    double level = 0;         // the mean effect below s, analysis scale
    bool singular = false;    // a regression of the search had no solution
    EndingSplit constant_at;
};
HockeyStick fit_hockey_stick(kova::data::DataSet& x, Moments& m);

// The threshold T where the final line meets the level (the smallest split
// when the first split is the best or T falls outside it and the largest
// exposure), and the lower 95 % limit where the band
// b0 + b1 x +- sqrt(F MSE (1/n + (x - xbar)^2 / Sxx)) meets the level.
struct Threshold {
    double threshold = 0;  // held in double: a single far from 0 would drop printed digits
    bool found = false;
    double lower_limit = 0;
    bool limit_found = false;
};
Threshold estimate_threshold(const RegressionFit& f, const kova::data::DataSet& x, const Moments& m,
                             const HockeyStick& h, float exposure_max);

// R², R, adjusted R² and the P value in percent of the exposure's
// coefficient of a fit.
struct ModelFigures {
    float r2 = 0, r = 0, r2adj = 0;
    double p1 = 0;  // compared with 5 %: kept in double
};
ModelFigures model_figures(const RegressionFit& f, const kova::data::DataSet& x);

}  // namespace kovahock
