// The statistics and text rules of the two-group multiple comparison
// against R and the worked examples of its P texts.
#include "method.h"
#include "report.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kovamlth {
namespace {

kova::Mat<double> matrix(int k, std::initializer_list<double> by_columns)
{
    kova::Mat<double> m(k, k, 0.0);
    auto it = by_columns.begin();
    for (int c = 1; c <= k; ++c)
        for (int r = 1; r <= k; ++r) m(r, c) = *it++;
    return m;
}

TEST(MakePText, WorkedExamples)
{
    const struct {
        double percent;
        const char* text;
    } cases[] = {{0.005, "P<0.0001"}, {0.01, "P=0.0001"}, {4.99996, "P=0.0500"}, {1.234, "P=0.0123"},
                 {99.99, "P=0.9999"}, {99.996, "P=1.0000"}, {-3, "P<0.0001"}};
    for (const auto& c : cases) EXPECT_EQ(make_p_text(c.percent), c.text) << c.percent;
}

TEST(AdjustedPText, BonferroniAndSidak)
{
    // k = 3, p = 2 %: Bonferroni 6 %; Sidak 100 * (1 - (1 - 0.02)^3) = 5.8808.
    EXPECT_EQ(bonferroni_p_text(2.0, 3), "P=0.0600");
    EXPECT_EQ(sidak_p_text(2.0, 3), "P=0.0588");
    // k = 10, p = 12 %: Bonferroni 120 % is written as 1.
    EXPECT_EQ(bonferroni_p_text(12.0, 10), "P=1.0000");
    EXPECT_EQ(bonferroni_p_text(-1.0, 10), "P<0.0001");
    EXPECT_EQ(sidak_p_text(-1.0, 10), "P<0.0001");
}

TEST(PValues, AgainstR)
{
    // F = 4 with 1 and 10 degrees of freedom is t = 2 with 10:
    // 2 * pt(-2, 10) = pf(4, 1, 10, lower.tail = FALSE) = 0.07338803; its text "P=0.0734".
    double percent = 0;
    EXPECT_EQ(p_text_of_f(4.0f, 1, 10, &percent), "P=0.0734");
    EXPECT_NEAR(percent, 7.338803477, 1e-5);
    // pf(2.377420879, 2, 7, lower.tail = FALSE) = 0.1629613.
    EXPECT_EQ(p_text_of_f(2.377420879f, 2, 7), "P=0.1630");
    // qf(1 - 0.05 / 2, 1, 8) = 7.5708821; qf(0.95, 2, 7) = 4.737414128; qf(0.99, 2, 7) = 9.546578021.
    EXPECT_NEAR(critical_f(0.025f, 1, 8), 7.5708821, 1e-4);
    EXPECT_NEAR(critical_f(0.05f, 2, 7), 4.737414128, 1e-4);
    EXPECT_NEAR(critical_f(0.01f, 2, 7), 9.546578021, 1e-4);
}

// Two groups of five samples on two variables, as is and shifted by 1000.
// R: g1 <- rbind(c(1,2),c(2,1),c(3,4),c(4,3),c(5,6)) + off
//    g2 <- rbind(c(3,2),c(4,4),c(5,3),c(6,6),c(8,5)) + off
const float kG1[5][2] = {{1, 2}, {2, 1}, {3, 4}, {4, 3}, {5, 6}};
const float kG2[5][2] = {{3, 2}, {4, 4}, {5, 3}, {6, 6}, {8, 5}};

kova::Mat<float> group(const float (&values)[5][2], float offset)
{
    kova::Mat<float> g(5, 2, 0.0f);
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 2; ++c) g(r, c) = values[r - 1][c - 1] + offset;
    return g;
}

// S1 <- cov(g1); S2 <- cov(g2); S <- (4 * S1 + 4 * S2) / 8; d <- colMeans(g1) - colMeans(g2)
TEST(Comparison, UnpairedAsR)
{
    for (float offset : {0.0f, 1000.0f}) {
        kova::Mat<float> g1 = group(kG1, offset), g2 = group(kG2, offset);
        Comparison c = new_comparison(2, {0, 1, 2});
        const GroupCovariances covariances = unpaired_statistics(g1, g2, 5, 5, c);
        EXPECT_NEAR(c.d[1], -2.2, 1e-6) << offset;
        EXPECT_NEAR(c.sds1[2], 1.92353840617, 1e-6) << offset;  // sqrt(diag(S1))
        EXPECT_NEAR(c.s(1, 2), 2.375, 1e-6) << offset;          // S
        EXPECT_NEAR(covariances.group1(2, 2), 3.7, 1e-5) << offset;  // S1
        EXPECT_NEAR(covariances.group2(1, 2), 2.25, 1e-5) << offset; // S2
        // t <- d / sqrt(10/25 * diag(S)); p <- 200 * pt(-abs(t), 8)
        const struct {
            int j;
            double p, bonferroni, sidak;  // p, 2 * p, 100 * (1 - (1 - p/100)^2)
        } cases[] = {{1, 8.360855986, 16.721711972, 16.0226728438}, {2, 49.2942915754, 98.5885831508, 74.2893113316}};
        for (const auto& e : cases) {
            const std::optional<double> p = comparison_p(c, e.j);
            ASSERT_TRUE(p);
            EXPECT_NEAR(*p, e.p, 1e-3) << offset;
            EXPECT_NEAR(bonferroni_p(*p, 2), e.bonferroni, 2e-3) << offset;
            EXPECT_NEAR(sidak_p(*p, 2), e.sidak, 2e-3) << offset;
        }
        // sqrt(10/25 * diag(S) * qf(1 - 0.05/2, 1, 8))
        EXPECT_NEAR(bonferroni_half_widths(c, bonferroni_critical_values(c), 1).w05, 3.06396700433, 1e-4) << offset;
        // T2 <- 25/10 * t(d) %*% solve(S) %*% d; F <- 7 * T2 / 16; d^2 * 25 * 7 / diag(S) / 8 / 2 / 10
        const std::optional<kova::Mat<double>> inverse = invert_covariance_matrix(c.s);
        ASSERT_TRUE(inverse);
        const Hotelling h = unpaired_hotelling(5, 5, *inverse, c);
        EXPECT_NEAR(h.t2, 5.43410486538, 1e-5) << offset;
        EXPECT_NEAR(h.f, 2.3774208786, 1e-5) << offset;
        const std::vector<double> f = unpaired_f_values(c, 5, 5);
        EXPECT_NEAR(f[1], 1.70766129032, 1e-5) << offset;
        EXPECT_NEAR(f[2], 0.225806451613, 1e-5) << offset;
    }
}

// D <- g1 - g2; Sd <- cov(D); dd <- colMeans(D); T2 <- 5 * t(dd) %*% solve(Sd) %*% dd;
// F <- 3 / 8 * T2; dd^2 * 5 * 3 / diag(Sd) / 4 / 2
TEST(Comparison, PairedAsR)
{
    for (float offset : {0.0f, 1000.0f}) {
        kova::Mat<float> g1 = group(kG1, offset), g2 = group(kG2, offset);
        Comparison c = new_comparison(2, {0, 1, 2});
        paired_statistics(g1, g2, 5, c);
        EXPECT_NEAR(c.s(1, 1), 0.2, 1e-6) << offset;
        EXPECT_NEAR(c.s(1, 2), -0.45, 1e-6) << offset;
        EXPECT_NEAR(c.s(2, 2), 4.2, 1e-6) << offset;
        EXPECT_EQ(c.error_df, 4.0f);
        const std::optional<kova::Mat<double>> inverse = invert_covariance_matrix(c.s);
        ASSERT_TRUE(inverse);
        const Hotelling h = paired_hotelling(5, *inverse, c);
        EXPECT_NEAR(h.t2, 172.862745098, 1e-4) << offset;
        EXPECT_NEAR(h.f, 64.8235294118, 1e-4) << offset;
        const std::vector<double> f = paired_f_values(c, 5);
        EXPECT_NEAR(f[1], 45.375, 1e-4) << offset;
        EXPECT_NEAR(f[2], 0.285714285714, 1e-6) << offset;
    }
}

TEST(CovarianceListing, BlocksOfFiveColumns)
{
    // A column label is 14 characters and a value's mask 14 (lud1: 1.5 is
    // written with five decimals); five columns a block keep a line within
    // the viewer's 80 columns (4 + 5 x 14 = 74).
    const struct {
        int k;
        std::vector<size_t> block_lines;  // head, rows and the empty line of each block
    } cases[] = {{5, {7}}, {6, {8, 3}}, {7, {9, 4}}};
    for (const auto& c : cases) {
        kova::Mat<double> s(c.k, c.k, 1.5);
        std::vector<int16_t> labels{0};
        for (int i = 1; i <= c.k; ++i) labels.push_back(static_cast<int16_t>(10 + i));
        const std::vector<std::string> lines = covariance_listing(s, labels);
        size_t total = 0;
        for (size_t n : c.block_lines) total += n;
        ASSERT_EQ(lines.size(), total) << c.k;
        EXPECT_EQ(lines[0], "    " + std::string("        11    ") + "        12    " + "        13    " +
                                "        14    " + "        15    ");
        EXPECT_EQ(lines[1], "  11       1.50000");
        EXPECT_EQ(lines[5].size(), 4u + 5 * 14) << c.k;  // row 5 of block 1: five values
        for (const std::string& l : lines) EXPECT_LE(l.size(), 80u) << l;
        if (c.k == 7) {
            // Block 2: columns 6 and 7; row 6 shows one value, row 7 two.
            EXPECT_EQ(lines[9], "            16            17    ");
            EXPECT_EQ(lines[10], "  16       1.50000");
            EXPECT_EQ(lines[11], "  17       1.50000       1.50000");
            EXPECT_EQ(lines[12], "");
        }
        if (c.k == 6) {
            EXPECT_EQ(lines[9], "  16       1.50000");
        }
    }
}

TEST(Matrices, Inverse)
{
    // A <- matrix(c(4, 2, 0.6, 2, 3, 0.4, 0.6, 0.4, 2), 3); solve(A).
    const kova::Mat<double> a = matrix(3, {4, 2, 0.6, 2, 3, 0.4, 0.6, 0.4, 2});
    const std::optional<kova::Mat<double>> inverse = invert_covariance_matrix(a);
    ASSERT_TRUE(inverse);
    const double expected[3][3] = {{0.3832020997, -0.24671916010, -0.06561679790},
                                   {-0.2467191601, 0.50131233596, -0.02624671916},
                                   {-0.0656167979, -0.02624671916, 0.52493438320}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) EXPECT_NEAR((*inverse)(r, c), expected[r - 1][c - 1], 1e-9);
    // A variable that is another one shifted: singular; a 1 x 1 zero too.
    EXPECT_FALSE(invert_covariance_matrix(matrix(2, {2, 2, 2, 2})));
    EXPECT_FALSE(invert_covariance_matrix(matrix(1, {0})));
    EXPECT_NEAR((*invert_covariance_matrix(matrix(1, {4})))(1, 1), 0.25, 1e-15);
}

TEST(EqualCovariance, BoxChiSquare)
{
    // S1 = cov(g1) = [[2.5, 2.5], [2.5, 3.7]], S2 = [[3.7, 2.25], [2.25, 2.5]],
    // pooled [[3.1, 2.375], [2.375, 3.1]] with n1 = n2 = 5:
    // chi <- (8 * log(det(S)) - 4 * log(det(S1)) - 4 * log(det(S2))) *
    //        (1 - (1/4 + 1/4 - 1/8) * (2*4 + 6 - 1) / (6*2 + 6)) = 0.6606282589.
    const kova::Mat<double> s1 = matrix(2, {2.5, 2.5, 2.5, 3.7}), s2 = matrix(2, {3.7, 2.25, 2.25, 2.5});
    const kova::Mat<double> pooled = matrix(2, {3.1, 2.375, 2.375, 3.1});
    const std::optional<double> chi = box_chi_square(s1, s2, pooled, 5, 5, 2);
    ASSERT_TRUE(chi);
    EXPECT_NEAR(*chi, 0.6606282589, 1e-9);
    // A group's matrix that is singular (its second variable the first one
    // shifted) or not positive definite leaves the test out.
    EXPECT_FALSE(box_chi_square(matrix(2, {2.5, 2.5, 2.5, 2.5}), s2, pooled, 5, 5, 2));
    EXPECT_FALSE(box_chi_square(matrix(2, {2.5, 3, 3, 2.5}), s2, pooled, 5, 5, 2));
}

}  // namespace
}  // namespace kovamlth
