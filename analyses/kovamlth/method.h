// The statistics of the two-group multiple comparison as plain functions:
// the groups' means and covariance matrices, critical F values, the
// Bonferroni and Sidak adjustments of a comparison's P, the inverse and
// determinant of a covariance matrix, Box's test of equal covariance
// matrices, Hotelling's T² and the F values of Morrison's simultaneous
// intervals (Morrison, Multivariate Statistical Methods, 4th ed. 2005,
// ch. 3 and 4). Matrices are k by k, stored by columns with k + 1 elements
// a column (kova::Mat), as the routine libraries take them.
#pragma once

#include "arrays.h"
#include "p_values.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kovamlth {

// The p-values in percent come from the shared analysis library
// (p_values.h). The F value whose upper-tail probability is alpha (a
// fraction).
double critical_f(float alpha, float first_df, float second_df);

// A P value in percent of an F value.
double f_test_percent(float f, float first_df, float second_df);
// A p-value in percent adjusted for k comparisons: Bonferroni p·k, Sidak
// 100·(1 - (1 - p/100)^k); a negative p-value counts as 0.
double bonferroni_p(double percent, int k);
double sidak_p(double percent, int k);

// One comparison's values, indexed from 1 (k chosen variables).
struct Comparison {
    int k = 0;
    std::vector<int16_t> labels;  // the chosen variable numbers
    std::vector<double> means1, sds1, means2, sds2, d;
    kova::Mat<double> s;      // covariance of the differences, or the pooled one
    double group_factor = 0;  // 1/n paired, N/(n1 n2) unpaired
    float error_df = 0;       // n - 1 paired, N - 2 unpaired
};
// A comparison of the k chosen variables `labels` with its arrays sized,
// nothing computed yet.
Comparison new_comparison(int k, const std::vector<int16_t>& labels);
// Mean and standard deviation of column j of a group's n complete rows.
void group_mean(kova::Mat<float>& group, int16_t n, int j, std::vector<double>& means, std::vector<double>& sds);
// The paired comparison of n pairs: both groups' means and SDs, the mean
// differences and the covariance of the pair differences.
void paired_statistics(kova::Mat<float>& group1, kova::Mat<float>& group2, int16_t n, Comparison& c);
// A group's k x k covariance matrix about its means.
kova::Mat<double> group_covariance(kova::Mat<float>& group, int16_t n, int k, const std::vector<double>& means);
// The unpaired comparison of n1 and n2 samples: both groups' means, the
// mean differences, each group's SD from its covariance matrix and the
// pooled covariance; the groups' covariance matrices.
struct GroupCovariances {
    kova::Mat<double> group1, group2;
};
GroupCovariances unpaired_statistics(kova::Mat<float>& group1, kova::Mat<float>& group2, int16_t n1, int16_t n2,
                                 Comparison& c);

struct CriticalValues {
    double f05 = 0, f01 = 0, f001 = 0;
};

struct HalfWidths {
    double w05 = 0, w01 = 0, w001 = 0;
};

// The Bonferroni critical values: F(1, error df) at 0.05/k, 0.01/k, 0.001/k.
CriticalValues bonferroni_critical_values(const Comparison& c);
// sqrt(factor · variance · critical F).
double half_width(double factor, double variance, double critical);
HalfWidths bonferroni_half_widths(const Comparison& c, const CriticalValues& f, int j);
// The two-sided P in percent of variable j's t of the mean difference;
// nothing when its variance is 0.
std::optional<double> comparison_p(const Comparison& c, int j);

// Hotelling's T² and its F: one sample of n pair differences, or two
// samples of n1 and n2.
struct Hotelling {
    double t2 = 0, f = 0;
};
Hotelling paired_hotelling(int16_t n, const kova::Mat<double>& inverse, const Comparison& c);
Hotelling unpaired_hotelling(int16_t n1, int16_t n2, const kova::Mat<double>& inverse, const Comparison& c);
// Each variable's F of Morrison's intervals (1..k), paired and unpaired.
std::vector<double> paired_f_values(const Comparison& c, int n);
std::vector<double> unpaired_f_values(const Comparison& c, int n1, int n2);

// S⁻¹, or nothing when S is singular (a 1 x 1 matrix of 0 too).
std::optional<kova::Mat<double>> invert_covariance_matrix(const kova::Mat<double>& s);
// Box's chi-square of equal covariance matrices s1, s2 (and their pooled
// matrix), with k(k + 1)/2 degrees of freedom; nothing when a matrix is not
// positive definite or the arithmetic fails.
std::optional<double> box_chi_square(const kova::Mat<double>& s1, const kova::Mat<double>& s2,
                                     const kova::Mat<double>& pooled, int n1, int n2, int k);

}  // namespace kovamlth
