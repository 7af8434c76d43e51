// P values in percent and F quantiles against R.
#include "p_values.h"

#include <gtest/gtest.h>

#include <limits>

using namespace analyses;

TEST(PValues, AgainstR)
{
    // 200*pt(-3, 10): an F of 9 on (1, 10) is a t of 3 on 10.
    EXPECT_NEAR(t_test_p(3, 10), 1.33436550225696, 1e-6);
    EXPECT_NEAR(t_test_p(-3, 10), 1.33436550225696, 1e-6);
    EXPECT_NEAR(f_test_p(9, 1, 10), 1.33436550225696, 1e-6);
    // 100*pf(3.5, 3, 12, lower.tail=FALSE)
    EXPECT_NEAR(f_test_p(3.5f, 3, 12), 4.96405379798868, 1e-5);
    // 100*pchisq(c(3.8399999141693115, 10, 2.5), c(1, 4, 3), lower.tail=FALSE)
    // (3.84 as a single); the routine's series is good to about 1e-5 relative.
    EXPECT_NEAR(chi_square_p(3.84f, 1), 5.0043523810484, 1e-4);
    EXPECT_NEAR(chi_square_p(10, 4), 4.04276819945128, 1e-4);
    EXPECT_NEAR(chi_square_p(2.5f, 3), 47.5291083343021, 1e-4);
    // qf(c(0.95, 0.99, 0.999), c(2, 3, 4), c(10, 12, 20))
    EXPECT_NEAR(f_quantile(0.05f, 2, 10), 4.10282101513040, 1e-5);
    EXPECT_NEAR(f_quantile(0.01f, 3, 12), 5.95254468154587, 1e-5);
    EXPECT_NEAR(f_quantile(0.001f, 4, 20), 7.09603406732251, 1e-5);
}

// Two variances' ratio: twice the smaller tail, never above 100 %.
TEST(PValues, VarianceRatioTwoSided)
{
    // 200*pf(2.5, 12, 20, lower.tail=FALSE)
    EXPECT_NEAR(variance_ratio_p(2.5f, 12, 20), 6.7666605769, 1e-6);
    // 200*pf(1.2000000476837158, 30, 3) (1.2 as a single) and 200*pf(1, 100, 2):
    // their upper tails pass a half.
    EXPECT_NEAR(variance_ratio_p(1.2f, 30, 3), 97.2284210737, 1e-6);
    EXPECT_NEAR(variance_ratio_p(1, 100, 2), 74.305576425, 1e-6);
}

// The normal two-sided P against R's 200 * pnorm(-abs(z)), printed with
// sprintf("%.17g"), to a few units in the last place of a double over
// z in [0, 40], on both signs. R's tail is 0 from about z = 37.52 on (below
// the smallest double); ours may leave a subnormal there.
TEST(PValues, NormalTwoSidedToDoubleDigits)
{
    const struct {
        double z, percent;
    } cases[] = {
        {0, 100},
        {0.25, 80.258734863415256},
        {0.5, 61.70750774519739},
        {1, 31.731050786291409},
        {1.959963984540054, 5.0000000000000027},  // qnorm(0.975)
        {2.5758293035489004, 1.0000000000000007},  // qnorm(0.995)
        {3, 0.26997960632601892},
        {4.5, 0.00067953462494601202},
        {6, 1.973175290075396e-07},
        {8, 1.244192114854357e-13},
        {10, 1.5239706048321054e-21},
        {13, 1.223432879909976e-36},
        {17.5, 1.4326917532470073e-66},
        {20, 5.5072482372124672e-87},
        {25, 6.1133934127651229e-136},
        {30, 9.8134278542963744e-196},
        {35, 2.2498214129448125e-266},
        {37.5, 9.2107060191639109e-306},
        {38.4, 0},
        {40, 0},
    };
    for (const auto& c : cases) {
        for (double sign : {1.0, -1.0}) {
            SCOPED_TRACE(sign * c.z);
            const double tolerance = 1e-15 * c.percent + std::numeric_limits<double>::min();
            EXPECT_NEAR(normal_two_sided_p(sign * c.z), c.percent, tolerance);
        }
    }
}
