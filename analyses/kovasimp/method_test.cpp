// The line, the quadratic and the slope comparison against R's lm and
// anova (Debian's r-base-core), also on data far from 0. The pairs are
// exact in single precision.
#include "method.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kovasimp {
namespace {

// Relative to the expected value, also for values in small units.
void expect_near_rel(double actual, double expected, double relative)
{
    EXPECT_NEAR(actual, expected, relative * std::abs(expected)) << "expected " << expected;
}

// 1-based columns, each value times `scale` plus `offset`.
Column column(const std::vector<double>& values, double offset, double scale = 1)
{
    Column c{0.0f};
    for (double v : values) c.push_back(static_cast<float>(v * scale + offset));
    return c;
}

TEST(KovasimpMethod, LineAgainstLm)
{
    struct Case {
        double x_offset, y_offset, y_scale;
        double intercept, slope, r, t, regression_ss, residual_ss;
        double slope_half, intercept_half;  // confint(fit)[, 2] - coef(fit)
    } cases[] = {
        // x <- 1:5; y <- c(2, 4, 5, 4, 5); fit <- lm(y ~ x): coef(fit); cor(x, y);
        // coef(summary(fit))[2, 3]; anova(fit)[, 2]; confint(fit)[, 2] - coef(fit)
        {0, 0, 1, 2.2, 0.6, 0.774596669241, 2.12132034356, 3.6, 2.4, 0.900131745291, 2.985399261019},
        // X <- x + 10000; Y <- y + 1000; lm(Y ~ X): the same but for the intercept
        {10000, 1000, 1, -4997.8, 0.6, 0.774596669241, 2.12132034356, 3.6, 2.4, 0.900131745292, 9004.017938144754},
        // y in units of 1e-6 as singles: y <- readBin(writeBin(c(2, 4, 5, 4, 5)*1e-6, raw(),
        // size = 4), "double", size = 4, n = 5) and the same expressions
        {0, 0, 1e-6, 2.20000001718e-06, 5.99999975748e-07, 0.774596669241, 2.12132034356, 3.59999970897e-12,
         2.39999980598e-12, 9.00131708908e-07, 2.98539914035e-06},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x_offset);
        const Column x = column({1, 2, 3, 4, 5}, c.x_offset), y = column({2, 4, 5, 4, 5}, c.y_offset, c.y_scale);
        const PairStatistics s = pair_statistics(5, x, y);
        // mean(x); sd(x); sum((y - mean(y))^2) = the two sums of squares
        expect_near_rel(s.mean_x, 3 + c.x_offset, 1e-12);
        expect_near_rel(s.sd_x, 1.58113883008, 1e-9);
        expect_near_rel(s.syy, c.regression_ss + c.residual_ss, 1e-9);
        const Line l = fit_line(5, x, y, s);
        expect_near_rel(l.slope, c.slope, 1e-9);
        expect_near_rel(l.intercept, c.intercept, 1e-9);
        expect_near_rel(l.correlation_r, c.r, 1e-6);
        expect_near_rel(l.t_value, c.t, 1e-6);
        expect_near_rel(l.regression_ss, c.regression_ss, 1e-9);
        expect_near_rel(l.residual_ss, c.residual_ss, 1e-9);
        EXPECT_FALSE(l.exact);
        // qf(0.95, 1, 3) = 10.127964486
        const CoefficientHalfWidths h = coefficient_half_widths(l.residual_ms, 5, s.mean_x, s.sxx, 10.127964486);
        expect_near_rel(h.slope, c.slope_half, 1e-9);
        expect_near_rel(h.intercept, c.intercept_half, 1e-9);
    }
}

TEST(KovasimpMethod, BandAgainstPredict)
{
    // x <- 1:6; y <- c(2, 4, 5, 4, 6, 7); fit <- lm(y ~ x); qf(0.95, 1, 4) = 7.70864742218;
    // predict(fit, data.frame(x = 7), interval = "confidence") and = "prediction"
    struct Case {
        int16_t kind;
        double lower, upper;
    } cases[] = {{0, 5.63301219215, 9.70032114119}, {1, 4.68207785839, 10.6512554749}};
    const Column x = column({1, 2, 3, 4, 5, 6}, 0), y = column({2, 4, 5, 4, 6, 7}, 0);
    const PairStatistics s = pair_statistics(6, x, y);
    const Line l = fit_line(6, x, y, s);
    for (const Case& c : cases) {
        const BandLimits b =
            band_limits_at(interval_band(6, l.residual_ms, s.sd_x, 7.70864742218, c.kind), l.intercept, l.slope, s.mean_x, 7);
        expect_near_rel(b.lower, c.lower, 1e-6);
        expect_near_rel(b.upper, c.upper, 1e-6);
    }
}

TEST(KovasimpMethod, PointsOnALineLeaveNoResidual)
{
    // y = 1 - 2x: r and t take the sign of the slope, nothing is left over.
    const Column x = column({1, 2, 3, 4}, 0), y = column({-1, -3, -5, -7}, 0);
    const Line l = fit_line(4, x, y, pair_statistics(4, x, y));
    EXPECT_TRUE(l.exact);
    EXPECT_EQ(l.residual_ss, 0);
    EXPECT_EQ(l.correlation_r, -1.0f);
    EXPECT_EQ(l.t_value, 0.0f);
    expect_near_rel(l.slope, -2, 1e-12);
    expect_near_rel(l.intercept, 1, 1e-12);
}

TEST(KovasimpMethod, QuadraticAgainstLm)
{
    struct Case {
        double x_offset;
        double intercept, linear, quad, t_linear, t_quad, relative;
    } cases[] = {
        // x <- 1:7; y <- c(1, 4, 8, 15, 26, 35, 50); q <- lm(y ~ x + I(x^2)):
        // coef(q); coef(summary(q))[, 3]
        {0, 0.714285714286, -0.75, 1.107142857143, -0.888735475982, 10.738715006927, 1e-9},
        // X <- x + 1000; lm(y ~ X + I(X^2)): the linear term takes the shift
        {1000, 1.10789357147e+06, -2.21503571436e+03, 1.10714285718, -10.6995501169, 10.7387150071, 1e-7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x_offset);
        const Quadratic q =
            fit_quadratic(7, column({1, 2, 3, 4, 5, 6, 7}, c.x_offset), column({1, 4, 8, 15, 26, 35, 50}, 0));
        ASSERT_TRUE(q.fitted);
        expect_near_rel(q.intercept, c.intercept, c.relative);
        expect_near_rel(q.linear_coef, c.linear, c.relative);
        expect_near_rel(q.quad_coef, c.quad, c.relative);
        // deviance(q) 3.57142857143, / 4; deviance(lm(y ~ x)) - deviance(q) = 102.964285714;
        // sqrt(summary(q)$r.squared)
        expect_near_rel(q.residual_ss, 3.57142857143, 1e-7);
        expect_near_rel(q.residual_ms, 3.57142857143 / 4, 1e-7);
        expect_near_rel(q.syy - q.residual_ss, 1840.3214286 + 102.9642857, 1e-9);
        expect_near_rel(q.multiple_r, 0.999082349725, 1e-9);
        // The t of each term from the inverse of the centred sums of X and X².
        const double scale = q.residual_ms / q.det;
        expect_near_rel(q.quad_coef / std::sqrt(q.s11 * scale), c.t_quad, 1e-7);
        expect_near_rel(q.linear_coef / std::sqrt(q.s22 * scale), c.t_linear, 1e-7);
    }
}

TEST(KovasimpMethod, SlopeDifferenceAgainstAnova)
{
    // x1 <- 1:6; y1 <- c(2.5, 3, 5, 5.5, 7, 8.5); x2 <- 1:5; y2 <- c(1, 3, 2.5, 5, 6)
    const Column x = column({1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5}, 0);
    const Column y = column({2.5, 3, 5, 5.5, 7, 8.5, 1, 3, 2.5, 5, 6}, 0);
    GroupFit g1 = group_sums(6, x.data(), y.data()), g2 = group_sums(5, x.data() + 6, y.data() + 6);
    ASSERT_TRUE(has_spread(g1) && has_spread(g2));
    // mean(x1), sd(x1); mean(y2), sd(y2)
    expect_near_rel(g1.mean_x, 3.5, 1e-12);
    expect_near_rel(g1.sd_x, 1.87082869339, 1e-9);
    expect_near_rel(g2.mean_y, 3.5, 1e-12);
    expect_near_rel(g2.sd_y, 2, 1e-9);
    fit_group_line(g1);
    fit_group_line(g2);
    // coef(lm(y1 ~ x1)); coef(lm(y2 ~ x2)); cor(x1, y1); cor(x2, y2)
    expect_near_rel(g1.a, 1, 1e-9);
    expect_near_rel(g1.b, 1.21428571429, 1e-9);
    expect_near_rel(g2.a, -0.1, 1e-9);
    expect_near_rel(g2.b, 1.2, 1e-9);
    expect_near_rel(g1.r, 0.989107912084, 1e-6);
    expect_near_rel(g2.r, 0.948683298051, 1e-6);
    // g <- factor(rep(1:2, c(6, 5))); a <- anova(lm(y ~ x + g), lm(y ~ x*g)):
    // a$RSS 2.17272727273 2.17142857143, a[2, 4] 0.0012987012987, a$F[2] 0.00418660287081;
    // the common slope sum of within-group Sxy / Sxx 1.20909090909
    const SlopeFigures t = slope_difference(g1, g2, 6, 5);
    expect_near_rel(t.rss_common, 2.17272727273, 1e-9);
    expect_near_rel(t.rss_sep, 2.17142857143, 1e-9);
    expect_near_rel(t.d, 0.0012987012987, 1e-9);
    expect_near_rel(t.common_slope, 1.20909090909, 1e-9);
    EXPECT_TRUE(t.f_computable);
    EXPECT_NEAR(t.f, 0.00418660287081, 1e-8);
}

}  // namespace
}  // namespace kovasimp
