// Estimates and tests of a 2 x 2 table that the epidemiology programs share:
// the relative risk with its 95 % limits and McNemar's exact probability of
// matched pairs, through the routine libraries. The chi-square P of such a
// table is chi_square_p (p_values.h) with 1 degree of freedom, the limits of
// the matched odds ratio conditional_odds_ratio_limits (exact_binomial.h).
#pragma once

namespace analyses {

// The risk d / (b + d) against c / (a + c) of the table a b / c d, with
// limits rr exp(-+1.96 s), s^2 = 1/d - 1/(b + d) + 1/c - 1/(a + c) (singles
// as the routine gives them). A zero cell is the caller's to exclude.
struct RelativeRisk {
    float rr = 0, lower = 0, upper = 0;
};
RelativeRisk relative_risk(float a, float b, float c, float d);

// The two-sided exact binomial probability (a fraction) of a split of the
// discordant pairs as uneven as x : y under even odds: twice the binomial
// tail of the smaller count, 1 for an even split.
double mcnemar_exact_p(float x, float y);

}  // namespace analyses
