// The regression's arithmetic against R's lm (Debian's r-base-core), on
// 30 samples of y on x1, x2 and x3:
//   i <- 1:30; x1 <- i %% 7 + 0.5*i; x2 <- (i*i) %% 11; x3 <- (3*i) %% 13 + 0.25*i
//   y <- 2 + 0.75*x1 - 0.5*x2 + 0.25*x3 + ((7*i) %% 5 - 2)
// every value exact in single precision, also 1e5 away from 0.
#include "method.h"

#include "data_set.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kovastrg {
namespace {

// Relative to the expected value, also for values in small units.
void expect_near_rel(double actual, double expected, double relative)
{
    EXPECT_NEAR(actual, expected, relative * std::abs(expected)) << "expected " << expected;
}

// The data set of variables y, x1, x2, x3 (1..4), y times `y_scale`, each
// shifted by `offset`,
// with the means and the sums of cross products of deviations formed here
// in two passes in double.
struct Sample {
    kova::data::DataSet data;
    analyses::VariableStatistics stats;
    analyses::CrossProducts cp;
    explicit Sample(double offset, double y_scale = 1)
    {
        data.variables = 4;
        data.samples = 30;
        data.names = {"y", "x1", "x2", "x3"};
        data.allocate(0);
        for (int i = 1; i <= 30; ++i) {
            const double x1 = i % 7 + 0.5 * i, x2 = (i * i) % 11, x3 = (3 * i) % 13 + 0.25 * i;
            const double y = 2 + 0.75 * x1 - 0.5 * x2 + 0.25 * x3 + ((7 * i) % 5 - 2);
            const double row[] = {y * y_scale, x1, x2, x3};
            for (int v = 1; v <= 4; ++v) data.at(i, v) = static_cast<float>(row[v - 1] + offset);
        }
        sums();
    }
    void sums()
    {
        stats.mean = kova::Vec<double>(4);
        cp.s = kova::Mat<double>(4, 4);
        for (int v = 1; v <= 4; ++v) {
            for (int i = 1; i <= 30; ++i) stats.mean[v] += data.at(i, v);
            stats.mean[v] /= 30;
        }
        for (int v = 1; v <= 4; ++v)
            for (int w = 1; w <= 4; ++w)
                for (int i = 1; i <= 30; ++i)
                    cp.s(v, w) += (data.at(i, v) - stats.mean[v]) * (data.at(i, w) - stats.mean[w]);
    }
};

// Roles: y the dependent, the listed variables in the model.
std::vector<int16_t> roles(const std::vector<int16_t>& in_model)
{
    std::vector<int16_t> role{0, kCurrentDependent, kIndependent, kIndependent, kIndependent};
    for (int16_t v : in_model) role[static_cast<size_t>(v)] = kInModel;
    return role;
}

TEST(KovastrgMethod, FitAgainstLm)
{
    struct Case {
        double offset, y_scale;
        std::vector<int16_t> model;
        std::vector<double> b, t;  // slopes and their t, in model order
        double b0, sse, f, dw;
        double relative;  // the offset data keep fewer digits in single precision
    } cases[] = {
        // coef(summary(lm(y ~ x1 + x2 + x3))); anova(m)[4, 2]; summary(m)$fstatistic;
        // e <- resid(m); sum(diff(e)^2)/sum(e^2)
        {0, 1, {2, 3, 4}, {0.708008977193, -0.611169194192, 0.274882506121}, {11.29773838027, -6.18526983761, 3.96597657879},
         2.667129399137, 56.3747218876, 79.1686597863, 2.99069572038, 1e-6},
        // coef(summary(lm(y ~ x1))); sum(resid(m)^2) from the same; DW as above; F = t^2
        {0, 1, {2}, {0.793138931699}, {8.75103364882}, 1.942653710734, std::nan(""), 8.75103364882 * 8.75103364882,
         2.12118548306, 1e-6},
        // Y <- y + 1e5, X1 <- x1 + 1e5, ...: coef(summary(lm(Y ~ X1 + X2 + X3))); anova(M)[4, 2]
        {1e5, 1, {2, 3, 4}, {0.708008977194, -0.611169194189, 0.274882506122}, {11.29773838026, -6.18526983759, 3.96597657879},
         62830.438216727693, 56.3747218878, 79.1686597863, 2.99069572039, 2e-5},
        // y in units of 1e-6 as singles: y <- readBin(writeBin(y*1e-6, raw(), size = 4), "double",
        // size = 4, n = 30); the first case's expressions, deviance(m) for the residual sum
        {0, 1e-6, {2, 3, 4}, {7.08008975448e-07, -6.11169191318e-07, 2.74882489781e-07},
         {11.29773833466, -6.18526979881, 3.96597633679}, 2.66712954798e-06, 5.6374722065e-11, 79.168657744, 2.99069568296,
         1e-6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        SCOPED_TRACE(c.y_scale);
        Sample s(c.offset, c.y_scale);
        const std::vector<int16_t> role = roles(c.model);
        const Model model = build_model(s.cp, role, 4);
        ASSERT_FALSE(model.dependent);
        ASSERT_EQ(model.m.size(), c.model.size() + 1);
        const Fit fit = fit_model(model.m, model.a, model.a_inv, s.cp, s.stats, 1, 30);
        for (size_t r = 1; r <= c.b.size(); ++r) {
            expect_near_rel(fit.b[r], c.b[r - 1], c.relative);
            expect_near_rel(fit.t[r], c.t[r - 1], std::max(c.relative, 2e-6));
        }
        expect_near_rel(fit.b0, c.b0, c.relative);
        if (!std::isnan(c.sse)) expect_near_rel(fit.sse, c.sse, c.relative);
        expect_near_rel(fit.f, c.f, std::max(c.relative, 2e-6));
        const Residuals res = residuals_of_fit(30, 4, s.data.matrix(), fit.b0, fit.b, role);
        expect_near_rel(res.dw, c.dw, c.relative);
    }
}

TEST(KovastrgMethod, StandardisedCoefficientsCorrelationAndInterval)
{
    Sample s(0);
    const Model model = build_model(s.cp, roles({2, 3, 4}), 4);
    const double syy = s.cp.s(1, 1);
    const Fit fit = fit_model(model.m, model.a, model.a_inv, s.cp, s.stats, 1, 30);
    // coef(m)[-1] * c(sd(x1), sd(x2), sd(x3)) / sd(y)
    const double beta[] = {0.763876776023, -0.393931356646, 0.276422478288};
    for (size_t r = 1; r <= 3; ++r) expect_near_rel(fit.beta[r], beta[r - 1], 1e-6);
    // anova(m): sum(a[1:3, 2]) 514.974366654, / 3
    expect_near_rel(fit.ssr, 514.974366654, 1e-6);
    expect_near_rel(fit.msr, 514.974366654 / 3, 1e-6);
    // summary(m)$r.squared, its root, $adj.r.squared
    const StepFigures f = step_figures(fit.ssr, fit.mse, syy, 30);
    expect_near_rel(f.r2, 0.901330512259, 1e-6);
    expect_near_rel(f.r, 0.949384280605, 1e-6);
    expect_near_rel(f.r2adj, 0.889945571366, 1e-6);
    // confint(m)["x1", 2] - coef(m)["x1"] with qf(0.95, 1, 26) = 4.22520127313
    expect_near_rel(interval_half_width(model.a_inv(1, 1), fit.mse, 4.22520127313), 0.128816338851, 1e-6);
    // fitted(m)[1:3]; e <- resid(m); sum((e - mean(e))^2)
    const Residuals res = residuals_of_fit(30, 4, s.data.matrix(), fit.b0, fit.b, roles({2, 3, 4}));
    const double fitted[] = {4.01134181563, 4.13321584374, 3.03275148346};
    for (size_t i = 0; i < 3; ++i) expect_near_rel(res.predicted[i], fitted[i], 1e-6);
    expect_near_rel(residual_square_sum(res), 56.3747218876, 1e-5);
}

// A stepwise step removes the variable of the largest P above 5 %: with
// 10 df, 200 * pt(-c(0.5, 3, 0.3), 10) = 62.78936 1.334366 77.03206.
TEST(KovastrgMethod, StepwiseRemovalTakesTheLargestPAbove5)
{
    struct Case {
        std::vector<double> t;
        int16_t removal;
    };
    const std::vector<int16_t> m = {0, 4, 7, 9};
    for (const Case& c : {Case{{0, 0.5f, 3, -0.3f}, 9}, Case{{0, 0.5f, -0.5f, 3}, 4}, Case{{0, 3, -3, 30}, 0}})
        EXPECT_EQ(stepwise_removal(m, c.t, 10), c.removal) << c.t[1] << " " << c.t[2] << " " << c.t[3];
}

TEST(KovastrgMethod, DependentModelIsFlagged)
{
    // x3 replaced by x1 + x2: A is singular.
    Sample s(0);
    for (int i = 1; i <= 30; ++i) s.data.at(i, 4) = s.data.at(i, 2) + s.data.at(i, 3);
    s.sums();
    EXPECT_TRUE(build_model(s.cp, roles({2, 3, 4}), 4).dependent);
    EXPECT_FALSE(build_model(s.cp, roles({2, 3}), 4).dependent);
}

}  // namespace
}  // namespace kovastrg
