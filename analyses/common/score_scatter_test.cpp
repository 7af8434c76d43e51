// The score plot's pixel frame: each axis from its own minimum to its own
// maximum, rounding, widening, and an axis without range.
#include "score_scatter.h"

#include "runtime_error.h"

#include <gtest/gtest.h>

namespace {

TEST(ScoreScatter, PixelsFromTheRangeOfEachAxis)
{
    const analyses::ScatterAxis x = analyses::scatter_axis(-2.3f, 1.9f);
    // 90 + 400 * (c(-2.3, 0, 1.9, -2) + 2.3) / 4.2 = 90 309.05 490 118.57
    EXPECT_EQ(analyses::scatter_x(x, -2.3f), 90);
    EXPECT_EQ(analyses::scatter_x(x, 0), 309);
    EXPECT_EQ(analyses::scatter_x(x, 1.9f), 490);
    EXPECT_EQ(analyses::scatter_x(x, -2), 119);
    const analyses::ScatterAxis y = analyses::scatter_axis(0, 4.8f);
    // 270 - 240 * c(0, 1, 4.8) / 4.8 = 270 220 30
    EXPECT_EQ(analyses::scatter_y(y, 0), 270);
    EXPECT_EQ(analyses::scatter_y(y, 1), 220);
    EXPECT_EQ(analyses::scatter_y(y, 4.8f), 30);
    // 90 + 400 * 1 / 800 = 90.5: half away from zero 91, half to even 90
    const analyses::ScatterAxis h = analyses::scatter_axis(0, 800);
    EXPECT_EQ(analyses::scatter_x(h, 1), 91);
    EXPECT_EQ(analyses::scatter_x(h, 1, true), 90);
}

TEST(ScoreScatter, WideningAndNoRange)
{
    // 0.2 to 0.8: 0.815 and 0.2 - 0.615 / 40 = 0.184625; 0.02 to 0.8: 0 and 0.8195
    analyses::ScatterSettings widen;
    widen.widen = true;
    const analyses::ScatterAxis a = analyses::scatter_axis(0.2f, 0.8f, widen);
    EXPECT_NEAR(a.minimum, 0.184625, 1e-6);
    EXPECT_NEAR(a.maximum, 0.815, 1e-6);
    const analyses::ScatterAxis b = analyses::scatter_axis(0.02f, 0.8f, widen);
    EXPECT_EQ(b.minimum, 0);
    EXPECT_NEAR(b.maximum, 0.8195, 1e-6);
    // Scores that are all equal: the run time's division by zero.
    const analyses::ScatterAxis flat = analyses::scatter_axis(1.5f, 1.5f);
    EXPECT_THROW(analyses::scatter_x(flat, 1.5f), kova::RunTimeError);
    EXPECT_THROW(analyses::scatter_y(flat, 1.5f), kova::RunTimeError);
}

}  // namespace
