// The exact binomial limits against R's qbeta and binom.test, and against
// their definition: the binomial tail beyond x at each limit is the tail
// probability asked for.
#include "exact_binomial.h"
#include "two_by_two.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace analyses;

namespace {

// P(X >= from) (or P(X <= from) when `upper` is false) for X binomial (n, p),
// summed in long double from the logarithms of its terms.
double binomial_tail(int from, int n, double p, bool upper)
{
    long double sum = 0;
    const int first = upper ? from : 0, last = upper ? n : from;
    for (int k = first; k <= last; ++k) {
        const long double log_term = std::lgamma(n + 1.0L) - std::lgamma(k + 1.0L) - std::lgamma(n - k + 1.0L) +
                                     k * std::log(static_cast<long double>(p)) +
                                     (n - k) * std::log1p(-static_cast<long double>(p));
        sum += std::exp(log_term);
    }
    return static_cast<double>(sum);
}

// The limits through the F quantile are those through the beta quantile:
// qbeta(a, x, n - x + 1) and qbeta(1 - a, x + 1, n - x), written as
// sprintf("%.15g") of them, 0 and 1 at x = 0 and x = n; binom.test(x, n,
// conf.level = 1 - 2 a)$conf.int gives the same (3 of 10 among them).
TEST(ExactBinomial, ClopperPearsonAsTheBetaQuantile)
{
    const struct {
        int x, n;
        double lower95, upper95, lower99, upper99;
    } cases[] = {
        {0, 1, 0, 0.975, 0, 0.995},
        {1, 1, 0.025, 1, 0.005, 1},
        {0, 10, 0, 0.308497107818761, 0, 0.411295981347525},
        {3, 10, 0.0667395111777345, 0.652452850059997, 0.0370072210962321, 0.735113985287131},
        {10, 10, 0.691502892181239, 1, 0.588704018652475, 1},
        {1, 37, 0.000684031024694665, 0.141603095611158, 0.000135464927137081, 0.184237160833393},
        {18, 37, 0.31921410648154, 0.656003184334234, 0.27518173186217, 0.701320504148791},
        {36, 37, 0.858396904388842, 0.999315968975305, 0.815762839166607, 0.999864535072863},
        {0, 999, 0, 0.00368576286573938, 0, 0.00528958162053871},
        {1, 999, 2.53428300004834e-05, 0.00556447604071408, 5.01754679499718e-06, 0.00741367679453298},
        {500, 999, 0.469032262414597, 0.531965781190956, 0.4593298980288, 0.541666267351468},
        {998, 999, 0.994435523959286, 0.99997465717, 0.992586323205467, 0.999994982453205},
        {999, 999, 0.996314237134261, 1, 0.994710418379461, 1},
    };
    // The tail is passed as a single (0.025f is 0.025 + 3.7e-10), which moves
    // a limit by far less than 1e-7 of itself.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " of " << c.n);
        const ProportionLimits at95 = clopper_pearson(c.x, c.n, 0.025f), at99 = clopper_pearson(c.x, c.n, 0.005f);
        EXPECT_NEAR(at95.lower, c.lower95, 1e-7 * c.lower95);
        EXPECT_NEAR(at95.upper, c.upper95, 1e-7 * c.upper95);
        EXPECT_NEAR(at99.lower, c.lower99, 1e-7 * c.lower99);
        EXPECT_NEAR(at99.upper, c.upper99, 1e-7 * c.upper99);
    }
}

// On every x of every n up to 60, and of a few larger n: the binomial tail
// at the lower limit from x upwards, and at the upper limit from x downwards,
// is the tail probability.
TEST(ExactBinomial, ClopperPearsonLeavesTheTailOutside)
{
    for (float tail : {0.025f, 0.005f}) {
        for (int n : {1, 2, 3, 5, 8, 13, 21, 34, 55, 60, 144, 500}) {
            for (int x = 0; x <= n; ++x) {
                SCOPED_TRACE(testing::Message() << x << " of " << n << " tail " << tail);
                const ProportionLimits l = clopper_pearson(x, n, tail);
                ASSERT_LE(l.lower, static_cast<double>(x) / n);
                ASSERT_GE(l.upper, static_cast<double>(x) / n);
                if (x == 0)
                    EXPECT_EQ(l.lower, 0);
                else
                    EXPECT_NEAR(binomial_tail(x, n, l.lower, true), tail, 1e-9 * tail);
                if (x == n)
                    EXPECT_EQ(l.upper, 1);
                else
                    EXPECT_NEAR(binomial_tail(x, n, l.upper, false), tail, 1e-9 * tail);
            }
        }
    }
}

// The matched pairs' odds x / y: ci <- binom.test(x, x + y)$conf.int;
// ci / (1 - ci), one side left open when x or y is 0.
TEST(ExactBinomial, ConditionalOddsRatioLimits)
{
    const struct {
        double x, y;
        bool has_lower, has_upper;
        double lower, upper;
    } cases[] = {
        {10, 3, true, true, 0.858281715699786, 18.8487235524196},
        {3, 9, true, true, 0.0580450324180978, 1.33567619807889},
        {1, 1, true, true, 0.0127393670836666, 78.4968353162628},
        {150, 40, true, true, 2.63043112661866, 5.45715383006384},
        {10, 0, true, false, 2.24152147509756, 0},  // upper Inf
        {0, 4, false, true, 0, 1.51486685936587},
        {0, 0, false, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " : " << c.y);
        const OddsRatioLimits r = conditional_odds_ratio_limits(c.x, c.y, 0.025f);
        EXPECT_EQ(r.has_lower, c.has_lower);
        EXPECT_EQ(r.has_upper, c.has_upper);
        EXPECT_NEAR(r.lower, c.lower, 1e-7 * c.lower);
        EXPECT_NEAR(r.upper, c.upper, 1e-7 * c.upper);
    }
}

// binom.test(x, x + y)$p.value (1 for no discordant pair, as an even split);
// the routine builds its terms from sums of logarithms, good to about 1e-11
// of P at two thousand pairs.
TEST(TwoByTwo, McNemarExactP)
{
    const struct {
        float x, y;
        double p;
    } cases[] = {
        {10, 3, 0.09228515625}, {3, 3, 1},    {0, 5, 0.0625}, {5, 0, 0.0625},
        {12, 5, 0.143463134765625}, {0, 0, 1}, {4, 5, 1},     {120, 80, 0.00568515599675032},
        {1000, 1100, 0.0307207078642424},
    };
    for (const auto& c : cases) EXPECT_NEAR(mcnemar_exact_p(c.x, c.y), c.p, 1e-11 * c.p) << c.x << " : " << c.y;
}

// a = 10, b = 5, c = 20, d = 15: rr <- (15/20) / (20/30); s <- sqrt(1/15 -
// 1/20 + 1/20 - 1/30); rr * exp(c(-1, 1) * 1.96 * s): 1.125, 0.7865788017,
// 1.6090250554 (singles as the routine gives them).
TEST(TwoByTwo, RelativeRisk)
{
    const RelativeRisk r = relative_risk(10, 5, 20, 15);
    EXPECT_NEAR(r.rr, 1.125, 1e-6);
    EXPECT_NEAR(r.lower, 0.7865788017, 1e-6);
    EXPECT_NEAR(r.upper, 1.6090250554, 1e-6);
}

}  // namespace
