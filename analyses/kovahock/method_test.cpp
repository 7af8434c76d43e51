// The hockey-stick search, its final model and threshold against R
// (Debian's r-base-core), on singles as the data set holds them:
//   f32 <- function(v) readBin(writeBin(v, raw(), size=4), "double", size=4, n=length(v))
#include "kovahock_threshold_data.h"
#include "method.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kovahock {
namespace {

using kovahock_test::threshold_columns;

void expect_near_rel(double actual, double expected, double rel = 2e-5)
{
    EXPECT_NEAR(actual, expected, rel * std::max(1.0, std::abs(expected))) << "expected " << expected;
}

kova::data::DataSet data_of(const std::vector<std::vector<double>>& columns)
{
    kova::data::DataSet d;
    d.variables = static_cast<int16_t>(columns.size());
    d.samples = static_cast<int16_t>(columns[0].size());
    d.allocate(0.0f);
    for (int j = 1; j <= d.variables; ++j) {
        d.names.push_back("v" + std::to_string(j));
        for (int i = 1; i <= d.samples; ++i)
            d.at(i, j) = static_cast<float>(columns[static_cast<size_t>(j - 1)][static_cast<size_t>(i - 1)]);
    }
    return d;
}

struct Outcome {
    HockeyStick h;
    kova::data::DataSet x;  // the final subset
    Moments m;
    RegressionFit fit;
    Threshold t;
};

Outcome analyse(const std::vector<std::vector<double>>& columns, bool log_scale)
{
    Outcome o;
    o.x = data_of(columns);
    float exposure_max = o.x.at(1, 1);
    for (int i = 1; i <= o.x.samples; ++i) exposure_max = std::max(exposure_max, o.x.at(i, 1));
    if (log_scale) log10_effect(o.x);
    o.h = fit_hockey_stick(o.x, o.m);
    EXPECT_FALSE(o.h.singular);
    EXPECT_TRUE(fit_regression(o.x, o.m, o.fit));
    o.t = estimate_threshold(o.fit, o.x, o.m, o.h, exposure_max);
    return o;
}

// The forty samples with f32 applied to x, z and y. The search settles on
// s = 8 (every P below 0.001 %: the adjusted R² decides). With
//   sel <- x >= 8; m <- lm(y[sel] ~ x[sel] + scale(z[sel])); level <- mean(y[x < 8])
//   T <- (level - coef(m)[1]) / coef(m)[2]
// and the lower limit mean(x[sel]) + the lower of
//   Re(polyroot(c(d^2 - fm / n, 2 * b1 * d, b1^2 - fm / Sxx)))
// with d <- mean(y[sel]) - level, fm <- qf(.95, 1, n - 3) * deviance(m) / (n - 3).
TEST(KovahockMethod, ThresholdWithConfounder)
{
    const Outcome o = analyse(threshold_columns(), false);
    EXPECT_EQ(o.h.split_value, 8);
    EXPECT_EQ(o.h.below_count, 15);
    EXPECT_EQ(o.x.samples, 25);
    expect_near_rel(o.h.level, 6.079999924);        // mean(y[x < 8])
    expect_near_rel(o.fit.ssr, 225.6143665);        // sum(anova(m)[1:2, 2])
    expect_near_rel(o.fit.sse, 0.9992389017, 1e-4); // deviance(m)
    expect_near_rel(o.fit.f, 2483.648332, 1e-4);    // summary(m)$fstatistic
    expect_near_rel(o.fit.b0, -0.3165045037);       // coef(m)
    expect_near_rel(o.fit.b[1], 0.795178892);
    expect_near_rel(o.fit.b[2], 0.6628481621);
    expect_near_rel(o.fit.t[1], 66.90785541, 1e-4);  // coef(summary(m))[, 3]
    expect_near_rel(o.fit.t[2], 15.15619776, 1e-4);
    ASSERT_TRUE(o.t.found);
    expect_near_rel(o.t.threshold, 8.044107422);
    ASSERT_TRUE(o.t.limit_found);
    expect_near_rel(o.t.lower_limit, 7.823605353);  // the other root 8.253275371 lies above T
}

// The lower limit of a close fit far from 0: the threshold data with a
// deviation a hundredth as large (dev <- ((i*3) %% 7 - 3)/1000), the
// exposures as they are and moved by 1e6 (x <- f32(0.5*i + off)). The
// search settles on 8 + off; T and the limit as above (polyroot about the
// mean exposure), the same less off in both:
//   T 8.089543853, L 8.087421355 (the other root 8.09166524 lies above T).
// Formed about 0, the terms of x^2 cancelled: the limit was 8.0739 at 1e6.
TEST(KovahockMethod, LowerLimitOfACloseFitFarFromZero)
{
    for (const double off : {0.0, 1e6}) {
        SCOPED_TRACE(off);
        std::vector<std::vector<double>> c = threshold_columns();
        for (int i = 1; i <= 40; ++i) {
            const double dev = ((i * 3) % 7 - 3) / 10.0;
            c[2][static_cast<size_t>(i - 1)] += dev / 100 - dev;
            c[0][static_cast<size_t>(i - 1)] += off;
        }
        const Outcome o = analyse(c, false);
        EXPECT_EQ(o.h.split_value, static_cast<float>(8 + off));
        ASSERT_TRUE(o.t.found);
        EXPECT_NEAR(o.t.threshold - off, 8.089543853, 1e-6);
        ASSERT_TRUE(o.t.limit_found);
        EXPECT_NEAR(o.t.lower_limit - off, 8.087421355, 1e-6);
    }
}

// The effect's logarithms, yy <- f32(log10(y)): the search settles on
// s = 14.5; the same model and roots on yy.
TEST(KovahockMethod, LogarithmsOfTheEffect)
{
    const Outcome o = analyse(threshold_columns(), true);
    EXPECT_EQ(o.h.split_value, 14.5f);
    EXPECT_EQ(o.h.below_count, 28);
    expect_near_rel(o.h.level, 0.8440580623);  // mean(yy[x < 14.5]), 10^ that 6.983
    expect_near_rel(o.fit.f, 394.0447008, 1e-4);
    expect_near_rel(o.fit.b0, 0.6890420962);
    expect_near_rel(o.fit.b[1], 0.02523511303);
    ASSERT_TRUE(o.t.found);
    expect_near_rel(o.t.threshold, 6.142867913);
    ASSERT_TRUE(o.t.limit_found);
    expect_near_rel(o.t.lower_limit, 4.915190255);  // the other root 7.152596876 lies above T
}

// Searches that keep the first split: no threshold, the smallest exposure
// in its place.
TEST(KovahockMethod, FirstSplitKept)
{
    struct Case {
        std::vector<double> x, y;
        double b0, b1, p_percent;  // coef(lm(y ~ x)), 100 * coef(summary(lm(y ~ x)))[2, 4]
    } cases[] = {
        // Candidates 1, 2, 3: the search ends at the last one (P 11.85 % from 2).
        {{1, 1, 1, 2, 2, 3, 3, 3, 5, 5}, {2, 4, 3, 3, 6, 4, 7, 5, 6, 9}, 2.019607843, 1.107843137, 0.747183318},
        // Twelve exposures: the fourth split without a gain ends the search
        // (12 / 3 is not above 4).
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {6, 0, 12, 11, 10, 3, 3, 12, 15, 6, 17, 20}, 2.969696970, 1.017482517,
         3.906777332},
    };
    for (const Case& c : cases) {
        const Outcome o = analyse({c.x, c.y}, false);
        EXPECT_EQ(o.h.best, 1);
        EXPECT_EQ(o.x.samples, static_cast<int16_t>(c.x.size()));
        expect_near_rel(o.fit.b0, c.b0);
        expect_near_rel(o.fit.b[1], c.b1);
        expect_near_rel(model_figures(o.fit, o.x).p1, c.p_percent, 1e-4);
        EXPECT_FALSE(o.t.found);
        EXPECT_EQ(o.t.threshold, c.x[0]);
        EXPECT_FALSE(o.t.limit_found);
    }
    // anova(lm(y ~ x)) of the first: 25.0372549 and 15.8627451.
    const Outcome o = analyse({cases[0].x, cases[0].y}, false);
    expect_near_rel(o.fit.ssr, 25.0372549);
    expect_near_rel(o.fit.sse, 15.8627451);
}

// The distinct exposures below the largest, ascending.
TEST(KovahockMethod, CandidateSplits)
{
    const kova::data::DataSet d = data_of({{3, 1, 5, 1, 3, 2, 5}, {0, 0, 0, 0, 0, 0, 0}});
    int16_t count = 0;
    const std::vector<float> splits = candidate_splits(d, count);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(std::vector<float>(splits.begin() + 1, splits.begin() + 4), (std::vector<float>{1, 2, 3}));
}

}  // namespace
}  // namespace kovahock
