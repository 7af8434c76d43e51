// The analysis of covariance against R's linear model.
#include "covariate.h"

#include <gtest/gtest.h>

namespace kovatest {
namespace {

// R, with x1 <- 1:6, y1 <- c(2.1, 3.9, 6.5, 7.8, 10.1, 12.2), x2 <- c(2, 3,
// 5, 6, 7, 8), y2 <- c(5, 6.1, 9.8, 11.9, 13.2, 15.8), x <- c(x1, x2),
// y <- c(y1, y2), g <- factor(rep(c(1, 2), c(6, 6)), levels=c(2, 1)),
// m <- lm(y ~ g + x) and b <- coef(m)["x"].
TEST(KovatestCovariate, AdjustedComparisonAsTheLinearModel)
{
    const Column y1{2.1f, 3.9f, 6.5f, 7.8f, 10.1f, 12.2f}, x1{1, 2, 3, 4, 5, 6};
    const Column y2{5.0f, 6.1f, 9.8f, 11.9f, 13.2f, 15.8f}, x2{2, 3, 5, 6, 7, 8};
    const CovariateAdjustment a = adjust_for_covariate(y1, x1, y2, x2, 7.1, 10.3);  // mean(y1), mean(y2)
    EXPECT_EQ(a.df, 10);
    EXPECT_NEAR(a.b, 1.88120300752, 1e-6);                  // b
    EXPECT_NEAR(a.difference, -0.06466165414, 1e-5);        // coef(m)["g1"]
    EXPECT_NEAR(a.standard_error, 0.24886919378, 1e-5);     // summary(m)$coefficients["g1", 2]
    EXPECT_NEAR(a.t, -0.2598218492, 1e-4);                  // summary(m)$coefficients["g1", 3]
    EXPECT_NEAR(a.adjusted_mean1, 8.667669173, 1e-5);       // mean(y1 - (x1 - mean(x)) * b)
    EXPECT_NEAR(a.adjusted_mean2, 8.732330827, 1e-5);       // mean(y2 - (x2 - mean(x)) * b)
    EXPECT_NEAR(a.adjusted_sd1, 0.3448163256, 1e-5);        // sd(y1 - (x1 - mean(x)) * b)
    EXPECT_NEAR(a.adjusted_sd2, 0.4032809644, 1e-5);        // sd(y2 - (x2 - mean(x)) * b)
    EXPECT_NEAR(a.r, 0.996241408, 1e-6);                    // cor(x, y)
    EXPECT_NEAR(correlation_t(a.r, a.df), 36.37018112, 2e-2);  // cor.test(x, y)$statistic
    ASSERT_TRUE(a.correlations);
    EXPECT_NEAR(a.r1, 0.9979041731, 1e-6);  // cor(x1, y1)
    EXPECT_NEAR(a.r2, 0.9964407569, 1e-6);  // cor(x2, y2)
    // (atanh(r1) - atanh(r2)) / sqrt(1/(6-3) + 1/(6-3))
    EXPECT_NEAR(correlation_difference_z(a.r1, a.r2, 6, 6), 0.3247609775, 1e-3);
}

TEST(KovatestCovariate, CorrelationOfOneAndNothingToDivideBy)
{
    EXPECT_EQ(correlation_t(1, 6), 99);
    EXPECT_EQ(correlation_t(-1, 6), 99);
    // A covariate constant within both groups: Wxx 0, nothing adjusted.
    const CovariateAdjustment c = adjust_for_covariate({1, 2, 3}, {3, 3, 3}, {2, 4, 5}, {5, 5, 5}, 2, 11.0 / 3);
    EXPECT_EQ(c.wxx, 0);
    EXPECT_FALSE(c.correlations);
    EXPECT_EQ(c.standard_error, 0);
    // y = 2x + 1 in both groups: the residual mean square 0, no standard error.
    const CovariateAdjustment l = adjust_for_covariate({3, 5, 7}, {1, 2, 3}, {7, 9, 11}, {3, 4, 5}, 5, 9);
    EXPECT_EQ(l.mse, 0);
    EXPECT_EQ(l.standard_error, 0);
    EXPECT_EQ(l.t, 0);
}

}  // namespace
}  // namespace kovatest
