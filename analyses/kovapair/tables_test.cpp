// kovapair's tables: the t and P cells and tables, the masks of the basic
// statistics and of typed columns, the listing of typed data.
#include "tables.h"

#include "kovapask.h"
#include "mask.h"
#include "statistic_mask.h"
#include "typed_column_mask.h"

#include <gtest/gtest.h>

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

// Dunnett's criteria from the two tables as the start-up fills them. The
// expected values are the published two-sided table's rows (5 and 1 %):
// row n - 5 up to 21 samples, column k - 2; between the rows for 20 and 24 df,
// 2.38 - 2 (2.38 - 2.35) / 4 = 2.365 and 3.13 - 2 (3.13 - 3.07) / 4 = 3.10 at
// n = 23; between 60 and 120 df, 2.43 - 39 (2.43 - 2.40) / 60 = 2.4105 and
// 3.04 - 39 (3.04 - 2.98) / 60 = 3.001 at k = 4, n = 100.
TEST(KovapairTables, DunnettCriteria)
{
    kova::Mat<float> t5(22, 8), t1(22, 8);
    kovapask::kvss(t5.base(), t1.base());
    const struct {
        int k, n;
        float c5, c1;
    } lines[] = {{3, 10, 2.61f, 3.63f},   {3, 23, 2.365f, 3.10f}, {4, 100, 2.4105f, 3.001f},
                 {3, 6121, 2.21f, 2.79f}, {10, 6, 4.49f, 6.53f},  {3, 21, 2.38f, 3.13f}};
    for (const auto& c : lines) {
        float c5 = 0, c1 = 0;
        ASSERT_TRUE(dunnett_criteria(t5, t1, c.k, c.n, c5, c1)) << c.k << " " << c.n;
        EXPECT_NEAR(c5, c.c5, 2e-6) << c.k << " " << c.n;
        EXPECT_NEAR(c1, c.c1, 2e-6) << c.k << " " << c.n;
    }
    const struct {
        int k, n;
    } none[] = {{3, 6122}, {11, 10}, {3, 5}, {2, 10}};
    for (const auto& c : none) {
        float c5 = 0, c1 = 0;
        EXPECT_FALSE(dunnett_criteria(t5, t1, c.k, c.n, c5, c1)) << c.k << " " << c.n;
    }
    kova::Mat<float> empty(22, 8);
    float c5 = 0, c1 = 0;
    EXPECT_FALSE(dunnett_criteria(empty, t1, 3, 10, c5, c1));
}
