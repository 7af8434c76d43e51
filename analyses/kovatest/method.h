// The statistics of the two-group comparison: plain functions over the
// values of the two groups (missing values already left out), each giving a
// result struct. No forms and no files here; report.cpp writes the results.
#pragma once

#include <vector>

namespace kovatest {

using Column = std::vector<float>;  // the valid values of one group, in order

struct GroupStatistics {
    double mean = 0;
    double sd = 0;  // divisor n - 1; 0 with fewer than two values
    float min = 0;
    float max = 0;
};

struct TTests {
    float df_student = 0;
    float df_welch = 0;  // Satterthwaite, truncated to a whole number
    double t_student = 0;  // held in double: printed with more digits than a single holds
    double t_welch = 0;
};

struct FTest {
    float ratio = 0;  // 1 or more
    float df1 = 0;
    float df2 = 0;
    double p_percent = 0;  // two-sided: twice the smaller tail
    bool unequal_variances = false;  // p below 5 %
};

struct MedianTest {
    bool shown = false;  // false when all pooled values are equal
    double median = 0;   // the mean of the two middle values is held in double
    float min = 0;
    float max = 0;
    float above1 = 0, below1 = 0, above2 = 0, below2 = 0;
    bool computable = false;  // the margin product is not 0
    double chi_square = 0;    // Yates-corrected
    double p_percent = 0;
};

struct RankSumTest {
    // Each group's median, the mean of its two middle values formed in
    // double; given when both groups hold 3 values or more.
    bool medians_shown = false;
    double median1 = 0;
    double median2 = 0;
    double r1 = 0;
    double r2 = 0;
    double tie_sum = 0;
    double variance = 0;  // of U; 0 or less: no Z
    double z_shown = 0;   // positive when group 1 has the higher ranks; in double, its P marks the verdict
    double p_percent = 0;
};

struct PairedT {
    double mean_difference = 0;
    double sd_difference = 0;
    // False when the differences vary by no more than the rounding of the
    // values: t and its P do not exist.
    bool computable = false;
    double t = 0;  // printed as formed; its P from the single
    float df = 0;
    double p_percent = 0;
};

enum class TableVerdict { None, FivePercent, OnePercent };

struct SignedRankTest {
    int m = 0;  // non-zero differences; below 2 nothing else is computed
    int n_plus = 0;
    int n_minus = 0;
    double r_plus = 0;
    double r_minus = 0;
    bool in_table = false;  // 6 <= m <= 25
    int c5 = 0;             // critical values of the table's row
    int c1 = 0;
    double s = 0;  // R+ + R-
    TableVerdict verdict = TableVerdict::None;
    double variance = 0;
    double z = 0;  // signed as R+ - R-; in double, its P marks the verdict
    double p_percent = 0;
};

// P-values in percent by the library's distribution routines.
double t_p_value(float t_value, float t_df);
double f_p_value(float f_ratio, float f_df1, float f_df2);
double chi_square_p_value(float chi_value, float chi_df);

GroupStatistics compute_group_statistics(const Column& values);
TTests compute_t_tests(float n1, float n2, const GroupStatistics& g1, const GroupStatistics& g2);
// Whether both groups vary at their own scale: the unpaired tests need it.
bool groups_vary(float n1, float n2, const GroupStatistics& g1, const GroupStatistics& g2);
// The variance ratio 1 or more, its df and its two-sided P (twice the
// smaller tail); the variances differ when P is below 5 %.
FTest f_test_verdict(double sd1, double sd2, float n1, float n2);
// The verdict of the unpaired page: the p-value of Welch's t when the
// variances differ, of Student's otherwise.
double verdict_p_value(const TTests& t, const FTest& f);

// Mid-ranks of values (0-based in, 0-based out) and the tie sum of ranks.
std::vector<float> rank_values(const Column& values);
double tie_sum(const std::vector<float>& ranks);

MedianTest median_test(const Column& group1, const Column& group2);
RankSumTest rank_sum_test(const Column& group1, const Column& group2);

PairedT compute_paired_t(const Column& group1, const Column& group2);
SignedRankTest signed_rank_test(const Column& group1, const Column& group2);

}  // namespace kovatest
