// kovabmdc's dose-response graph in whole runs: the single model's curve,
// legend, dots and titles against R, the picture for the image viewer, the
// distribution view on "S", and the overlays of the exposure-form sequence.
#include "kovabmdc_fixture.h"

#include "bitmap.h"

#include <filesystem>

using namespace kovabmdc_test;

namespace {

// Exposure 1 and response 2 proposed and taken, no logarithm, the
// confounder (variable 3) marked.
const char* const kWithConfounder = "key ENTER\nkey ENTER\nkey ENTER\nkey n\nkey DOWN\nkey DOWN\nkey 1\nkey ESC\n";
const char* const kQuestion = "text c5: 40,406 \"≫ 上の図をペイント上に描きますか ?\"";

class DoseResponseGraph : public Kovabmdc {
protected:
    std::vector<std::string> drawn(const std::string& kind) const { return drawn_items("[kovabmdc] draw MAINFORM " + kind); }
};

// The fixture without sample 7: fit <- lm(y ~ x + scale(z)), b = 0.158158,
// a = mean(y) - b mean(x) = 11.07845; axes xM <- 40 + 40/30, xm <- -xM/30,
// yM <- 20.97 + 14.43/50, ym <- 6.54 - (yM - 6.54)/50; r(v) = sign(v) floor(|v| + 0.5),
// px(v) = r(90 + (v - xm) 300 / (xM - xm)), py(v) = r(270 - (v - ym) 240 / (yM - ym));
// the curve at xs <- (0:49) * 40/49, segment j + 1 left out when it is 0 or 3 mod 5.
const std::vector<std::string> kLinearCurve = {
    "100,193-105,191", "111,189-117,187", "123,184-128,182", "128,182-134,180", "140,178-146,176",
    "151,174-157,172", "157,172-163,170", "168,168-174,166", "180,164-186,162", "186,162-191,160",
    "197,158-203,156", "209,154-214,151", "214,151-220,149", "226,147-232,145", "237,143-243,141",
    "243,141-249,139", "254,137-260,135", "266,133-272,131", "272,131-277,129", "283,127-289,125",
    "295,123-300,121", "300,121-306,118", "312,116-318,114", "323,112-329,110", "329,110-335,108",
    "340,106-346,104", "352,102-358,100", "358,100-363,98",  "369,96-375,94"};

TEST_F(DoseResponseGraph, SingleModelSavedForTheViewer)
{
    hand_over_columns({"dose", "response", "conf"}, {kDose, kResponse, kConfounder});
    std::filesystem::create_directories(root / "viewer.act" / "1");
    env = "KOVA_IMAGE_VIEWER=" + outside("viewer");
    ASSERT_EQ(run(std::string(kWithConfounder) + "key p\nkey n\nkey n\n"), 0) << trace;
    EXPECT_EQ(drawn("line c5 solid1"), kLinearCurve) << trace;
    EXPECT_TRUE(has("line c5 dash1: 460,278-490,278\n")) << trace;
    EXPECT_TRUE(has("15|" + std::string(63, ' ') + "α＋βX\n")) << trace;
    EXPECT_TRUE(has("text c0 turn1: 20,175 \"影\" 20,125 \"響\"\n")) << trace;
    // Ticks 0 to 40 under the frame, labels without decimals.
    EXPECT_TRUE(has("line c0 solid1: 381,280-381,285\n[kovabmdc] draw MAINFORM text c0: 379,290 \"0\" 372,290 \"4\"")) << trace;
    // 39 dots of radius 3, the first at (px(0), py(13.58)) = (100, 153).
    const std::vector<std::string> dots = drawn("circle c0 solid1 r3 filled");
    ASSERT_EQ(dots.size(), 39u) << trace;
    EXPECT_EQ(dots[0], "100,153");
    EXPECT_TRUE(before("control BUTTON4 button \"S\"", "< key p")) << trace;
    EXPECT_TRUE(before(kQuestion, "picture kovatemp.bmp 640x394")) << trace;
    EXPECT_TRUE(before("picture kovatemp.bmp 640x394", "start pbrush.exe \"kovatemp.bmp\" mode 1")) << trace;
    const std::string bmp = outside_got("viewer", 1);
    ASSERT_GT(bmp.size(), 54u);
    int width = 0, height = 0;
    EXPECT_EQ(kova_test::bmp_pixel(bmp, 10, 10, &width, &height), 0xFFFFFFu);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 394);
    EXPECT_EQ(kova_test::bmp_pixel(bmp, 100, 153), 0x000000u);  // a dot
    EXPECT_EQ(kova_test::bmp_pixel(bmp, 105, 191), 0xFF0000u);  // the curve in drawing colour 5
    EXPECT_FALSE(exists("kovatemp.bmp"));  // deleted at the program's end
}

// "S" (BUTTON4) redraws with the band above the cut-off and the two
// distributions; in the view "S" is no longer taken.
TEST_F(DoseResponseGraph, DistributionViewOnS)
{
    hand_over_columns({"dose", "response", "conf"}, {kDose, kResponse, kConfounder});
    ASSERT_EQ(run(std::string(kWithConfounder) + "click BUTTON4\nkey s\nclick BUTTON1\nkey n\nkey n\n"), 0) << trace;
    // sd(y - b x) = 2.374011, cut-off a + 1.64485 sd = 14.98334 above a:
    // the band from the top to py(14.98334) = 130.
    EXPECT_TRUE(has("fill c14 border c14 solid1: 83,23-397,130\n")) << trace;
    // At exposure 0: r(px(0) + 150 dnorm(0)) = 160 at py(a) = 193, then
    // py(a + 0.06 sd) = 190; at the BMD 5.453: r(px(5.453) + 150 dnorm(0)) = 198
    // at py(a + b 5.453) = 179, then 177.
    EXPECT_EQ(drawn("line c3 solid1").at(0), "160,193-160,190") << trace;
    EXPECT_EQ(drawn("line c1 solid1").at(0), "198,179-198,177") << trace;
    EXPECT_EQ(count(kQuestion), 2u) << trace;
    EXPECT_EQ(count("control BUTTON4 button \"S\""), 1u) << trace;
    EXPECT_EQ(count("fill c14 border c14"), 1u) << trace;
}

// The view belongs to its graph: the next analysis (same exposure, "y")
// draws its graph without it and offers "S" again.
TEST_F(DoseResponseGraph, TheViewEndsWithItsGraph)
{
    hand_over_columns({"dose", "response", "conf"}, {kDose, kResponse, kConfounder});
    ASSERT_EQ(run(std::string(kWithConfounder) +
                  "key S\nkey n\nkey y\nkey BS\nkey 2\nkey ENTER\nkey n\nkey ESC\nkey n\nkey n\nkey n\n"),
              0)
        << trace;
    EXPECT_EQ(count(kQuestion), 3u) << trace;
    EXPECT_EQ(count("control BUTTON4 button \"S\""), 2u) << trace;
    EXPECT_EQ(count("fill c14 border c14"), 1u) << trace;
}

// Exposures far from 0 (10000 to 10040): exposure 0 lies off the plot, so no
// button, but "S" typed still gives the view, whose x axis starts at 0.
// (Where 0 would be drawn, r(90 - 9998.622 * 300 / 42.711) = -70139, is
// beyond 16 bits: it no longer stops the program.)
TEST_F(DoseResponseGraph, ExposuresFarFromZero)
{
    std::vector<double> late;
    for (double d : kDose) late.push_back(d + 10000);
    hand_over_columns({"dose", "response"}, {late, kResponse});
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nkey n\nkey S\nkey n\nkey n\nkey n\n"), 0) << trace;
    EXPECT_FALSE(has("control BUTTON4 button \"S\"")) << trace;
    EXPECT_FALSE(has("システムエラー")) << trace;
    EXPECT_EQ(count("fill c14 border c14"), 1u) << trace;
    EXPECT_TRUE(has("line c0 solid1: 90,280-90,285\n")) << trace;
    EXPECT_EQ(count(kQuestion), 2u) << trace;
}

// A slope that is not significant (P = 25.68 %: summary(lm(y ~ x))) offers
// no "S", and "S" typed is not taken.
TEST_F(DoseResponseGraph, NoDistributionViewForASlopeAbove5Percent)
{
    // set.seed(5); y <- round(12 + rnorm(40, 0, 2), 2)
    const std::vector<double> flat = {10.32, 14.77, 9.49,  12.14, 15.42, 10.79, 11.06, 10.73, 11.43, 12.28,
                                      14.46, 10.4,  9.84,  11.68, 9.86,  11.72, 10.81, 7.63,  12.48, 11.48,
                                      13.8,  13.88, 14.94, 13.41, 13.64, 11.41, 14.84, 15,    10.69, 10.29,
                                      12.63, 14.22, 16.43, 14.43, 14.96, 13.9,  9.98,  8,     8.48,  11.71};
    hand_over_columns({"dose", "response"}, {kDose, flat});
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nkey n\nanswer NO\nkey S\nkey n\nkey n\nkey n\n"), 0) << trace;
    EXPECT_TRUE(has("確率Ｐ =  0.2568")) << trace;
    EXPECT_EQ(count(kQuestion), 1u) << trace;
    EXPECT_FALSE(has("control BUTTON4 button \"S\"")) << trace;
    EXPECT_FALSE(has("fill c14 border c14")) << trace;
}

// With √X the graphs of X and log10(X + 1) are drawn and cleared without a
// question; the √X graph overlays the three curves with their legends.
// (The power search of this data gives up: no X^k graph.)
TEST_F(DoseResponseGraph, SequenceWithTheSquareRoot)
{
    hand_over_columns({"dose", "response"}, {kDose, kResponse});
    ASSERT_EQ(run("click CHECK1\nclick CHECK2\nkey ENTER\nkey ENTER\nkey ENTER\nkey n\nkey n\nkey n\n"), 0) << trace;
    EXPECT_EQ(count(kQuestion), 1u) << trace;
    EXPECT_EQ(count("text c0 turn1: 20,175"), 3u) << trace;
    EXPECT_FALSE(has("control BUTTON4 button \"S\"")) << trace;
    EXPECT_TRUE(has("15|" + std::string(60, ' ') + "α＋βX\n")) << trace;
    EXPECT_TRUE(has("16|" + std::string(60, ' ') + "α＋βlog(X+1)\n")) << trace;
    EXPECT_TRUE(has("17|" + std::string(60, ' ') + "α＋β√X\n")) << trace;
    EXPECT_TRUE(has("line c3 dot1: 440,294-470,294\n")) << trace;
    EXPECT_TRUE(has("line c7 solid1: 440,310-470,310\n")) << trace;
    // lm(y ~ sqrt(x)): 10.2734 + 1.043372 sqrt(x): (px, py) at xs[1], xs[2] =
    // (100, 206), (105, 191); at xs[49] and 40: (375, 101), (381, 100).
    // lm(y ~ log10(x + 1)): 10.16757 + 3.769175 log10(x + 1), segment 4 from
    // (105, 192) to (108, 187).
    const std::vector<std::string> root_curve = drawn("line c7 solid1");
    ASSERT_GE(root_curve.size(), 49u) << trace;
    EXPECT_EQ(root_curve[0], "100,206-105,191");
    EXPECT_EQ(root_curve[48], "375,101-381,100");
    EXPECT_EQ(drawn("line c3 solid1").at(1), "105,192-108,187") << trace;
}

// A run-time fault while the graph is drawn (a response range of zero, in
// the graph step run on its own): the form filled with colour 5, the
// system-error message, and the end without the restart question.
class GraphFault : public frame_test::AnalysisProgram {
protected:
    GraphFault() : AnalysisProgram("kovatbmg", {"kova", "kovaprin"}) {}
};

TEST_F(GraphFault, EndsWithoutTheRestartQuestion)
{
    ASSERT_EQ(run("answer OK\n"), 0) << trace;
    EXPECT_TRUE(before("run-time error: Division by zero (11)", "fill c5: 0,0-647,457")) << trace;
    EXPECT_TRUE(before("fill c5: 0,0-647,457", "システムエラーのためプログラムを中断します")) << trace;
    EXPECT_FALSE(has("このプログラムを最初から実行しますか")) << trace;
    EXPECT_FALSE(has(kQuestion)) << trace;
    EXPECT_TRUE(has("chain kova.exe")) << trace;
}

}  // namespace
