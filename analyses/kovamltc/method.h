// The statistics of the comparison of k repeated measurements of the same
// samples: plain functions over the complete samples, each giving a result
// struct. No forms and no files here; report.cpp writes the results.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kovamltc {

// The data of one analysis: the complete samples of the k used variables.
// Arrays are 1-based (element 0 unused); the statistics and the covariance
// matrices are indexed by the position 1..k of a used variable, `used[j]`
// being its number in the data set.
struct ComparisonData {
    int16_t k = 0;  // selected_k
    int16_t n = 0;  // complete_n
    std::vector<int16_t> used;  // a(1..k), ascending
    std::vector<int16_t> position;  // 0..k: the positions 1..k themselves, for the routines
    std::vector<float> x;  // n x k, element (s, j) at s + (n + 1)(j - 1)
    std::vector<double> mean, sd;
    std::vector<float> min, max;
    std::vector<double> c1, c2;  // k x k, element (i, j) at i + (k + 1)(j - 1)
    float overall_min = 0, overall_max = 0;

    float value(int s, int j) const { return x[static_cast<size_t>(s + (n + 1) * (j - 1))]; }
    double cov(int i, int j) const { return c2[static_cast<size_t>(i + (k + 1) * (j - 1))]; }
};

// Listwise deletion: the samples with no -99 or -999 in a used variable,
// as an n x k matrix of the used variables. columns[j] (j = 1..k) is the
// address of element 0 of the j-th used variable's `samples` values.
void take_complete_samples(ComparisonData& c, int16_t samples, const std::vector<float*>& columns);

// Means, standard deviations, extremes (each variable's and over all) and
// the covariance matrix (twice) of the used variables.
void compute_statistics(ComparisonData& c);

// The upper-tail F probability in percent, 0 or more; a statistic that is
// not a finite number is a run-time error.
double f_probability(float f, float df1, float df2);

// The analysis of variance for repeated measurements and, on its residual
// mean square, the t test of every pair with its P value adjusted for the
// number of pairs (Glantz, Primer of Biostatistics; Šidák, JASA 62,
// 1967).
struct GlantzAnova {
    double ss_treat = 0, ss_res = 0, ms_treat = 0, ms_res = 0;
    float df1 = 0, df2 = 0;
    double f = 0;  // printed as formed; its P from the single
    double p = 0;  // in percent
    bool residual_zero = false;  // no residual but rounding: no F
};

struct GlantzPair {
    int i = 0, j = 0;  // positions of the used variables
    double d = 0;      // mean i - mean j
    double t = 0;      // printed as formed; its P from the single
    double bonferroni = 0, sidak = 0;  // adjusted P values in percent
};

GlantzAnova compute_glantz_anova(ComparisonData& c);
std::vector<GlantzPair> compute_glantz_pairs(const ComparisonData& c, const GlantzAnova& a);

// Simultaneous intervals of the difference of every pair of means by
// Bonferroni's inequality on the paired differences' variances (Miller,
// Simultaneous Statistical Inference).
struct BonferroniPair {
    int i = 0, j = 0;
    double d = 0, h95 = 0, h99 = 0, h999 = 0;  // the difference and the half widths
    int level = 0;  // the narrowest interval that excludes 0: 0 none, 1 95 %, 2 99 %, 3 99.9 %
    // The two variables differ by the same amount in every sample: no
    // variance, so no interval and no level.
    bool constant = false;
};

struct Bonferroni {
    std::vector<BonferroniPair> pairs;
    int significant = 0;  // pairs whose 95 % interval excludes 0
};

Bonferroni compute_bonferroni(const ComparisonData& c);

// Hotelling's T-squared on the successive differences, and simultaneous
// intervals of every pair's difference (Morrison, Multivariate Statistical
// Methods).
struct MorrisonPair {
    int i = 0, j = 0;
    double s = 0;  // the squared scale of the pair's interval
    double d = 0, h95 = 0, h99 = 0;
    double p = 0;   // in percent, with s not 0
    int level = 0;  // with s 0: 0 P>0.05, 1 P<0.05, 2 P<0.01
};

struct Morrison {
    bool singular = false;  // the differences' covariance matrix has no inverse: nothing else is computed
    double t2 = 0, fv = 0;
    float df1 = 0, df2 = 0;
    double p = 0;  // in percent
    std::vector<MorrisonPair> pairs;
};

// c.c1 is overwritten with the differences' covariance matrix.
Morrison compute_morrison(ComparisonData& c);

// The inverse of the order-m matrix a (column stride `stride`, element
// (i, j) at i + stride (j - 1)), with column stride m + 1; `singular` when
// it has none.
std::vector<double> invert_matrix(int m, const std::vector<double>& a, int stride, bool& singular);

}  // namespace kovamltc
