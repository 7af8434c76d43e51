// kovarank's scatter plot of a pair: the axes, ticks, labels and points on
// the form with the coefficients beside them, the colour button, the
// printout below a block of the results, and the picture for the image
// viewer. Drawing is read from the transcript's drawing lines.
#include "kovarank_fixture.h"

using namespace kovarank_test;

namespace {

// x (身長) 10, 20, ..., 80 and y (体重) 5 3 8 6 9 12 10 15, and a third variable.
void hand_over_body(kova_test::Installation& inst, int start = 1)
{
    inst.act("kovadatc", start,
             {{"kovatemp.tmp", frame_test::task_header({"身長", "体重", "年齢"}, 8, "/d/body")},
              {"kovatemp.dat", frame_test::task_values({10, 20, 30, 40, 50, 60, 70, 80, 5, 3, 8, 6, 9, 12, 10, 15, 8,
                                                        7, 6, 5, 4, 3, 2, 1})}},
             {"kovatemp.tmp"});
}

// Up to the print question: X 1, Y 2.
const std::string kToFigure = "key ENTER\nkey ENTER\nkey ENTER\n";

size_t times(const std::vector<std::string>& v, const std::string& item)
{
    return static_cast<size_t>(std::count(v.begin(), v.end(), item));
}

// The axes from 8.20625 to 81.75 and 2.6925 to 15.3 (10 - 71.75 / 40,
// 80 + 70 / 40; 3 - 12.6075 / 40, 15 + 12 / 40), steps 15 and 2. R, with
// r <- function(v) sign(v) * floor(abs(v) + 0.5):
//   r(400 / 73.54375 * (c(10, 20, ..., 80) - 8.20625) + 90)
//     100 154 209 263 317 372 426 480; ticks 15 .. 75 at 127 209 290 372 453
//   r(270 - 240 / 12.6075 * (c(5, 3, 8, 6, 9, 12, 10, 15) - 2.6925))
//     226 264 169 207 150 93 131 36; ticks 4 .. 14 at 245 207 169 131 93 55
// The minute 5 of the clock gives red points (5 mod 3 = 2, colour 5).
TEST_F(Kovarank, FigureOnTheForm)
{
    hand_over_body(*this);
    ASSERT_EQ(run(kToFigure + "key n\nkey n\n"), 0) << trace;
    EXPECT_EQ(form("circle c5 solid1 r2 filled"),
              (std::vector<std::string>{"100,226", "154,264", "209,169", "263,207", "317,150", "372,93", "426,131",
                                        "480,36"}));
    const std::vector<std::string> lines = form("line c0 solid1");
    for (const char* item : {"75,25-75,275", "85,285-495,285", "127,280-127,285", "453,280-453,285", "75,245-80,245",
                             "75,55-80,55"})
        EXPECT_EQ(times(lines, item), 1u) << item;
    EXPECT_EQ(times(lines, "535,280-535,285"), 0u);
    const std::vector<std::string> texts = form("text c0");
    for (const char* item : {"125,290 \"5\"", "118,290 \"1\"", "451,290 \"5\"", "444,290 \"7\"", "65,237 \"4\"",
                             "65,47 \"4\"", "58,47 \"1\""})
        EXPECT_EQ(times(texts, item), 1u) << item;
    // The names as titles, the coefficients beside the plot (the P texts
    // of the result block: 0.0009 and 0.0024).
    EXPECT_TRUE(has("00|       体重")) << trace;
    EXPECT_TRUE(has("18|                                    身長")) << trace;
    EXPECT_TRUE(has("05|" + std::string(68, ' ') + "rs= 0.929")) << trace;
    EXPECT_TRUE(has("06|" + std::string(68, ' ') + "P=0.0009")) << trace;
    EXPECT_TRUE(has("09|" + std::string(68, ' ') + "r = 0.899")) << trace;
    EXPECT_TRUE(has("10|" + std::string(68, ' ') + "P=0.0024")) << trace;
    EXPECT_TRUE(has("control BUTTON4 button \"赤\"")) << trace;
    EXPECT_TRUE(before("上の図をプリントしますか ?", kContinue)) << trace;
}

// "y": the block of results, then the figure 14 hundredths of an inch per
// counted line lower (the title, its empty line and the five lines of the
// block), then the names of the axes. The colour button twice: black, then
// blue (colour 3) for the printed points.
TEST_F(Kovarank, PrintedFigure)
{
    env = "KOVA_PRINT_TO='" + (root / "out.pdf").string() + "'";
    hand_over_body(*this);
    ASSERT_EQ(run(kToFigure + "key c\nclick BUTTON4\nkey y\nkey n\n"), 0) << trace;
    std::vector<std::string> shown;
    const std::string mark = "control BUTTON4 button \"";
    for (size_t at = trace.find(mark); at != std::string::npos; at = trace.find(mark, at + 1))
        shown.push_back(trace.substr(at + mark.size(), trace.find('"', at + mark.size()) - at - mark.size()));
    EXPECT_EQ(shown, (std::vector<std::string>{"赤", "黒", "青"})) << trace;
    const std::vector<std::vector<std::string>> pages = printed_pages("kovarank");
    ASSERT_EQ(pages.size(), 1u) << trace;
    const std::vector<std::string> head = {
        "Spearman's rank correlation coefficient /d/body",
        "",
        std::string(14, ' ') + "順位相関係数 (rs)        0.929   P=0.0009",
        std::string(14, ' ') + "単相関係数 (r)　         0.899   P=0.0024",
        "",
        std::string(16, ' ') + "--> 単相関係数ｒの95％信頼区間 :     0.531 ≦ ｒ ≦     0.982",
        ""};
    ASSERT_GE(pages[0].size(), head.size());
    EXPECT_EQ(std::vector<std::string>(pages[0].begin(), pages[0].begin() + static_cast<long>(head.size())), head);
    const std::vector<std::string>& page = pages[0];
    const auto x_axis = std::find(page.begin(), page.end(), std::string(19, ' ') + "Ｘ(横)軸 －身長");
    ASSERT_NE(x_axis, page.end()) << trace;
    ASSERT_NE(x_axis + 1, page.end());
    EXPECT_EQ(*(x_axis + 1), std::string(19, ' ') + "Ｙ(縦)軸 －体重");
    // 14 x 7 = 98 below the points' rows on the form.
    EXPECT_TRUE(has("draw circle c3 solid1 r2 filled 0.01in: 100,324 154,362 209,267")) << trace;
    EXPECT_TRUE(has("draw line c0 solid1 0.01in: 75,123-75,373")) << trace;
}

// Coefficients in (-0.1, 0) keep three significant digits in the printed
// block, and so do the limits of r's interval. The pair of the small
// negative scale case; in R:
//   x <- c(1.234567, 2.345678, 3.456789, 4.567891, 5.678912, 6.789123, 7.891234, 8.912345, 9.123456, 10.23456)
//   y <- c(9.876543, 7.654321, 5.432109, 1.098765, 2.109876, 3.210987, 10.98765, 8.765432, 4.321098, 6.54321)
//   rs <- cor(x, y, method = "spearman") -0.03030303, 2 * pt(-abs(rs * sqrt(8 / (1 - rs^2))), 8) 0.933773
//   r <- cor(x, y) -0.02663364, 2 * pt(-abs(r * sqrt(8 / (1 - r^2))), 8) 0.941780
//   tanh(atanh(r) + c(-1, 1) * 1.96 / sqrt(7)) -0.645444 0.613285
TEST_F(Kovarank, PrintedCoefficientsNearZero)
{
    env = "KOVA_PRINT_TO='" + (root / "out.pdf").string() + "'";
    hand_over(1, frame_test::task_header({"x", "y"}, 10, "/d/small"),
              frame_test::task_values({1.234567, 2.345678, 3.456789, 4.567891, 5.678912, 6.789123, 7.891234, 8.912345,
                                       9.123456, 10.23456, 9.876543, 7.654321, 5.432109, 1.098765, 2.109876, 3.210987,
                                       10.98765, 8.765432, 4.321098, 6.54321}));
    ASSERT_EQ(run(kToFigure + "key y\nkey n\n"), 0) << trace;
    const std::vector<std::vector<std::string>> pages = printed_pages("kovarank");
    ASSERT_EQ(pages.size(), 1u) << trace;
    ASSERT_GE(pages[0].size(), 6u);
    EXPECT_EQ(std::vector<std::string>(pages[0].begin() + 2, pages[0].begin() + 6),
              (std::vector<std::string>{std::string(14, ' ') + "順位相関係数 (rs)      -0.0303   P=0.9338",
                                        std::string(14, ' ') + "単相関係数 (r)　       -0.0266   P=0.9418", "",
                                        std::string(16, ' ') + "--> 単相関係数ｒの95％信頼区間 :    -0.645 ≦ ｒ ≦     0.613"}));
}

// "p": the figure drawn again and saved for the image viewer; the picture
// is deleted after the continue question. A viewer that cannot be started
// is reported and the analysis goes on.
TEST_F(Kovarank, PictureForTheImageViewer)
{
    hand_over_body(*this);
    env = "KOVA_IMAGE_VIEWER=" + outside("viewer");
    ASSERT_EQ(run(kToFigure + "key p\nkey n\n"), 0) << trace;
    EXPECT_EQ(form("circle c5 solid1 r2 filled").size(), 16u) << trace;
    EXPECT_TRUE(before("picture kovatemp.bmp 640x394", "start pbrush.exe \"kovatemp.bmp\"")) << trace;
    EXPECT_TRUE(before("start pbrush.exe", kContinue)) << trace;
    EXPECT_FALSE(exists("kovatemp.bmp"));

    hand_over_body(*this, 2);
    env = "KOVA_IMAGE_VIEWER=/nonexistent/viewer";
    ASSERT_EQ(run(kToFigure + "key p\nanswer OK\nkey n\n"), 0) << trace;
    EXPECT_TRUE(before("kovatemp.bmp を表示するプログラムを起動できません", kContinue)) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
    EXPECT_FALSE(exists("kovatemp.bmp"));
}

}  // namespace
