// The profile tests against R: Hotelling's T² of the successive
// differences (manova with the Hotelling-Lawley statistic, and the direct
// matrix algebra), the t test of the profile sums (t.test of the row sums)
// and the simultaneous intervals of the weighted means.
#include "method.h"
#include "report.h"

#include <gtest/gtest.h>

namespace {

using kovaprof::ProfileInput;

// A P x P matrix from its rows.
kova::Mat<double> matrix(const std::vector<std::vector<double>>& rows)
{
    const int p = static_cast<int>(rows.size());
    kova::Mat<double> m(p, p, 0.0);
    for (int i = 1; i <= p; ++i)
        for (int j = 1; j <= p; ++j) m(i, j) = rows[static_cast<size_t>(i - 1)][static_cast<size_t>(j - 1)];
    return m;
}

const std::vector<int16_t> kUsed = {0, 1, 2, 3};

// Groups of 5 and 6 samples on 3 variables:
// g1 <- rbind(c(5,7,9),c(6,8,9),c(4,6,8),c(5,8,10),c(6,7,9))
// g2 <- rbind(c(4,5,8),c(4,6,7),c(3,5,7),c(4,6,8),c(5,6,7),c(3,5,7))
// S <- (4 * cov(g1) + 5 * cov(g2)) / 9; C the successive-difference contrasts.
const std::vector<double> kMeans1 = {0, 5.2, 7.2, 9.0};
const std::vector<double> kMeans2 = {0, 23.0 / 6, 5.5, 22.0 / 3};
const kova::Mat<double> kPooled = matrix({{0.6259259259, 0.3666666667, 0.1481481481},
                                          {0.3666666667, 0.4777777778, 0.2222222222},
                                          {0.1481481481, 0.2222222222, 0.3703703704}});
// (4 * var(rowSums(g1)) + 5 * var(rowSums(g2))) / 9 (and sum(S)).
const double kSumVariance = 2.94814814815;

TEST(ProfileTests, UnpairedParallelismCoincidenceAndFlatness)
{
    const ProfileInput in{kUsed, 3, kMeans1, kMeans2, kPooled, 5, 6, false, kSumVariance};
    kova::Mat<double> inverse;
    ASSERT_TRUE(kovaprof::invert_difference_covariance(kovaprof::successive_difference_covariance(in), inverse));

    // T2 <- 30/11 * t(a) %*% solve(C S C') %*% a = 0.8181818, F = 7/9/2 T2 = 0.3636364 on (2, 8);
    // summary(manova(cbind(y1 - y2, y2 - y3) ~ grp), test = "Hotelling-Lawley"): approx F 0.36364, P 0.7061.
    const kovaprof::FTest t1 = kovaprof::parallelism_test(in, inverse);
    EXPECT_NEAR(t1.t2, 0.8181818, 1e-5);
    EXPECT_NEAR(t1.f, 0.3636364, 1e-5);
    EXPECT_EQ(t1.df1, 2);
    EXPECT_EQ(t1.df2, 8);

    // t.test(rowSums(g1), rowSums(g2), var.equal = TRUE): t = 4.552571, df 9.
    const kovaprof::TTest t2 = kovaprof::coincidence_test(in);
    EXPECT_TRUE(t2.computable);
    EXPECT_NEAR(t2.t, 4.552571, 1e-4);
    EXPECT_EQ(t2.df, 9);

    // W <- (5 colMeans(g1) + 6 colMeans(g2)) / 11, T2 <- 11 t(C W) solve(C S C') (C W),
    // F = 7/9/2 T2 = 92.52525 on (2, 8).
    const std::vector<double> w = kovaprof::weighted_means(in);
    const kovaprof::FTest t3 = kovaprof::flatness_test(in, inverse, w);
    EXPECT_NEAR(t3.f, 92.52525, 1e-3);

    // qf(c(.95, .99), 2, 8) = 4.458970, 8.649111; D -+ sqrt(F95 * 2 * (S_ii + S_jj - 2 S_ij) / 11).
    const auto pairs = kovaprof::flatness_intervals(in, w, 4.458970f, 8.649111f);
    ASSERT_EQ(pairs.size(), 3u);
    const double expected[3][3] = {{-1.818182, -2.366148, -1.270215},
                                   {-3.636364, -4.389693, -2.883034},
                                   {-1.818182, -2.390276, -1.246088}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(pairs[i].d, expected[i][0], 1e-5);
        EXPECT_NEAR(pairs[i].lower, expected[i][1], 1e-5);
        EXPECT_NEAR(pairs[i].upper, expected[i][2], 1e-5);
        EXPECT_STREQ(pairs[i].mark, "P<0.01");
    }
    EXPECT_EQ(pairs[2].ui, 2);
    EXPECT_EQ(pairs[2].uj, 3);
}

TEST(ProfileTests, PairedParallelismAndCoincidence)
{
    // 8 pairs: g1 <- rbind(c(10,12,15),c(11,14,15),c(9,12,14),c(12,13,17),c(10,13,16),c(11,12,14),
    // c(13,15,18),c(10,11,15)); g2 <- rbind(c(9,11,13),c(10,12,14),c(9,10,12),c(10,12,15),
    // c(8,12,13),c(10,11,13),c(11,13,15),c(9,11,12)); d <- g1 - g2; S <- cov(d).
    const std::vector<double> m1 = {0, 10.75, 12.75, 15.5};
    const std::vector<double> m2 = {0, 9.5, 11.5, 13.375};
    const kova::Mat<double> s = matrix({{0.5, -0.07142857143, 0.25},
                                        {-0.07142857143, 0.5, -0.1785714286},
                                        {0.25, -0.1785714286, 0.6964285714}});
    // var(rowSums(d)) 1.69642857143.
    const ProfileInput in{kUsed, 3, m1, m2, s, 8, 8, true, 1.69642857143};
    kova::Mat<double> inverse;
    ASSERT_TRUE(kovaprof::invert_difference_covariance(kovaprof::successive_difference_covariance(in), inverse));
    // T2 <- 8 t(C dbar) solve(C S C') (C dbar) = 9.026316, F = 6/7/2 T2 = 3.868421 on (2, 6);
    // anova(lm(d %*% t(C) ~ 1), test = "Hotelling"): approx F 3.8684, P 0.08333.
    const kovaprof::FTest t1 = kovaprof::parallelism_test(in, inverse);
    EXPECT_NEAR(t1.t2, 9.026316, 1e-5);
    EXPECT_NEAR(t1.f, 3.868421, 1e-5);
    EXPECT_EQ(t1.df1, 2);
    EXPECT_EQ(t1.df2, 6);
    // t.test(rowSums(g1), rowSums(g2), paired = TRUE): t = 10.04359, df 7.
    const kovaprof::TTest t2 = kovaprof::coincidence_test(in);
    EXPECT_NEAR(t2.t, 10.04359, 1e-4);
    EXPECT_EQ(t2.df, 7);
}

TEST(ProfileTests, EdgesOfTheTests)
{
    // Identical profiles: Q = 0 and F = 0; sums without spread make test 2 not computable.
    const kova::Mat<double> zero(3, 3, 0.0);
    const ProfileInput flat{kUsed, 3, kMeans1, kMeans1, zero, 5, 6, false, 0};
    EXPECT_FALSE(kovaprof::coincidence_test(flat).computable);
    const ProfileInput same{kUsed, 3, kMeans1, kMeans1, kPooled, 5, 6, false, kSumVariance};
    kova::Mat<double> inverse;
    ASSERT_TRUE(kovaprof::invert_difference_covariance(kovaprof::successive_difference_covariance(same), inverse));
    EXPECT_EQ(kovaprof::parallelism_test(same, inverse).f, 0);
    // Equal sums with spread: t = 0, computable (its P is 100 %).
    const kovaprof::TTest t = kovaprof::coincidence_test(same);
    EXPECT_TRUE(t.computable);
    EXPECT_EQ(t.t, 0);

    // Two variables: C of order 1, its inverse 1 / C(1, 1) = 1 / (0.6259259 + 0.4777778 - 2 x 0.3666667).
    const std::vector<int16_t> two = {0, 1, 2};
    const ProfileInput pair{two, 2, kMeans1, kMeans2, kPooled, 5, 6, false, 1.837037037};
    ASSERT_TRUE(kovaprof::invert_difference_covariance(kovaprof::successive_difference_covariance(pair), inverse));
    EXPECT_NEAR(inverse(1, 1), 2.7, 1e-6);

    // An interval whose bound touches 0 is "P>0.05": D = 1, half width sqrt(F95 * 2 * 2 / 11) = 1
    // with F95 = 11 / 4.
    const kova::Mat<double> s = matrix({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    const ProfileInput touching{kUsed, 3, kMeans1, kMeans1, s, 5, 6, false, 3};
    const std::vector<double> w = {0, 2, 1, 1};
    EXPECT_STREQ(kovaprof::flatness_intervals(touching, w, 2.75f, 2.75f)[0].mark, "P>0.05");
}

TEST(ProfileTests, StandardisedRows)
{
    // A sample 1, 2, 3: mean 2, sd 1, values -1, 0, 1; 2, 4, 9: mean 5, sd(c(2, 4, 9)) = 3.605551,
    // round((c(2, 4, 9) - 5) / 3.605551, 3) = -0.832, -0.277, 1.109; the same far from 0
    // (1e6 + c(2, 4, 9)) and in small units (2^-23 * c(2, 4, 9)), both exact as singles.
    kova::data::DataSet g{3, 4, {}, {}, ""};
    g.allocate(0);
    const float rows[4][3] = {{1, 2, 3}, {2, 4, 9}, {1000002, 1000004, 1000009}, {0x1p-22f, 0x1p-21f, 0x9p-23f}};
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 3; ++j) g.at(i, j) = rows[i - 1][j - 1];
    ASSERT_TRUE(kovaprof::standardise_rows(g));
    EXPECT_FLOAT_EQ(g.at(1, 1), -1);
    EXPECT_FLOAT_EQ(g.at(1, 2), 0);
    EXPECT_FLOAT_EQ(g.at(1, 3), 1);
    for (int i = 2; i <= 4; ++i) {
        EXPECT_FLOAT_EQ(g.at(i, 1), -0.832f) << i;
        EXPECT_FLOAT_EQ(g.at(i, 2), -0.277f) << i;
        EXPECT_FLOAT_EQ(g.at(i, 3), 1.109f) << i;
    }
    // A flat sample: nothing changes.
    g.at(2, 1) = g.at(2, 2) = g.at(2, 3) = 4;
    EXPECT_FALSE(kovaprof::standardise_rows(g));
    EXPECT_FLOAT_EQ(g.at(1, 1), -1);
}

}  // namespace

namespace {

// The groups above as data sets, times `scale` plus `offset` rounded to
// singles; g2 cut to its first `samples` rows.
kova::data::DataSet profile_group(const std::vector<std::vector<float>>& rows, double scale, double offset, int samples)
{
    kova::data::DataSet g{3, static_cast<int16_t>(samples), {}, {}, ""};
    g.allocate(0.0f);
    for (int r = 1; r <= samples; ++r)
        for (int v = 1; v <= 3; ++v)
            g.at(r, v) = static_cast<float>(rows[static_cast<size_t>(r - 1)][static_cast<size_t>(v - 1)] * scale + offset);
    return g;
}

const std::vector<std::vector<float>> kRows1 = {{5, 7, 9}, {6, 8, 9}, {4, 6, 8}, {5, 8, 10}, {6, 7, 9}};
const std::vector<std::vector<float>> kRows2 = {{4, 5, 8}, {4, 6, 7}, {3, 5, 7}, {4, 6, 8}, {5, 6, 7}, {3, 5, 7}};

// The P of the three tests in percent. R:
//   100 * pf(0.3636364, 2, 8, lower.tail = FALSE) = 70.6066720292
//   200 * pt(-4.552571, 9) = 0.13808528512
//   100 * pf(92.52525, 2, 8, lower.tail = FALSE) = 0.000294900986151
TEST(ProfileTests, PValuesAsR)
{
    const ProfileInput in{kUsed, 3, kMeans1, kMeans2, kPooled, 5, 6, false, kSumVariance};
    kova::Mat<double> inverse;
    ASSERT_TRUE(kovaprof::invert_difference_covariance(kovaprof::successive_difference_covariance(in), inverse));
    EXPECT_NEAR(kovaprof::parallelism_test(in, inverse).p, 70.6066720292, 1e-3);
    EXPECT_NEAR(kovaprof::coincidence_test(in).p, 0.13808528512, 1e-4);
    EXPECT_NEAR(kovaprof::flatness_test(in, inverse, kovaprof::weighted_means(in)).p, 0.000294900986151, 1e-6);
}

// Each variable's comparison and the covariance matrix from the groups'
// values, as is, shifted by 1000 and 1e5 and in units of 1e-6 and 1e-7
// (t and P alike, the SDs times the unit, the covariances times its
// square). R, with a <- g1[, j], b <- g2[, j]:
// the variance ratios' upper-tail P (40.2, 18.9, 25.3 %) choose Student's
// t.test(a, b, var.equal = TRUE); S <- (4 * cov(g1) + 5 * cov(g2)) / 9.
// Paired on h <- g2[1:5, ]: t.test(g1[, j], h[, j], paired = TRUE), cov(g1 - h).
TEST(ProfileTests, VariableComparisonsAndCovarianceAsR)
{
    const struct {
        double t, p, sd1, sd2, paired_t, paired_p;
    } expected[] = {{2.85276118331, 1.90034083389, 0.836660026534, 0.752772652709, 6, 0.388253704696},
                    {4.06162882999, 0.28350109152, 0.836660026534, 0.547722557505, 6.53197264742, 0.283784592673},
                    {4.52267016867, 0.144126328068, 0.707106781187, 0.516397779494, 6.53197264742, 0.283784592673}};
    const std::vector<int16_t> used{0, 1, 2, 3};
    const struct {
        double scale, offset;
    } forms[] = {{1, 0}, {1, 1000}, {1, 1e5}, {1e-6, 0}, {1e-7, 0}};
    for (const auto& form : forms) {
        const double scale = form.scale, offset = form.offset;
        kova::data::DataSet g1 = profile_group(kRows1, scale, offset, 5), g2 = profile_group(kRows2, scale, offset, 6);
        std::vector<double> m1(4), m2(4);
        std::vector<float> s1(4), s2(4);
        std::vector<double> e1(4), e2(4);
        kovaprof::group_statistics(g1, 3, m1, s1, e1);
        kovaprof::group_statistics(g2, 3, m2, s2, e2);
        const kovaprof::VariableComparisons c = kovaprof::compare_variables(g1, g2, 3, false, m1, m2, e1, e2);
        for (int v = 1; v <= 3; ++v) {
            const auto& x = expected[v - 1];
            EXPECT_NEAR(e1[static_cast<size_t>(v)], x.sd1 * scale, 1e-5 * scale) << v << " " << offset;
            EXPECT_NEAR(e2[static_cast<size_t>(v)], x.sd2 * scale, 1e-5 * scale) << v << " " << offset;
            EXPECT_NEAR(c.t[static_cast<size_t>(v)], x.t, 1e-4) << v << " " << offset;
            EXPECT_EQ(c.df[static_cast<size_t>(v)], 9.0f);
            EXPECT_NEAR(c.p[static_cast<size_t>(v)], x.p, 1e-3) << v << " " << offset;
            EXPECT_FALSE(kovaprof::untested(c, v)) << v << " " << scale;
        }
        const kova::Mat<double> s = kovaprof::profile_covariance(g1, g2, 3, used, 3, false, {});
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j)
                EXPECT_NEAR(s(i, j), kPooled(i, j) * scale * scale, 1e-6 * scale * scale) << i << j << " " << offset;
        EXPECT_NEAR(kovaprof::profile_sum_variance(g1, g2, used, 3, false), kSumVariance * scale * scale,
                    1e-6 * scale * scale)
            << offset;

        kova::data::DataSet h = profile_group(kRows2, scale, offset, 5);
        std::vector<double> mh(4);
        std::vector<float> sh(4);
        std::vector<double> eh(4);
        kovaprof::group_statistics(h, 3, mh, sh, eh);
        const kovaprof::VariableComparisons p = kovaprof::compare_variables(g1, h, 3, true, m1, mh, e1, eh);
        std::vector<double> d(4);
        for (int v = 1; v <= 3; ++v) {
            const auto& x = expected[v - 1];
            EXPECT_NEAR(p.t[static_cast<size_t>(v)], x.paired_t, 1e-4) << v << " " << offset;
            EXPECT_EQ(p.df[static_cast<size_t>(v)], 4.0f);
            EXPECT_NEAR(p.p[static_cast<size_t>(v)], x.paired_p, 1e-3) << v << " " << offset;
            EXPECT_FALSE(kovaprof::untested(p, v)) << v << " " << scale;
            d[static_cast<size_t>(v)] = m1[static_cast<size_t>(v)] - mh[static_cast<size_t>(v)];
        }
        const kova::Mat<double> sd = kovaprof::profile_covariance(g1, h, 3, used, 3, true, d);
        const double unit2 = scale * scale;
        EXPECT_NEAR(sd(1, 1), 0.2 * unit2, 1e-6 * unit2) << offset;
        EXPECT_NEAR(sd(1, 2), 0.1 * unit2, 1e-6 * unit2) << offset;
        EXPECT_NEAR(sd(3, 3), 0.3 * unit2, 1e-6 * unit2) << offset;
        EXPECT_NEAR(sd(2, 3), 0.05 * unit2, 1e-6 * unit2) << offset;
        // var(rowSums(g1 - g2[1:5, ])) 1.3.
        EXPECT_NEAR(kovaprof::profile_sum_variance(g1, h, used, 3, true), 1.3 * unit2, 1e-6 * unit2) << offset;
    }
}

// Two groups of five samples in `scale` plus `offset`, with their means
// and pooled covariances.
struct TwoGroups {
    kova::data::DataSet g1, g2;
    std::vector<double> m1, m2;
    kova::Mat<double> s;
};

TwoGroups two_groups(const std::vector<std::vector<float>>& a, const std::vector<std::vector<float>>& b, double scale,
                     double offset, const std::vector<int16_t>& used)
{
    TwoGroups t{profile_group(a, scale, offset, 5), profile_group(b, scale, offset, 5), std::vector<double>(4),
                std::vector<double>(4), kova::Mat<double>()};
    std::vector<double> e1(4), e2(4);
    std::vector<float> s1(4), s2(4);
    kovaprof::group_statistics(t.g1, 3, t.m1, s1, e1);
    kovaprof::group_statistics(t.g2, 3, t.m2, s2, e2);
    t.s = kovaprof::profile_covariance(t.g1, t.g2, 3, used, 3, false, {});
    return t;
}

// Every sample's sum 10 in group 1 and 12 in group 2 (the means 2.2 and 4.8
// are not binary fractions): R's t.test(rowSums(a), rowSums(b)) stops with
// "data are essentially constant", while the sum of its pooled covariances,
// sum((4 * cov(a) + 4 * cov(b)) / 8), is 4.4e-16 of rounding. The variance
// of the sums is exactly 0 near 0, far from it and in small units, and the
// test of the sums is not computed. In tenths, which singles do not hold,
// the sums differ by the singles' rounding alone, and t is that of R on the
// same singles: A <- matrix(f32(as.vector(a * 0.1)), 5), B alike,
// t.test(rowSums(A), rowSums(B), var.equal = TRUE) t -23914132.7 (the sum
// of the covariances gave -24009598).
TEST(ProfileTests, VarianceOfTheSumsFromTheSumsThemselves)
{
    const std::vector<std::vector<float>> a = {{1, 2, 7}, {2, 3, 5}, {4, 1, 5}, {3, 3, 4}, {5, 2, 3}};
    const std::vector<std::vector<float>> b = {{2, 2, 8}, {3, 4, 5}, {1, 6, 5}, {4, 4, 4}, {6, 3, 3}};
    const std::vector<int16_t> used{0, 1, 2, 3};
    for (const double offset : {0.0, 1e5}) {
        for (const double scale : {1.0, 1.0 / 1048576}) {
            TwoGroups t = two_groups(a, b, scale, offset, used);
            const double v = kovaprof::profile_sum_variance(t.g1, t.g2, used, 3, false);
            EXPECT_EQ(v, 0) << offset << " " << scale;
            const ProfileInput in{used, 3, t.m1, t.m2, t.s, 5, 5, false, v};
            EXPECT_FALSE(kovaprof::coincidence_test(in).computable) << offset << " " << scale;
            // Paired, the differences' sums are all -2.
            EXPECT_EQ(kovaprof::profile_sum_variance(t.g1, t.g2, used, 3, true), 0) << offset << " " << scale;
        }
    }
    TwoGroups t = two_groups(a, b, 0.1, 0, used);
    const ProfileInput in{used, 3, t.m1, t.m2, t.s, 5, 5, false, kovaprof::profile_sum_variance(t.g1, t.g2, used, 3, false)};
    EXPECT_NEAR(kovaprof::coincidence_test(in).t, -23914132.7, 30);
}

// Eight variables' covariances in blocks of 6 and 2 columns of 12, each
// block's rule as wide as its head and every line within 80 columns.
TEST(KovaprofReport, CovarianceBlocksOfSixColumns)
{
    kova::Mat<double> s(8, 8, 1.5);
    const std::vector<int16_t> used = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    const kovaprof::Lines lines = kovaprof::covariance_blocks(s, used, 8);
    ASSERT_GE(lines.size(), 14u);
    EXPECT_EQ(lines[0], "             1           2           3           4           5           6  ");
    EXPECT_EQ(lines[1], std::string(77, '-'));
    EXPECT_EQ(lines[10], "");
    EXPECT_EQ(lines[11], "             7           8  ");
    EXPECT_EQ(lines[12], std::string(29, '-'));
    for (const std::string& l : lines) EXPECT_LE(l.size(), 80u) << l;
}

}  // namespace
