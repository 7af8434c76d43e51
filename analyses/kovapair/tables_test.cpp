// kovapair's tables: the t and P cells and tables, the masks of the basic
// statistics and of typed columns, the listing of typed data.
#include "tables.h"

#include "mask.h"
#include "statistic_mask.h"
#include "typed_column_mask.h"

#include <gtest/gtest.h>

#include <utility>

using namespace kovapair;

TEST(KovapairTables, TCellsByMagnitude)
{
    const struct {
        float t;
        const char* text;
    } cases[] = {{-2.5f, " -2.500"}, {15.25f, "  15.25"}, {150.26f, "  150.3"}, {1500.4f, "   1500"},
                 {1000, " 1000.0"},  {0, "  0.000"}};
    for (const auto& c : cases) EXPECT_EQ(kova::format_using(t_cell_mask(c.t), c.t), c.text) << c.t;
    EXPECT_STREQ(t_cell_mask(1000), "#####.#");
}

TEST(KovapairTables, PCells)
{
    const struct {
        float p;
        const char* text;
    } cases[] = {{0.005f, "<0.0001"}, {99.999f, " 1.0000"}, {3.21f, " 0.0321"}, {0.456f, " 0.0046"}, {50, " 0.5000"}};
    for (const auto& c : cases) EXPECT_EQ(p_cell(c.p), c.text) << c.p;
}

TEST(KovapairTables, LowerTriangles)
{
    TMatrix pair(3, 3);
    pair(2, 1) = pair(1, 2) = -2.5;
    pair(3, 1) = pair(1, 3) = 15.25;
    pair(3, 2) = pair(2, 3) = 1500.4;
    // One mask for the whole table, wide enough for 1500.4 with three
    // decimals; every cell in its own column.
    EXPECT_EQ(t_matrix_lines(pair, 3), (Lines{"           1          2          3  ", " 1       0.000",
                                              " 2      -2.500      0.000", " 3      15.250   1500.400      0.000"}));
    pair(3, 2) = pair(2, 3) = std::numeric_limits<double>::quiet_NaN();
    // Without 1500.4 the mask is that of 15.25; the NaN cell is blank.
    EXPECT_EQ(t_matrix_lines(pair, 3)[3], " 3    15.250             0.000");
    // A t below 0.1 keeps three significant digits in a wider table.
    pair(2, 1) = pair(1, 2) = -0.00849381369;
    pair(3, 1) = pair(1, 3) = 0.000849;
    EXPECT_EQ(t_matrix_lines(pair, 3), (Lines{"          1         2         3  ", " 1      0.000", " 2   -0.00849     0.000",
                                              " 3   8.49E-04               0.000"}));
    PairMatrix p(3, 3);
    for (int i = 1; i <= 3; ++i) p(i, i) = 99.999f;
    p(2, 1) = 3.21f;
    p(3, 1) = 0.005f;
    p(3, 2) = 50;
    // Adjacent "<0.0001" entries stay apart.
    p(2, 1) = 0.004f;
    EXPECT_EQ(p_matrix_lines(p, 3), (Lines{"        1       2       3  ", " 1   1.0000", " 2  <0.0001  1.0000",
                                           " 3  <0.0001  0.5000  1.0000"}));
}

TEST(KovapairTables, MinMaxMasks)
{
    EXPECT_EQ(kova::format_using(min_max_mask(0.125f), 0.125), "     0.125");
    EXPECT_EQ(kova::format_using(min_max_mask(2.5f), 2.5), "       2.5");
    EXPECT_EQ(kova::format_using(min_max_mask(123456), 123456), "    123456");
    EXPECT_EQ(kova::format_using(min_max_mask(7), 7), "         7");
    // f32(-5.9122e-6): three significant digits and a blank before them.
    EXPECT_EQ(kova::format_statistic(min_max_mask(-5.9122e-6f), -5.9122e-6f), " -5.91E-06");
}

TEST(KovapairTables, TypedColumnMasks)
{
    const struct {
        std::vector<float> values;
        const char* mask;
    } cases[] = {{{0, 3, 12, -5}, " ########"},
                 {{1.5f, 2.25f, 3}, " #####.##"},
                 {{0.125f, 1}, " ####.###"},
                 {{0.5f, 7}, " ######.#"},
                 {{0, -999, 0}, " ########"},
                 // A value below a thousandth: one place more for its exponent form.
                 {{0.125f, 0.000345f}, " #####.###"},
                 {{12, -5.9e-6f}, " #########"}};
    for (const auto& c : cases) {
        std::vector<float> column{0};
        column.insert(column.end(), c.values.begin(), c.values.end());
        EXPECT_EQ(analyses::typed_column_mask(static_cast<int16_t>(c.values.size()), column.data()), c.mask);
    }
}

TEST(KovapairTables, TypedListingInBlocksOfEleven)
{
    for (const int k : {3, 11, 12}) {
        kova::Mat<float> m(4, k + 2);
        for (int j = 1; j <= k; ++j) m(1, j) = static_cast<float>(j);
        m(2, 1) = -999;
        const Lines lines = typed_data_listing(m, 2, k, std::vector<std::string>(static_cast<size_t>(k), "#########"));
        const int blocks = k > 11 ? 2 : 1;
        ASSERT_EQ(lines.size(), static_cast<size_t>(blocks * 5)) << k;
        EXPECT_EQ(lines[1], std::string(static_cast<size_t>(std::min(k, 11) * 9 + 5), '-'));
        EXPECT_EQ(lines[3].substr(0, 13), "   2     -999");
        EXPECT_EQ(lines[4], "");
        if (k == 3) {
            EXPECT_EQ(lines[0], " No.        1        2        3");
            EXPECT_EQ(lines[2], "   1        1        2        3");
        }
        if (k == 12) {
            EXPECT_EQ(lines[5], " No.       12");
            EXPECT_EQ(lines[6], std::string(14, '-'));
            EXPECT_EQ(lines[7], "   1       12");
        }
    }
}

// A wider column keeps its number over its right end and lengthens the
// rule; each value below a thousandth keeps three significant digits and a
// blank before it.
TEST(KovapairTables, TypedListingWithAWideColumn)
{
    kova::Mat<float> m(4, 4);
    m(1, 1) = 3;
    m(1, 2) = 0.000345f;
    m(2, 1) = 4;
    m(2, 2) = -5.9122e-6f;
    const Lines lines = typed_data_listing(m, 2, 2, {" ########", " #####.###"});
    EXPECT_EQ(lines[0], " No.        1         2");
    EXPECT_EQ(lines[1], std::string(24, '-'));
    EXPECT_EQ(lines[2], "   1        3  3.45E-04");
    EXPECT_EQ(lines[3], "   2        4 -5.91E-06");
}

// Dunnett's criteria for k groups and n samples: k - 1 comparisons on
// n - 1 degrees of freedom, in R (S all 0.5 off its diagonal, k - 1 rows):
//   library(mvtnorm); qmvt(1 - a, tail = "both.tails", df = n - 1, corr = S, abseps = 1e-5)
// and the same integral by integrate (libraries/common/dunnett_critical_test.cpp).
TEST(KovapairTables, DunnettCriteria)
{
    const struct {
        int k, n;
        double c5, c1;
    } lines[] = {{3, 3, 5.4179, 12.3877}, {3, 11, 2.5683, 3.5313}, {5, 28, 2.5940, 3.2844},
                 {10, 6, 3.9701, 5.8869}, {4, 101, 2.3852, 2.9833}};
    for (const auto& c : lines) {
        double c5 = 0, c1 = 0;
        ASSERT_TRUE(dunnett_criteria(c.k, c.n, c5, c1)) << c.k << " " << c.n;
        EXPECT_NEAR(c5, c.c5, 1e-3) << c.k << " " << c.n;
        EXPECT_NEAR(c1, c.c1, 1e-3) << c.k << " " << c.n;
    }
    // Two groups have no comparisons with a control beside one t test; two
    // samples leave 1 degree of freedom, where the criteria pass 100.
    for (const auto& c : {std::pair{2, 10}, std::pair{3, 2}}) {
        double c5 = 0, c1 = 0;
        EXPECT_FALSE(dunnett_criteria(c.first, c.second, c5, c1)) << c.first << " " << c.second;
    }
}

// Twelve groups' P table in blocks that keep within 80 columns: groups 1 to
// 9, then 10 to 12 with the rows from 10 down.
TEST(KovapairTables, TrianglesInBlocksOfTheViewersWidth)
{
    PairMatrix p(12, 12);
    for (int r = 1; r <= 12; ++r)
        for (int c = 1; c <= r; ++c) p(r, c) = r == c ? 99.999f : 50;
    const Lines lines = p_matrix_lines(p, 12);
    ASSERT_EQ(lines.size(), 13u + 1u + 4u);
    EXPECT_EQ(lines[0], "        1       2       3       4       5       6       7       8       9  ");
    EXPECT_EQ(lines[12], "12   0.5000  0.5000  0.5000  0.5000  0.5000  0.5000  0.5000  0.5000  0.5000");
    EXPECT_EQ(lines[13], "");
    EXPECT_EQ(lines[14], "       10      11      12  ");
    EXPECT_EQ(lines[17], "12   0.5000  0.5000  1.0000");
    for (const std::string& l : lines) EXPECT_LE(l.size(), 80u) << l;
}
