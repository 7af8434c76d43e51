// The linear discriminant function of two groups as plain functions: each
// variable's two-group t test, the groups' covariance matrices and the
// pooled one, the determinant and inverse of a model matrix, the test of
// equal covariance matrices (Box's M with its chi-square approximation),
// Fisher's function with Mahalanobis' D², each coefficient's D² without it
// and t, the F test of D² and Hotelling's T² (Anderson, An Introduction to
// Multivariate Statistical Analysis, 3rd ed. 2003, ch. 5 and 6), and the
// calibration of the decile check.
#pragma once

#include "arrays.h"
#include "data_set.h"

#include <cstdint>
#include <vector>

namespace kovadisc {

// One variable's two-group test: Student's t, or Welch's when the F test of
// the variances gives a two-sided P below 5 %; P in percent (at least 0).
// A group without spread leaves the variable untested, P 100.
struct VariableTest {
    bool tested = false;
    double t = 0;
    float df = 0;
    double p = 100;  // in double: it chooses the first variable
};
VariableTest test_variable(float n1, float n2, double mean1, double mean2, double sd1, double sd2);

// The covariance matrices of the groups' first k variables (k x k) and
// the pooled one on n - 2 degrees of freedom.
void covariance_matrices(kova::data::DataSet& group1, kova::data::DataSet& group2, int k, float n1, float n2, float n,
                         kova::Mat<double>& cov1, kova::Mat<double>& cov2, kova::Mat<double>& pooled);

// The model part of a covariance matrix: the variables model[1..q], with
// position `skip` left out (0: none).
kova::Mat<double> model_matrix(const kova::Mat<double>& cov, const std::vector<int16_t>& model, int q, int skip = 0);

// The determinant of the leading n x n block of `w` by elimination without
// row exchange; `w` is overwritten. False when a pivot is 0 or a value
// overflows: the determinant cannot be computed.
bool determinant_of_work(kova::Mat<double>& w, int n, double& determinant);

// The inverse of the leading n x n block of `a` into `inverse` (n x n).
// False when the matrix is singular.
bool invert_model_matrix(const kova::Mat<double>& a, int n, kova::Mat<double>& inverse);

// Box's M test of equal covariance matrices of q variables from the
// logarithms of the determinants of the groups' and the pooled matrices
// (scaled alike, or not at all): chi-square, its degrees of freedom and P
// in percent (at least 0).
struct CovarianceTest {
    double chi = 0;
    float df = 0;
    double p = 0;
};
CovarianceTest equal_covariance_test(int q, float n1, float n2, float n, double log_det1, double log_det2,
                                     double log_det);

// The data of the function of a model of q variables model[1..q]: W the
// inverse of the pooled model matrix, the groups' means and their
// differences by variable number.
struct FunctionInput {
    const kova::Mat<double>& work;
    const kova::Mat<double>& pooled;
    const std::vector<int16_t>& model;
    int q;
    const kova::Vec<double>& mean1;
    const kova::Vec<double>& mean2;
    const kova::Vec<double>& mean_difference;
    float n1, n2, n;
};
// The function: coefficient (0) the constant, (i) position i; D²; and from
// position `first` on each coefficient's D² without it, t and P in percent.
struct DiscriminantFunction {
    kova::Vec<double>& coefficient;
    kova::Vec<double>& d2_without;
    kova::Vec<double>& coef_t;
    kova::Vec<double>& coef_p;
    double& d2;
};
// False when the pooled matrix without a variable is singular.
bool discriminant_function(const FunctionInput& in, int first, DiscriminantFunction out);

// The F test of D² on q and n - q - 1 degrees of freedom (P in percent, at
// least 0) and Hotelling's T².
// F and T² are held in double up to the print; the P comes from F's single.
struct DistanceTest {
    double f = 0;
    float df2 = 0;
    double p = 0;
    double t2 = 0;
};
DistanceTest distance_test(double d2, int q, float n1, float n2, float n);

// One decile of the decile check: group-2 samples observed, the expected
// count, the mean probability.
struct Decile {
    float observed = 0, expected = 0, mean = 0;
};
constexpr int kCalibrationPasses = 100;

// Scales the expected counts (deciles 1..10) to the observed total; an
// expected count above the decile size is capped just below it. Repeats
// while a pass caps more than one decile, at most kCalibrationPasses
// times; then each mean probability is its expected count / size. Gives
// the number of passes made.
int calibrate_deciles(Decile (&deciles)[11], int size, double observed_total, double expected_total);

}  // namespace kovadisc
