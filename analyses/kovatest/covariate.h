// The analysis of covariance of the two-group comparison: the compared
// variable y adjusted by the pooled within-group regression on the
// covariate x. A plain function over the two groups' values; the page is
// written by covariate_page.cpp.
#pragma once

#include "method.h"

#include <cstdint>

namespace kovatest {

struct CovariateAdjustment {
    int32_t df = 0;  // n1 + n2 - 2
    double mx1 = 0, mx2 = 0;
    double wxx = 0;             // within-group sum of squares of x; 0: nothing below is computed
    bool correlations = false;  // y and x vary in both groups: r1 and r2 exist
    float r1 = 0, r2 = 0;
    float r = 0;  // over both groups, ignoring them
    double b = 0;
    double mse = 0;
    double adjusted_mean1 = 0, adjusted_mean2 = 0;
    double adjusted_sd1 = 0, adjusted_sd2 = 0;
    double difference = 0;
    double standard_error = 0;  // 0 when the residual mean square is 0 or below
    double t = 0;               // adjusted t with df - 1 degrees of freedom, when the standard error is above 0
};

// y1, x1 and y2, x2: the compared variable and the covariate of the same
// samples; mean1 and mean2 the groups' means of y.
CovariateAdjustment adjust_for_covariate(const Column& y1, const Column& x1, const Column& y2, const Column& x2,
                                         double mean1, double mean2);

// The t of the overall correlation with df degrees of freedom; 99 when |r|
// is 1.
float correlation_t(float r, int df);

// Fisher's z for r1 - r2 with n1 and n2 samples.
float correlation_difference_z(float r1, float r2, float n1, float n2);

}  // namespace kovatest
