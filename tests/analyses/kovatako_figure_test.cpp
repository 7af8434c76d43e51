// kovatako's fitted curve over the scatter plot of the pairs: on the form,
// printed below the two variable lines, or saved for the image viewer.
// Drawing is read from the transcript's drawing lines and the saved
// picture's pixels.
#include "bitmap.h"
#include "kovatako_fixture.h"

#include <cstdio>
#include <filesystem>

using namespace kovatako_test;

namespace {

// The single selection up to the figure question (the quadratic).
const std::string kToFigure = "key 1\nkey ENTER\n" + kChoose;

// The curve's segments: lines one pixel wide across.
std::vector<std::string> curve_segments(const std::vector<std::string>& lines)
{
    std::vector<std::string> out;
    for (const std::string& item : lines) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (std::sscanf(item.c_str(), "%d,%d-%d,%d", &x1, &y1, &x2, &y2) == 4 && x2 == x1 + 1) out.push_back(item);
    }
    return out;
}

class KovatakoFigure : public Kovatako {};

// The widened ranges: x from 0 (0.5 is below a tenth of the range) to
// 20 + 19.5 / 40, y from -28.76 - 33.75658 / 40 to 3.37 + 32.13 / 40. In R,
// with r <- function(v) sign(v) * floor(abs(v) + 0.5) and x, y of the
// fixture's complete pairs:
//   r(400 * x / 20.4875 + 90), r(270 - 240 * (y + 29.58333) / 33.75658)
// and the rows of the fitted quadratic b <- coef(lm(y ~ x + I(x^2))) at
// x = (px - 90) * 20.4875 / 400: 45 at px 90 and 91, 270 at 489, 272 at
// 490: 399 segments from (90, 45) to (489, 270). Red points (minute 5),
// black after the colour button once.
TEST_F(KovatakoFigure, CurveOverThePointsOnTheForm)
{
    hand_over(1, {"濃度", "時間"}, 40, "/d/curve", curve_data());
    ASSERT_EQ(run(kToFigure + "key c\nkey n\nkey n\n"), 0) << trace;
    EXPECT_TRUE(before("control BUTTON4 button \"赤\"", "control BUTTON4 button \"黒\"")) << trace;
    const std::vector<std::string> points = form("circle c0 solid1 r2 filled");
    EXPECT_EQ(points.size(), 38u);
    EXPECT_EQ(std::vector<std::string>(points.begin(), points.begin() + 4),
              (std::vector<std::string>{"100,40", "110,48", "119,41", "129,40"}));
    EXPECT_EQ(points.back(), "480,264");
    const std::vector<std::string> curve = curve_segments(form("line c0 solid1"));
    ASSERT_EQ(curve.size(), 399u) << trace;
    EXPECT_EQ(curve.front(), "90,45-91,45");
    EXPECT_EQ(curve.back(), "488,269-489,270");
    // The names, the shorter Y name at x 38 and X centred on its 4 bytes.
    EXPECT_TRUE(has("draw MAINFORM text c3: 38,6 \"濃度\" 280,312 \"時間\"")) << trace;
    EXPECT_TRUE(has("draw MAINFORM text c0: 510,64 \"２次曲線\"")) << trace;
    EXPECT_TRUE(before(kFigureQuestion, "draw MAINFORM circle")) << trace;
    EXPECT_FALSE(has("print job")) << trace;
}

// "y": the two variable lines and two empty lines on the page, the figure
// 14 hundredths of an inch per counted line lower (6 lines: 84), with the
// role names for the default names and the curve's name; the text goes on
// 26 lines below the figure's first line.
TEST_F(KovatakoFigure, PrintedBelowTheVariableLines)
{
    env = "KOVA_PRINT_TO='" + (root / "out.pdf").string() + "'";
    hand_over(1, {"var 1", "var 2"}, 40, "/d/curve", curve_data());
    ASSERT_EQ(run(kToFigure + "key y\nkey n\n"), 0) << trace;
    const std::vector<std::vector<std::string>> pages = printed_pages("kovatako");
    ASSERT_EQ(pages.size(), 1u) << trace;
    ASSERT_EQ(pages[0].size(), 6u + 32u) << trace;
    EXPECT_EQ(std::vector<std::string>(pages[0].begin(), pages[0].begin() + 6),
              (std::vector<std::string>{"Fitness Test of Polynomial Model", "", " 〇 従属変数の番号  1  --- var 1",
                                        " 〇 独立変数の番号  2  --- var 2", "", ""}));
    EXPECT_TRUE(has("draw circle c5 solid1 r2 filled 0.01in: 100,124 110,132 119,125 129,124")) << trace;
    EXPECT_TRUE(has("draw text c3 \"ＭＳ ゴシック\" 10 0.01in: 40,92 \"従属変数Ｙ\" 510,364 \"独立変数Ｘ\"")) << trace;
    EXPECT_TRUE(has("draw text c0 \"ＭＳ ゴシック\" 10 0.01in: 510,148 \"２次曲線\"")) << trace;
    EXPECT_TRUE(has("draw MAINFORM text c3: 40,8 \"従属変数Ｙ\" 510,280 \"独立変数Ｘ\"")) << trace;
}

// "p": drawn and saved for the image viewer, which is started on it; the
// picture is deleted after the continue question. A viewer that cannot be
// started is reported and the analysis goes on.
TEST_F(KovatakoFigure, PictureForTheImageViewer)
{
    hand_over(1, {"濃度", "時間"}, 40, "/d/curve", curve_data());
    std::filesystem::create_directories(root / "viewer.act" / "1");
    env = "KOVA_IMAGE_VIEWER=" + outside("viewer");
    ASSERT_EQ(run(kToFigure + "key p\nkey n\n"), 0) << trace;
    EXPECT_TRUE(before("picture kovatemp.bmp 640x394", "start pbrush.exe \"kovatemp.bmp\"")) << trace;
    EXPECT_TRUE(before("start pbrush.exe", kContinue)) << trace;
    EXPECT_FALSE(has("print job")) << trace;
    const std::string bmp = kova_test::viewed_picture(*this);
    ASSERT_GT(bmp.size(), 54u);
    int width = 0, height = 0;
    EXPECT_EQ(kova_test::bmp_pixel(bmp, 10, 10, &width, &height), 0xFFFFFFu);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 394);
    EXPECT_EQ(kova_test::bmp_pixel(bmp, 300, 89), 0x000000u);   // the curve at px 300
    EXPECT_NE(kova_test::bmp_pixel(bmp, 100, 40), 0xFFFFFFu);   // the first point
    EXPECT_EQ(kova_test::bmp_pixel(bmp, 300, 200), 0xFFFFFFu);  // below the curve
    EXPECT_FALSE(exists("kovatemp.bmp"));

    hand_over(2, {"濃度", "時間"}, 40, "/d/curve", curve_data());
    env = "KOVA_IMAGE_VIEWER=/nonexistent/viewer";
    ASSERT_EQ(run(kToFigure + "key p\nanswer OK\nkey n\n"), 0) << trace;
    EXPECT_TRUE(before("kovatemp.bmp を表示するプログラムを起動できません", kContinue)) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

// The degree loop on a line with small deviations (y = 1 + 0.5 x + dev,
// x = 1..12; the selection followed in R): degrees 5 and 4 end in X^2 and
// X^3, degrees 3 and 2 in X alone. Only the first model is asked about: the
// same one again and the straight lines are drawn without the question.
TEST_F(KovatakoFigure, QuestionOnlyForANewCurve)
{
    hand_over(1, {"y", "x"}, 12, "/d/line",
              {1.7, 1.9, 2.65, 2.8, 3.55, 4.1, 4.35, 5.2, 5.45, 5.9, 6.65, 6.95, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    ASSERT_EQ(run("key ENTER\n" + kChoose + "key n\nkey n\n"), 0) << trace;
    EXPECT_EQ(count(kFigureQuestion), 1u) << trace;
    std::vector<std::string> curves;
    for (const std::string& item : form("text c0"))
        if (item.rfind("510,64 ", 0) == 0) curves.push_back(item.substr(7));
    EXPECT_EQ(curves, (std::vector<std::string>{"\"３次曲線\"", "\"３次曲線\"", "\"１次回帰\"", "\"１次回帰\""}));
    EXPECT_TRUE(before(kFigureQuestion, "text c0: 510,64 \"３次曲線\"")) << trace;
}

// A constant Y has no correlation with any power: the box names it before
// the restart question; no model, no figure.
TEST_F(KovatakoFigure, ConstantYHasNoModelAndNoFigure)
{
    hand_over(1, {"y", "x"}, 8, "/d/flat", {3, 3, 3, 3, 3, 3, 3, 3, 1, 2, 3, 4, 5, 6, 7, 8});
    ASSERT_EQ(run("key ENTER\n" + kChoose + "answer OK\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(before("\"y の値が一定のため解析を続けることができません\"", "このプログラムを最初から実行しますか")) << trace;
    EXPECT_EQ(result_count("STEP"), 0u);
    EXPECT_EQ(result_count("◆◆◆"), 0u);
    EXPECT_EQ(count(kFigureQuestion), 0u) << trace;
    EXPECT_FALSE(has("draw MAINFORM circle")) << trace;
}

}  // namespace
