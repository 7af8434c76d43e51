// The analysis of covariance of two groups as plain functions: each group's
// statistics with the Student and Welch t values and the F test of the two
// variances; the linear model of the analysed variable on the group code and
// the covariate terms, fitted through its sums of squares and products, with
// each group's values adjusted to the covariates' common means (Snedecor
// and Cochran, Statistical Methods, 8th ed. 1989, the analysis of
// covariance).
#pragma once

#include "arrays.h"
#include "two_group_tests.h"

#include <vector>

namespace kovaancv {

struct GroupStatistics {
    double mean = 0, sd = 0;
    float min = 0, max = 0;
};

// Both groups' statistics and the tests of their difference: the F test
// of the two variances (P two-sided in percent), Student's and Welch's t and
// the one the F test chooses (Welch's when the variances differ at 5 %).
// Not tested when either group does not vary.
struct Unadjusted {
    GroupStatistics g1, g2;
    analyses::TwoGroupTest test;
};
Unadjusted unadjusted_statistics(float n1, std::vector<float>& values1, float n2, std::vector<float>& values2);

// The model over n rows of the design (the group code, the p - 1 terms, then
// the analysed variable): column means, sums of squares and products S, the
// inverse C of S's regressor block, coefficients b and their t, the mean
// squares of the regression and of the error on df degrees of freedom.
struct Model {
    int p = 0;  // regressors: the group code and the terms
    int n = 0;
    std::vector<double> column_mean;  // [1..p + 1]
    kova::Mat<double> s, c;
    std::vector<double> b, t;  // [1..p]
    double msreg = 0, mse = 0;
    float df = 0;
};
// Fits m.p regressors over m.n rows; false when S's regressor block is
// singular. A regression sum of squares within the rounding of the cross
// products (y unrelated to every regressor) leaves b, t and msreg 0.
bool fit_model(kova::Mat<float>& design, Model& m);
// Whether the fit has t values: false for an exact fit, which leaves no
// error mean square.
bool coefficient_t_values(Model& m);

// A group's values (rows offset + 1 .. offset + n of the design) adjusted
// to the covariates' common means: their mean and standard deviation, from
// the adjusted values in double; y gets them as singles in place (they are
// drawn and saved).
struct AdjustedGroup {
    double mean = 0, sd = 0;
};
AdjustedGroup adjust_group(const Model& m, const kova::Mat<float>& design, std::vector<float>& y, int n, int offset);

// The adjusted difference of the groups: the standard error of the group
// coefficient, its t and the t's two-sided P in percent.
struct AdjustedTest {
    double se = 0;
    double t = 0;  // printed as formed; its P from the single
    double p = 0;  // in double: it marks the significance
};
AdjustedTest adjusted_test(const Model& m);

}  // namespace kovaancv
