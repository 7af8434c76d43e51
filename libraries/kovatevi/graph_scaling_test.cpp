// Graph steps, ranges and profile positions of kovatevi, through the binder.
#include "kovatevi.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(GraphScaling, LoghStepsByClassCount)
{
    const struct {
        int16_t n;
        float step;
    } cases[] = {{0, 2}, {16, 2}, {17, 4}, {25, 4}, {26, 5}, {40, 5}, {41, 10}, {60, 10}, {61, 15}, {80, 15}, {81, 20}};
    for (const auto& c : cases) {
        float step = -1;
        kovatevi::logh(c.n, step);
        EXPECT_EQ(step, c.step) << c.n;
    }
}

TEST(GraphScaling, LogzRangeOverListedVariablesOnly)
{
    // Variable 2 is not listed: its wide spread must not count.
    std::vector<double> mean{0, 10, 0, 4, 100};
    std::vector<double> sd{0, 2, 1000, 1, 0.5};
    std::vector<int16_t> idx{0, 3, 1, 4};
    float lo = 0, hi = 0;
    kovatevi::logz(3, lo, hi, mean.data(), sd.data(), idx.data());
    EXPECT_FLOAT_EQ(lo, 2.5f);     // 4 - 1.5 * 1
    EXPECT_FLOAT_EQ(hi, 100.75f);  // 100 + 1.5 * 0.5

    // One variable gives its own mean plus and minus 1.5 sd; none leaves both.
    kovatevi::logz(1, lo, hi, mean.data(), sd.data(), std::vector<int16_t>{0, 1}.data());
    EXPECT_FLOAT_EQ(lo, 7.0f);
    EXPECT_FLOAT_EQ(hi, 13.0f);
    kovatevi::logz(0, lo, hi, mean.data(), sd.data(), idx.data());
    EXPECT_FLOAT_EQ(lo, 7.0f);
    EXPECT_FLOAT_EQ(hi, 13.0f);
}

TEST(GraphScaling, Tev1RangeOverBothGroups)
{
    std::vector<float> m1{0, 5, 50, 7}, s1{0, 1, 9, 2};
    std::vector<float> m2{0, 6, 50, 1}, s2{0, 3, 9, 0.5f};
    std::vector<float> idx{0, 3, 1};  // variables 3 and 1; variable 2 is left out
    float hi = 0, lo = 0;
    kovatevi::tev1(2, m1.data(), s1.data(), m2.data(), s2.data(), idx.data(), hi, lo);
    EXPECT_FLOAT_EQ(hi, 10.5f);  // group 2 of variable 1: 6 + 1.5 * 3
    EXPECT_FLOAT_EQ(lo, 0.25f);  // group 2 of variable 3: 1 - 1.5 * 0.5
}

TEST(GraphScaling, Izu7RangesCompareSingles)
{
    // 1 + 1e-9 and 1 are the same single: the first one met stays the maximum.
    std::vector<double> x{0, 1.0 + 1e-9, -3.5, 1.0};
    std::vector<double> y{0, 2.0, 7.25, -1.0};
    float minx, maxx, miny, maxy;
    kovatevi::izu7(3, x.data(), y.data(), minx, maxx, miny, maxy);
    EXPECT_EQ(minx, -3.5f);
    EXPECT_EQ(maxx, 1.0f);
    EXPECT_EQ(miny, -1.0f);
    EXPECT_EQ(maxy, 7.25f);

    kovatevi::izu7(1, std::vector<double>{0, 4.5}.data(), std::vector<double>{0, -2}.data(), minx, maxx, miny, maxy);
    EXPECT_EQ(minx, 4.5f);
    EXPECT_EQ(maxx, 4.5f);
    EXPECT_EQ(miny, -2.0f);
    EXPECT_EQ(maxy, -2.0f);
}

TEST(GraphScaling, Tev9PointsCentredOn340)
{
    std::vector<int16_t> a(17, -7), b(17, -7);
    kovatevi::tev9(a.data(), b.data());
    EXPECT_EQ(a[0], 0);
    EXPECT_EQ(b[0], 0);
    EXPECT_EQ(a[16], -7);  // nothing beyond entry 15
    // Entry 1: three points at 190, 340 and 490.
    EXPECT_EQ(a[1], 190);
    EXPECT_EQ(a[1] + 2 * b[1], 490);
    for (int r = 1; r <= 15; ++r) {
        // r + 2 points: their middle lies within a pixel of 340.
        double middle = a[r] + (r + 1) * b[r] / 2.0;
        EXPECT_NEAR(middle, 340.0, 1.0) << r;
        EXPECT_GT(b[r], 0) << r;
        if (r > 1) {
            EXPECT_LE(b[r], b[r - 1]) << r;
        }
    }
}

TEST(GraphScaling, Izu5TallestBarOutsideTheBands)
{
    std::vector<int16_t> x(42, 0), y(42, 0);
    x[1] = 5;    // row 270
    x[21] = 40;  // row 150
    x[41] = 7;   // row 30
    y[11] = 12;  // row 210
    y[30] = 33;  // row 96
    int16_t m = -1;

    // Bands above every row: every bin counts.
    kovatevi::izu5(-100, -90, -100, -90, x.data(), y.data(), m);
    EXPECT_EQ(m, 40);

    // Bands covering rows 30 to 270: nothing counts.
    kovatevi::izu5(267, 33, 267, 33, x.data(), y.data(), m);
    EXPECT_EQ(m, 0);

    // The x band 147 to 153 holds row 150 (both ends inside the band), the y
    // band 93 to 99 holds row 96: the greatest of the rest is y's 12.
    kovatevi::izu5(150, 150, 96, 96, x.data(), y.data(), m);
    EXPECT_EQ(m, 12);
    // A band ending 1 pixel short of row 150 lets bin 21 count.
    kovatevi::izu5(146, 140, 96, 96, x.data(), y.data(), m);
    EXPECT_EQ(m, 40);
}

}  // namespace
