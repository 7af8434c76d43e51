// The statistics of k related measurements against R (Debian's r-base-core).
// Sums of squares are of single differences, and P values and test
// statistics are kept as singles, so the comparisons allow for it.
#include "method.h"

#include "statistic_mask.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace kovapair;

namespace {

using Columns = std::vector<std::vector<double>>;

// The analysis matrix of `columns` (n samples each), with a row and a
// column more for the margins, each value times `scale` plus `shift`.
kova::Mat<float> matrix_of(const Columns& columns, double scale = 1, double shift = 0)
{
    const int k = static_cast<int>(columns.size());
    const int n = static_cast<int>(columns[0].size());
    kova::Mat<float> x(n + 2, k + 2);
    for (int j = 1; j <= k; ++j)
        for (int i = 1; i <= n; ++i)
            x(i, j) = static_cast<float>(columns[static_cast<size_t>(j - 1)][static_cast<size_t>(i - 1)] * scale + shift);
    return x;
}

void expect_rel(double actual, double expected, double tolerance)
{
    EXPECT_NEAR(actual, expected, tolerance * std::max(1e-30, std::fabs(expected))) << "expected " << expected;
}

constexpr double kSingle = 2e-5;

// Three groups of five samples.
const Columns kThreeByFive = {{1, 2, 3, 4, 5}, {2, 3, 5, 6, 4}, {4, 5, 6, 9, 8}};

// m <- matrix(c(1,2,3,4,5, 2,3,5,6,4, 4,5,6,9,8), 5); y <- as.vector(m);
// g <- factor(col(m)); s <- factor(row(m)); a <- anova(aov(y ~ s + g)).
// The same analysis in thousandths (m / 1000: the sums of squares times
// 1e-6, F and P alike) and away from 0 (m + 100, m + 1e5, m + 1e6: all
// alike, the shifted values exact as singles while the group means
// 100006.4 are not).
TEST(KovapairMethod, AnovaAndScheffe)
{
    const struct {
        double scale, shift, tolerance;
    } cases[] = {{1, 0, kSingle}, {0.001, 0, kSingle}, {1, 100, kSingle}, {1, 1e5, kSingle}, {1, 1e6, kSingle}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " shift " << c.shift);
        kova::Mat<float> x = matrix_of(kThreeByFive, c.scale, c.shift);
        const Anova a = compute_anova(x, 5, 3);
        ASSERT_TRUE(a.has_residual);
        const double ss = c.scale * c.scale;
        expect_rel(a.ss_groups, 30.53333333 * ss, c.tolerance);         // a$`Sum Sq`[2]
        expect_rel(a.ss_samples, 32.4 * ss, c.tolerance);               // a$`Sum Sq`[1]
        expect_rel(a.ss_residual, 4.8 * ss, c.tolerance);               // a$`Sum Sq`[3]
        expect_rel(a.ss_total, 67.73333333 * ss, c.tolerance);          // sum(a$`Sum Sq`)
        expect_rel(a.ms_residual, 0.6 * ss, c.tolerance);               // a$`Mean Sq`[3]
        expect_rel(a.f_groups, 25.44444444, c.tolerance);               // a$`F value`[2]
        expect_rel(a.f_samples, 13.5, c.tolerance);                     // a$`F value`[1]
        expect_rel(a.p_groups, 0.03405857767, c.tolerance);             // 100 * a$`Pr(>F)`[2]
        expect_rel(a.p_samples, 0.12429289293, c.tolerance);            // 100 * a$`Pr(>F)`[1]
        EXPECT_EQ(a.df_groups, 2);
        EXPECT_EQ(a.df_samples, 4);
        EXPECT_EQ(a.df_residual, 8);
        EXPECT_EQ(a.df_total, 14);
        // The margins: the groups' means.
        expect_rel(x(6, 1), 3 * c.scale + c.shift, kSingle);  // colMeans(m)
        expect_rel(x(6, 3), 6.4 * c.scale + c.shift, kSingle);

        // se <- sqrt(2 * 0.6 * 2 / 5) (times the scale); sqrt(qf(c(.95, .99), 2, 8)) * se
        const Scheffe s = compute_scheffe(5, 3, a);
        expect_rel(s.d5, 1.462978350 * c.scale, c.tolerance);
        expect_rel(s.d1, 2.037540946 * c.scale, c.tolerance);
        ASSERT_EQ(s.pairs.size(), 3u);
        // 100 * pf(c(1, 3.4, 2.4)^2 / se^2, 2, 8, lower.tail = FALSE)
        const double difference[] = {-1, -3.4, -2.4}, p[] = {18.69276340038, 0.04115715496, 0.390625};
        const int pair_i[] = {1, 1, 2}, pair_j[] = {2, 3, 3};
        for (size_t q = 0; q < 3; ++q) {
            EXPECT_EQ(s.pairs[q].i, pair_i[q]);
            EXPECT_EQ(s.pairs[q].j, pair_j[q]);
            expect_rel(s.pairs[q].difference, difference[q] * c.scale, c.tolerance);
            expect_rel(s.pairs[q].p, p[q], c.tolerance * 10);
        }
    }
}

// The smallest design, two groups: m <- cbind(c(1, 2, 3, 4), c(3, 5, 4, 8)).
TEST(KovapairMethod, TwoGroups)
{
    kova::Mat<float> x = matrix_of({{1, 2, 3, 4}, {3, 5, 4, 8}});
    const Anova a = compute_anova(x, 4, 2);
    ASSERT_TRUE(a.has_residual);
    expect_rel(a.ss_groups, 12.5, kSingle);         // anova(aov(y ~ s + g))$`Sum Sq`
    expect_rel(a.ss_samples, 16.5, kSingle);
    expect_rel(a.ss_residual, 2.5, kSingle);
    expect_rel(a.f_groups, 15, kSingle);            // $`F value`
    expect_rel(a.f_samples, 6.6, kSingle);
    expect_rel(a.p_groups, 3.046629166, kSingle);   // 100 * $`Pr(>F)`
    expect_rel(a.p_samples, 7.774905692, kSingle);
    // se <- sqrt(2 * 2.5 / 3 / 4); sqrt(qf(c(.95, .99), 1, 3)) * se
    const Scheffe s = compute_scheffe(4, 2, a);
    expect_rel(s.d5, 2.054260257, kSingle);
    expect_rel(s.d1, 3.770290747, kSingle);
    ASSERT_EQ(s.pairs.size(), 1u);
    expect_rel(s.pairs[0].p, 3.046629166, kSingle);  // 100 * pf(2.5^2 / se^2, 1, 3, lower.tail = FALSE)

    const PairedTests t = compute_paired_t_tests(x, 4, 2);
    expect_rel(t.t(2, 1), -3.872983346, kSingle);  // t.test(m[, 1], m[, 2], paired = TRUE)$statistic
    expect_rel(t.p(2, 1), 3.046629166, kSingle);   // 100 * $p.value

    // friedman.test(m): 4, p 4.55002639 %; every sample ranks alike, so the
    // rank variance is 0 and the difference 4 passes every level.
    const Friedman f = compute_friedman(x, 4, 2);
    expect_rel(f.q, 4, kSingle);
    expect_rel(f.p, 4.55002639, kSingle);
    ASSERT_TRUE(f.compared);
    EXPECT_EQ(f.variance, 0);
    ASSERT_EQ(f.pairs.size(), 1u);
    EXPECT_EQ(f.pairs[0].difference, 4);
    EXPECT_EQ(f.pairs[0].level, 0);
}

// An additive table has no residual; neither has one sample.
TEST(KovapairMethod, NoResidual)
{
    kova::Mat<float> additive = matrix_of({{1, 2, 3}, {2, 3, 4}});
    EXPECT_FALSE(compute_anova(additive, 3, 2).has_residual);
    kova::Mat<float> one = matrix_of({{1}, {5}, {2}});
    EXPECT_FALSE(compute_anova(one, 1, 3).has_residual);
}

TEST(KovapairMethod, BasicStatistics)
{
    kova::Mat<float> x = matrix_of(kThreeByFive, 0.001);
    const BasicStatistics b = compute_basic_statistics(x, 5, 3);
    ASSERT_EQ(b.groups.size(), 3u);
    const double mean[] = {0.003, 0.004, 0.0064};                             // colMeans(m / 1000)
    const double sd[] = {0.001581138830, 0.001581138830, 0.002073644135};  // apply(m / 1000, 2, sd)
    for (size_t g = 0; g < 3; ++g) {
        expect_rel(b.groups[g].mean, mean[g], kSingle);
        expect_rel(b.groups[g].sd, sd[g], kSingle);
    }
    EXPECT_EQ(b.groups[2].min, 0.004f);
    EXPECT_EQ(b.groups[2].max, 0.009f);
    EXPECT_EQ(b.value_min, 0.001f);
    EXPECT_EQ(b.value_max, 0.009f);
}

// t.test(m[, i], m[, j], paired = TRUE): the t values and P in percent of
// three groups; in the second table group 3 is group 1 plus 2, so that pair
// has no t value (NaN in both tables).
TEST(KovapairMethod, PairedTTests)
{
    const struct {
        Columns columns;
        double t21, t31, t32, p21, p31, p32;  // NaN: no t value
    } cases[] = {
        {kThreeByFive, -1.825741858, -8.5, -4.706787243, 14.192744777, 0.1050578071, 0.926169676},
        {{{1, 2, 3, 4, 5}, {2, 3, 5, 6, 4}, {3, 4, 5, 6, 7}}, -1.825741858, NAN, -1.825741858, 14.192744777, NAN,
         14.192744777},
    };
    for (const auto& c : cases) {
        kova::Mat<float> x = matrix_of(c.columns);
        const PairedTests r = compute_paired_t_tests(x, 5, 3);
        EXPECT_EQ(r.blank, std::isnan(c.t31));
        const double t[] = {c.t21, c.t31, c.t32}, p[] = {c.p21, c.p31, c.p32};
        const int row[] = {2, 3, 3}, col[] = {1, 1, 2};
        for (size_t q = 0; q < 3; ++q) {
            SCOPED_TRACE(testing::Message() << "pair " << row[q] << ", " << col[q]);
            // The tables are symmetric in t; the t test's sign is that of
            // group col minus group row.
            EXPECT_EQ(std::isnan(r.t(row[q], col[q])), std::isnan(t[q]));
            if (std::isnan(t[q])) {
                EXPECT_TRUE(std::isnan(r.p(row[q], col[q])));
                continue;
            }
            expect_rel(r.t(row[q], col[q]), t[q], kSingle);
            EXPECT_EQ(r.t(col[q], row[q]), r.t(row[q], col[q]));
            expect_rel(r.p(row[q], col[q]), p[q], kSingle);
        }
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(r.t(i, i), 0);
            EXPECT_EQ(r.p(i, i), 99.999f);
        }
    }
}

// Friedman's Q without a correction for ties, from R's ranks:
// r <- t(apply(m, 1, rank)); R <- colSums(r);
// q <- 12 * sum(R^2) / (n * k * (k + 1)) - 3 * n * (k + 1);
// 100 * pchisq(q, k - 1, lower.tail = FALSE). Without ties this is
// friedman.test(m).
TEST(KovapairMethod, Friedman)
{
    const struct {
        Columns columns;
        double r1, r2, r3, q, p;
    } cases[] = {
        {kThreeByFive, 6, 9, 15, 8.4, 1.499557682},
        // Ties within samples share their places (5, 5, 7 rank 1.5, 1.5, 3).
        {{{5, 1, 2, 4, 3}, {5, 2, 1, 6, 3}, {7, 3, 3, 5, 3}}, 7.5, 9.5, 13, 3.1, 21.22479738},
        {{{1, 2, 3, 4, 5}, {2, 3, 5, 6, 4}, {3, 4, 5, 6, 7}}, 6, 10, 14, 6.4, 4.076220398},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "q " << c.q);
        const Friedman f = compute_friedman(matrix_of(c.columns), 5, 3);
        EXPECT_EQ(f.rank_sums, (std::vector<float>{float(c.r1), float(c.r2), float(c.r3)}));
        expect_rel(f.q, c.q, kSingle);
        EXPECT_EQ(f.df, 2);
        expect_rel(f.p, c.p, kSingle);
        EXPECT_EQ(f.compared, c.p <= 5);
    }

    // A large Q keeps its two printed decimals (held as a single it printed
    // 16315.75). Sample s of 29016 ranks the groups by the permutation
    // perms[idx + 1, ], perms the six of 1:3 in the order below and
    // idx <- ifelse(s %% 3 == 0, (s %/% 3) %% 6, ifelse(s %% 7 == 0, 4, 0));
    // friedman.test(perms[idx + 1, ])$statistic 16315.7551695616.
    {
        const int perms[6][3] = {{1, 2, 3}, {1, 3, 2}, {2, 1, 3}, {2, 3, 1}, {3, 1, 2}, {3, 2, 1}};
        const int n = 29016;
        Columns columns(3);
        for (int s = 1; s <= n; ++s) {
            const int idx = s % 3 == 0 ? (s / 3) % 6 : s % 7 == 0 ? 4 : 0;
            for (size_t g = 0; g < 3; ++g) columns[g].push_back(perms[idx][g]);
        }
        const Friedman f = compute_friedman(matrix_of(columns), n, 3);
        expect_rel(f.q, 16315.7551695616, 1e-12);
        EXPECT_EQ(kova::format_statistic("#####.##", f.q), "16315.76");
    }

    // The comparisons of kThreeByFive: V = 2 (the rank variance), critical
    // differences qt(1 - c(.001, .01, .05) / 2, 8) * sqrt(2); the
    // differences 3, 9 and 6 are n.s., P<0.001 and P<0.01.
    const Friedman f = compute_friedman(matrix_of(kThreeByFive), 5, 3);
    expect_rel(f.variance, 2, kSingle);
    const double critical[] = {7.129482516, 4.745234271, 3.261182323};
    for (int a = 0; a < 3; ++a) expect_rel(f.critical[a], critical[a], kSingle);
    ASSERT_EQ(f.pairs.size(), 3u);
    const float difference[] = {3, 9, 6};
    const int level[] = {-1, 0, 1};
    for (size_t q = 0; q < 3; ++q) {
        EXPECT_EQ(f.pairs[q].difference, difference[q]);
        EXPECT_EQ(f.pairs[q].level, level[q]);
    }
}

}  // namespace
