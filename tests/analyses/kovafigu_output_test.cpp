// kovafigu's figure: markers, axes, the line and the band on the form, the
// picture for the image viewer read back pixel by pixel, and the printout
// of the results block above the figure.
#include "kovafigu_fixture.h"

#include "bitmap.h"
#include "result_lines.h"

#include <algorithm>
#include <filesystem>

using namespace kovafigu_test;

namespace {

class Output : public Kovafigu {};

// "p" with the line and the band: the figure drawn again with r under it
// and saved; the viewer is given kovatemp.bmp, which is deleted after the
// continue question.
// The scale: X 0 to 12.275 (1 lies within a tenth of 11.275), Y
// 3 - 14.35 / 40 = 2.64125 to 17.35; sample 1 at
// round(400 / 12.275 * 1 + 90) = 123, round(270 - 240 / 14.70875 * (3 - 2.64125)) = 264.
TEST_F(Output, PictureForTheImageViewer)
{
    hand_over_growth();
    std::filesystem::create_directories(root / "viewer.act" / "1");
    env = "KOVA_IMAGE_VIEWER=" + outside("viewer");
    ASSERT_EQ(run(kToQuestions + "key y\nkey y\nkey p\nkey n\n"), 0) << trace;
    EXPECT_TRUE(before("picture kovatemp.bmp 640x394", "start pbrush.exe \"kovatemp.bmp\"")) << trace;
    EXPECT_TRUE(before("start pbrush.exe", kContinue)) << trace;
    EXPECT_FALSE(exists("kovatemp.bmp"));
    // The picture adds nothing to the result text.
    EXPECT_EQ(result_lines().size(), 20u);
    const std::string bmp = kova_test::viewed_picture(*this);
    ASSERT_GT(bmp.size(), 54u);
    int width = 0, height = 0;
    EXPECT_EQ(kova_test::bmp_pixel(bmp, 300, 150, &width, &height), 0xFFFFFFu);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 394);
    for (int y : {25, 150, 275}) EXPECT_EQ(kova_test::bmp_pixel(bmp, 75, y), 0u) << y;
    for (int x : {85, 300, 495}) EXPECT_EQ(kova_test::bmp_pixel(bmp, x, 285), 0u) << x;
    EXPECT_EQ(kova_test::bmp_pixel(bmp, 123, 264), 0u);
    EXPECT_EQ(kova_test::bmp_pixel(bmp, 128, 264), 0xFFFFFFu);
    // The band: a segment of each limit where px - 2 is a multiple of 6.
    // f <- lm(y ~ x); x at px 289 and 290 is (px - 90) * 12.275 / 400;
    // predict(f, data.frame(x = ...), interval = "confidence") gives upr
    // 10.01710 10.05382 and lwr 8.52331 8.56147, on the rows
    // r((v - 2.64125) * 240 / (2.64125 - 17.35) + 270) = 150 149 and 174 173;
    // nothing at px 288.
    const std::vector<std::string> lines = form("line c0 solid1");
    for (const char* segment : {"289,150-290,149", "289,174-290,173"})
        EXPECT_EQ(std::count(lines.begin(), lines.end(), segment), 2) << segment;  // both drawings
    for (const std::string& l : lines) EXPECT_NE(l.rfind("287,", 0), 0u) << l;
    EXPECT_EQ(kova_test::bmp_pixel(bmp, 290, 149), 0u);
    EXPECT_EQ(kova_test::bmp_pixel(bmp, 290, 173), 0u);
    EXPECT_EQ(kova_test::bmp_pixel(bmp, 287, 150), 0xFFFFFFu);
}

}  // namespace

namespace {

const std::string kPad16(16, ' '), kPad20(20, ' ');

// The results block under the title line (R as in kovafigu_test.cpp).
const std::vector<std::string> kPrintedBlock = {
    kPad16 + "単相関係数　　（ｒ）         0.970   P<0.0001",
    "",
    kPad16 + "--> 単相関係数ｒの95％信頼区間 :     0.894 ≦ ｒ ≦     0.992",
    "",
    kPad20 + "● 群の相関係数　     0.837  P=0.1633  ( 4 )",
    kPad20 + "△ 群の相関係数　     0.744  P=0.2558  ( 4 )",
    kPad20 + "■ 群の相関係数　     0.832  P=0.1685  ( 4 )",
    "",
};

// "y": the job "Scatter plot-data" with the data path on its title line,
// the results block, then the figure 14 hundredths of an inch per counted
// line lower (10 lines: 140), the regression line among its drawing, the
// names of the axes below it. A print in the next analysis goes into the
// same job.
TEST_F(Output, PrintedFigures)
{
    hand_over_growth();
    const std::filesystem::path pdf = root / "out.pdf";
    env = "KOVA_PRINT_TO='" + pdf.string() + "'";
    ASSERT_EQ(run(kToQuestions + "key y\nkey n\nkey y\nkey y\n" + "key ENTER\nkey ENTER\nkey ENTER\nkey n\nkey y\nkey n\n"),
              0)
        << trace;
    EXPECT_EQ(count("print job \"Scatter plot-data\""), 1u) << trace;
    const std::vector<std::vector<std::string>> pages = printed_pages("kovafigu");
    ASSERT_FALSE(pages.empty()) << trace;
    std::vector<std::string> head = {"Scatter plot" + std::string(30, ' ') + "/d/growth", ""};
    head.insert(head.end(), kPrintedBlock.begin(), kPrintedBlock.end());
    ASSERT_GE(pages[0].size(), head.size());
    EXPECT_EQ(std::vector<std::string>(pages[0].begin(), pages[0].begin() + static_cast<long>(head.size())), head);
    // The form's markers 140 lower: the circles of group 0, the squares of
    // group 2, the line from (112, 270) to (490, 39).
    EXPECT_TRUE(has("draw circle c0 solid1 r2 filled 0.01in: 123,404 155,372 188,388 220,323")) << trace;
    EXPECT_TRUE(has("draw fill c0 0.01in: 381,239-385,243 414,206-418,210")) << trace;
    EXPECT_TRUE(has("draw line c0 solid1 0.01in: 112,410-490,179")) << trace;
    EXPECT_TRUE(has("draw line c0 solid1 0.01in: 75,165-75,415 85,425-495,425")) << trace;
    std::vector<std::string> all;
    for (const std::vector<std::string>& p : pages) all.insert(all.end(), p.begin(), p.end());
    const auto x_axis = std::find(all.begin(), all.end(), std::string(19, ' ') + "Ｘ(横)軸 －身長");
    ASSERT_NE(x_axis, all.end()) << trace;
    EXPECT_EQ(*(x_axis + 1), std::string(19, ' ') + "Ｙ(縦)軸 －体重");
    // The second analysis (Y 1 again after 3, X 2, the groups 3).
    EXPECT_EQ(std::count(all.begin(), all.end(), kPrintedBlock[0]), 2) << trace;
    EXPECT_TRUE(std::filesystem::exists(pdf));
}

}  // namespace

namespace {

// Pages of 100 lines: the first print ends at line 39, the second at 76
// (8 block lines from 39, the figure's top at 47, 25 lines below it, the
// axis names and two empty lines), so the third results block, which would
// start after line 55, starts a new page.
TEST_F(Output, AResultsBlockAfterLineFiftyFiveStartsANewPage)
{
    hand_over_growth();
    put("kova.prn", kova::to_sjis("LPT1\r\nＭＳ ゴシック\r\n10\r\n100\r\n\r\n"));
    const std::string analysis = "key ENTER\nkey ENTER\nkey ENTER\nkey n\nkey y\n";
    ASSERT_EQ(run("key ENTER\n" + analysis + "key y\n" + analysis + "key y\n" + analysis + "key n\n"), 0) << trace;
    const std::vector<std::vector<std::string>> pages = printed_pages("kovafigu");
    ASSERT_EQ(pages.size(), 2u) << trace;
    EXPECT_EQ(std::count(pages[0].begin(), pages[0].end(), kPrintedBlock[0]), 2) << trace;
    ASSERT_FALSE(pages[1].empty());
    EXPECT_EQ(pages[1][0], kPrintedBlock[0]);
}

}  // namespace
