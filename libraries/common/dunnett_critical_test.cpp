// Dunnett's two-sided many-to-one critical values against R, for 2 to 9
// comparisons and 2 to 1000 degrees of freedom, and the limit of infinitely
// many (the printed tables gave 3.39 and 5.09 for {3, 5}). The literals are R's, from the same integral by integrate:
//   inner <- function(x, k) sapply(x, function(xx) 2 * integrate(function(z) dnorm(z) *
//     (1 - pnorm(-(sqrt(2) * xx + z)) - pnorm(-(sqrt(2) * xx - z)))^k, 0, Inf, rel.tol = 1e-12)$value)
//   prob <- function(c, k, df) { w <- 12 / sqrt(2 * df)
//     integrate(function(s) inner(c * s, k) * dchisq(df * s^2, df) * 2 * df * s,
//               max(0, 1 - w), 1 + w, rel.tol = 1e-11)$value }
//   crit <- function(k, df, a) uniroot(function(c) prob(c, k, df) - (1 - a), c(1, 40), tol = 1e-10)$root
//   sprintf("%.4f", c(crit(k, df, .05), crit(k, df, .01)))
// which agree with library(mvtnorm); S <- matrix(0.5, k, k); diag(S) <- 1;
// qmvt(1 - a, tail = "both.tails", df = df, corr = S, abseps = 1e-5)$quantile
// (2.727308 and 3.54694 for k = 4, df = 15).
#include "dunnett_critical.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Critical {
    int comparisons, df;
    double five, one;
};

TEST(DunnettCritical, AgainstR)
{
    const Critical rows[] = {
        {2, 2, 5.4179, 12.3877},
        {3, 2, 6.0648, 13.8258},
        {4, 2, 6.5130, 14.8246},
        {5, 2, 6.8523, 15.5823},
        {6, 2, 7.1236, 16.1888},
        {7, 2, 7.3486, 16.6922},
        {8, 2, 7.5402, 17.1211},
        {9, 2, 7.7066, 17.4939},
        {2, 5, 3.0302, 4.6275},
        {3, 5, 3.2932, 4.9747},
        {4, 5, 3.4759, 5.2185},
        {5, 5, 3.6151, 5.4056},
        {6, 5, 3.7271, 5.5567},
        {7, 5, 3.8205, 5.6833},
        {8, 5, 3.9004, 5.7919},
        {9, 5, 3.9701, 5.8869},
        {2, 10, 2.5683, 3.5313},
        {3, 10, 2.7590, 3.7387},
        {4, 10, 2.8905, 3.8834},
        {5, 10, 2.9903, 3.9942},
        {6, 10, 3.0704, 4.0837},
        {7, 10, 3.1372, 4.1587},
        {8, 10, 3.1943, 4.2230},
        {9, 10, 3.2442, 4.2793},
        {2, 27, 2.3334, 3.0342},
        {3, 27, 2.4883, 3.1821},
        {4, 27, 2.5940, 3.2844},
        {5, 27, 2.6738, 3.3622},
        {6, 27, 2.7377, 3.4248},
        {7, 27, 2.7907, 3.4770},
        {8, 27, 2.8360, 3.5218},
        {9, 27, 2.8754, 3.5609},
        {2, 100, 2.2437, 2.8557},
        {3, 100, 2.3852, 2.9833},
        {4, 100, 2.4814, 3.0709},
        {5, 100, 2.5537, 3.1374},
        {6, 100, 2.6114, 3.1906},
        {7, 100, 2.6592, 3.2350},
        {8, 100, 2.6999, 3.2730},
        {9, 100, 2.7354, 3.3061},
        {2, 1000, 2.2153, 2.8003},
        {3, 1000, 2.3526, 2.9217},
        {4, 1000, 2.4457, 3.0049},
        {5, 1000, 2.5156, 3.0679},
        {6, 1000, 2.5714, 3.1183},
        {7, 1000, 2.6176, 3.1603},
        {8, 1000, 2.6569, 3.1962},
        {9, 1000, 2.6911, 3.2275},
        {4, 15, 2.7273, 3.5469},  // qmvt as above
    };
    for (const Critical& c : rows) {
        EXPECT_NEAR(kova::dunnett_critical(c.comparisons, c.df, 0.05), c.five, 1e-3) << c.comparisons << " " << c.df;
        EXPECT_NEAR(kova::dunnett_critical(c.comparisons, c.df, 0.01), c.one, 1e-3) << c.comparisons << " " << c.df;
        // Equal at the two decimals the result text prints.
        char got[16], want[16];
        std::snprintf(got, sizeof got, "%.2f", kova::dunnett_critical(c.comparisons, c.df, 0.05));
        std::snprintf(want, sizeof want, "%.2f", c.five);
        EXPECT_STREQ(got, want) << c.comparisons << " " << c.df;
    }
}

// Infinitely many degrees of freedom: the multivariate normal, in R
// qmvnorm(1 - a, tail = "both.tails", corr = S) for k = 9: 2.6862, 3.2195
// (as crit(9, Inf, ...) with prob <- inner(c, k)).
TEST(DunnettCritical, InfinitelyManyDegreesOfFreedom)
{
    EXPECT_NEAR(kova::dunnett_critical(9, HUGE_VAL, 0.05), 2.686, 1e-3);
    EXPECT_NEAR(kova::dunnett_critical(9, HUGE_VAL, 0.01), 3.219, 1e-3);
    // One comparison is Student's t: qt(0.975, 7) = 2.364624, qnorm(0.995) = 2.575829.
    EXPECT_NEAR(kova::dunnett_critical(1, 7, 0.05), 2.364624, 1e-6);
    EXPECT_NEAR(kova::dunnett_critical(1, HUGE_VAL, 0.01), 2.575829, 1e-6);
}

// The probability rises with c from 0 to 1, and at the critical value is
// the level's complement.
TEST(DunnettCritical, ProbabilityAtTheCriticalValue)
{
    for (double df : {3.0, 40.0, 6000.0}) {
        const double c = kova::dunnett_critical(5, df, 0.05);
        EXPECT_NEAR(kova::dunnett_probability(c, 5, df), 0.95, 1e-10) << df;
        EXPECT_LT(kova::dunnett_probability(c - 0.01, 5, df), 0.95) << df;
        EXPECT_EQ(kova::dunnett_probability(0, 5, df), 0) << df;
        // Far out: 1 less the five t tails beyond 60 at most, 10 pt(-60, 3) = 5e-5.
        EXPECT_GT(kova::dunnett_probability(60, 5, df), 1 - 5e-5) << df;
        EXPECT_LE(kova::dunnett_probability(60, 5, df), 1) << df;
    }
}

}  // namespace
