// The value axis against its worked examples: the step by the range, the
// first tick, the label decimals and the completed labels.
#include "value_axis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ValueAxis, StepFirstTickAndDecimalsByTheRange)
{
    struct Case {
        float minimum, maximum;
        float step, first_tick;
        int decimals;
    } cases[] = {
        {0, 100, 20, 0, 0},                // r 100 -> 100001, lead 11: step 2 x 10
        {12, 13, 0.2f, 12, 1},             // 12 and 12.2
        {0, 347, 50, 0, 0},                // lead 35: 5 x 10
        {0, 3.47f, 0.5f, 0, 1},            // 0 and .5
        {0, 0.8f, 0.2f, 0, 1},             // lead 81: 20 x 0.01
        {-7, 7, 2, -6, 0},                 // the smallest multiple not below -7
        {0.871875f, 6.125f, 1, 1, 0},      // groups 1..5 and 2..6: r 5254, lead 53
        {0, 3.07f, 0.5f, 0, 1},            // values from 0.2 to 3, padded
        {-2.3f, 1.9f, 1, -2, 0},           // scores: r 4201, lead 43: 10 x 10^-1
        {-0.63f, 0.81f, 0.2f, -0.6f, 1},   // r 1441, lead 15: 2 x 10^-1; -.6 and -.4
        {9.45f, 14.45f, 1, 10, 0},         // r 5 -> 5001, lead 51: 10 x 0.1
        {0, 1234, 200, 0, 0},              // r 1234, lead 13: 2 x 100
        {0, 0.6f, 0.15f, 0, 2},            // r 601, lead 61: 15 x 0.01; 0 and .15
        {0, 3456, 500, 0, 0},              // r 3456, lead 35: 5 x 100
        {0, 12.3f, 2, 0, 0},               // r 12301, lead 13: 2 x 1
        {0.1f, 0.7f, 0.15f, 0.15f, 2},     // .15 and .3
        {-0.3f, 0.3f, 0.15f, -0.3f, 2},    // -.3 and -.15
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minimum << " to " << c.maximum);
        const analyses::AxisScale s = analyses::axis_scale(c.minimum, c.maximum);
        EXPECT_FLOAT_EQ(s.step, c.step);
        EXPECT_FLOAT_EQ(s.first_tick, c.first_tick);
        EXPECT_EQ(s.decimals, c.decimals);
    }
}

// Data in millionths and ten-millionths get the steps of the same data in
// units: ticks in the data's own scale, each label its own, increasing, from
// the first multiple of the step at or above the minimum past the maximum.
TEST(ValueAxis, TicksFollowTheScaleOfDataInSmallUnits)
{
    struct Case {
        float minimum, maximum;
        float step, first_tick;
    } cases[] = {
        {1.1e-6f, 2.3e-6f, 2e-7f, 1.2e-6f},       // as 1.1 to 2.3: r 1201, lead 13: 2 x 10^-1
        {1.1e-7f, 2.3e-7f, 2e-8f, 1.2e-7f},
        {-3.07e-6f, 4.2e-6f, 1.5e-6f, -3e-6f},    // as -3.07 to 4.2: r 7271, lead 73: 15 x 0.1; 0 among them
        {0.5e-7f, 9.75e-7f, 2e-7f, 2e-7f},        // as 0.5 to 9.75: r 9251, lead 93: 20 x 0.1
        {0.0123f, 0.0581f, 0.01f, 0.02f},         // a range of hundredths: as 0.123 to 0.581
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minimum << " to " << c.maximum);
        const analyses::AxisScale s = analyses::axis_scale(c.minimum, c.maximum);
        EXPECT_FLOAT_EQ(s.step, c.step);
        EXPECT_FLOAT_EQ(s.first_tick, c.first_tick);
        std::vector<float> ticks;
        std::vector<std::string> labels;
        for (int k = 0; ticks.empty() || ticks.back() < c.maximum; ++k) {
            ASSERT_LT(k, 20);
            ticks.push_back(analyses::snapped_tick(s.first_tick + s.step * static_cast<float>(k), s.step));
            labels.push_back(analyses::axis_label(ticks.back(), s.decimals));
        }
        EXPECT_LT(ticks.front() - s.step, c.minimum);
        EXPECT_GE(ticks.front(), c.minimum);
        for (size_t i = 1; i < ticks.size(); ++i) {
            EXPECT_GT(ticks[i], ticks[i - 1]);
            EXPECT_NE(labels[i], labels[i - 1]);
            EXPECT_FLOAT_EQ(std::stof(labels[i]), ticks[i]) << labels[i];
        }
    }
    // A tick a rounding away from 0 is 0, whatever the step.
    EXPECT_EQ(analyses::snapped_tick(-3e-6f + 1.5e-6f * 2, 1.5e-6f), 0.0f);
    EXPECT_EQ(analyses::snapped_tick(5e-10f, 1e-6f), 0.0f);
    EXPECT_EQ(analyses::snapped_tick(5e-5f, 1e-4f), 5e-5f);
    EXPECT_EQ(analyses::axis_label(1.2e-6f, 0), " 1.2E-06");
}

TEST(ValueAxis, LabelsCompletedToTheDecimalsWithAZeroBeforeThePoint)
{
    struct Case {
        float value;
        int decimals;
        const char* label;
    } cases[] = {
        {0, 1, " 0.0"},   {0.5f, 1, " 0.5"},     {1, 1, " 1.0"},    {-0.5f, 1, "-0.5"},
        {12, 1, " 12.0"}, {12.2f, 1, " 12.2"},   {3, 0, " 3"},      {1.5f, 2, " 1.50"},
        {-6, 0, "-6"},    {0.25f, 1, " 0.2500"},  // more decimals than the axis: "00" appended
        {-0.6f, 1, "-0.6"},   {0.1f, 2, " 0.10"},     {0.15f, 2, " 0.15"}, {0.2f, 2, " 0.20"},
        {1.5e-7f, 1, " 1.5E-07"},  // an exponent form stays as printed
        {0.15f, 2, " 0.15"}, {0.3f, 2, " 0.30"}, {0.45f, 2, " 0.45"}, {-0.3f, 2, "-0.30"},
    };
    for (const Case& c : cases) EXPECT_EQ(analyses::axis_label(c.value, c.decimals), c.label) << c.value;
}

TEST(ValueAxis, RowsFromTheMinimumAtTwoHundredSeventyToTheMaximumAtThirty)
{
    // 0 to 100: ticks at rows 270, 222, ..., 30; 2.5 of 240 rounds away from 0.
    EXPECT_EQ(analyses::value_row(0, 0, 100), 270);
    EXPECT_EQ(analyses::value_row(20, 0, 100), 222);
    EXPECT_EQ(analyses::value_row(100, 0, 100), 30);
    EXPECT_EQ(analyses::value_row(1, 0, 96), 267);  // 270 - 2.5 -> 267
}

}  // namespace

// One range of data at every scale: ticks on a horizontal axis of 400
// pixels, each label its tick's value read back, no two neighbours alike,
// and the labels written (every `stride`-th tick) never reaching each other.
// Plain and +1e5 the printed form holds the digits; at +1e6 the printed
// form (6 digits) of 1000015 and 1000020 would both read 1.00002E+06.
TEST(ValueAxis, DistinctLabelsThatDoNotOverlapAtEveryScale)
{
    struct Case {
        float minimum, maximum;
        std::vector<std::string> labels;  // from the first tick
        int stride;
    } cases[] = {
        {12.3f, 47.9f, {" 15", " 20", " 25", " 30", " 35", " 40", " 45"}, 1},
        {100012.3f, 100047.9f, {" 100015", " 100020", " 100025", " 100030", " 100035", " 100040", " 100045"}, 1},
        {1000012.3f, 1000047.9f, {" 1000015", " 1000020", " 1000025", " 1000030", " 1000035", " 1000040", " 1000045"}, 1},
        // A step of 0.5 at +1e5: 100012.5 and 100013 print alike as 100013.
        {100012.3f, 100015.9f, {" 100012.5", " 100013.0", " 100013.5", " 100014.0", " 100014.5", " 100015.0", " 100015.5"}, 2},
        // A step of 0.5 at +1e6: 1000012.5 holds 8 digits, a single 7 and a bit.
        {1000012.3f, 1000015.9f, {" 1000012.5", " 1000013.0", " 1000013.5", " 1000014.0", " 1000014.5", " 1000015.0", " 1000015.5"}, 2},
        {12.3e-6f, 47.9e-6f, {" 0.000015", " 0.000020", " 0.000025", " 0.000030", " 0.000035", " 0.000040", " 0.000045"}, 2},
        // The printed form of 2E-06 is .000002, of 1.5E-06 the exponent form.
        {12.3e-7f, 47.9e-7f, {" 1.5E-06", " 0.000002", " 2.5E-06", " 0.000003", " 3.5E-06", " 0.000004", " 4.5E-06"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minimum << " to " << c.maximum);
        const analyses::AxisScale s = analyses::axis_scale(c.minimum, c.maximum);
        std::vector<std::string> labels;
        for (int k = 0;; ++k) {
            ASSERT_LT(k, 20);
            const float v = analyses::snapped_tick(s.first_tick + s.step * static_cast<float>(k), s.step);
            if (v > c.maximum) break;
            labels.push_back(analyses::axis_label(v, s.decimals));
            EXPECT_NEAR(std::stod(labels.back()), v, 0.5 * s.step / 1000) << labels.back();
        }
        EXPECT_EQ(labels, c.labels);
        const double step_pixels = 400 * static_cast<double>(s.step) / (c.maximum - c.minimum);
        const int stride = analyses::label_stride(s, c.minimum, c.maximum, step_pixels);
        EXPECT_EQ(stride, c.stride);
        for (const std::string& l : labels) {
            const double width = 7.0 * (static_cast<double>(l.size() - l.find_first_not_of(' ')) - 1) + 8;
            EXPECT_LE(width + 4, stride * step_pixels) << l;
        }
    }
}
