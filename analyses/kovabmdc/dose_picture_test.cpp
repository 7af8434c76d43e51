// The dose-response graph drawn on the main form (headless) and read back
// from its saved picture: the dashed linear curve and its legend, the dots,
// the rotated title, the overlays of the sequence and the distribution view.
#include "dose_graph.h"

#include "bitmap.h"
#include "forms.h"
#include "frame.h"
#include "runtime_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using kovabmdc::GraphInput;
using kovabmdc::GraphState;

// The standard palette: 0 black, 1 dark blue, 3 dark cyan, 5 dark magenta,
// 7 grey, 14 yellow, 15 white.
constexpr uint32_t kBlack = 0x000000, kDarkBlue = 0x000080, kCyan = 0x008080, kMagenta = 0x800080,
                   kGrey = 0x808080, kYellow = 0xFFFF00, kWhite = 0xFFFFFF;

class DosePicture : public ::testing::Test {
protected:
    static fs::path home() { return fs::temp_directory_path() / ("kova_bmdc_" + std::to_string(::getpid())); }

    static void SetUpTestSuite()
    {
        fs::create_directories(home());
        setenv("KOVA_HOME", home().c_str(), 1);
        unsetenv("KOVA_INPUT");
        static char name[] = "kovabmdc_parts_test";
        static char* argv[] = {name, nullptr};
        static bool started = false;
        if (!started) {
            kova::set_palette(kova::Palette::Standard);
            kova::program_start(1, argv);
        }
        started = true;
    }

    static void TearDownTestSuite()
    {
        std::error_code ignored;
        fs::remove_all(home(), ignored);
    }

    // Draws the picture and reads it back.
    std::string draw(GraphInput& in, GraphState& g)
    {
        EXPECT_TRUE(kovabmdc::set_graph_axes(in, g));
        kovabmdc::draw_graph_picture(in, g);
        frame::main_form().save_picture("picture.bmp", 0, 0, 640, 394);
        std::ifstream f("picture.bmp", std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }

    static bool any_of_colour(const std::string& bmp, int x1, int y1, int x2, int y2, uint32_t colour)
    {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (kova_test::bmp_pixel(bmp, x, y) == colour) return true;
        return false;
    }

    static std::string row_from(int row, int column)
    {
        return frame::main_form().screen_row(row).substr(static_cast<size_t>(column));
    }
};

GraphInput single_model()
{
    GraphInput in;
    in.exposures = {5, 10, 20, 40, 5, 10, 20, 40};
    in.responses = {2.5f, 3, 4, 10, 1, 3.5f, 6, 9.5f};
    in.intercept = 5.5;
    in.exposure_slope = 0;
    in.exposure_p = 3;
    return in;
}

TEST_F(DosePicture, SingleModelDashedLineLegendDotsAndTitles)
{
    GraphInput in = single_model();
    GraphState g;
    const std::string bmp = draw(in, g);
    int w = 0, h = 0;
    kova_test::bmp_pixel(bmp, 0, 0, &w, &h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 394);
    // The flat curve a = 5.5 on row r(270 - (5.5 - ym) * 240 / (yM - ym)) =
    // 150: segment i (from point i - 2 to point i - 1) is left out when
    // i % 5 is 0 or 3.
    for (int i = 2; i <= 50; ++i) {
        const auto point = [&](int j) { return kovabmdc::to_plot_x(g, 5 + j * 35.0 / 49); };
        const int mid = (point(i - 2) + point(i - 1)) / 2;
        const bool drawn = i % 5 != 0 && i % 5 != 3;
        EXPECT_EQ(kova_test::bmp_pixel(bmp, mid, 150) == kMagenta, drawn) << "segment " << i;
    }
    // The legend: a dashed line from 460 to 490 on y 278, the text at
    // row 15, column 63.
    EXPECT_TRUE(any_of_colour(bmp, 460, 278, 490, 278, kMagenta));
    EXPECT_TRUE(any_of_colour(bmp, 460, 278, 490, 278, kWhite));
    EXPECT_EQ(row_from(15, 63).rfind("α＋βX", 0), 0u);
    // A dot at (5, 2.5): r(90 + 5 * 300 / (xM - xm)) = 100, y 227.
    EXPECT_EQ(kova_test::bmp_pixel(bmp, 100, 227), kBlack);
    EXPECT_EQ(kova_test::bmp_pixel(bmp, 100, 231), kWhite);
    // The response title turned upwards: "影" from (20, 175) up to y 159.
    EXPECT_TRUE(any_of_colour(bmp, 20, 160, 37, 174, kBlack));
    EXPECT_FALSE(any_of_colour(bmp, 20, 176, 37, 190, kBlack));
    EXPECT_EQ(row_from(3, 53).rfind("曝露量－影響(反応)関係", 0), 0u);
    EXPECT_EQ(row_from(9, 53).rfind("回帰係数=   0.000000", 0), 0u);
    EXPECT_EQ(row_from(11, 55).rfind("確率Ｐ =  0.0300", 0), 0u);
    EXPECT_EQ(row_from(18, 26).rfind("曝 露 量", 0), 0u);
}

TEST_F(DosePicture, DistributionViewBandAndCurves)
{
    GraphInput in = single_model();
    in.intercept = 2;
    in.exposure_slope = 0.2;
    in.adjusted_sd = 1;
    in.cutoff_point = 2 + 1.64485;
    in.bmd_05 = 10;
    GraphState g;
    g.distribution_view = true;
    const std::string bmp = draw(in, g);
    EXPECT_EQ(g.x.low, 0);
    // The band from the top down to the cut-off's row
    // r(270 - (3.64485 - ym) * 240 / (yM - ym)) = 198.
    EXPECT_EQ(kova_test::bmp_pixel(bmp, 396, 24), kYellow);
    EXPECT_EQ(kova_test::bmp_pixel(bmp, 396, 197), kYellow);
    EXPECT_EQ(kova_test::bmp_pixel(bmp, 396, 200), kWhite);
    // The distributions' upper and lower points of i = 10: 90 + 150 *
    // dnorm(0.6) = 139.98 at the row of 2 + 0.6, 224 (colour 3); at the
    // benchmark dose r(90 + 10 * 300 / xM) + 150 * dnorm(0.6) = 212.98 at
    // the row of 4 - 0.6, 204 (colour 1).
    EXPECT_EQ(kova_test::bmp_pixel(bmp, 140, 224), kCyan);
    EXPECT_EQ(kova_test::bmp_pixel(bmp, 213, 204), kDarkBlue);
}

TEST_F(DosePicture, OverlaysOfTheSequence)
{
    GraphState g;
    GraphInput in = single_model();
    in.try_transforms = true;
    in.try_sqrt = true;
    in.intercept = 1;
    in.exposure_slope = 0.2;
    draw(in, g);  // form 0 records the linear fit
    EXPECT_EQ(g.linear_fit.slope, 0.2);
    in.exposure_form = 1;
    in.intercept = -1;
    in.exposure_slope = 5;
    draw(in, g);  // form 1 records the log fit
    EXPECT_EQ(g.log_fit.intercept, -1);
    in.exposure_form = 2;
    in.intercept = 0;
    in.exposure_slope = 1.4;
    const std::string bmp = draw(in, g);
    EXPECT_EQ(row_from(15, 60).rfind("α＋βX", 0), 0u);
    EXPECT_EQ(row_from(16, 60).rfind("α＋βlog(X+1)", 0), 0u);
    EXPECT_EQ(row_from(17, 60).rfind("α＋β√X", 0), 0u);
    // The square-root curve in grey ends at 1.4 sqrt(40) = 8.85 at x 381.
    EXPECT_EQ(kova_test::bmp_pixel(bmp, 381, kovabmdc::to_plot_y(g, 1.4f * std::sqrt(40.0f))), kGrey);
    EXPECT_TRUE(any_of_colour(bmp, 440, 294, 470, 294, kCyan));
    EXPECT_TRUE(any_of_colour(bmp, 440, 310, 470, 310, kGrey));

    // An exponent within 0.002 of 1: the linear curve of form 0 alone, and
    // the graph asks like a single model's.
    in.exposure_form = 3;
    in.exposure_power = 1.0015;
    in.power_text = "1.002";
    draw(in, g);
    EXPECT_FALSE(in.try_transforms);
    EXPECT_EQ(row_from(15, 60).rfind("α＋βX", 0), 0u);
    EXPECT_EQ(row_from(16, 60).find("X^"), std::string::npos);
    in.try_transforms = true;
    in.exposure_power = 1.5;
    in.power_text = "1.5";
    draw(in, g);
    EXPECT_TRUE(in.try_transforms);
    EXPECT_EQ(row_from(16, 60).rfind("α＋βX^1.5", 0), 0u);
}

TEST_F(DosePicture, CurvePointsOutsideTheirDomain)
{
    GraphState g;
    GraphInput in = single_model();
    in.exposures = {-2, 0, 1, 4};
    in.responses = {1, 2, 3, 4};
    in.try_transforms = true;
    in.exposure_form = 2;
    EXPECT_THROW(draw(in, g), kova::RunTimeError);
    in.exposures = {-1, 0, 1, 4};
    in.exposure_form = 1;
    EXPECT_THROW(draw(in, g), kova::RunTimeError);
}

}  // namespace
