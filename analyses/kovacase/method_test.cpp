// The case-control statistics against R (Debian's r-base-core): chisq.test,
// binom.test, mcnemar.test, mantelhaen.test, qt, and the published formulas
// written out in R where R has no function for them.
#include "method.h"
#include "p_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kovacase {
namespace {

void expect_near_rel(double actual, double expected, double tolerance = 1e-5)
{
    EXPECT_NEAR(actual, expected, tolerance * std::max(1.0, std::abs(expected))) << "expected " << expected;
}

TEST(KovacaseMethod, OddsRatioAndItsInterval)
{
    // s = sqrt(1/10 + 1/20 + 1/20 + 1/10); 0.25 * exp(c(-1, 1) * 1.96 * s)
    OddsRatio r = odds_ratio_interval(10, 20, 20, 10);
    EXPECT_FLOAT_EQ(r.odds, 0.25f);
    EXPECT_NEAR(r.lower, 0.08544942711, 1e-6);
    EXPECT_NEAR(r.upper, 0.73142678791, 1e-6);
    EXPECT_FALSE(r.zero_cell);
    // The same with 0.5 added to every cell of (0, 5, 10, 10).
    r = odds_ratio_interval(0, 5, 10, 10);
    EXPECT_TRUE(r.zero_cell);
    EXPECT_NEAR(r.odds, 0.090909090909, 1e-7);
    EXPECT_NEAR(r.lower, 0.004441615516, 1e-8);
    EXPECT_NEAR(r.upper, 1.860688476962, 1e-5);
}

TEST(KovacaseMethod, ColumnRangeSkipsTheMissingCodes)
{
    ColumnRange r = column_range({0, 3, -99, 7, -999, -2});
    EXPECT_EQ(r.minimum, -2);
    EXPECT_EQ(r.maximum, 7);
}

// Rows are the category codes from `low`, column 1 the controls, column 2
// the cases: chisq.test(matrix(c(controls, cases), rows))$statistic.
TEST(KovacaseMethod, CategoryTableChiSquareAgainstR)
{
    struct Case {
        int low;
        std::vector<int16_t> controls, cases;
        double chi, p_percent;
    } cases[] = {
        // chisq.test(matrix(c(5, 6, 7, 8, 9, 4, 6, 3), 4)): 3.584063, p 0.3100219
        {0, {5, 6, 7, 8}, {9, 4, 6, 3}, 3.584063489, 31.00219},
        // chisq.test(matrix(c(6, 7, 8, 9, 4, 6, 3, 5), 4)): 0.952008, p 0.8128623
        {1, {6, 7, 8, 9}, {4, 6, 3, 5}, 0.952008, 81.28623},
        // The first table a thousand times over: 3584.063489
        {0, {5000, 6000, 7000, 8000}, {9000, 4000, 6000, 3000}, 3584.063489, 0},
    };
    for (const Case& c : cases) {
        CategoryTable t = {};
        const int top = c.low + static_cast<int>(c.controls.size()) - 1;
        for (int k = c.low; k <= top; ++k) {
            t[k][1] = c.controls[static_cast<size_t>(k - c.low)];
            t[k][2] = c.cases[static_cast<size_t>(k - c.low)];
        }
        const CategoryMargins m = category_margins(t, c.low, top);
        EXPECT_FALSE(m.empty_row);
        const float chi = category_chi_square(t, c.low, top, m);
        expect_near_rel(chi, c.chi);
        EXPECT_NEAR(analyses::chi_square_p(chi, static_cast<float>(top - c.low)), c.p_percent, 1e-3) << c.chi;
    }
    CategoryTable t = {};
    t[0][1] = 3;
    t[2][2] = 4;
    EXPECT_TRUE(category_margins(t, 0, 2).empty_row);
}

// The 2 x 2 table a b / c d: chisq.test(matrix(c(a, c, b, d), 2), correct = FALSE)
// and chisq.test(...) with Yates' correction.
TEST(KovacaseMethod, TwoByTwoChiSquaresAgainstR)
{
    struct Case {
        float a, b, c, d;
        double plain, yates;
    } cases[] = {
        {10, 5, 20, 15, 0.3968253968, 0.09920634921},  // 0.3968254, 0.09920635
        {5, 9, 21, 13, 2.710701, -1},                   // correct = FALSE: 2.710701
        {60, 40, 25, 25, -1, 0.9807692},                // Yates: 0.9807692
    };
    for (const Case& c : cases) {
        double product = 0;
        const double yates = yates_chi_square(c.a, c.b, c.c, c.d, product);
        EXPECT_NE(product, 0);
        if (c.yates >= 0) expect_near_rel(yates, c.yates);
        if (c.plain >= 0) expect_near_rel(plain_chi_square(c.a, c.b, c.c, c.d), c.plain);
    }
    double product = 1;
    yates_chi_square(0, 0, 5, 7, product);
    EXPECT_EQ(product, 0);
}

// a = 10, b = 5, c = 20, d = 15, both cohort readings:
//   (15/20) / (20/30) = 1.125, exp(±1.96 * sqrt(1/15 - 1/20 + 1/20 - 1/30)): 0.7865788 1.6090251;
//   (15/35) / (5/15) = 1.2857143, exp(±1.96 * sqrt(1/15 - 1/35 + 1/5 - 1/15)): 0.5710933 2.8945554
TEST(KovacaseMethod, RelativeRisksAgainstR)
{
    RelativeRisk r = relative_risk(10, 5, 20, 15);
    expect_near_rel(r.rr, 1.125);
    expect_near_rel(r.lower, 0.7865788);
    expect_near_rel(r.upper, 1.6090251);
    r = relative_risk(10, 20, 5, 15);
    expect_near_rel(r.rr, 1.2857143);
    expect_near_rel(r.lower, 0.5710933);
    expect_near_rel(r.upper, 2.8945554);
}

// The discordant pairs b (case -, control +) and c (case +, control -):
//   mcnemar.test(matrix(c(a, c, b, d), 2))$statistic; binom.test(min(b, c), b + c)$p.value;
//   ci <- binom.test(c, b + c)$conf.int; ci / (1 - ci).
TEST(KovacaseMethod, McNemarAndMatchedOddsRatioAgainstR)
{
    using Kind = MatchedOddsRatio::Kind;
    struct Case {
        int b, c;
        double chi;  // -1: none
        double exact;  // -1: not shown
        Kind kind;
        double odds, lower, upper;
    } cases[] = {
        {3, 9, 2.083333333, 0.1459960938, Kind::Finite, 3, 0.7486844502, 17.2280031269},
        {9, 3, 2.083333333, 0.1459960938, Kind::Finite, 1.0 / 3, 0.05804503242, 1.33567619808},
        {3, 1, 0.25, 0.625, Kind::Finite, 1.0 / 3, -1, -1},
        {0, 5, 3.2, 0.0625, Kind::Infinite, 0, 0.9163558573, 0},  // binom.test(0, 5)$p.value = 0.0625
        {5, 0, 3.2, 0.0625, Kind::Zero, 0, 0, 1.091279105},       // binom.test(0, 5)$conf.int
        {0, 0, -1, -1, Kind::None, 0, 0, 0},
        {2, 3, 0, -1, Kind::Finite, 1.5, -1, -1},  // |c - b| < 2: no exact P
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.b << " " << c.c);
        const McNemar m = mcnemar_test(c.b, c.c);
        EXPECT_EQ(m.computable, c.chi >= 0);
        if (c.chi >= 0) expect_near_rel(m.chi, c.chi);
        EXPECT_EQ(m.exact_shown, c.exact >= 0);
        if (c.exact >= 0) expect_near_rel(m.exact, c.exact, 1e-9);
        const MatchedOddsRatio o = matched_odds_ratio(c.b, c.c);
        EXPECT_EQ(o.kind, c.kind);
        expect_near_rel(o.odds, c.odds, 1e-6);
        if (c.lower >= 0) expect_near_rel(o.lower, c.lower, 1e-4);
        if (c.upper >= 0) expect_near_rel(o.upper, c.upper, 1e-4);
    }
}

// The strata X1 X2 / X3 X4 as R's x <- array(c(X1, X3, X2, X4, ...), c(2, 2, k)):
//   r <- mantelhaen.test(x); r$statistic, r$estimate; the interval with 1.96
//   in place of qnorm(0.975), from the same standard error:
//   se <- log(r$conf.int[2] / r$estimate) / qnorm(0.975); r$estimate * exp(c(-1, 1) * 1.96 * se)
TEST(KovacaseMethod, MantelHaenszelAgainstR)
{
    struct Case {
        std::vector<StratumCells> strata;
        bool chi_known, odds_known;
        double chi, odds, lower, upper;
    } cases[] = {
        {{{0, 10, 20, 30, 40}, {0, 15, 5, 10, 20}}, true, true, 0.7666704597, 1.4285714286, 0.728108305, 2.802902140},
        {{{0, 3, 2, 2, 3}, {0, 2, 3, 3, 2}}, true, true, 0, 1, 0.17923926, 5.57913484},
        // No stratum with both X1 and X4: no odds ratio.
        {{{0, 0, 5, 5, 5}, {0, 6, 5, 5, 0}}, true, false, 4.709939228, 0, 0, 0},
        // A stratum of fewer than two samples is left out.
        {{{0, 10, 20, 30, 40}, {0, 15, 5, 10, 20}, {0, 1, 0, 0, 0}}, true, true, 0.7666704597, 1.4285714286,
         0.728108305, 2.802902140},
    };
    for (const Case& c : cases) {
        const Pooled p = pool_strata(c.strata);
        EXPECT_EQ(p.chi_known, c.chi_known);
        EXPECT_EQ(p.odds_known, c.odds_known);
        EXPECT_NEAR(p.chi, c.chi, 1e-5);
        if (!c.odds_known) continue;
        expect_near_rel(p.odds, c.odds);
        expect_near_rel(p.lower, c.lower);
        expect_near_rel(p.upper, c.upper);
    }
}

// The index and its intervals written out in R, with x the cases' and y
// the controls' cells:
//   o10 <- x[2]*y[1]/x[1]/y[2]; o01 <- x[3]*y[1]/x[1]/y[3]; o11 <- x[4]*y[1]/x[1]/y[4];
//   s <- (o11 - 1) / (o10 + o01 - 2); a <- 1/x[1] + 1/y[1];
//   v11 <- o11^2 * (a + 1/x[4] + 1/y[4]); v10 <- o10^2 * (a + 1/y[2] + 1/x[2]); v01 likewise;
//   se <- sqrt(v11/(o11-1)^2 + (v01 + v10 + 2*o10*o01*a)/(o10+o01-2)^2 - 2*o11*(o10+o01)*a/(o11-1)/(o10+o01-2));
//   exp(log(s) + c(-1.645, 1.645, -1.96, 1.96) * se)
// With an empty cell x + 0.5 and y + 0.5.
TEST(KovacaseMethod, SynergyIndexAgainstR)
{
    struct Case {
        float x[5], y[5];
        bool approximate;
        double or10, or01, or11, index;
        double bounds[4];
    } cases[] = {
        {{0, 10, 20, 20, 80}, {0, 10, 10, 10, 10}, false, 2, 2, 8, 3.5,
         {0.9851801081, 12.4342746057, 0.7728419805, 15.8505882299}},
        {{0, 0, 20, 20, 80}, {0, 10, 10, 10, 10}, true, 41, 41, 161, 2,
         {0.9849523839, 4.0611100245, 0.8600234271, 4.6510360925}},
    };
    for (const Case& c : cases) {
        const SynergyIndex s = synergy_index(c.x, c.y);
        EXPECT_EQ(s.approximate, c.approximate);
        expect_near_rel(s.or10, c.or10);
        expect_near_rel(s.or01, c.or01);
        expect_near_rel(s.or11, c.or11);
        ASSERT_TRUE(s.computable && s.interval);
        expect_near_rel(s.index, c.index);
        expect_near_rel(s.lower90, c.bounds[0]);
        expect_near_rel(s.upper90, c.bounds[1]);
        expect_near_rel(s.lower95, c.bounds[2]);
        expect_near_rel(s.upper95, c.bounds[3]);
    }
    // Every odds ratio 1: no index. A joint odds ratio below 1: no interval.
    EXPECT_FALSE(synergy_index({0, 5, 5, 5, 5}, {0, 5, 5, 5, 5}).computable);
    const SynergyIndex below = synergy_index({0, 10, 20, 20, 5}, {0, 10, 10, 10, 10});
    EXPECT_TRUE(below.computable);
    EXPECT_FALSE(below.interval);
}

// x <- c(1, 2, 4, 8, 16); t <- qt(c(.95, .975, .995), 4);
//   mean(x) + c(-1, 1) * t * sd(x) / sqrt(5), mean(x) + c(-1, 1) * t * sd(x);
//   the same on log10(x) as powers of 10 (of -x turned back for -x).
TEST(KovacaseMethod, MeanIntervalsAgainstR)
{
    double t[3];
    t_quantiles(5, t);
    // qt(c(.95, .975, .995), 4)
    expect_near_rel(t[0], 2.131846786);
    expect_near_rel(t[1], 2.776445105);
    expect_near_rel(t[2], 4.604094871);

    const Description a = arithmetic_description(6.2, 6.099180273, 5, t);
    const double arithmetic[3][4] = {{0.3850972356, 12.0149027644, -6.8025178638, 19.2025178638},
                                     {-1.373132563, 13.773132563, -10.734039214, 23.134039214},
                                     {-6.358296481, 18.758296481, -21.881204613, 34.281204613}};
    const double geometric[3][4] = {{1.4069359781, 11.3722303285, 0.3866913147, 41.3766727873},
                                    {1.0258052347, 15.5975027802, 0.1907896526, 83.8619903237},
                                    {0.4188232087, 38.2022764432, 0.0257423366, 621.5441996185}};
    std::vector<float> x = {0, 1, 2, 4, 8, 16};
    Description g, minus;
    ASSERT_TRUE(geometric_description(5, x.data(), false, t, g));
    expect_near_rel(g.centre, 4);
    expect_near_rel(g.spread, 2.992059428);
    std::vector<float> negative = {0, -1, -2, -4, -8, -16};
    ASSERT_TRUE(geometric_description(5, negative.data(), true, t, minus));
    expect_near_rel(minus.centre, -4);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Bounds& b = a.level[i];
        expect_near_rel(b.mean_lower, arithmetic[i][0]);
        expect_near_rel(b.mean_upper, arithmetic[i][1]);
        expect_near_rel(b.range_lower, arithmetic[i][2]);
        expect_near_rel(b.range_upper, arithmetic[i][3]);
        expect_near_rel(g.level[i].mean_lower, geometric[i][0]);
        expect_near_rel(g.level[i].mean_upper, geometric[i][1]);
        expect_near_rel(g.level[i].range_lower, geometric[i][2]);
        expect_near_rel(g.level[i].range_upper, geometric[i][3]);
        expect_near_rel(minus.level[i].mean_lower, -geometric[i][1]);
        expect_near_rel(minus.level[i].mean_upper, -geometric[i][0]);
    }
    // Far from 0: y <- x + 1e6; mean(y) + c(-1, 1) * qt(.975, 4) * sd(y) / sqrt(5)
    const Description far = arithmetic_description(1000006.2, 6.099180273, 5, t);
    EXPECT_NEAR(far.level[1].mean_lower, 999998.6269, 1e-3);
    EXPECT_NEAR(far.level[1].mean_upper, 1000013.773, 1e-3);
}

}  // namespace
}  // namespace kovacase
