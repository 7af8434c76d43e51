// SMR significance test of kovaakim, through the binder.
#include "kovaakim.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct SmrCase {
    float observed;
    double smr;
    int16_t k;
    double p, q;  // the critical ratios of the side used
};

void expect_smr(const SmrCase& c, double relative)
{
    int16_t k = -1;
    double p = -1, q = -1;
    kovaakim::smrr(c.observed, c.smr, k, p, q);
    EXPECT_EQ(k, c.k) << "O = " << c.observed << ", SMR = " << c.smr;
    EXPECT_NEAR(p, c.p, relative * c.p) << "O = " << c.observed << ", SMR = " << c.smr;
    EXPECT_NEAR(q, c.q, relative * c.q) << "O = " << c.observed << ", SMR = " << c.smr;
}

// The critical ratios of the exact two-sided Poisson test, in R:
//   O <- c(1, 2, 5, 6, 7, 9, 10, 12, 25, 50, 160, 1000, 10000)
//   lower: 2*O/qchisq(0.975, 2*O+2), 2*O/qchisq(0.995, 2*O+2)
//   upper: 2*O/qchisq(0.025, 2*O),   2*O/qchisq(0.005, 2*O)
struct Limits {
    float observed;
    double lower5, lower1, upper5, upper1;
};

constexpr Limits kLimits[] = {
    {1, 0.1794802592, 0.1345871562, 39.49789021, 199.4995823},
    {2, 0.2768285761, 0.2156615094, 8.257321982, 19.32468969},
    {5, 0.4285102589, 0.3533628986, 3.079791756, 4.638527697},
    {6, 0.4594365738, 0.3831497188, 2.724926499, 3.9039325},
    {7, 0.4853468462, 0.408554113, 2.487241295, 3.435856883},
    {9, 0.5267839355, 0.4500354818, 2.186922009, 2.873194123},
    {10, 0.5437632625, 0.4673371631, 2.085336692, 2.690398035},
    {12, 0.5724757919, 0.496998519, 1.935304353, 2.427618162},
    {25, 0.6774162382, 0.6097499577, 1.545243317, 1.786304476},
    {50, 0.758509337, 0.7015959634, 1.34731074, 1.485275793},
    {160, 0.8565202812, 0.8181688488, 1.175014755, 1.237460048},
    {1000, 0.939891905, 0.9221920148, 1.064993328, 1.086455753},
    {10000, 0.9805890799, 0.9746138598, 1.019892757, 1.026241444},
};

TEST(SmrSignificance, CriticalRatiosAgreeWithR)
{
    for (const Limits& l : kLimits) {
        SCOPED_TRACE(l.observed);
        int16_t k = -1;
        double p = -1, q = -1;
        // An SMR of 1 takes the lower side, and is never significant.
        kovaakim::smrr(l.observed, 1, k, p, q);
        EXPECT_EQ(k, 0);
        EXPECT_NEAR(p, l.lower5, 1e-6 * l.lower5);
        EXPECT_NEAR(q, l.lower1, 1e-6 * l.lower1);
        kovaakim::smrr(l.observed, 1.000001, k, p, q);
        EXPECT_EQ(k, 0);
        EXPECT_NEAR(p, l.upper5, 1e-6 * l.upper5);
        EXPECT_NEAR(q, l.upper1, 1e-6 * l.upper1);
    }
}

// Just inside a limit (a part in 10^5 beyond it) the SMR is significant at
// that level, just outside it is not.
TEST(SmrSignificance, VerdictsChangeAtTheLimits)
{
    constexpr double kIn = 1 + 1e-5;
    for (const Limits& l : kLimits) {
        SCOPED_TRACE(l.observed);
        const SmrCase cases[] = {
            {l.observed, l.lower5 * kIn, 0, l.lower5, l.lower1},
            {l.observed, l.lower5 / kIn, 1, l.lower5, l.lower1},
            {l.observed, l.lower1 * kIn, 1, l.lower5, l.lower1},
            {l.observed, l.lower1 / kIn, 2, l.lower5, l.lower1},
            {l.observed, l.upper5 / kIn, 0, l.upper5, l.upper1},
            {l.observed, l.upper5 * kIn, 1, l.upper5, l.upper1},
            {l.observed, l.upper1 / kIn, 1, l.upper5, l.upper1},
            {l.observed, l.upper1 * kIn, 2, l.upper5, l.upper1},
        };
        for (const auto& c : cases) expect_smr(c, 1e-6);
    }
}

TEST(SmrSignificance, VerdictsAgreeWithTheExactPoissonTest)
{
    // Two-sided exact Poisson P of O observed against E expected:
    //   f <- function(o, e) 2 * min(ppois(o - 1, e, lower.tail = FALSE), ppois(o, e))
    // p and q the limits of O as in kLimits; for 32 and 200
    //   2*O/qchisq(c(0.025, 0.005), 2*O), 2*O/qchisq(c(0.975, 0.995), 2*O+2).
    const SmrCase cases[] = {
        {10, 10 / 3.5, 2, 2.085336692, 2.690398035},      // f(10, 3.5) = 0.00663
        {10, 10 / 4.3, 1, 2.085336692, 2.690398035},      // f(10, 4.3) = 0.0258
        {10, 10 / 5.2, 0, 2.085336692, 2.690398035},      // f(10, 5.2) = 0.0793
        {5, 5 / 14.0, 1, 0.4285102589, 0.3533628986},     // f(5, 14) = 0.0111
        {50, 50 / 70.0, 1, 0.758509337, 0.7015959634},    // f(50, 70) = 0.0150
        {50, 50 / 75.0, 2, 0.758509337, 0.7015959634},    // f(50, 75) = 0.00281
        {200, 200 / 240.0, 2, 0.8706175985, 0.8354422037},  // f(200, 240) = 0.00895
        {200, 200 / 232.0, 1, 0.8706175985, 0.8354422037},  // f(200, 232) = 0.0352
        {32, 2, 2, 1.4619898864, 1.6576111677},          // f(32, 16) = 0.000552
        {32, 0.5, 2, 0.7083649835, 0.6443141365},         // f(32, 64) = 1.49e-05
    };
    for (const auto& c : cases) expect_smr(c, 1e-6);
}

TEST(SmrSignificance, CountsThatAreNotJudged)
{
    const SmrCase cases[] = {
        // An observed count of 0 is not significant, whatever the SMR.
        {0, 0, 0, 0, 0},
        {0, 5, 0, 0, 0},
        // Above 10000 or negative: nothing is judged.
        {12000, 0.5, 0, 0, 0},
        {10001, 2, 0, 0, 0},
        {-1, 0.1, 0, 0, 0},
    };
    for (const auto& c : cases) expect_smr(c, 0);
}

}  // namespace
