// The cross tables' counts, their chi-square test and the two-way analysis
// of variance against R (Debian's r-base-core).
#include "anova_method.h"
#include "method.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

namespace kovacate {
namespace {

void expect_near_rel(double actual, double expected, double rel = 1e-5)
{
    EXPECT_NEAR(actual, expected, rel * std::max(1.0, std::abs(expected))) << "expected " << expected;
}

kova::Mat<float> table_of(int k, int k2, const std::vector<float>& by_rows)
{
    kova::Mat<float> t(k, 14);
    for (int i = 1; i <= k; ++i)
        for (int j = 1; j <= k2; ++j) t(i, j) = by_rows[static_cast<size_t>((i - 1) * k2 + j - 1)];
    return t;
}

TEST(KovacateMethod, ChiSquareTestOfIndependence)
{
    struct Case {
        int k, k2;
        std::vector<float> counts;  // by rows
        double chi, p_percent;
    } cases[] = {
        // chisq.test(matrix(c(10, 20, 20, 10), 2), correct = FALSE): statistic, p.value * 100
        {2, 2, {10, 20, 20, 10}, 6.666666666667, 0.982327450752},
        // chisq.test(matrix(c(5, 2, 1, 2, 4, 3, 1, 3, 6), 3, byrow = TRUE), correct = FALSE)
        {3, 3, {5, 2, 1, 2, 4, 3, 1, 3, 6}, 7.67520833333, 10.42269469239},
        // chisq.test(matrix(c(8, 4, 7, 10), 2), correct = FALSE)
        {2, 2, {8, 7, 4, 10}, 1.8304388422, 17.6075720428},
        // chisq.test(matrix(c(12, 5, 7, 9, 3, 14), 2), correct = FALSE): two rows, three columns
        {2, 3, {12, 7, 3, 5, 9, 14}, 9.66923701299, 0.79497205133},
    };
    for (const Case& c : cases) {
        const double chi = chi_square_statistic(table_of(c.k, c.k2, c.counts), c.k, c.k2);
        expect_near_rel(chi, c.chi);
        // The statistic goes to the P value as a single.
        expect_near_rel(chi_square_p_value(chi, chi_square_df(c.k, c.k2)), c.p_percent, 1e-4);
    }
    // A column without cases leaves the statistic uncomputed.
    EXPECT_EQ(chi_square_statistic(table_of(2, 3, {4, 0, 6, 5, 0, 2}), 2, 3), -1);
    EXPECT_EQ(chi_square_df(3, 5), 8);
}

kova::Vec<float> limits_of(std::initializer_list<float> upper)
{
    kova::Vec<float> limits(14);
    limits(0) = -999999;
    int j = 0;
    for (float v : upper) limits(++j) = v;
    return limits;
}

// Limits 5 and 10 of three categories, the last closed by the largest
// value 12, and the same far from 0: a value equal to a limit lies in the
// lower category; a value above the last limit lies in the last.
TEST(KovacateMethod, CategoryOfACrossingValue)
{
    const kova::Vec<float> near0 = limits_of({5, 10, 12}), far = limits_of({100000.5f, 100001.25f, 100003});
    struct Case {
        const kova::Vec<float>& limits;
        float v;
        int category;
    } cases[] = {
        {near0, -3, 1},          {near0, 5, 1},          {near0, 5.5f, 2},       {near0, 10, 2},
        {near0, 10.5f, 3},       {near0, 12, 3},         {near0, 40, 3},         {far, 100000.25f, 1},
        {far, 100000.5f, 1},     {far, 100000.75f, 2},   {far, 100001.25f, 2},   {far, 100001.3f, 3},
    };
    for (const Case& c : cases) EXPECT_EQ(cross_category(c.v, c.limits, 3), c.category) << c.v;
}

// Crossing values far from 0 in three categories. The variable has missing
// values, so -99 and -999 are left out; the same codes count as values when
// it has none.
TEST(KovacateMethod, CrossTableCounts)
{
    const kova::Vec<float> limits = limits_of({100000.5f, 100001.25f, 100003});
    const std::vector<float> values = {100000.25f, 100000.5f, 100000.75f, -99, 100001.25f, 100003, -999, 100002};
    const std::vector<int16_t> rows = {1, 2, 1, 2, 2, 1, 1, 2};
    const CrossCounts c = count_cross_table(values, rows, true, limits, 3, 2, 14);
    EXPECT_TRUE(c.missing_excluded);
    EXPECT_EQ(c.columns, (std::vector<int16_t>{1, 1, 2, 0, 2, 3, 0, 3}));
    const float expected[2][3] = {{1, 1, 1}, {1, 1, 1}};
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 3; ++j) EXPECT_EQ(c.table(i, j), expected[i - 1][j - 1]) << i << ", " << j;

    const CrossCounts kept = count_cross_table(values, rows, false, limits, 3, 2, 14);
    EXPECT_FALSE(kept.missing_excluded);
    EXPECT_EQ(kept.columns, (std::vector<int16_t>{1, 1, 2, 1, 2, 3, 1, 3}));
    EXPECT_EQ(kept.table(1, 1), 2);
    EXPECT_EQ(kept.table(2, 1), 2);
}

// Two strata by limits 10 and 20 (stratum 1 from below all): a sample out
// of the cross table (column 0) and a missing stratifying value count in
// neither.
TEST(KovacateMethod, StrataCounts)
{
    kova::Vec<float> limits(2);
    limits(0) = -999999;
    limits(1) = 10;
    limits(2) = 20;
    const std::vector<float> values = {3, 10, 10.5f, 20, -999, 15, 4};
    const std::vector<int16_t> rows = {1, 2, 1, 2, 1, 1, 2};
    const std::vector<int16_t> columns = {1, 2, 2, 1, 1, 0, 2};
    const StrataCounts c = count_strata(values, rows, columns, limits, 2, 2, 2);
    ASSERT_EQ(c.tables.size(), 2u);
    EXPECT_TRUE(c.missing);
    const float expected[2][2][2] = {{{1, 0}, {0, 2}}, {{0, 1}, {1, 0}}};
    for (int s = 0; s < 2; ++s)
        for (int i = 1; i <= 2; ++i)
            for (int j = 1; j <= 2; ++j)
                EXPECT_EQ(c.tables[static_cast<size_t>(s)](i, j), expected[s][i - 1][j - 1]) << s << i << j;
}

struct AnovaData {
    std::vector<int16_t> a, b;
    std::vector<float> y;
};

AnovaOutcome analyse(const AnovaData& d, TwoWayAnova& r)
{
    kova::Mat<float> table(2, 14);
    std::vector<CellSample> samples;
    for (size_t i = 0; i < d.y.size(); ++i) {
        table(d.a[i], d.b[i]) += 1;
        samples.push_back({d.a[i], d.b[i], d.y[i]});
    }
    return two_way_anova(table, 2, 2, samples, r);
}

const std::vector<int16_t> kBalancedA = {1, 1, 1, 2, 2, 2, 1, 1, 1, 2, 2, 2};
const std::vector<int16_t> kBalancedB = {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2};

// Three samples a cell: the sums of squares of anova(lm(y ~ a * b)), also
// with y in small units (y * 0.001: the sums of squares times 1e-6).
TEST(KovacateMethod, BalancedTwoWayAnova)
{
    const std::vector<float> y = {1, 2, 4, 3, 5, 6, 2, 2, 5, 8, 9, 7};
    for (const double unit : {1.0, 0.001}) {
        AnovaData d{kBalancedA, kBalancedB, {}};
        for (float v : y) d.y.push_back(static_cast<float>(v * unit));
        TwoWayAnova r;
        ASSERT_EQ(analyse(d, r), AnovaOutcome::Done) << unit;
        EXPECT_FALSE(r.unequal_cell_sizes);
        const double u2 = unit * unit;
        // a <- factor(c(1,1,1,2,2,2,1,1,1,2,2,2)); b <- factor(rep(1:2, each = 6))
        // y <- c(1,2,4,3,5,6,2,2,5,8,9,7); anova(lm(y ~ a * b)); anova(lm(I(y * 0.001) ~ a * b))
        expect_near_rel(r.ss_a / u2, 40.33333333);
        expect_near_rel(r.ss_b / u2, 12.0);
        expect_near_rel(r.ss_ab / u2, 5.33333333);
        expect_near_rel(r.ss_e / u2, 17.33333333);
        EXPECT_EQ(r.residual_df, 8);
        expect_near_rel(r.f_a, 18.61538, 1e-5);
        expect_near_rel(r.f_b, 5.53846, 1e-5);
        expect_near_rel(r.f_ab, 2.46154, 1e-5);
        // pf(F, 1, 8, lower.tail = FALSE) * 100
        expect_near_rel(f_p_value(r.f_a, 1, 8), 0.25648, 1e-4);
        expect_near_rel(f_p_value(r.f_ab, 1, 8), 15.53029, 1e-5);
        // tapply(y, list(a, b), sd)[1, 1]
        expect_near_rel(r.sd(1, 1) / unit, 1.52752523165);
    }
}

// Unequal cells: Type II sums of squares, with rss <- function(f)
// sum(resid(lm(f))^2), SS_A = rss(y ~ B) - rss(y ~ A + B), SS_B = rss(y ~ A)
// - rss(y ~ A + B), SS_AB = rss(y ~ A + B) - rss(y ~ A * B).
TEST(KovacateMethod, UnbalancedTwoWayAnovaByTypeII)
{
    struct Case {
        AnovaData d;
        double ss_a, ss_b, ss_ab, ss_e, ss_t, residual_df;
    } cases[] = {
        // A <- factor(c(1,1,1,1,2,2,2,2,2)); B <- factor(c(1,1,2,2,1,1,2,2,2)); y <- c(1,3,4,6,2,4,7,8,9)
        {{{1, 1, 1, 1, 2, 2, 2, 2, 2}, {1, 1, 2, 2, 1, 1, 2, 2, 2}, {1, 3, 4, 6, 2, 4, 7, 8, 9}},
         9.61818181818, 36.81818181818, 2.18181818182, 8.0, 60.88888888889, 5},
        // The balanced data with sample 3 missing:
        // y <- c(1,2,3,5,6,2,2,5,8,9,7) over the eleven samples left
        {{kBalancedA, kBalancedB, {1, 2, -999, 3, 5, 6, 2, 2, 5, 8, 9, 7}},
         47.29259259259, 17.12592592593, 2.24074074074, 13.16666666667, 74.72727272727, 7},
    };
    for (const Case& c : cases) {
        TwoWayAnova r;
        ASSERT_EQ(analyse(c.d, r), AnovaOutcome::Done);
        EXPECT_TRUE(r.unequal_cell_sizes);
        expect_near_rel(r.ss_a, c.ss_a);
        expect_near_rel(r.ss_b, c.ss_b);
        expect_near_rel(r.ss_ab, c.ss_ab);
        expect_near_rel(r.ss_e, c.ss_e);
        expect_near_rel(r.ss_t, c.ss_t);
        EXPECT_NEAR(r.residual_df, c.residual_df, 1e-9);
    }
    TwoWayAnova r;
    ASSERT_EQ(analyse(cases[0].d, r), AnovaOutcome::Done);
    // pf(9.61818181818 / 1.6, 1, 5, lower.tail = FALSE) * 100
    expect_near_rel(f_p_value(r.f_a, 1, 5), 5.78077182227, 1e-4);
}

TEST(KovacateMethod, AnovaRefusals)
{
    TwoWayAnova r;
    // Two missing values leave one sample in cell (1, 1).
    EXPECT_EQ(analyse({kBalancedA, kBalancedB, {1, -99, -999, 3, 5, 6, 2, 2, 5, 8, 9, 7}}, r),
              AnovaOutcome::SparseCell);
    // Equal values within every cell: no residual.
    EXPECT_EQ(analyse({kBalancedA, kBalancedB, {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4}}, r), AnovaOutcome::NoResidual);
}

}  // namespace
}  // namespace kovacate
