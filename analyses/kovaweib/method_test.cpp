// The Weibull regression's statistics against R (Debian's r-base-core with
// the survival package). Twelve survival times with death (1) or censoring
// (0) and a covariate x:
//   t <- c(5, 8, 12, 3, 15, 20, 7, 9, 25, 11, 6, 18); d <- c(1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1, 1)
//   x <- c(1, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0)
//   f <- survreg(Surv(t, d) ~ x, dist = "weibull"): alpha = 1 / f$scale, b = -coef(f) / f$scale
//   ll <- function(p) sum(d * (p[2] + p[1] * x + log(p[3]) + (p[3] - 1) * log(t)) - exp(p[2] + p[1] * x) * t^p[3])
//   o <- optim(c(b[2], b[1], alpha), ll, control = list(fnscale = -1, reltol = 1e-14), hessian = TRUE)
//   V <- solve(-o$hessian)
#include "method.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kovaweib {
namespace {

void expect_near_rel(double actual, double expected, double rel)
{
    EXPECT_NEAR(actual, expected, rel * std::abs(expected)) << "expected " << expected;
}

const float kTime[] = {5, 8, 12, 3, 15, 20, 7, 9, 25, 11, 6, 18};
const float kDeath[] = {1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1, 1};
const float kX[] = {1, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0};

// The model's columns: x (unless without covariate), time, status.
kova::Mat<float> model_data(bool with_x, double scale = 1)
{
    const int k = with_x ? 1 : 0;
    kova::Mat<float> data(12, k + 2);
    for (int i = 1; i <= 12; ++i) {
        if (with_x) data(i, 1) = kX[i - 1];
        data(i, k + 1) = static_cast<float>(kTime[i - 1] * scale);
        data(i, k + 2) = kDeath[i - 1];
    }
    return data;
}

TEST(KovaweibMethod, FitWaldAndLikelihoodRatio)
{
    kova::Mat<float> null_data = model_data(false);
    WeibullModel null_model = fit_weibull(12, 2, null_data, 100);
    ASSERT_EQ(null_model.end, analyses::WeibullFitEnd::Converged);
    add_log_likelihood(12, 2, null_data, null_model);
    // -2 * optim of ll without x
    expect_near_rel(-2 * null_model.log_likelihood, 65.2052239864, 1e-6);

    kova::Mat<float> data = model_data(true);
    WeibullModel m = fit_weibull(12, 3, data, 100);
    ASSERT_EQ(m.end, analyses::WeibullFitEnd::Converged);
    add_log_likelihood(12, 3, data, m);
    // o$par: b of x, the constant, alpha
    expect_near_rel(m.fit.parameters(1), 2.35677203521, 1e-6);
    expect_near_rel(m.fit.parameters(2), -6.98510108184, 1e-6);
    expect_near_rel(m.fit.parameters(3), 2.29289802878, 1e-6);
    // V
    expect_near_rel(m.fit.covariance(1, 1), 0.685122332792, 1e-5);
    expect_near_rel(m.fit.covariance(2, 1), -1.14522470282, 1e-5);
    expect_near_rel(m.fit.covariance(3, 3), 0.392788473869, 1e-5);
    expect_near_rel(-2 * m.log_likelihood, 56.8246526666, 1e-6);  // -2 * o$value
    expect_near_rel(m.aic, 62.8246526666, 1e-6);                  // -2 * o$value + 2 * 3
    // Newton's iteration on 4 x (x over the power of 2 below its SD) from the
    // coefficient 0, the constant log(sum(d) / sum(t)) and alpha 1, until
    // sum(abs(s / b)) <= 1e-10
    EXPECT_EQ(m.fit.steps, 7);

    // b <- o$par[1]; se <- sqrt(V[1, 1]): b / se, b^2 / V[1, 1],
    // pchisq(b^2 / V[1, 1], 1, lower.tail = FALSE) * 100, exp(b), exp(b -+ 1.96 se)
    const WaldTest w = wald_test(m.fit.parameters, m.fit.covariance, 1);
    expect_near_rel(w.se, 0.827721168505, 1e-5);
    expect_near_rel(w.z, 2.84730187517, 1e-5);
    expect_near_rel(w.chi, 8.10712796837, 1e-5);
    expect_near_rel(w.p, 0.44091529894, 1e-4);
    ASSERT_TRUE(w.ratio_shown);
    expect_near_rel(w.ratio, 10.55681935226, 1e-5);
    expect_near_rel(w.lower, 2.08431141672, 1e-5);
    expect_near_rel(w.upper, 53.46918600652, 1e-5);

    // lr <- 65.2052239864 - 56.8246526666; pchisq(lr, 1, lower.tail = FALSE) * 100
    const LikelihoodRatio lr = likelihood_ratio(-2 * null_model.log_likelihood, m.log_likelihood, 1);
    expect_near_rel(lr.model_deviance, 56.8246526666, 1e-6);
    expect_near_rel(lr.statistic, 8.380571319780, 1e-5);
    expect_near_rel(lr.p, 0.379253189037, 1e-4);
}

// Times in units from 1e-7 to 1e6, and x as it is or moved by 1e6: the
// coefficient of x, the shape, the standard error of x and the Wald test
// stay; the constant moves by -alpha log(unit) - b offset. R, with
// p <- o$par: p[2] - p[3] * log(unit) (29.9720486639 for 1e-7,
// 14.1332702015 for 1e-4, -22.8238795443 for 1e3, -38.6626580068 for 1e6),
// and p[1] * 1e6 more taken off for the moved x.
TEST(KovaweibMethod, FitAtEveryUnitAndOffset)
{
    struct Case {
        double unit, offset, constant;
    } cases[] = {{1e-7, 0, 29.9720486639}, {1e-7, 1e6, 29.9720486639}, {1e-4, 0, 14.1332702015},
                 {1e-4, 1e6, 14.1332702015}, {1e3, 0, -22.8238795443}, {1e3, 1e6, -22.8238795443},
                 {1e6, 0, -38.6626580068}, {1e6, 1e6, -38.6626580068}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << c.unit << " offset " << c.offset);
        kova::Mat<float> data = model_data(true, c.unit);
        for (int i = 1; i <= 12; ++i) data(i, 1) = static_cast<float>(data(i, 1) + c.offset);
        WeibullModel m = fit_weibull(12, 3, data, 100);
        ASSERT_EQ(m.end, analyses::WeibullFitEnd::Converged);
        expect_near_rel(m.fit.parameters(1), 2.35677203521, 1e-6);
        expect_near_rel(m.fit.parameters(3), 2.29289802878, 1e-6);
        // The constant at x = 0 of the data as given: the constant of the
        // moved x plus b times the offset.
        EXPECT_NEAR(m.fit.parameters(2) + m.fit.parameters(1) * c.offset, c.constant, 1e-5);
        expect_near_rel(m.fit.covariance(1, 1), 0.685122332792, 1e-5);
        expect_near_rel(wald_test(m.fit.parameters, m.fit.covariance, 1).chi, 8.10712796837, 1e-5);
    }
}

TEST(KovaweibMethod, BasicDataFittedCurveAndKaplanMeier)
{
    kova::Mat<float> data = model_data(true);
    const CovariateSummary s = covariate_summary(12, data.column(1));
    expect_near_rel(s.mean, 0.416666666667, 1e-6);  // mean(x)
    expect_near_rel(s.sd, 0.514928650544, 1e-6);    // sd(x)
    EXPECT_EQ(s.minimum, 0);
    EXPECT_EQ(s.maximum, 1);

    WeibullModel m = fit_weibull(12, 3, data, 100);
    ASSERT_EQ(m.end, analyses::WeibullFitEnd::Converged);
    // The curve on 12 equal steps from 0 to the largest time 25:
    // 1 - exp(-exp(p[2] + p[1] * mean(x)) * t^p[3]) at t = 6 * 25 / 11 and 25
    // with p <- o$par
    const kova::Mat<float> curve = fitted_failure_curve(12, 1, m.fit.parameters, data);
    EXPECT_EQ(curve(1, 1), 0);
    EXPECT_EQ(curve(1, 2), 0);
    EXPECT_FLOAT_EQ(curve(7, 1), 6 * 25.0f / 11);
    expect_near_rel(curve(7, 2), 0.62757137083, 1e-5);
    EXPECT_EQ(curve(12, 1), 25);
    expect_near_rel(curve(12, 2), 0.98102710784, 1e-5);

    // summary(survfit(Surv(t, d) ~ 1)): $time and $surv at the deaths, flat
    // over the censored 12, 20 and 25; the same with the times in units of
    // 1e-7 (3e7 to 2.5e8, every one exact as a single).
    const float times[] = {3, 5, 6, 7, 8, 9, 11, 12, 15, 18, 20, 25};
    const double levels[] = {0.916666666667, 0.833333333333, 0.75, 0.666666666667, 0.583333333333, 0.5,
                             0.416666666667, 0.416666666667, 0.3125, 0.208333333333, 0.208333333333, 0.208333333333};
    for (double unit : {1.0, 1e7}) {
        SCOPED_TRACE(unit);
        kova::Mat<float> scaled = model_data(true, unit);
        const std::vector<SurvivalStep> steps = kaplan_meier_steps(12, scaled.column(2), scaled.column(3));
        ASSERT_EQ(steps.size(), 12u);
        for (size_t i = 0; i < steps.size(); ++i) {
            EXPECT_EQ(steps[i].time, static_cast<float>(times[i] * unit));
            expect_near_rel(steps[i].level, levels[i], 1e-6);
        }
    }
}

TEST(KovaweibMethod, StatusCounts)
{
    const float status[] = {0, 1, 2, 3, -999, 2.5f, 1};
    struct Case {
        float threshold;
        int16_t direction;
        int deaths, censored;
    } cases[] = {{2, 0, 3, 2}, {2, 1, 2, 3}, {0.5f, 0, 5, 0}};
    for (const Case& c : cases) {
        const StatusCounts counts = count_status(6, status, c.threshold, c.direction);
        EXPECT_EQ(counts.deaths, c.deaths) << c.threshold << " " << c.direction;
        EXPECT_EQ(counts.censored, c.censored) << c.threshold << " " << c.direction;
    }
}

}  // namespace
}  // namespace kovaweib
