// The axes of the dose-response graph: widening, steps, first ticks,
// labels, pixels, dots and the P line, against worked values.
#include "dose_graph.h"

#include "runtime_error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kovabmdc::GraphInput;
using kovabmdc::GraphState;

GraphInput pairs(std::vector<float> x, std::vector<float> y)
{
    GraphInput in;
    in.exposures = std::move(x);
    in.responses = std::move(y);
    return in;
}

std::vector<std::string> x_labels(const GraphState& g)
{
    std::vector<std::string> out;
    for (int k = 0; kovabmdc::to_plot_x(g, g.x.scale.first_tick + k * g.x.scale.step) < 391; ++k)
        out.push_back(kovabmdc::tick_label(g.x.scale.first_tick + k * g.x.scale.step, g.x.scale.decimals, false));
    return out;
}

TEST(DoseGraph, AxesOfTheExposuresAndResponses)
{
    // xM = 40 + 40/30, xm = -xM/30: -1.377778 to 41.33333; r = 42712, lead
    // 43: step 10. Responses 2 to 10: 10.16 and 1.8368, step 2.
    GraphState g;
    ASSERT_TRUE(kovabmdc::set_graph_axes(pairs({0, 10, 20, 40}, {2, 4, 6, 10}), g));
    EXPECT_NEAR(g.x.low, -1.377778, 1e-5);
    EXPECT_NEAR(g.x.high, 41.33333, 1e-4);
    EXPECT_FLOAT_EQ(g.x.scale.step, 10);
    EXPECT_EQ(x_labels(g), (std::vector<std::string>{" 0", " 10", " 20", " 30", " 40"}));
    EXPECT_NEAR(g.y.low, 1.8368, 1e-5);
    EXPECT_NEAR(g.y.high, 10.16, 1e-5);
    EXPECT_FLOAT_EQ(g.y.scale.step, 2);
    EXPECT_FLOAT_EQ(g.y.scale.first_tick, 2);
    // r(90 + (c(0, 10, 20, 40) - xm) * 300 / (xM - xm)) = 100 170 240 381;
    // r(270 - (c(2, 4, 6, 10) - ym) * 240 / (yM - ym)) = 265 208 150 35.
    const int xs[] = {100, 170, 240, 381}, ys[] = {265, 208, 150, 35};
    const float xv[] = {0, 10, 20, 40}, yv[] = {2, 4, 6, 10};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(kovabmdc::to_plot_x(g, xv[i]), xs[i]);
        EXPECT_EQ(kovabmdc::to_plot_y(g, yv[i]), ys[i]);
    }
    EXPECT_EQ(g.exposure_data_min, 0);
    EXPECT_EQ(g.exposure_data_max, 40);

    // Exposures 0 to 2: r = 2136, lead 22: step 0.4, one decimal.
    ASSERT_TRUE(kovabmdc::set_graph_axes(pairs({0, 0.5f, 1, 2}, {1, 2, 3, 4}), g));
    EXPECT_FLOAT_EQ(g.x.scale.step, 0.4f);
    EXPECT_EQ(x_labels(g), (std::vector<std::string>{" 0.0", " 0.4", " 0.8", " 1.2", " 1.6", " 2.0"}));

    // A range of 8 digits: r = floor(xM - xm + 0.5) = 32033333 for exposures
    // 0 to 3e7, d = 8 digits (not from an exponent form), lead 33: step 5e6.
    ASSERT_TRUE(kovabmdc::set_graph_axes(pairs({0, 3e7f}, {1, 2}), g));
    EXPECT_FLOAT_EQ(g.x.scale.step, 5e6f);
    EXPECT_FLOAT_EQ(g.x.scale.first_tick, 0);

    // Missing codes are left out of the ranges.
    ASSERT_TRUE(kovabmdc::set_graph_axes(pairs({0, 10, -999, 20, 40}, {2, 4, -99, 6, 10}), g));
    EXPECT_NEAR(g.x.low, -1.377778, 1e-5);
    EXPECT_NEAR(g.y.low, 1.8368, 1e-5);
}

TEST(DoseGraph, DistributionViewAndRangesWithoutSpread)
{
    // Exposures 5 to 20 start the view at exactly 0 (5 - 15.5/30 > 0).
    GraphState g;
    g.distribution_view = true;
    ASSERT_TRUE(kovabmdc::set_graph_axes(pairs({5, 10, 20}, {1, 2, 3}), g));
    EXPECT_EQ(g.x.low, 0);
    EXPECT_EQ(kovabmdc::to_plot_x(g, 0), 90);
    g.distribution_view = false;
    ASSERT_TRUE(kovabmdc::set_graph_axes(pairs({5, 10, 20}, {1, 2, 3}), g));
    EXPECT_GT(g.x.low, 4);
    // Equal exposures: no graph. Equal responses: the division by zero of
    // the run time when a pixel is asked.
    EXPECT_FALSE(kovabmdc::set_graph_axes(pairs({3, 3, 3}, {1, 2, 3}), g));
    ASSERT_TRUE(kovabmdc::set_graph_axes(pairs({1, 2, 3}, {4, 4, 4}), g));
    try {
        kovabmdc::to_plot_y(g, 4);
        ADD_FAILURE() << "no error";
    } catch (const kova::RunTimeError& e) {
        EXPECT_EQ(e.number(), kova::kDivisionByZero);
    }
    // A pixel beyond 16 bits is the overflow error.
    ASSERT_TRUE(kovabmdc::set_graph_axes(pairs({0, 10, 20, 40}, {2, 4, 6, 10}), g));
    try {
        kovabmdc::to_plot_y(g, 1e6);
        ADD_FAILURE() << "no error";
    } catch (const kova::RunTimeError& e) {
        EXPECT_EQ(e.number(), kova::kOverflow);
    }
}

TEST(DoseGraph, LabelsDotsAndPLine)
{
    // A logged response's tick shows the untransformed value to one decimal:
    // floor(10^1.2 * 10 + 0.5) / 10 = 15.8; 10^1 padded to one decimal.
    EXPECT_EQ(kovabmdc::tick_label(1.2f, 1, true), " 15.8");
    EXPECT_EQ(kovabmdc::tick_label(1.0f, 1, true), " 10.0");
    EXPECT_EQ(kovabmdc::tick_label(-0.5f, 1, false), "-0.5");
    // One decimal while the two lowest ticks print apart with it and the
    // lowest is 1 or more; responses in millionths keep three significant
    // digits; ticks 1e-4 apart near 100 take two (R: sprintf("%.1f", 10^f32(6.00006)),
    // sprintf("%.6f", 10^f32(-3.9)), sprintf("%.7f", 10^f32(-4.8)), 100 * (10^f32(1e-4) - 1)).
    const struct {
        float first_tick, step;
        int decimals;
        float tick;
        const char* label;
    } logged[] = {{2.1f, 0.1f, 1, 2.1f, " 125.9"},
                  {6.00006f, 2e-5f, 1, 6.00006f, " 1000138.4"},
                  {-3.9f, 0.1f, 6, -3.9f, " 0.000126"},
                  {-4.9f, 0.1f, 7, -4.8f, " 0.0000158"},
                  {2.0f, 0.0001f, 2, 2.0f, " 100.00"}};
    for (const auto& c : logged) {
        analyses::AxisScale scale;
        scale.first_tick = c.first_tick;
        scale.step = c.step;
        EXPECT_EQ(kovabmdc::logged_label_decimals(scale), c.decimals) << c.first_tick;
        EXPECT_EQ(kovabmdc::tick_label(c.tick, c.decimals, true), c.label);
    }
    EXPECT_EQ(kovabmdc::dot_radius(99), 3);
    EXPECT_EQ(kovabmdc::dot_radius(100), 2);
    EXPECT_EQ(kovabmdc::dot_radius(399), 2);
    EXPECT_EQ(kovabmdc::dot_radius(400), 1);
    EXPECT_EQ(kovabmdc::p_line(0.01), "確率Ｐ <  0.0001");
    EXPECT_EQ(kovabmdc::p_line(0.0099), "確率Ｐ <  0.0001");
    EXPECT_EQ(kovabmdc::p_line(12.34), "確率Ｐ =  0.1234");
    EXPECT_EQ(kovabmdc::p_line(100), "確率Ｐ =  1.0000");
}

}  // namespace
