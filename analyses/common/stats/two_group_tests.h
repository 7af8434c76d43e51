// Two independent groups compared from their summaries: the variance-ratio
// F test and the t test of the means it chooses, Student's with the pooled
// variance or Welch's with Satterthwaite's degrees of freedom.
#pragma once

namespace analyses {

// One group: its count, mean and standard deviation (divisor n - 1).
struct GroupSummary {
    double n = 0, mean = 0, sd = 0;
};

// True when the group's values do not vary at their own scale: a sum of
// squared deviations that is 0 or below a double's resolution of the
// values' mean square (one group of equal singles at 1e6 or at 1e-7).
bool no_spread(const GroupSummary& g);
// Both groups vary: the two groups can be compared.
bool both_vary(const GroupSummary& g1, const GroupSummary& g2);

// The larger variance over the smaller (at equal variances the second
// group's over the first's) with its numerator and denominator degrees of
// freedom, and the two-sided P in percent (twice the smaller tail).
// A ratio that no single holds raises run-time error 6.
struct VarianceRatio {
    float f = 0, df1 = 0, df2 = 0;
    double p = 0;
    double ratio = 0;  // f in double, for a print with more digits than a single holds
};
VarianceRatio variance_ratio(const GroupSummary& g1, const GroupSummary& g2);

// Whether the variances differ at 5 %, which chooses Welch's t.
bool variances_differ(const VarianceRatio& v);

// Both t tests of mean 1 - mean 2 and the chosen one, with P two-sided in
// percent. Nothing is tested (all 0) when either group has no spread.
// The t values are held in double, since they are printed with more digits
// than a single holds; the P values come from their singles.
struct TwoGroupTest {
    bool tested = false;
    VarianceRatio variance;
    bool unequal = false;  // the variances differ: Welch's t is the chosen one
    double t_student = 0;
    float df_student = 0;
    double t_welch = 0;
    float df_welch = 0;  // Welch's df truncated to a whole number
    double p_student = 0, p_welch = 0;
    double t = 0;  // the chosen test
    float df = 0;
    double p = 0;
};
TwoGroupTest two_group_test(const GroupSummary& g1, const GroupSummary& g2);

}  // namespace analyses
