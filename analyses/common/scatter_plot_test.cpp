// The scatter-plot skeleton against worked examples: the widened ranges,
// the ticks with their pixels and labels, and data that cannot be drawn.
#include "scatter_plot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using analyses::ScatterScale;
using analyses::ScatterSettings;

// The exposure-effect plot's settings: a thirtieth and the x axis down to 0,
// a fiftieth on y, 300 pixels in a frame.
const ScatterSettings kExposure{.x = {30, analyses::ZeroRule::Positive},
                                .y = {50, analyses::ZeroRule::None},
                                .width = 300,
                                .framed = true,
                                .tick_colour = 4};

std::vector<std::string> tick_texts(const ScatterScale& s, bool x_axis)
{
    std::vector<std::string> out;
    for (const analyses::ScatterTick& t : analyses::scatter_ticks(s, x_axis))
        out.push_back(std::to_string(t.pixel) + ":" + t.label);
    return out;
}

// Pixels in R: r <- function(x) sign(x) * floor(abs(x) + 0.5), then
// r(width / (x2 - x1) * (v - x1) + 90) with x2 <- max + (max - min) / 40 and
// x1 widened by the same share, or 0 for a positive minimum within a tenth
// of the range.
TEST(ScatterPlot, RangesTicksAndLabels)
{
    struct Case {
        const char* name;
        float min, max;
        ScatterSettings settings;
        float axis_min, axis_max, step;
        std::vector<std::string> ticks;
    } cases[] = {
        // 41 + 39/40; 2 lies within a tenth: 0. R 41976, lead 42: step 10.
        {"2 to 41", 2, 41, {}, 0, 41.975f, 10, {"90: 0", "185: 10", "281: 20", "376: 30", "471: 40"}},
        // 0.12 - 0.46125/40 to 0.58125; R 473, lead 48: step 0.1 from 0.2.
        {"0.12 to 0.57", 0.12f, 0.57f, {}, 0.1084688f, 0.58125f, 0.1f,
         {"167: 0.2", "252: 0.3", "337: 0.4", "421: 0.5"}},
        // A minimum of 0 widens like any other: -128.125 to 5125, step 1000.
        {"0 to 5000", 0, 5000, {}, -128.125f, 5125, 1000,
         {"100: 0", "176: 1000", "252: 2000", "328: 3000", "404: 4000", "480: 5000"}},
        // 0.2333375 to 0.5065: R 274, lead 28: step 0.05 from .25, two decimals.
        {"0.24 to 0.5", 0.24f, 0.5f, {}, 0.2333375f, 0.5065f, 0.05f,
         {"114: 0.25", "188: 0.30", "261: 0.35", "334: 0.40", "407: 0.45", "480: 0.50"}},
        // Exposure axis: a thirtieth, the axis down to 0, 300 pixels; lead 83:
        // step 2 (r(300 / 8.2 * c(0, 2, 4, 6, 8) + 90)).
        {"2 to 8, exposure", 2, 8, kExposure, 0, 8.2f, 2,
         {"90: 0", "163: 2", "236: 4", "310: 6", "383: 8"}},
        {"0 to 8, exposure", 0, 8, kExposure, -0.2755556f, 8.2666667f,
         2, {"100: 0", "170: 2", "240: 4", "310: 6", "381: 8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScatterScale s;
        ASSERT_TRUE(analyses::scatter_scale(c.min, c.max, 0, 1, c.settings, s));
        EXPECT_NEAR(s.x.minimum, c.axis_min, 1e-5);
        EXPECT_NEAR(s.x.maximum, c.axis_max, 1e-4);
        EXPECT_FLOAT_EQ(s.x.scale.step, c.step);
        EXPECT_EQ(tick_texts(s, true), c.ticks);
    }
}

// The y axis from 270 up to 30: 2 to 41 gives r(270 - 240 / 41.975 * v).
TEST(ScatterPlot, RowsOfTheYAxis)
{
    ScatterScale s;
    ASSERT_TRUE(analyses::scatter_scale(0, 1, 2, 41, {}, s));
    EXPECT_EQ(tick_texts(s, false), (std::vector<std::string>{"270: 0", "213: 10", "156: 20", "98: 30", "41: 40"}));
    EXPECT_EQ(analyses::scatter_y(s, 41.975f), 30);
}

// All values equal: no width to draw on, in either axis.
TEST(ScatterPlot, EqualValuesCannotBeDrawn)
{
    ScatterScale s;
    EXPECT_FALSE(analyses::scatter_scale(3, 3, 1, 2, {}, s));
    EXPECT_FALSE(analyses::scatter_scale(1, 2, -5, -5, {}, s));
    // A positive constant exposure still reaches down to 0.
    EXPECT_TRUE(analyses::scatter_scale(5, 5, 1, 2, kExposure, s));
    EXPECT_FLOAT_EQ(s.x.minimum, 0);
    EXPECT_FLOAT_EQ(s.x.maximum, 5);
}

}  // namespace
