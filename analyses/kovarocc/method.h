// The statistics of ROC analysis as plain functions: each disease group's
// statistics with the variance test and Student's or Welch's t, the table
// of sensitivities and false-positive rates by cut-off with the Yates
// chi-square, the best cut-off's two-by-two table, the area under the curve
// with its standard error (Hanley and McNeil, Radiology 143, 1982) and the
// normal test of two independent areas, the exact (Clopper-Pearson) 95 %
// interval of a proportion, and the adjustment of a test for covariates by
// least squares (the analysis of covariance: Snedecor and Cochran,
// Statistical Methods, 8th ed. 1989).
#pragma once

#include "arrays.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace kovarocc {

// The descriptive statistics of one curve's values: [0] the disease-absent
// group, [1] the disease-present group.
struct GroupStatistics {
    int16_t count[2] = {};
    double mean[2] = {};
    double squares[2] = {};  // sum of squared deviations from the mean
    float min[2] = {};
    float max[2] = {};
};

// The statistics of n values against the disease flags (a flag above `cut`
// is disease present).
GroupStatistics group_statistics(int16_t n, float cut, const float* flags, const float* values);
// Each group's standard deviation from its sum of squared deviations, when
// both groups vary at their own scale; false, and nothing changed, when
// either does not.
bool standard_deviations(GroupStatistics& s);

// The variance test (the larger variance over the smaller, P two-sided in
// percent) and the test of the means: Welch's t when the variances differ
// at 5 %, else Student's; from the groups' standard deviations.
struct GroupTests {
    double f = 0;  // held in double: printed with more digits than a single holds
    double variance_p = 0;
    double t = 0;  // held in double: printed with more digits than a single holds
    float df = 0;
    double p = 0;
};
GroupTests group_tests(const GroupStatistics& s);

// Columns of a ROC table (held one higher in the table's matrix).
enum RocColumn { kCutOff = 0, kSensitivity = 1, kFalsePositive = 2, kChiSquare = 3 };

// The ROC table of n values: each distinct value a cut-off (rows 1..m),
// with the sensitivity, the false-positive rate and the Yates chi-square
// of its two-by-two table.
kova::Mat<float> roc_table(int16_t n, const float* flags, const float* values, int16_t& m);
// The Yates chi-square of each cut-off's two-by-two table (rows 1..m of the
// table's cut-offs, 1-based), from the counts in double: the best cut-off
// is chosen on these, so that two tables whose chi-squares agree in a
// single's digits do not tie.
std::vector<double> yates_chi_squares(int16_t n, const float* flags, const float* values, const kova::Mat<float>& table,
                                      int m);
// The best row: the first of the largest chi-square above 0 (rows 2..m),
// else row 1.
int16_t best_row(const std::vector<double>& chi_squares, int m);
// Whether the best cut-off is reported: a row that calls every sample of a
// group positive (sensitivity or false-positive rate 1) is not, unless it
// separates the groups completely (sensitivity 1 and false-positive rate 0).
bool best_cut_off_reported(float sensitivity, float false_positive_rate);
// Sensitivities and false-positive rates as the shares below each cut-off.
void flip_roc_table(kova::Mat<float>& table, int m);

// The best cut-off's two-by-two table from its sensitivity and
// false-positive rate, with the chi-square's P in percent.
struct CutOffTable {
    int tn = 0, fn = 0, fp = 0, tp = 0;
    double p = 0;
};
CutOffTable cut_off_table(const GroupStatistics& s, float sensitivity, float false_positive, double chi);

// The area under the curve (1 minus it for a flipped curve) and its
// standard error.
std::pair<double, double> roc_area(int16_t n, int16_t m, float cut, const float* flags, const float* values,
                                   const float* cut_offs, bool flipped);
// Z of the difference of two independent areas and its two-sided normal P
// in percent; false when the standard errors are 0.
bool compare_areas(double a1, double se1, double a2, double se2, double& z, double& p);

// The exact (Clopper-Pearson) 95 % interval of a proportion p of n.
std::pair<double, double> exact_interval(double p, double n);

// The least-squares fit of the test on the covariates and the disease flag:
// x holds n rows of k covariates (columns 1..k), the flag (k + 1) and the
// test (k + 2), one column higher in the matrix (column 0 receives the
// adjusted values). b and t of the p = k + 1 regressors, the mean squares.
struct Regression {
    int n = 0, k = 0, p = 0;
    std::vector<double> column_means;  // [1..p + 1]
    kova::Mat<double> cross_products;  // (p + 1) x (p + 1)
    kova::Mat<double> inverse;         // p x p
    std::vector<double> b;             // [1..p]
    std::vector<float> t;              // [1..p]
    double residual_variance = 0, ms_regression = 0;
};
// How the fit of the adjustment ended: fitted, too few complete samples
// for a residual degree of freedom, the regressors' block singular (some
// are linear combinations of others, or constant), or an exact fit that
// leaves no residual.
enum class AdjustmentEnd { Fitted, TooFewSamples, Singular, ExactFit };
AdjustmentEnd fit_adjustment(kova::Mat<float>& x, Regression& m);
// The model's F test (its upper tail alone, in percent) and each
// covariate's t test (two-sided, in percent, [1..k]).
struct ModelTests {
    double f = 0;  // held in double up to the print; its P from the single
    float df1 = 0, df2 = 0;
    double p = 0;
    std::vector<double> coefficient_p;
};
ModelTests model_tests(const Regression& m);

// The decimals of the adjusted values from those of the unadjusted ones:
// one more, at most 3.
inline float adjusted_decimals_for(float unadjusted_decimals)
{
    return unadjusted_decimals + 1 > 3 ? 3.0f : unadjusted_decimals + 1;
}

// The decimals of the adjusted values of the n unadjusted `values` (1..n):
// adjusted_decimals_for the decimals that kova_dll keta finds in them. When
// every value is below 1 in size, they count as if written in the unit
// that brings the largest into [1, 10), and the decimals that unit saves
// are added back, so that data in small units are not rounded away.
float adjusted_decimals(int16_t n, const float* values);

// z rounded half up to `decimals` places: INT(z) + INT(f 10^d + 0.5) / 10^d
// with f = z - INT(z) and INT the floor.
float round_adjusted(float z, float decimals);

}  // namespace kovarocc
