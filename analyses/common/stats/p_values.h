// P values in percent of the common test statistics, and the F quantile,
// through the distribution routines of kova_dll. Each result is cleared
// before its routine fills it.
#pragma once

namespace analyses {

// The upper-tail chi-square probability of `chi` with `df` degrees of freedom.
double chi_square_p(float chi, float df);
// The upper-tail F probability with df1 and df2 degrees of freedom; with
// df1 = 1 the two-sided t probability of the square root of F with df2.
double f_test_p(float f, float df1, float df2);
// The two-sided probability of the ratio `f` (1 or more) of two variances
// with df1 and df2 degrees of freedom: twice the smaller of its two tails,
// so that it never passes 100 % when df1 exceeds df2.
double variance_ratio_p(float f, float df1, float df2);
// The two-sided t probability of `t` with `df` degrees of freedom.
double t_test_p(float t, float df);
// The F value whose upper-tail probability is `probability` (a fraction).
double f_quantile(float probability, float df1, float df2);
// The two-sided standard normal probability P(|Z| >= |z|) in percent, to
// the full digits of a double however far out z lies.
double normal_two_sided_p(double z);

}  // namespace analyses
