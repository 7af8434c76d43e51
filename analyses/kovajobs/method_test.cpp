// The statistics of the tests of proportions against R (Debian's
// r-base-core). Single-precision routines are allowed for.
#include "method.h"
#include "p_values.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kovajobs;

namespace {

void expect_rel(double actual, double expected, double tolerance = 2e-5)
{
    EXPECT_NEAR(actual, expected, tolerance * std::max(1e-12, std::fabs(expected))) << "expected " << expected;
}

// A two-by-two table as the screen holds it, row by row: m <- matrix(c(x1,
// x3, x2, x4), 2) in R.
struct Table {
    float x1, x2, x3, x4;
};

TEST(KovajobsMethod, TwoByTwoTests)
{
    const struct {
        Table t;
        bool fisher;
        double one_sided, two_sided, plain, yates;
    } cases[] = {
        // m <- matrix(c(10, 3, 2, 15), 2): fisher.test(m, alternative = "greater")$p.value,
        // fisher.test(m)$p.value, chisq.test(m, correct = FALSE)$statistic, chisq.test(m)$statistic
        {{10, 2, 3, 15}, true, 0.0004651809434, 0.0005367241191, 13.03167421, 10.4581448},
        // m3 <- matrix(c(5, 0, 3, 4), 2), the smallest cell first: the same of m3
        {{5, 3, 0, 4}, true, 0.070707071, 0.080808081, 4.2857143, 2.1},
        // m <- matrix(c(40, 1, 1, 40), 2): fisher.test 3.959654e-21, 7.919308e-21; chisq.test
        {{40, 1, 1, 40}, true, 3.959654e-21, 7.919308e-21, 74.19512195, 70.43902439},
        // A cell past 5000: no exact probabilities. chisq.test(matrix(c(5001, 1, 1, 1), 2),
        // correct = FALSE)$statistic; with correct = TRUE
        {{5001, 1, 1, 1}, false, 0, 0, 1249.9998002, 312.0001501},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.t.x1 << " " << c.t.x2 << " " << c.t.x3 << " " << c.t.x4);
        const Cells x = {0, c.t.x1, c.t.x2, c.t.x3, c.t.x4};
        const Fisher f = fisher_exact(x);
        EXPECT_EQ(f.computed, c.fisher);
        if (c.fisher) {
            expect_rel(f.one_sided, c.one_sided, 1e-6);
            expect_rel(f.two_sided, c.two_sided, 1e-6);
        }
        const ChiSquares chi = two_by_two_chi_squares(x);
        expect_rel(chi.plain, c.plain, 1e-5);
        expect_rel(chi.yates, c.yates, 1e-5);
    }
    // chisq.test(m, correct = FALSE)$p.value * 100 of m above: 0.030626663 %;
    // the routine's tail is good to about 1e-3 of itself this far out.
    expect_rel(analyses::chi_square_p(13.03167421f, 1), 0.030626663, 1e-3);
}

// The test reading of matrix(c(10, 3, 2, 15), 2): binom.test(x, x + y)$conf.int
// of 15/17, 10/13, 15/18 and 10/12; the likelihood ratios (15/17) / (1 - 10/13)
// and (1 - 15/17) / (10/13).
TEST(KovajobsMethod, TestReading)
{
    const Cells x = {0, 10, 2, 3, 15};
    const TestEstimates e = test_estimates(x);
    ASSERT_TRUE(e.computed);
    const double value[] = {15.0 / 17, 10.0 / 13, 15.0 / 18, 10.0 / 12};
    const double lower[] = {0.6355908379, 0.4618684608, 0.5858225086, 0.5158622513};
    const double upper[] = {0.9854206832, 0.9496189265, 0.9642149169, 0.9791374745};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(e.rows[i].written);
        EXPECT_TRUE(e.rows[i].limited);
        expect_rel(e.rows[i].value, value[i], 1e-6);
        expect_rel(e.rows[i].limits.lower, lower[i], 1e-5);
        expect_rel(e.rows[i].limits.upper, upper[i], 1e-5);
    }
    ASSERT_TRUE(e.ratios);
    expect_rel(e.positive_ratio, 3.823529412, 1e-5);
    expect_rel(e.negative_ratio, 0.1529411765, 1e-5);

    // Fewer than 10 in the table: nothing.
    EXPECT_FALSE(test_estimates({0, 1, 2, 3, 3}).computed);
}

TEST(KovajobsMethod, McNemar)
{
    // mcnemar.test(matrix(c(7, 10, 3, 4), 2))$statistic; binom.test(10, 13)$p.value;
    // ci <- binom.test(10, 13)$conf.int; ci / (1 - ci).
    const McNemar r = mcnemar(10, 3);
    expect_rel(r.chi, 2.769230769);
    ASSERT_TRUE(r.exact_computed);
    expect_rel(r.exact_p, 0.09228515625, 1e-5);
    EXPECT_EQ(r.limits, OddsLimits::Both);
    expect_rel(r.odds, 10.0 / 3);
    expect_rel(r.lower, 0.8582817157, 1e-5);
    expect_rel(r.upper, 18.8487235524, 1e-5);

    // ci <- binom.test(10, 10)$conf.int; ci / (1 - ci) 2.2415215, Inf.
    const McNemar lower_only = mcnemar(10, 0);
    EXPECT_EQ(lower_only.limits, OddsLimits::LowerOnly);
    expect_rel(lower_only.lower, 2.2415215, 1e-5);
    EXPECT_EQ(mcnemar(0, 4).limits, OddsLimits::UpperOnly);
    // More than 10000 discordant pairs: no exact probability.
    EXPECT_FALSE(mcnemar(6000, 5000).exact_computed);
}

// binom.test(x, n, conf.level = ...)$conf.int below 1000, prop.test(x, n,
// conf.level = ...)$conf.int from 1000 on; the standard error sqrt(p * q / n).
TEST(KovajobsMethod, ProportionIntervals)
{
    const struct {
        double x, n, se, lower95, upper95, lower99, upper99;
    } cases[] = {
        {3, 10, 0.1449137675, 0.06673951118, 0.65245285006, 0.0370072211, 0.7351139853},
        {0, 10, 0, 0, 0.30849711, 0, 0.41129598},
        {10, 10, 0, 0.69150289, 1, 0.58870402, 1},
        {3, 999, 0.001731179355, 0.00061972008, 0.00875074874, 0.00033848329, 0.01094467844},
        {3, 1000, 0.00172945078, 0.0007751100407, 0.0095178396582, 0.0005647738961, 0.0125774835879},
        {0, 1000, 0, 0, 0.0047707294, 0, 0.0075516868},
        {1000, 1000, 0, 0.99522927, 1, 0.99244831, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " of " << c.n);
        const ProportionEstimate e = estimate_proportion(c.x, c.n);
        expect_rel(e.p, c.x / c.n, 1e-12);
        EXPECT_NEAR(e.se, c.se, 1e-8);
        EXPECT_NEAR(e.at95.lower, c.lower95, 2e-6);
        EXPECT_NEAR(e.at95.upper, c.upper95, 2e-6);
        EXPECT_NEAR(e.at99.lower, c.lower99, 2e-6);
        EXPECT_NEAR(e.at99.upper, c.upper99, 2e-6);
    }
}

TEST(KovajobsMethod, TableChiSquare)
{
    // chisq.test(matrix(c(12, 5, 9, 7, 11, 3, 4, 8, 10, 6, 2, 9), 3), correct = FALSE)$statistic
    const float values[3][4] = {{12, 7, 4, 6}, {5, 11, 8, 2}, {9, 3, 10, 9}};
    kova::Mat<float> t(3, 4);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j) t(i, j) = values[i - 1][j - 1];
    const TableChiSquare r = table_chi_square(t);
    ASSERT_TRUE(r.computed);
    expect_rel(r.chi, 14.08014867, 1e-5);
    EXPECT_EQ(r.df, 6);
    expect_rel(r.p, 2.8753561, 1e-3);  // 100 * $p.value
    // A negative cell or a column of zeros has none.
    t(2, 2) = -999;
    EXPECT_FALSE(table_chi_square(t).computed);
    for (int i = 1; i <= 3; ++i) t(i, 2) = 0;
    EXPECT_FALSE(table_chi_square(t).computed);
}

TEST(KovajobsMethod, MantelHaenszel)
{
    // m <- mantelhaen.test(array(c(20, 10, 5, 15, 30, 12, 10, 18), c(2, 2, 2)));
    // m$statistic, m$estimate, and the interval with 1.96 in place of
    // qnorm(0.975): or <- m$estimate; se <- log(m$conf.int[2] / or) / qnorm(0.975);
    // or * exp(c(-1, 1) * 1.96 * se).
    kova::Mat<float> table(4, 2);
    const float strata[2][4] = {{20, 5, 10, 15}, {30, 10, 12, 18}};
    for (int s = 1; s <= 2; ++s)
        for (int i = 1; i <= 4; ++i) table(i, s) = strata[s - 1][i - 1];
    const MantelHaenszel r = mantel_haenszel(table);
    ASSERT_TRUE(r.computed);
    expect_rel(r.chi, 15.238134658, 1e-5);
    expect_rel(r.odds, 5.052631579, 1e-5);
    expect_rel(r.lower, 2.284062977, 1e-5);
    expect_rel(r.upper, 11.177049900, 1e-5);
}

TEST(KovajobsMethod, Rates)
{
    // 25 observed, 10 expected: exp(log(2.5) + c(-1, 1) * 1.96 / 5), with 2.576;
    // (25 - 10)^2 / 10; the exact Poisson limits 25 / qgamma(c(0.025, 0.005), 25)
    // 1.545243317 1.786304476.
    const Smr s = compute_smr(25, 10);
    expect_rel(s.smr, 2.5, 1e-12);
    expect_rel(s.limits.lower95, 1.689260285, 1e-8);
    expect_rel(s.limits.upper95, 3.699844279, 1e-8);
    expect_rel(s.limits.lower99, 1.493452766, 1e-8);
    expect_rel(s.limits.upper99, 4.184933157, 1e-8);
    expect_rel(s.chi, 22.5, 1e-12);
    ASSERT_TRUE(s.tabled);
    EXPECT_EQ(s.flag, 2);
    expect_rel(s.at5, 1.545243317, 1e-6);
    expect_rel(s.at1, 1.786304476, 1e-6);
    EXPECT_FALSE(compute_smr(10001, 9000).tabled);

    // 30 cases in 1000 against 20 in 2000: prop.test(30, 50, p = 1/3, correct = FALSE)$statistic;
    // se <- sqrt(1/30 + 1/20); 3 * exp(c(-1, 1) * 1.96 * se), with 2.576.
    const TwoRates r = compare_rates(30, 1000, 20, 2000);
    expect_rel(r.i1, 0.03, 1e-12);
    expect_rel(r.i0, 0.01, 1e-12);
    expect_rel(r.ratio, 3, 1e-12);
    expect_rel(r.chi, 16, 1e-12);
    expect_rel(r.limits.lower95, 1.703711361, 1e-8);
    expect_rel(r.limits.upper95, 5.282584954, 1e-8);
    expect_rel(r.limits.lower99, 1.426159464, 1e-8);
    expect_rel(r.limits.upper99, 6.310654752, 1e-8);
}

}  // namespace
