// The score plot's pixel frame: each axis from its own minimum to its own
// maximum, rounding, widening, and an axis without range.
#include "score_scatter.h"

#include "runtime_error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// The ranges, steps and tick places of the scatter figures against worked
// examples. Pixels in R: r <- function(x) sign(x) * floor(abs(x) + 0.5),
// then r(width / (x2 - x1) * (v - x1) + 90).
TEST(ScoreScatter, WidenedRangesTicksAndLabels)
{
    const analyses::ScatterSettings pair{.widen = true, .zero_lines = false};
    // The exposure axis: a thirtieth, down to 0 when still positive, 300 pixels.
    const analyses::ScatterSettings exposure{.widen = true,
                                             .widening = 30,
                                             .zero = analyses::ZeroRule::Positive,
                                             .width = 300,
                                             .zero_lines = false,
                                             .framed = true,
                                             .tick_colour = 4};
    struct Case {
        const char* name;
        float min, max;
        analyses::ScatterSettings settings;
        float axis_min, axis_max, step;
        std::vector<std::string> ticks;  // "pixel: label" from the first tick
    } cases[] = {
        // 41 + 39/40; 2 lies within a tenth: 0. R 41976, lead 42: step 10.
        {"2 to 41", 2, 41, pair, 0, 41.975f, 10, {"90: 0", "185: 10", "281: 20", "376: 30", "471: 40"}},
        // 0.12 - 0.46125/40 to 0.58125; R 473, lead 48: step 0.1 from 0.2.
        {"0.12 to 0.57", 0.12f, 0.57f, pair, 0.1084688f, 0.58125f, 0.1f,
         {"167: 0.2", "252: 0.3", "337: 0.4", "421: 0.5"}},
        // A minimum of 0 widens like any other: -128.125 to 5125, step 1000.
        {"0 to 5000", 0, 5000, pair, -128.125f, 5125, 1000, {"100: 0", "176: 1000", "480: 5000"}},
        // 0.2333375 to 0.5065: R 274, lead 28: step 0.05 from .25, two decimals.
        {"0.24 to 0.5", 0.24f, 0.5f, pair, 0.2333375f, 0.5065f, 0.05f, {"114: 0.25", "188: 0.30", "480: 0.50"}},
        // 3.2 to 8.9: 3.0539375 to 9.0425, R 5989, lead 60: step 1 from 4.
        {"3.2 to 8.9", 3.2f, 8.9f, pair, 3.0539375f, 9.0425f, 1, {"153: 4", "220: 5", "487: 9"}},
        // A minimum of 0 goes down by the share: -2.5625; R 105063, lead 11: step 20.
        {"0 to 100", 0, 100, pair, -2.5625f, 102.5f, 20, {"100: 0", "176: 20", "480: 100"}},
        // 0.5 lies below a tenth of 102.4875 - 0.5: the axis starts at 0.
        {"0.5 to 100", 0.5f, 100, pair, 0, 102.4875f, 20, {"90: 0", "168: 20", "480: 100"}},
        // 2 to 8.2, lead 83: step 2 (r(300 / 8.2 * c(0, 2, 8) + 90)).
        {"2 to 8, exposure", 2, 8, exposure, 0, 8.2f, 2, {"90: 0", "163: 2", "383: 8"}},
        {"0 to 8, exposure", 0, 8, exposure, -0.2755556f, 8.2666667f, 2, {"100: 0", "170: 2", "381: 8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const analyses::ScatterAxis a = analyses::scatter_axis(c.min, c.max, c.settings);
        EXPECT_NEAR(a.minimum, c.axis_min, 1e-5);
        EXPECT_NEAR(a.maximum, c.axis_max, 1e-4);
        EXPECT_FLOAT_EQ(a.scale.step, c.step);
        std::vector<std::string> ticks;
        for (const std::string& t : c.ticks) {
            const float v = std::stof(t.substr(t.find(':') + 1));
            ticks.push_back(std::to_string(analyses::scatter_x(a, v)) + ": " +
                            analyses::axis_label(v, a.scale.decimals).substr(1));
        }
        EXPECT_EQ(ticks, c.ticks);
        EXPECT_FLOAT_EQ(a.scale.first_tick, std::stof(c.ticks[0].substr(c.ticks[0].find(':') + 1)));
    }
    // The y axis from 270 up to 30: 2 to 41 gives r(270 - 240 / 41.975 * c(10, 40)).
    const analyses::ScatterAxis y = analyses::scatter_axis(2, 41, pair);
    EXPECT_EQ(analyses::scatter_y(y, 10), 213);
    EXPECT_EQ(analyses::scatter_y(y, 40), 41);
    // Equal values have no range, except a positive exposure that reaches 0.
    EXPECT_FALSE(analyses::has_range(analyses::scatter_axis(3, 3, pair)));
    const analyses::ScatterAxis flat = analyses::scatter_axis(5, 5, exposure);
    EXPECT_TRUE(analyses::has_range(flat));
    EXPECT_FLOAT_EQ(flat.minimum, 0);
}

}  // namespace
