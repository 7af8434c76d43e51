// The statistics of the profile analysis as plain functions: the groups'
// statistics and each variable's t test, the covariance matrix of the
// tests, the covariance of the successive differences of the used
// variables and its inverse, the Hotelling statistics of parallelism and
// flatness, the t test of coincidence, the simultaneous intervals of the
// differences between the weighted means (Morrison, Multivariate
// Statistical Methods, 4th ed. 2005, profile analysis), and the
// standardisation of each sample's profile.
#pragma once

#include "arrays.h"
#include "data_set.h"

#include <cstdint>
#include <vector>

namespace kovaprof {

// The two groups' means over the used variables and the covariance matrix
// on which the tests rest (pooled when unpaired, of the differences when
// paired). Means are indexed by variable number, `used` by position 1..k.
struct ProfileInput {
    const std::vector<int16_t>& used;
    int k;
    const std::vector<double>& m1;
    const std::vector<double>& m2;
    const kova::Mat<double>& S;
    float n1, n2;  // paired: n1 is the number of pairs
    bool paired;
    // The variance of the samples' sums of the used variables (pooled over
    // both groups, or of the pairs' differences): the sum of S over the used
    // variables, formed from the sums themselves.
    double sum_variance;
};

// A test's statistic and its P in percent.
// The statistics are held in double up to the print; their P come from the
// singles.
struct FTest {
    double t2 = 0;
    double f = 0;
    float df1 = 0, df2 = 0;
    double p = 0;
};

// Why the test of coincidence does not exist for the data.
enum class NoCoincidence { None, NoSpreadOfSums, Standardised };

struct TTest {
    bool computable = false;  // false when the variance of the sums is 0 or less
    NoCoincidence why = NoCoincidence::NoSpreadOfSums;
    double t = 0;
    float df = 0;
    double p = 20;            // two-sided; 20 when not computable
};

struct PairInterval {
    int16_t ui = 0, uj = 0;
    double d = 0, lower = 0, upper = 0;
    const char* mark = "";  // "P>0.05", "P<0.05" or "P<0.01"
};

// C(i, j) = S(ui, uj) - S(ui+1, uj) - S(ui, uj+1) + S(ui+1, uj+1), i, j = 1..k-1.
kova::Mat<double> successive_difference_covariance(const ProfileInput& in);
// The largest magnitude of the values that difference i (variables ui and
// ui+1, both groups) is formed from, i = 1..k-1: the scale of its rounding.
std::vector<double> successive_difference_magnitudes(kova::data::DataSet& g1, kova::data::DataSet& g2,
                                                     const std::vector<int16_t>& used, int k);
// The inverse of C (order 1: 1 / C(1, 1)); false when C is singular.
bool invert_difference_covariance(const kova::Mat<double>& c, kova::Mat<double>& inverse);

// Test 1: the successive differences of the two profiles compared.
FTest parallelism_test(const ProfileInput& in, const kova::Mat<double>& inverse);
// What the level of the profiles rests on besides the input: the mean of
// the samples' sums of |value| over the used variables (the size of the
// sums' terms), and whether each sample's profile was standardised over
// all variables (its sum is then 0 but for the rounding of its values).
struct ProfileLevel {
    double sum_magnitude = 0;
    bool standardised = false;
};
// Test 2: the sums of the used variables compared. Not computable when the
// profiles were standardised, or when the sums' spread is rounding only
// (0 in exact arithmetic: samples whose values add up to one total).
TTest coincidence_test(const ProfileInput& in, const ProfileLevel& level = {});
// Test 3 (unpaired): the weighted means of both groups [1..k] and the
// successive differences of their profile.
std::vector<double> weighted_means(const ProfileInput& in);
FTest flatness_test(const ProfileInput& in, const kova::Mat<double>& inverse, const std::vector<double>& w);
// The 95 % intervals of Wi - Wj for every pair i < j, marked by the 95 %
// and 99 % points of F of test 3.
std::vector<PairInterval> flatness_intervals(const ProfileInput& in, const std::vector<double>& w, float f95,
                                             float f99);

// The 95 % intervals of the flatness test f at its own 95 % and 99 % points.
std::vector<PairInterval> flatness_intervals(const ProfileInput& in, const std::vector<double>& w, const FTest& f);

// Each variable's (1..variables) mean in double and SD in double and
// single precision in a group.
void group_statistics(kova::data::DataSet& g, int variables, std::vector<double>& means, std::vector<float>& sds,
                      std::vector<double>& exact);

// Each variable's (1..variables) comparison of the groups, t and df, with
// the two-sided P in percent (at least 0). Paired: the t of the pair
// differences, 9999 when they do not vary. Unpaired: Welch's t when the
// variance ratio's two-sided P is below 5 %, else Student's; t stays 0
// when a group's values do not vary (judged at their own scale).
struct VariableComparisons {
    std::vector<double> t;
    std::vector<float> df;
    std::vector<double> p;
    std::vector<bool> tested;
};
VariableComparisons compare_variables(kova::data::DataSet& g1, kova::data::DataSet& g2, int variables, bool paired,
                                      const std::vector<double>& means1, const std::vector<double>& means2,
                                      const std::vector<double>& sd1, const std::vector<double>& sd2);
// A variable with no test in the table.
bool untested(const VariableComparisons& c, int v);

// The covariance matrix (variables x variables) over the used variables
// only: of the pair differences about the mean differences when paired,
// else the pooled one.
kova::Mat<double> profile_covariance(kova::data::DataSet& g1, kova::data::DataSet& g2, int variables,
                                     const std::vector<int16_t>& used, int k, bool paired,
                                     const std::vector<double>& mean_differences);
// The variance of the samples' sums of the used variables: each sample's
// sum first (of the pair's differences when paired), then their squares
// about the group's mean sum, pooled over both groups (divisor
// n1 + n2 - 2; n1 - 1 when paired). Equal sums give exactly 0, where the
// sum of the covariances would leave their rounding.
// The mean of the samples' sums of |value| over the used variables (of
// both values of each pair when paired), for ProfileLevel.
double profile_sum_magnitude(kova::data::DataSet& g1, kova::data::DataSet& g2, const std::vector<int16_t>& used, int k,
                             bool paired);
double profile_sum_variance(kova::data::DataSet& g1, kova::data::DataSet& g2, const std::vector<int16_t>& used, int k,
                            bool paired);

// Every sample's values over all variables as z-scores of that sample,
// rounded half up to three decimals. False (nothing changed) when a sample
// has no spread.
bool standardise_rows(kova::data::DataSet& g);

}  // namespace kovaprof
