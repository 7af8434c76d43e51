// The discriminant program's P value text, determinant and masks.
#include "method.h"

#include "decile_chart.h"

#include <gtest/gtest.h>

namespace kovadisc {
namespace {

TEST(Method, PValueText)
{
    const struct {
        double percent;
        const char* text;
    } cases[] = {
        {0.0099, "P<0.0001"}, {0.01f, "P=0.0001"}, {0.0149, "P=0.0001"}, {3.2, "P=0.0320"},   {50, "P=0.5000"},
        {99.99, "P=0.9999"},  {99.994, "P=0.9999"}, {99.995, "P=1.0000"}, {100, "P=1.0000"}, {-1e-9, "P<0.0001"},
    };
    for (const auto& c : cases) EXPECT_EQ(format_p_value(c.percent), c.text) << c.percent;
}

TEST(Method, DeterminantOfWork)
{
    kova::Mat<double> w(2, 2);
    w(1, 1) = 2, w(1, 2) = 1, w(2, 1) = 4, w(2, 2) = 3;
    double d = 0;
    ASSERT_TRUE(determinant_of_work(w, 2, d));
    EXPECT_DOUBLE_EQ(d, 2);
    // A zero pivot is a failure, not the value -1.
    kova::Mat<double> swap(2, 2);
    swap(1, 2) = 1, swap(2, 1) = 1;
    EXPECT_FALSE(determinant_of_work(swap, 2, d));
}

TEST(Method, Masks)
{
    EXPECT_STREQ(coefficient_mask(10), "+###.#####");
    EXPECT_STREQ(coefficient_mask(-10.5), "+####.####");
    EXPECT_STREQ(coefficient_mask(0), "+##.######");
    EXPECT_STREQ(coefficient_mask(10001), "+#######.#");
    EXPECT_STREQ(value_mask(9.98), "#####.####");
    EXPECT_STREQ(value_mask(9.995), "#######.###");
    EXPECT_STREQ(value_mask(10), "#######.###");
    EXPECT_STREQ(value_mask(99.95), "########.##");
    EXPECT_STREQ(value_mask(99.9), "#######.###");  // not above the single 99.9 (99.9000015)
    EXPECT_STREQ(value_mask(1000), "#########.#");
}

TEST(Method, ValueMasksByDecimals)
{
    // Whole numbers; one decimal at most; two; a missing value and zeros
    // not looked at.
    kova::data::DataSet g{4, 3, {}, {}, ""};
    g.allocate(0.0f);
    const float values[4][3] = {{1, 2, 30}, {1.5f, 2, 3}, {1.25f, 0, -999}, {0.125f, 0, 4}};
    for (int v = 1; v <= 4; ++v)
        for (int s = 1; s <= 3; ++s) g.at(s, v) = values[v - 1][s - 1];
    const std::vector<std::string> m = make_value_masks(g, 3);
    EXPECT_EQ(m[1], "#########");
    EXPECT_EQ(m[2], "#######.#");
    EXPECT_EQ(m[3], "######.##");
    EXPECT_EQ(m[4], "#####.###");
}

TEST(Method, DecileMarks)
{
    // Column 33 + fraction / 0.025 to the nearest whole number, halves
    // away from zero; the marks follow 32 characters.
    const struct {
        float expected, observed;
        const char* marks;
    } cases[] = {
        {0, 0, " *"},
        {0.5f, 0.5f, "                     *"},
        {0.5f, 0.525f, "                     *+"},
        {0.525f, 0.5f, "                     +*"},
        {0.2f, 0.3f, "         *   +"},
        {0.3f, 0.2f, "         +   *"},
        {0.0125f, 1, "  *                                      +"},
    };
    for (const auto& c : cases) EXPECT_EQ(analyses::decile_marks(c.expected, c.observed), c.marks) << c.expected;
    EXPECT_EQ(analyses::decile_scale().size(), 33u + 41u);
}

TEST(Method, CalibrationOfDeciles)
{
    // A ratio of 1.2 (observed 60, expected 50): a decile of 6.5 becomes
    // 7.8, above the size 7, and is capped at (1 - 0.00003 * (10 - I)) * 7.
    Decile d[11];
    for (int i = 1; i <= 10; ++i) d[i].expected = 5;
    d[3].expected = 6.5f;
    d[10].expected = 3.5f;
    EXPECT_EQ(calibrate_deciles(d, 7, 60, 50), 1);
    EXPECT_FLOAT_EQ(d[3].expected, (1 - 0.00003f * 7) * 7);
    EXPECT_FLOAT_EQ(d[1].expected, 6);
    EXPECT_FLOAT_EQ(d[1].mean, 6.0f / 7);
    // Every sample of the ten deciles in group 2: the caps keep the
    // expected total short of the observed one; the passes end at the bound.
    Decile all[11];
    for (int i = 1; i <= 10; ++i) all[i].expected = 6;
    all[1].expected = 4;
    EXPECT_EQ(calibrate_deciles(all, 7, 70, 58), kCalibrationPasses);
    EXPECT_FLOAT_EQ(all[10].expected, 7);
    EXPECT_LE(all[1].expected, 7.0f);
}

}  // namespace
}  // namespace kovadisc
