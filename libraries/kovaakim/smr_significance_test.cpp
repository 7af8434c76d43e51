// SMR significance test of kovaakim, through the binder.
#include "kovaakim.h"

#include <gtest/gtest.h>

namespace {

struct SmrCase {
    float observed;
    double smr;
    int16_t k;
    double p, q;  // the critical ratios of the side used
};

void expect_smr(const SmrCase& c, double tolerance)
{
    int16_t k = -1;
    double p = -1, q = -1;
    kovaakim::smrr(c.observed, c.smr, k, p, q);
    EXPECT_EQ(k, c.k) << "O = " << c.observed << ", SMR = " << c.smr;
    EXPECT_NEAR(p, c.p, tolerance) << "O = " << c.observed << ", SMR = " << c.smr;
    EXPECT_NEAR(q, c.q, tolerance) << "O = " << c.observed << ", SMR = " << c.smr;
}

TEST(SmrSignificance, TabledCountsAndInterpolation)
{
    const SmrCase cases[] = {
        {1, 50, 1, 39.53, 199.6},
        {1, 250, 2, 39.53, 199.6},
        {1, 30, 0, 39.53, 199.6},
        {2, 0.2, 2, 0.277, 0.216},
        // Between 30 and 35: 1.48 + 2 (1.44 - 1.48) / 5 and 1.69 + 2 (1.62 - 1.69) / 5.
        {32, 2, 2, 1.464, 1.662},
        {32, 0.5, 2, 0.7076, 0.6434},
        // f = 1 takes the lower side and is never significant.
        {1, 1, 0, 0.18, 0.135},
        {10000, 1, 0, 0.981, 0.975},
        {10000, 1.026, 2, 1.02, 1.026},
    };
    for (const auto& c : cases) expect_smr(c, 1e-12);
}

TEST(SmrSignificance, VerdictsAgreeWithTheExactPoissonTest)
{
    // Two-sided exact Poisson P of O observed against E expected:
    //   f <- function(o, e) 2 * min(ppois(o - 1, e, lower.tail = FALSE), ppois(o, e))
    // p and q are the table's rows for O (the limits O / qchisq(...) / 2
    // rounded to three figures).
    const SmrCase cases[] = {
        {10, 10 / 3.5, 2, 2.08, 2.69},    // f(10, 3.5) = 0.00663
        {10, 10 / 4.3, 1, 2.08, 2.69},    // f(10, 4.3) = 0.0258
        {10, 10 / 5.2, 0, 2.08, 2.69},    // f(10, 5.2) = 0.0793
        {5, 5 / 14.0, 1, 0.428, 0.353},   // f(5, 14) = 0.0111
        {50, 50 / 70.0, 1, 0.758, 0.702}, // f(50, 70) = 0.0150
        {50, 50 / 75.0, 2, 0.758, 0.702}, // f(50, 75) = 0.00281
        {200, 200 / 240.0, 2, 0.871, 0.835},  // f(200, 240) = 0.00895
        {200, 200 / 232.0, 1, 0.871, 0.835},  // f(200, 232) = 0.0352
    };
    for (const auto& c : cases) expect_smr(c, 1e-12);
}

TEST(SmrSignificance, CountsTheTableCannotJudge)
{
    const SmrCase cases[] = {
        // An observed count of 0 is not significant, whatever the SMR.
        {0, 0, 0, 0, 0},
        {0, 5, 0, 0, 0},
        // Above the table or negative: nothing is judged.
        {12000, 0.5, 0, 0, 0},
        {10001, 2, 0, 0, 0},
        {-1, 0.1, 0, 0, 0},
    };
    for (const auto& c : cases) expect_smr(c, 0);
}

}  // namespace
