// The chi-square test of residuals against a normal distribution: ten
// classes of half a standard deviation between -2 and +2 SD (and the two
// tails), the outer classes pooled symmetrically while their expected
// counts are small.
#pragma once

#include <cstdint>

namespace analyses {

struct NormalityTest {
    float expected[11] = {};  // 1..10
    float observed[11] = {};  // 1..10
    int classes = 10;         // after pooling: 10, 8, 6 or 4
    double chi = 0;
    float df = 0;  // classes - 2
    double p = 0;  // upper-tail, in percent
};

// The pooled test of the observed counts of n values.
NormalityTest pooled_chi_square(int16_t n, const float* observed_1_to_10);

// The counts of n residuals (1-based) around their mean with the sum of
// squared deviations q (kovavill chi5: a value on a cut point counts low),
// then the pooled test.
NormalityTest residual_normality_test(int16_t n, float mean, double q, const float* residuals);

// The counts of n residuals (1-based, double) around their mean in steps of
// half their standard deviation with divisor n - 1 (kovavill chit: a value
// on a cut point counts low), then the pooled test.
NormalityTest residual_normality_by_sd(int16_t n, const double* residuals);

}  // namespace analyses
