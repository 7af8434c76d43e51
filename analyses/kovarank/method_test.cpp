// The rank correlations against R (Debian's r-base-core). Spearman's
// coefficient is cor(..., method = "spearman") (Pearson's on mid-ranks,
// which the correction for ties reproduces), its t c * sqrt(df / (1 - c^2)).
#include "method.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kovarank {
namespace {

void expect_near_rel(double actual, double expected, double rel)
{
    EXPECT_NEAR(actual, expected, rel * std::abs(expected)) << "expected " << expected;
}

// One column from element 1, element 0 unused.
std::vector<float> column(std::initializer_list<double> values)
{
    std::vector<float> c{0.0f};
    for (double v : values) c.push_back(static_cast<float>(v));
    return c;
}

// The complete pairs of two columns and their statistics.
Pair pair_of(std::vector<float> x, std::vector<float> y)
{
    CompleteColumns c = drop_incomplete(static_cast<int16_t>(x.size() - 1), {x.data(), y.data()});
    Pair p;
    pair_statistics(c, p);
    return p;
}

// x <- c(3, 5, 5, 9, 7, 2); y <- c(4, 4, 8, 6, 7, 1), a seventh pair
// without x left out; the same in other units: f32(1e6 + x / 8),
// f32(y * 1e-6), with f32 <- function(v) readBin(writeBin(v, raw(), size =
// 4), "double", size = 4, n = length(v)).
TEST(KovarankMethod, PairOfTiedColumnsAgainstCor)
{
    struct Case {
        const char* name;
        std::vector<float> x, y;
        double r;  // cor(x, y)
    } cases[] = {
        {"units", column({3, 5, 5, 9, 7, 2, -999}), column({4, 4, 8, 6, 7, 1, 3}), 0.678719307577},
        {"far from 0, small units", column({1e6 + 3 / 8.0, 1e6 + 5 / 8.0, 1e6 + 5 / 8.0, 1e6 + 9 / 8.0, 1e6 + 7 / 8.0,
                                            1e6 + 2 / 8.0, -999}),
         column({4e-6, 4e-6, 8e-6, 6e-6, 7e-6, 1e-6, 3e-6}), 0.678719331251},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Pair p = pair_of(c.x, c.y);
        ASSERT_EQ(p.m, 6);
        // rank(x), rank(y)
        const float xr[] = {2, 3.5f, 3.5f, 6, 5, 1}, yr[] = {2.5f, 2.5f, 6, 4, 5, 1};
        for (int i = 1; i <= 6; ++i) {
            EXPECT_EQ(p.x_rank[i], xr[i - 1]);
            EXPECT_EQ(p.y_rank[i], yr[i - 1]);
        }
        expect_near_rel(p.rs, 0.661764705882, 1e-9);  // cor(x, y, method = "spearman")
        expect_near_rel(p.ts, 1.76538474596, 1e-9);
        // 2 * pt(-abs(t), 4) * 100 and cor.test(x, y)$p.value * 100
        expect_near_rel(figure_p(p.ts, p.m), 15.2257085793, 1e-5);
        expect_near_rel(p.r, c.r, 1e-6);
        expect_near_rel(figure_p(p.tr, p.m), 13.8250422297, 1e-4);
        // tanh(atanh(r) + c(-1, 1) * 1.96 / sqrt(6 - 3))
        ASSERT_TRUE(p.interval);
        expect_near_rel(p.lower, -0.295763784831, 1e-4);
        expect_near_rel(p.upper, 0.960963126459, 1e-5);
    }
}

TEST(KovarankMethod, CoefficientT)
{
    struct Case {
        double c;
        int df;
        double t;
    } cases[] = {
        {0.5, 10, 1.82574185835},  // 0.5 * sqrt(10 / 0.75)
        {1, 10, 99.999},           // held at the bound with its sign
        {-1, 10, -99.999},
        {-0.99999, 10, -99.999},   // a t beyond 100
    };
    for (const Case& c : cases) expect_near_rel(coefficient_t(c.c, c.df), c.t, 1e-10);
    EXPECT_EQ(figure_t_rs(0.999995, 8), 99.999);
    EXPECT_FALSE(figure_t_r(0.999, 8));
    expect_near_rel(*figure_t_r(0.5, 12), 1.82574185835, 1e-10);
}

// Twelve samples of four variables (ties in the second and third):
//   x1 <- c(3, 5, 2, 8, 6, 9, 1, 7, 4, 10, 12, 11); x2 <- c(2, 4, 4, 7, 5, 8, 1, 9, 3, 10, 11, 12)
//   x3 <- c(10, 9, 8, 7, 7, 6, 5, 4, 3, 2, 1, 0); x4 <- c(5, 1, 8, 3, 9, 2, 7, 4, 10, 6, 12, 11)
//   X <- cbind(x1, x2, x3, x4); R <- cor(X, method = "spearman"); PC <- -cov2cor(solve(R))
TEST(KovarankMethod, RankAndPartialRankMatrices)
{
    std::vector<float> x1 = column({3, 5, 2, 8, 6, 9, 1, 7, 4, 10, 12, 11});
    std::vector<float> x2 = column({2, 4, 4, 7, 5, 8, 1, 9, 3, 10, 11, 12});
    std::vector<float> x3 = column({10, 9, 8, 7, 7, 6, 5, 4, 3, 2, 1, 0});
    std::vector<float> x4 = column({5, 1, 8, 3, 9, 2, 7, 4, 10, 6, 12, 11});
    CompleteColumns c = drop_incomplete(12, {x1.data(), x2.data(), x3.data(), x4.data()});
    ASSERT_EQ(c.m, 12);
    // apply(X, 2, median), min, max
    const std::vector<MedianRange> s = medians_and_ranges(c, 4);
    const float medians[] = {6.5f, 6, 5.5f, 6.5f}, minima[] = {1, 1, 0, 1}, maxima[] = {12, 12, 10, 12};
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(s[static_cast<size_t>(j)].median, medians[j]);
        EXPECT_EQ(s[static_cast<size_t>(j)].minimum, minima[j]);
        EXPECT_EQ(s[static_cast<size_t>(j)].maximum, maxima[j]);
    }
    kova::Mat<float> ranks = column_ranks(c, 4);
    EXPECT_EQ(ranks(2, 2), 4.5f);  // rank(x2)[2]
    EXPECT_EQ(ranks(5, 3), 8.5f);  // rank(x3)[5]

    // R below the diagonal, R * sqrt(10 / (1 - R^2)) above it.
    const kova::Mat<double> r = rank_correlation_matrix(ranks, 12, 4);
    struct Cell {
        int a, b;
        double r, t;
    } cells[] = {{1, 2, 0.942208099915, 8.893351674783},    {1, 3, -0.644484350871, -2.66543528599},
                 {1, 4, 0.174825174825, 0.561493022976},    {2, 3, -0.666666666667, -2.82842712475},
                 {2, 4, 0.220665837527, 0.715442690043},    {3, 4, -0.595447498088, -2.34376880972}};
    for (const Cell& e : cells) {
        expect_near_rel(r(e.b, e.a), e.r, 1e-9);
        expect_near_rel(r(e.a, e.b), e.t, 1e-8);
    }
    // PC on and above the diagonal, PC * sqrt(8 / (1 - PC^2)) below it.
    const PartialRanks pr = partial_rank_correlations(r, 12, 4);
    ASSERT_FALSE(pr.singular);
    Cell partial[] = {{1, 2, 0.889300175244, 5.5000852661546},   {1, 3, -0.163320518263, -0.468227038913},
                      {1, 4, -0.180299489626, -0.518460624275},  {2, 3, -0.162963243814, -0.467174785923},
                      {2, 4, 0.0279045505096, 0.0789567339324},  {3, 4, -0.627904347553, -2.2819007136997}};
    for (const Cell& e : partial) {
        expect_near_rel(pr.partial(e.a, e.b), e.r, 1e-8);
        expect_near_rel(pr.partial(e.b, e.a), e.t, 1e-8);
    }
}

TEST(KovarankMethod, SingularRankMatrix)
{
    // Two identical columns: R cannot be inverted.
    std::vector<float> x = column({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), y = x;
    std::vector<float> z = column({3, 1, 2, 5, 4, 7, 6, 9, 8, 10});
    CompleteColumns c = drop_incomplete(10, {x.data(), y.data(), z.data()});
    kova::Mat<float> ranks = column_ranks(c, 3);
    EXPECT_TRUE(partial_rank_correlations(rank_correlation_matrix(ranks, 10, 3), 10, 3).singular);
}

}  // namespace
}  // namespace kovarank
