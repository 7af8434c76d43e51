// The statistics of the comparison of repeated measurements against R
// (Debian's r-base-core). With m the samples as rows, v <- as.vector(m),
// var <- factor(col(m)), id <- factor(row(m)), n <- nrow(m), k <- ncol(m):
//   a <- summary(aov(v ~ var + id))[[1]]; S <- cov(m); cm <- colMeans(m);
//   Glantz: t <- d / sqrt(2 * a$`Mean Sq`[3] / n),
//     p <- 100 * 2 * pt(-abs(t), (k - 1) * (n - 1)), Bonferroni 3 * p,
//     Sidak 100 * (1 - (1 - p / 100)^3);
//   Bonferroni: vv <- S[i,i] + S[j,j] - 2 * S[i,j],
//     sqrt(vv * qt(1 - c(.05, .01, .001) / 6, n - 1)^2 / n);
//   Morrison: D <- cbind(m[,1] - m[,2], m[,2] - m[,3]);
//     T2 <- n * t(colMeans(D)) %*% solve(cov(D)) %*% colMeans(D);
//     F <- (n - k + 1) * T2 / ((n - 1) * (k - 1)), 100 * pf(F, k - 1, n - k + 1, lower.tail = FALSE);
//     s <- (n - 1) * (k - 1) * vv / n / (n - k + 1), sqrt(s * qf(c(.95, .99), k - 1, n - k + 1)),
//     100 * pf(d^2 / s, k - 1, n - k + 1, lower.tail = FALSE).
#include "method.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace kovamltc;

namespace {

using Rows = std::vector<std::vector<double>>;

// The complete samples of every variable of `rows` (each value plus
// `shift`), with their statistics.
ComparisonData data_of(const Rows& rows, double shift = 0)
{
    const int k = static_cast<int>(rows[0].size());
    const auto samples = static_cast<int16_t>(rows.size());
    std::vector<std::vector<float>> columns(static_cast<size_t>(k) + 1,
                                            std::vector<float>(static_cast<size_t>(samples) + 1, 0.0f));
    std::vector<float*> addresses(static_cast<size_t>(k) + 1, nullptr);
    ComparisonData c;
    c.k = static_cast<int16_t>(k);
    c.used.assign(static_cast<size_t>(k) + 1, 0);
    for (int j = 1; j <= k; ++j) {
        c.used[static_cast<size_t>(j)] = static_cast<int16_t>(j);
        for (int s = 1; s <= samples; ++s) {
            const double v = rows[static_cast<size_t>(s - 1)][static_cast<size_t>(j - 1)];
            columns[static_cast<size_t>(j)][static_cast<size_t>(s)] = static_cast<float>(v < -98 ? v : v + shift);
        }
        addresses[static_cast<size_t>(j)] = columns[static_cast<size_t>(j)].data();
    }
    take_complete_samples(c, samples, addresses);
    compute_statistics(c);
    return c;
}

void expect_rel(double actual, double expected, double tolerance = 2e-5)
{
    EXPECT_NEAR(actual, expected, tolerance * std::max(1.0, std::fabs(expected))) << "expected " << expected;
}

// 5 samples x 3 variables, the smallest that the Morrison method takes.
const Rows kReference = {{10, 12, 15}, {11, 13, 14}, {9, 12, 16}, {12, 14, 15}, {10, 11, 13}};

TEST(KovamltcMethod, ListwiseDeletion)
{
    // -99 and -999 drop their samples wherever they stand.
    Rows rows = kReference;
    rows.insert(rows.begin() + 1, {11, -99, 3});
    rows.push_back({-999, 4, 5});
    const ComparisonData c = data_of(rows);
    ASSERT_EQ(c.n, 5);
    for (int s = 1; s <= 5; ++s)
        for (int j = 1; j <= 3; ++j)
            EXPECT_EQ(c.value(s, j), kReference[static_cast<size_t>(s - 1)][static_cast<size_t>(j - 1)]);
    EXPECT_EQ(c.overall_min, 9);
    EXPECT_EQ(c.overall_max, 16);
}

// The range over the variables of data beyond +-999999 is the data's own:
// it once started from 999999 and -999999, which such data never pass.
TEST(KovamltcMethod, RangeOfDataBeyondAMillion)
{
    for (const double shift : {2e6, -2e6}) {
        Rows rows = kReference;
        for (std::vector<double>& r : rows)
            for (double& v : r) v += shift;
        const ComparisonData c = data_of(rows);
        EXPECT_EQ(c.overall_min, shift + 9) << shift;
        EXPECT_EQ(c.overall_max, shift + 16) << shift;
    }
}

// The reference set as it is and far from 0 (m + 1000): every statistic
// but the means alike.
TEST(KovamltcMethod, ReferenceSet)
{
    for (const double shift : {0.0, 1000.0}) {
        SCOPED_TRACE(testing::Message() << "shift " << shift);
        ComparisonData c = data_of(kReference, shift);
        const double mean[] = {10.4, 12.4, 14.6};  // cm
        for (int j = 1; j <= 3; ++j) {
            expect_rel(c.mean[static_cast<size_t>(j)], mean[j - 1] + shift);
            expect_rel(c.sd[static_cast<size_t>(j)], 1.140175425);  // apply(m, 2, sd)
        }
        expect_rel(c.cov(1, 2), 1.05);  // S
        expect_rel(c.cov(1, 3), -0.30);
        expect_rel(c.cov(3, 3), 1.30);

        const GlantzAnova a = compute_glantz_anova(c);
        ASSERT_FALSE(a.residual_zero);
        expect_rel(a.ss_treat, 44.13333333);  // a$`Sum Sq`
        expect_rel(a.ss_res, 7.2);
        expect_rel(a.ms_res, 0.9);            // a$`Mean Sq`
        expect_rel(a.f, 24.51851852);         // a$`F value`
        expect_rel(a.p, 0.03870188528);       // 100 * a$`Pr(>F)`
        EXPECT_EQ(a.df1, 2);
        EXPECT_EQ(a.df2, 8);

        const std::vector<GlantzPair> g = compute_glantz_pairs(c, a);
        const Bonferroni b = compute_bonferroni(c);
        const Morrison r = compute_morrison(c);
        ASSERT_FALSE(r.singular);
        expect_rel(r.t2, 40.16666667);   // T2
        expect_rel(r.fv, 15.0625);       // F
        expect_rel(r.p, 2.725511706);
        EXPECT_EQ(r.df1, 2);
        EXPECT_EQ(r.df2, 3);

        const struct {
            double d, t, bonferroni, sidak, h95, h99, h999;
            int level;
            double s, m95, m99, mp;
        } pairs[] = {
            {-2, -3.333333333, 3.099916382, 3.067995105, 1.252510661, 1.977710749, 3.617140075, 2, 0.2666666667,
             1.596002882, 2.866659861, 2.741012223},
            {-4.2, -7, 0.03379156474, 0.03378775865, 3.168629186, 5.003256415, 9.150721002, 1, 1.706666667,
             4.037603407, 7.252139551, 4.511623954},
            {-2.2, -3.666666667, 1.901970758, 1.889937931, 2.309515545, 3.646718434, 6.669676746, 0, 0.9066666667,
             2.942883905, 5.285859607, 10.27355685},
        };
        ASSERT_EQ(g.size(), 3u);
        ASSERT_EQ(b.pairs.size(), 3u);
        ASSERT_EQ(r.pairs.size(), 3u);
        EXPECT_EQ(b.significant, 2);
        for (size_t q = 0; q < 3; ++q) {
            SCOPED_TRACE(testing::Message() << "pair " << q);
            const auto& e = pairs[q];
            expect_rel(g[q].d, e.d);
            expect_rel(g[q].t, e.t);
            expect_rel(g[q].bonferroni, e.bonferroni);
            expect_rel(g[q].sidak, e.sidak);
            expect_rel(b.pairs[q].d, e.d);
            expect_rel(b.pairs[q].h95, e.h95);
            expect_rel(b.pairs[q].h99, e.h99);
            expect_rel(b.pairs[q].h999, e.h999);
            EXPECT_EQ(b.pairs[q].level, e.level);
            expect_rel(r.pairs[q].s, e.s);
            expect_rel(r.pairs[q].h95, e.m95);
            expect_rel(r.pairs[q].h99, e.m99);
            expect_rel(r.pairs[q].p, e.mp);
        }
        EXPECT_EQ(g[2].i, 2);
        EXPECT_EQ(g[2].j, 3);
    }
}

// No difference among the variables: F 0.1666666667 and P 84.934656 % by
// aov; no Bonferroni interval excludes 0; Morrison's F 0.1666666667,
// P 85.38149682 %.
TEST(KovamltcMethod, NoDifference)
{
    ComparisonData c = data_of({{10, 11, 10}, {12, 11, 12}, {9, 10, 10}, {11, 11, 10}, {10, 10, 11}});
    const GlantzAnova a = compute_glantz_anova(c);
    expect_rel(a.ss_treat, 0.1333333333);
    expect_rel(a.ss_res, 3.2);
    expect_rel(a.f, 0.1666666667);
    expect_rel(a.p, 84.934656);
    const Bonferroni b = compute_bonferroni(c);
    EXPECT_EQ(b.significant, 0);
    for (const BonferroniPair& p : b.pairs) EXPECT_EQ(p.level, 0);
    const Morrison r = compute_morrison(c);
    expect_rel(r.fv, 0.1666666667);
    expect_rel(r.p, 85.38149682);
}

// Parallel profiles (x = a_s + b_j) leave no residual: no F.
TEST(KovamltcMethod, ParallelProfilesHaveNoResidual)
{
    for (const double shift : {0.0, 1000.0}) {
        ComparisonData c = data_of({{1, 2, 4}, {2, 3, 5}, {3, 4, 6}, {5, 6, 8}, {4, 5, 7}}, shift);
        const GlantzAnova a = compute_glantz_anova(c);
        EXPECT_TRUE(a.residual_zero) << shift;
        EXPECT_EQ(a.f, 0);
        expect_rel(a.ss_treat, 23.33333333);  // sum(5 * (c(3, 4, 6) - 13 / 3)^2)
    }
}

TEST(KovamltcMethod, Inverse)
{
    bool singular = false;
    // solve(matrix(c(4, 2, 2, 3), 2)) = matrix(c(0.375, -0.25, -0.25, 0.5), 2); stride 3 in, 3 out.
    const std::vector<double> a = {0, 4, 2, 0, 2, 3, 0};
    const std::vector<double> inverse = invert_matrix(2, a, 3, singular);
    EXPECT_FALSE(singular);
    expect_rel(inverse[1], 0.375);
    expect_rel(inverse[2], -0.25);
    expect_rel(inverse[4], -0.25);
    expect_rel(inverse[5], 0.5);
    invert_matrix(1, {0, 0}, 2, singular);
    EXPECT_TRUE(singular);
    EXPECT_EQ(invert_matrix(1, {0, 4}, 2, singular)[1], 0.25);
    EXPECT_FALSE(singular);
}

}  // namespace
