// kovasimp's figure of the slope comparison: both groups' points and lines
// in the picture for the image viewer, the figure without lines, and the
// printout of the figure with the lines of both groups. Pixels by the
// mapping of the axes in R: X 0.8975..5.1 and Y 0.769375..10.225 (the
// ranges with their margins); column floor(400 / (5.1 - 0.8975) *
// (x - 0.8975) + 90), row floor(-240 / (10.225 - 0.769375) * (y -
// 0.769375) + 270).
#include "kovasimp_slopes_fixture.h"

#include "bitmap.h"

#include <cmath>

namespace {

using namespace kovasimp_test;

constexpr uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000;

bool black_near(const std::string& bmp, int x, int y)
{
    for (int r = y - 1; r <= y + 1; ++r)
        if (kova_test::bmp_pixel(bmp, x, r) == kBlack) return true;
    return false;
}

// Group 1 filled, group 2 open circles in the point colour; group 1's line
// solid (y = 0.6x + 2.2: rows 220 to 156 from column 90 to 490), group 2's
// dotted (y = 2.3x - 1.3) and clipped at rows 270 and 30 (columns 90 and
// 481). The picture is handed to the image viewer without a key.
TEST_F(Slopes, Picture)
{
    env = "KOVA_IMAGE_VIEWER=" + outside("viewer");
    two_files();
    EXPECT_EQ(run(kTwoFiles + kTwoFilesYX + "key p\nkey n\n"), 3) << stderr_text() << trace;
    EXPECT_TRUE(has("[kovasimp] start pbrush.exe \"kovatemp.bmp\" mode 1\n")) << trace;
    EXPECT_FALSE(has("いずれかのキーを押して下さい")) << trace;
    EXPECT_EQ(form("line c0 dot1"), (std::vector<std::string>{"90,270-481,30"})) << trace;
    const std::string bmp = work("kovatemp.bmp");
    ASSERT_GT(bmp.size(), 54u);
    const uint32_t point = kova_test::bmp_pixel(bmp, 290, 162);  // group 1's (3, 5)
    EXPECT_NE(point, kWhite);
    EXPECT_NE(point, kBlack);
    EXPECT_EQ(kova_test::bmp_pixel(bmp, 290, 137), kWhite);  // inside group 2's (3, 6)
    EXPECT_EQ(kova_test::bmp_pixel(bmp, 288, 137), point);
    EXPECT_EQ(kova_test::bmp_pixel(bmp, 292, 137), point);
    for (int x = 200; x <= 380; ++x)
        EXPECT_TRUE(black_near(bmp, x, static_cast<int>(std::lround(220 - (x - 90) * 64.0 / 400)))) << x;
    EXPECT_EQ(kova_test::bmp_pixel(bmp, 90, 270), kBlack);
    EXPECT_EQ(kova_test::bmp_pixel(bmp, 480, 30), kBlack);
    // The dotted line: a dot on every other row.
    int rows_with_dots = 0;
    for (int y = 140; y < 150; ++y)
        for (int x = 280; x <= 300; ++x)
            if (kova_test::bmp_pixel(bmp, x, y) == kBlack) {
                ++rows_with_dots;
                break;
            }
    EXPECT_EQ(rows_with_dots, 5);
}

// An image viewer that cannot be started is reported, and the analysis
// goes on to the test of the slopes.
TEST_F(Slopes, ImageViewerThatCannotStart)
{
    env = "KOVA_IMAGE_VIEWER=/nonexistent/viewer";
    two_files();
    EXPECT_EQ(run(kTwoFiles + kTwoFilesYX + "key p\nkey n\nanswer OK\nkey n\n"), 0) << stderr_text() << trace;
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"kovatemp.bmp を表示するプログラムを起動できません\" OK exclamation -> OK")) << trace;
    EXPECT_TRUE(has("●●●　２群の母回帰係数の有意差検定　●●●")) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

// "y" to the question whether to delete the lines: the points alone, and
// the legend without its line texts.
TEST_F(Slopes, FigureWithoutLines)
{
    two_files();
    ASSERT_EQ(run(kTwoFiles + kTwoFilesYX + "key n\nkey y\nkey ENTER\nkey n\n"), 0) << stderr_text() << trace;
    EXPECT_TRUE(form("line c0 dot1").empty()) << trace;
    for (const std::string& l : form("line c0 solid1")) EXPECT_NE(l, "90,220-490,156");
    EXPECT_EQ(form("circle c5 solid1 r2 filled").size(), 5u) << trace;
    EXPECT_TRUE(has("08|                                                                第１群（●）")) << trace;
    EXPECT_FALSE(has("実線表示")) << trace;
    EXPECT_FALSE(has("破線表示")) << trace;
}

// Printed: the title of the comparison, the marks of the groups beside the
// figure, the heading and both groups' lines below it; the figure 28
// hundredths of an inch down. Printing off (the other runs) opens no job.
TEST_F(Slopes, Printed)
{
    env = "KOVA_PRINT_TO='" + (root / "out.pdf").string() + "'";
    two_files();
    ASSERT_EQ(run(kTwoFiles + kTwoFilesYX + "key y\nkey n\nkey ENTER\nkey n\n"), 0) << stderr_text() << trace;
    const std::vector<std::vector<std::string>> pages = printed_pages("kovasimp");
    ASSERT_EQ(pages.size(), 1u) << trace;
    std::vector<std::string> expected = {"Comparison of slopes", ""};
    expected.insert(expected.end(), 5, "");  // the 2 lines above the figure and 3
    expected.push_back(std::string(80, ' ') + "第１群 (●)");
    expected.push_back(std::string(84, ' ') + "実線表示");
    expected.insert(expected.end(), 5, "");
    expected.push_back(std::string(80, ' ') + "第２群 (○)");
    expected.push_back(std::string(84, ' ') + "破線表示");
    expected.insert(expected.end(), 15, "");
    const std::vector<std::string> result = reference_result();
    expected.insert(expected.end(), result.begin(), result.begin() + 4);  // the heading and both lines
    expected.push_back("");
    EXPECT_EQ(pages[0], expected) << trace;
    EXPECT_TRUE(has("draw circle c5 solid1 r3 0.01in: 99,292 194,241 290,165 385,114 480,63")) << trace;
    EXPECT_TRUE(has("draw line c0 dot1 0.01in: 90,298-481,58")) << trace;
    EXPECT_EQ(count("printed page"), 1u) << trace;
}

}  // namespace
