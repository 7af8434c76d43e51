// The statistics and text rules of the two-group multiple comparison
// against R and the worked examples of its P texts.
#include "method.h"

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
    float percent = 0;
    EXPECT_EQ(p_text_of_f(4.0f, 1, 10, &percent), "P=0.0734");
    EXPECT_NEAR(percent, 7.338803477, 1e-5);
    // pf(2.377420879, 2, 7, lower.tail = FALSE) = 0.1629613.
    EXPECT_EQ(p_text_of_f(2.377420879f, 2, 7), "P=0.1630");
    // qf(1 - 0.05 / 2, 1, 8) = 7.5708821; qf(0.95, 2, 7) = 4.737414128; qf(0.99, 2, 7) = 9.546578021.
    EXPECT_NEAR(critical_f(0.025f, 1, 8), 7.5708821, 1e-4);
    EXPECT_NEAR(critical_f(0.05f, 2, 7), 4.737414128, 1e-4);
    EXPECT_NEAR(critical_f(0.01f, 2, 7), 9.546578021, 1e-4);
}

TEST(CovarianceListing, BlocksOfSevenColumns)
{
    // A column label is 14 characters and a value's mask 14 (lud1: 1.5 is
    // written with five decimals).
    const struct {
        int k;
        std::vector<size_t> block_lines;  // head, rows and the empty line of each block
    } cases[] = {{7, {9}}, {8, {10, 3}}, {9, {11, 4}}};
    for (const auto& c : cases) {
        kova::Mat<double> s(c.k, c.k, 1.5);
        std::vector<int16_t> labels{0};
        for (int i = 1; i <= c.k; ++i) labels.push_back(static_cast<int16_t>(10 + i));
        const std::vector<std::string> lines = covariance_listing(s, labels);
        size_t total = 0;
        for (size_t n : c.block_lines) total += n;
        ASSERT_EQ(lines.size(), total) << c.k;
        EXPECT_EQ(lines[0], "    " + std::string("        11    ") + "        12    " + "        13    " +
                                "        14    " + "        15    " + "        16    " + "        17    ");
        EXPECT_EQ(lines[1], "  11       1.50000");
        EXPECT_EQ(lines[7].size(), 4u + 7 * 14) << c.k;  // row 7 of block 1: seven values
        if (c.k == 9) {
            // Block 2: columns 8 and 9; row 8 shows one value, row 9 two.
            EXPECT_EQ(lines[11], "            18            19    ");
            EXPECT_EQ(lines[12], "  18       1.50000");
            EXPECT_EQ(lines[13], "  19       1.50000       1.50000");
            EXPECT_EQ(lines[14], "");
        }
        if (c.k == 8) {
            EXPECT_EQ(lines[11], "  18       1.50000");
        }
    }
}

TEST(Matrices, InverseAndDeterminant)
{
    // A <- matrix(c(4, 2, 0.6, 2, 3, 0.4, 0.6, 0.4, 2), 3); solve(A); det(A) = 15.24.
    const kova::Mat<double> a = matrix(3, {4, 2, 0.6, 2, 3, 0.4, 0.6, 0.4, 2});
    const std::optional<kova::Mat<double>> inverse = invert_covariance_matrix(a);
    ASSERT_TRUE(inverse);
    const double expected[3][3] = {{0.3832020997, -0.24671916010, -0.06561679790},
                                   {-0.2467191601, 0.50131233596, -0.02624671916},
                                   {-0.0656167979, -0.02624671916, 0.52493438320}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) EXPECT_NEAR((*inverse)(r, c), expected[r - 1][c - 1], 1e-9);
    EXPECT_NEAR(matrix_determinant(a), 15.24, 1e-9);
    // A variable that is another one shifted: singular; a 1 x 1 zero too.
    EXPECT_FALSE(invert_covariance_matrix(matrix(2, {2, 2, 2, 2})));
    EXPECT_FALSE(invert_covariance_matrix(matrix(1, {0})));
    EXPECT_NEAR((*invert_covariance_matrix(matrix(1, {4})))(1, 1), 0.25, 1e-15);
    // det(matrix(c(0, 1, 1, 0), 2)) = -1; det(matrix(c(0, 0, 1, 2), 2)) = 0.
    EXPECT_NEAR(matrix_determinant(matrix(2, {0, 1, 1, 0})), -1.0, 1e-15);
    EXPECT_EQ(matrix_determinant(matrix(2, {0, 0, 1, 2})), 0.0);
}

TEST(EqualCovariance, BoxChiSquare)
{
    // S1 = cov(g1) = [[2.5, 2.5], [2.5, 3.7]], S2 = [[3.7, 2.25], [2.25, 2.5]],
    // pooled [[3.1, 2.375], [2.375, 3.1]] with n1 = n2 = 5:
    // chi <- (8 * log(det(S)) - 4 * log(det(S1)) - 4 * log(det(S2))) *
    //        (1 - (1/4 + 1/4 - 1/8) * (2*4 + 6 - 1) / (6*2 + 6)) = 0.6606282589.
    const kova::Mat<double> pooled = matrix(2, {3.1, 2.375, 2.375, 3.1});
    const std::optional<double> chi = box_chi_square(3.0, 4.1875, pooled, 5, 5, 2);
    ASSERT_TRUE(chi);
    EXPECT_NEAR(*chi, 0.6606282589, 1e-9);
    // A determinant that is 0 or negative leaves the test out.
    EXPECT_FALSE(box_chi_square(0.0, 4.1875, pooled, 5, 5, 2));
    EXPECT_FALSE(box_chi_square(-1.0, 4.1875, pooled, 5, 5, 2));
}

}  // namespace
}  // namespace kovamlth
