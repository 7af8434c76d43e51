// Exact (Clopper-Pearson) limits of a binomial proportion through the F
// quantile, and the exact limits of the conditional odds ratio of matched
// pairs that follow from them (Clopper, C. J. and Pearson, E. S. (1934)
// Biometrika 26, 404-413; Breslow, N. E. and Day, N. E. (1980) Statistical
// Methods in Cancer Research I, chapter 5).
#pragma once

namespace analyses {

struct ProportionLimits {
    double lower = 0, upper = 1;
};

// The limits of x successes among n trials (whole counts, 0 <= x <= n,
// n >= 1) with the probability `tail` (a fraction) outside on each side:
// lower d2 / (d2 + d1 F(tail; d1, d2)) with d1 = 2 (n - x + 1), d2 = 2 x;
// upper d1 F / (d1 F + d2) with d1 = 2 (x + 1), d2 = 2 (n - x), F the upper
// quantile. At x = 0 the lower limit is 0 and the upper 1 - tail^(1/n); at
// x = n the lower tail^(1/n) and the upper 1.
ProportionLimits clopper_pearson(double x, double n, float tail);

// The exact limits of the odds x / y of matched pairs (x and y the two
// discordant counts), from the limits p of the proportion x / (x + y) as
// p / (1 - p). Without an x there is no lower limit above 0, without a y no
// upper limit below infinity, and without either no limit at all.
struct OddsRatioLimits {
    bool has_lower = false, has_upper = false;
    double lower = 0, upper = 0;
};
OddsRatioLimits conditional_odds_ratio_limits(double x, double y, float tail);

}  // namespace analyses
