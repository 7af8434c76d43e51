// The Weibull model against R's optim(..., hessian = TRUE) on the
// log-likelihood sum(d * (eta + log(a) + (a - 1) * log(t)) - exp(eta) * t^a)
// (method "BFGS" with its analytic gradient, reltol 1e-16), the reported
// signs, reflection, the cases without a report and the masks. The data
// are rounded to singles as the program holds them:
// f <- function(v) { e <- floor(log2(abs(v))); round(v / 2^(e - 23)) * 2^(e - 23) }. The standard
// errors of the report lines are those of the analytic information matrix at
// optim's estimate (solve(H)); optim's numerical Hessian agrees to 3e-4.
#include "weibull_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using kovabmdc::WeibullInput;
using kovabmdc::WeibullOutcome;

// x <- rep(c(0, 10, 20, 40), each = 5)
const std::vector<float> kDose = {0, 0, 0, 0, 0, 10, 10, 10, 10, 10, 20, 20, 20, 20, 20, 40, 40, 40, 40, 40};

WeibullInput input_of(const std::vector<std::vector<float>>& columns, double slope, double cutoff)
{
    WeibullInput in;
    const int n = static_cast<int>(columns[0].size());
    in.regressors = static_cast<int>(columns.size()) - 1;
    in.work.redim(n, in.regressors + 1);
    double sum = 0;
    for (int c = 1; c <= in.regressors + 1; ++c)
        for (int i = 1; i <= n; ++i) in.work(i, c) = columns[static_cast<size_t>(c - 1)][static_cast<size_t>(i - 1)];
    for (int i = 1; i <= n; ++i) sum += in.work(i, in.regressors + 1);
    in.response_mean = sum / n;
    in.exposure_slope = slope;
    in.cutoff_point = cutoff;
    in.weibull_wanted = true;
    in.names = {"dose", "age"};
    return in;
}

// set.seed(66); y <- round(5 + 0.08 * x + rnorm(20, 0, 1), 2); cut-off 6.5
WeibullInput rising(double cutoff = 6.5)
{
    return input_of({kDose, {7.32f, 5.22f, 5.42f, 4.81f, 4.69f, 5.15f, 5.04f, 7.03f, 5.62f, 5.83f, 5.46f, 5.61f,
                             6.29f, 5.30f, 5.65f, 8.38f, 7.91f, 8.33f, 8.31f, 8.72f}},
                    0.08, cutoff);
}

TEST(WeibullModel, RisingResponseAgainstOptim)
{
    WeibullInput in = rising();
    const kovabmdc::WeibullResult r = kovabmdc::fit_weibull_models(in);
    ASSERT_EQ(r.outcome, WeibullOutcome::Report);
    EXPECT_EQ(r.events, 13);  // sum(y < 6.5)
    // o$par: -0.0735183953761 -8.7565032679584 5.0919049585732;
    // sqrt(diag(solve(o$hessian))): 0.02058060969 2.01439148269 1.09244811456
    const double par[] = {-0.0735183953761, -8.7565032679584, 5.0919049585732};
    const double se[] = {0.02058060969, 2.01439148269, 1.09244811456};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(r.fit.parameters(i), par[i - 1], 1e-5 * std::fabs(par[i - 1]));
        EXPECT_NEAR(std::sqrt(r.fit.covariance(i, i)), se[i - 1], 3e-4 * se[i - 1]);
    }
    EXPECT_LT(r.fit.steps, kovabmdc::kWeibullStepLimit);
    // Reported negated (b1 > 0); solve(H): 0.02058309456 2.01438394752
    // 1.09244342616, chi-square 12.758, pchisq(12.758, 1, lower.tail = FALSE)
    // = 0.0354 %.
    const std::vector<std::string> lines = kovabmdc::weibull_report_lines(r, in.names);
    const std::vector<std::string> expected = {
        "        ● Weibull Functionによる推定",
        "        " + std::string(70, '-'),
        "           推定値(β)       標準誤差   χ2乗値   有意性  変数名",
        "        " + std::string(70, '-'),
        "            0.0735184      0.0205831    12.758  P=0.0004  dose",
        "        " + std::string(70, '-'),
        "          形状母数α       5.09190    (標準誤差      1.09244)",
        "",
    };
    EXPECT_EQ(lines, expected);
}

TEST(WeibullModel, FallingResponseReflectedWithAConfounder)
{
    // set.seed(67); z0 <- round(rnorm(20, 50, 10), 1);
    // y <- round(9 - 0.08 * x + 0.02 * z0 + rnorm(20, 0, 0.8), 2);
    // z <- (z0 - mean(z0)) / sd(z0); m <- mean(y) = 8.5935; cut-off 7.2;
    // yr <- 2 * m - y, events yr < 2 * m - 7.2.
    const std::vector<float> z0 = {62.2f, 48.8f, 40.4f, 49.2f, 38.6f, 39.4f, 46.2f, 56.1f, 66.7f, 34.6f,
                                   36.2f, 55.0f, 59.4f, 46.2f, 55.1f, 42.9f, 42.9f, 51.3f, 44.3f, 49.0f};
    double mean = 0, ss = 0;
    for (float v : z0) mean += v / 20.0;
    for (float v : z0) ss += (v - mean) * (v - mean);
    std::vector<float> z;
    for (float v : z0) z.push_back(static_cast<float>((v - mean) / std::sqrt(ss / 19)));
    WeibullInput in = input_of({kDose, z, {8.90f, 11.00f, 10.45f, 11.01f, 10.12f, 8.06f, 7.99f, 10.59f, 8.13f, 8.59f,
                                           8.60f, 8.50f, 8.63f, 6.91f, 6.94f, 7.49f, 6.90f, 7.32f, 7.56f, 8.18f}},
                               -0.05, 7.2);
    in.auto_analysis = true;
    const kovabmdc::WeibullResult r = kovabmdc::fit_weibull_models(in);
    ASSERT_EQ(r.outcome, WeibullOutcome::Report);
    EXPECT_EQ(r.events, 17);
    EXPECT_EQ(r.sign, 1);
    // o$par: -0.0711357824573 -0.1344132129854 -18.2428212700433 8.8293076965617;
    // sqrt(diag(solve(o$hessian))): 0.02479251842 0.23357302067 3.68025282308
    // 1.72600641382
    const double par[] = {-0.0711357824573, -0.1344132129854, -18.2428212700433, 8.8293076965617};
    const double se[] = {0.02479251842, 0.23357302067, 3.68025282308, 1.72600641382};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(r.fit.parameters(i), par[i - 1], 1e-5 * std::fabs(par[i - 1]));
        EXPECT_NEAR(std::sqrt(r.fit.covariance(i, i)), se[i - 1], 3e-4 * se[i - 1]);
    }
    // solve(H): 0.02479608427 0.23357313313 3.68027839644 1.72602817446;
    // chi-squares 8.2301929776 and 0.3311602122: P 0.411991 % and 56.4977 %.
    const std::vector<std::string> lines = kovabmdc::weibull_report_lines(r, in.names);
    EXPECT_EQ(lines[4], "           -0.0711358      0.0247961     8.230  P=0.0041  dose");
    EXPECT_EQ(lines[5], "             -0.13441        0.23357     0.331  P=0.5650  age");
    EXPECT_EQ(lines[7], "          形状母数α       8.82931    (標準誤差      1.72603)");

    // Without the automatic analysis the response is not reflected and the
    // coefficients are negated.
    WeibullInput plain = input_of({kDose, z, {8.90f, 11.00f, 10.45f, 11.01f, 10.12f, 8.06f, 7.99f, 10.59f, 8.13f,
                                              8.59f, 8.60f, 8.50f, 8.63f, 6.91f, 6.94f, 7.49f, 6.90f, 7.32f, 7.56f,
                                              8.18f}},
                                  -0.05, 7.2);
    const kovabmdc::WeibullResult p = kovabmdc::fit_weibull_models(plain);
    EXPECT_EQ(p.events, 3);  // sum(y < 7.2)
    EXPECT_EQ(p.sign, -1);
}

TEST(WeibullModel, CasesWithoutAReport)
{
    // Every response at or above the comparison value: no event, no fit.
    WeibullInput none = rising(4.0);
    kovabmdc::WeibullResult r = kovabmdc::fit_weibull_models(none);
    EXPECT_EQ(r.outcome, WeibullOutcome::NoReport);
    EXPECT_EQ(r.events, 0);
    EXPECT_EQ(r.fit.steps, 0);
    // A response of 0 has no logarithm.
    WeibullInput zero = rising();
    zero.work(3, 2) = 0;
    EXPECT_EQ(kovabmdc::fit_weibull_models(zero).outcome, WeibullOutcome::NoReport);
    // Not wanted.
    WeibullInput unwanted = rising();
    unwanted.weibull_wanted = false;
    EXPECT_EQ(kovabmdc::fit_weibull_models(unwanted).outcome, WeibullOutcome::NoReport);
}

TEST(WeibullModel, AFitWithoutAMaximumStopsAfter200StepsAndSaysWhy)
{
    // Every unexposed response below the cut-off and every exposed one above
    // it: the exposure's coefficient runs off towards minus infinity, the
    // likelihood has no maximum.
    WeibullInput in = input_of({{0, 0, 0, 0, 10, 10, 10, 10}, {1, 1.5f, 2, 2.5f, 5, 5.5f, 6, 6.5f}}, 0.5, 3);
    const kovabmdc::WeibullResult r = kovabmdc::fit_weibull_models(in);
    EXPECT_EQ(r.outcome, WeibullOutcome::Failure);
    EXPECT_EQ(r.fit_end, analyses::WeibullFitEnd::SetApart);
    EXPECT_EQ(r.fit.steps, 200);
    EXPECT_EQ(kovabmdc::weibull_failure_message(r.fit_end),
              "変数の値でカットオフ点の両側に完全に分かれるため、係数が発散して推定できません");
    EXPECT_EQ(kovabmdc::weibull_failure_message(analyses::WeibullFitEnd::TooManySteps), "解が収束しません");
}

TEST(WeibullModel, MasksByMagnitude)
{
    struct Case {
        double v;
        const char* mask;
    } cases[] = {{-0.0005, "###.#########"}, {0.00099, "###.#########"}, {0.001, "#####.#######"},
                 {-0.05, "#####.#######"},   {0.1, "#######.#####"},   {9.99, "#######.#####"},
                 {250, "#########.###"},     {-999, "#########.###"},  {1000, "###########.#"}};
    for (const Case& c : cases) EXPECT_EQ(kovabmdc::weibull_value_mask(c.v), c.mask) << c.v;
}

}  // namespace
