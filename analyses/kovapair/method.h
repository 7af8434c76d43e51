// The statistics of k related measurements of the same n samples: plain
// functions over the analysis matrix (n complete samples by k groups, with a
// row and a column more for the margins), each giving a result struct. No
// forms and no files here; report.cpp writes the results.
#pragma once

#include "arrays.h"

#include <vector>

namespace kovapair {

// k by k singles from 1: element (r, c) belongs to the groups r and c.
using PairMatrix = kova::Mat<float>;
using TMatrix = kova::Mat<double>;  // t values as formed, printed with more digits than a single holds

// P values as the analyses hold them: singles, in percent.
float chi_square_p(float chi, float df);
float f_test_p(float f, float df1, float df2);
float t_test_p(float t, float df);
double f_quantile(float probability, float df1, float df2);

struct GroupStatistics {
    double mean = 0;
    double sd = 0;
    float min = 0;
    float max = 0;
};

struct BasicStatistics {
    std::vector<GroupStatistics> groups;  // group g at [g - 1]
    float value_min = 0;                  // over all groups, for the graph
    float value_max = 0;
};

// Mean, standard deviation, minimum and maximum of each group's n values.
BasicStatistics compute_basic_statistics(kova::Mat<float>& x, int n, int k);

// The two-way analysis of variance without replication, the groups one
// factor and the samples the other (Snedecor and Cochran, Statistical
// Methods, 8th ed., ch. 14).
struct Anova {
    bool has_residual = false;  // false: one sample, or no residual sum of squares
    double ss_groups = 0, ss_samples = 0, ss_residual = 0, ss_total = 0;
    float df_groups = 0, df_samples = 0, df_residual = 0, df_total = 0;
    double ms_groups = 0, ms_samples = 0, ms_residual = 0;
    double f_groups = 0, f_samples = 0;  // printed as formed; their P from the singles
    float p_groups = 0, p_samples = 0;   // in percent
    std::vector<double> group_means;    // group g at [g - 1]
};

// Fills the margins of `x` (row n + 1 the group means, column k + 1 the
// sample means, as singles) and analyses it on the means in double:
// centred sums of squares, the residual summed from the residuals.
Anova compute_anova(kova::Mat<float>& x, int n, int k);

// Scheffé's comparison of every pair of group means on the residual mean
// square (Scheffé, Biometrika 40, 1953).
struct ScheffePair {
    int i = 0, j = 0;
    double difference = 0;  // mean i - mean j
    float p = 0;           // in percent, 0 or more
};

struct Scheffe {
    double d5 = 0, d1 = 0;  // the least significant differences at 5 % and 1 %
    std::vector<ScheffePair> pairs;
};

// The group means of `anova`.
Scheffe compute_scheffe(int n, int k, const Anova& anova);

// The paired t test of every pair of groups. A pair whose differences are
// all equal has no t value: its cells are NaN.
struct PairedTests {
    TMatrix t;     // diagonal 0
    PairMatrix p;  // in percent, diagonal 99.999
    bool blank = false;  // some pair has no t value
};

PairedTests compute_paired_t_tests(kova::Mat<float>& x, int n, int k);

// Dunnett's two-sided critical t values at 5 % and 1 % for k groups (one a
// control, k - 1 comparisons) and n paired samples (n - 1 degrees of
// freedom), computed from the multivariate t distribution (Dunnett, JASA
// 50, 1955). false when the design has none: fewer than 3 groups, or fewer
// than 3 samples (at 1 degree of freedom the criteria pass 100).
bool dunnett_criteria(int k, int n, double& c5, double& c1);

// Friedman's test of the groups' rank sums, ranks within each sample and no
// correction for ties (Friedman, JASA 32, 1937), and when it is significant
// at 5 % the differences of the rank sums against the critical differences
// at 0.1 %, 1 % and 5 % (Conover, Practical Nonparametric Statistics, 3rd
// ed., the Friedman test's multiple comparisons).
struct RankSumPair {
    int i = 0, j = 0;
    float difference = 0;  // |R_i - R_j|
    int level = -1;        // 0 P<0.001, 1 P<0.01, 2 P<0.05, -1 not significant
};

struct Friedman {
    std::vector<float> rank_sums;  // group g at [g - 1]
    double q = 0;                  // printed with two decimals past 10000
    float df = 0;
    float p = 0;            // in percent, 0 or more
    bool compared = false;  // p <= 5: the pairs follow
    float variance = 0;     // of the ranks
    float critical[3] = {};
    std::vector<RankSumPair> pairs;
};

Friedman compute_friedman(const kova::Mat<float>& x, int n, int k);

}  // namespace kovapair
