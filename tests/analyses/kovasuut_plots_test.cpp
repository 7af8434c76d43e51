// kovasuut's plots: the category quantities of two solutions on the form
// and the printer's page or for the image viewer, and the sample scores of
// two solutions on the form and for the image viewer. Drawing is read from
// the transcript's drawing lines.
#include "kovasuut_fixture.h"

#include <algorithm>
#include <filesystem>

using kovasuut_test::eight_samples;
using kovasuut_test::names;

namespace {

class KovasuutPlots : public kovasuut_test::Kovasuut {
protected:
    KovasuutPlots()
    {
        hand_over(1, names(4), 10, "C:\\data\\few", eight_samples());
        std::filesystem::create_directories(root / "viewer.act" / "1");
        env = "KOVA_IMAGE_VIEWER=" + outside("viewer") + " KOVA_PRINT_TO='" + (root / "out.pdf").string() + "'";
    }

    std::vector<std::string> form(const std::string& kind) const { return drawn_items("[kovasuut] draw MAINFORM " + kind); }
};

bool either(const std::vector<std::string>& got, const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    return got == a || got == b;
}

// The tick marks drawn across (x of each) or down (y of each).
std::vector<std::string> ticks(const std::vector<std::string>& lines, bool across)
{
    std::vector<std::string> at;
    for (const std::string& l : lines) {
        int a = 0, b = 0, c = 0, d = 0;
        if (std::sscanf(l.c_str(), "%d,%d-%d,%d", &a, &b, &c, &d) != 4) continue;
        if (across && b == 280 && d == 285 && a == c) at.push_back(std::to_string(a));
        if (!across && a == 75 && c == 80 && b == d) at.push_back(std::to_string(b));
    }
    return at;
}

// Five solutions. X typed 2.5 is solution 2 (halves to even), Y typed 2 is
// the same and asked again, then 1. Q <- sqrt(N) * s$v[, -1] / sqrt(cs)
// (the reference of the result text), each range widened by a fortieth
// (solution 2 from -1.9359 to 0.9938, step 0.5 from -1.5, or turned
// -0.9955 to 1.9342 from -0.5), r <- function(v) sign(v) * floor(abs(v) + 0.5),
// pixels r(90 + 400 * (v - m) / (M - m)) and r(270 - 240 * (v - m) / (M - m)).
const std::vector<std::string> kPoints[4] = {
    {"357,36", "237,203", "469,45", "357,264", "461,46", "138,52", "480,47", "357,264", "100,49", "159,41", "472,138"},
    {"357,264", "237,97", "469,255", "357,36", "461,254", "138,248", "480,253", "357,36", "100,250", "159,259",
     "472,161"},
    {"223,36", "343,203", "111,45", "224,264", "119,46", "442,52", "100,47", "224,264", "480,49", "421,41", "109,138"},
    {"223,264", "343,97", "111,255", "224,36", "119,254", "442,248", "100,253", "224,36", "480,250", "421,259",
     "109,161"}};

TEST_F(KovasuutPlots, CategoryQuantitiesPrintedWithTheColumnNumbers)
{
    ASSERT_EQ(run("key ENTER\nkey A\nkey ESC\nkey y\nline 2.5\nline 2\nline 1\nkey y\nkey n\nkey n\nkey n\nkey n\n"), 0)
        << trace;
    EXPECT_TRUE(has("18|    因子番号を入力して下さい ( 1 - 5 )")) << trace;
    EXPECT_TRUE(has("≫ 変数番号を記入(ﾌﾟﾘﾝﾄ出力)しますか ?")) << trace;
    const std::vector<std::string> dots = form("circle c0 solid1 r3 filled");
    EXPECT_TRUE(std::find(std::begin(kPoints), std::end(kPoints), dots) != std::end(kPoints)) << trace;
    const std::vector<std::string> lines = form("line c0 solid1");
    EXPECT_TRUE(either(ticks(lines, true), {"150", "218", "286", "354", "423"}, {"158", "226", "294", "362", "431"}))
        << trace;
    EXPECT_TRUE(either(ticks(lines, false), {"263", "223", "182", "142", "102", "61"},
                       {"238", "198", "158", "118", "77", "37"}))
        << trace;
    // The page: the title and its empty line, the figure 2 lines (28
    // hundredths of an inch) down with its axes 2 wide, its dots and
    // numbers 1 wide and no zero lines; 2 + 5 lines below its top the text
    // goes on.
    const std::vector<std::vector<std::string>> pages = printed_pages("kovasuut");
    ASSERT_EQ(pages.size(), 1u) << trace;
    const std::string margin(80, ' ');
    std::vector<std::string> page = {"数量化理論 Ⅲ類"};
    page.insert(page.end(), 1 + 7, "");
    for (const char* line : {"カテゴリーの数量", "", "横軸(X)―因子   2  ", "縦軸(Y)―因子   1  "})
        page.push_back(line[0] ? margin + line : "");
    page.insert(page.end(), 17, "");
    EXPECT_EQ(pages[0], page);
    EXPECT_TRUE(has("draw line c0 solid2 0.01in: 75,53-75,303 85,313-495,313")) << trace;
    EXPECT_EQ(count("draw line c0 dash"), 0u) << trace;
    // Each number at (x + 11, y - 12) of its dot.
    const std::string& first = dots.empty() ? "0,0" : dots[0];
    const int x = std::stoi(first), y = std::stoi(first.substr(first.find(',') + 1));
    EXPECT_TRUE(has("draw circle c0 solid1 r3 filled 0.01in: " + std::to_string(x) + "," + std::to_string(y + 28) +
                    "\n[kovasuut]   draw text c0 \"ＭＳ ゴシック\" 8 0.01in: " + std::to_string(x + 11) + "," +
                    std::to_string(y + 16) + " \"1\""))
        << trace;
}

// Printed without the numbers: the zero lines dashed on the page. Then
// "p": the plot saved for the image viewer; the question each time again.
TEST_F(KovasuutPlots, CategoryQuantitiesPrintedAndForTheViewer)
{
    ASSERT_EQ(run("key ENTER\nkey A\nkey ESC\nkey y\nline 1\nline 2\nkey n\nkey p\nline 1\nline 2\n"
                  "key n\nkey n\nkey n\nkey n\n"),
              0)
        << trace;
    EXPECT_EQ(count("draw line c0 dash1 0.01in: "), 1u) << trace;
    EXPECT_EQ(count("≫ カテゴリー数量の散布図を印刷しますか ?"), 3u) << trace;
    EXPECT_TRUE(before("picture kovatemp.bmp 640x394", "start pbrush.exe \"kovatemp.bmp\" mode 1")) << trace;
    // The questions leave the plot: only the question line is painted over.
    EXPECT_TRUE(has("< key p\n[kovasuut] draw MAINFORM fill c14: 0,400-600,457\n")) << trace;
    EXPECT_EQ(count("draw MAINFORM circle c0 solid1 r3 filled"), 2u) << trace;
}

// S <- sqrt(N) * s$u[, -1] / sqrt(rs): X typed 1.5 is solution 2 (halves
// away from zero) with the caption as typed, Y 1; each axis from the
// smallest to the largest score, so the extremes lie on the edges:
// r(90 + 400 * (x - min(x)) / (max(x) - min(x))), r(270 - 240 * ...).
const std::vector<std::string> kScores[4] = {
    {"286,34", "490,66", "342,270", "490,66", "454,63", "90,89", "232,30", "342,270"},
    {"286,266", "490,234", "342,30", "490,234", "454,237", "90,211", "232,270", "342,30"},
    {"294,34", "90,66", "238,270", "90,66", "126,63", "490,89", "348,30", "238,270"},
    {"294,266", "90,234", "238,30", "90,234", "126,237", "490,211", "348,270", "238,30"}};

// The sample plot drawn and saved for the viewer; a further plot of 2.5
// (solution 3) against 3 asks both again, and 0 leaves the plots.
TEST_F(KovasuutPlots, SampleScores)
{
    ASSERT_EQ(run("key ENTER\nkey A\nkey ESC\nkey n\nkey y\nline 1.5\nline 1\nkey y\nkey y\nline 2.5\nline 3\n"
                  "line 0\nkey n\nkey n\n"),
              0)
        << trace;
    EXPECT_TRUE(has("18|    サンプル得点の表示 (1 - 5 )")) << trace;
    EXPECT_TRUE(has("00|    Ｙ（因子  1 ）")) << trace;
    EXPECT_TRUE(has("15|" + std::string(63, ' ') + "Ｘ（因子  1.5 ）")) << trace;
    EXPECT_TRUE(has("19|" + std::string(25, ' ') + "サンプル得点")) << trace;
    const std::vector<std::string> dots = form("circle c0 solid1 r2 filled");
    ASSERT_EQ(dots.size(), 16u) << trace;
    const std::vector<std::string> first(dots.begin(), dots.begin() + 8);
    EXPECT_TRUE(std::find(std::begin(kScores), std::end(kScores), first) != std::end(kScores)) << trace;
    EXPECT_EQ(std::vector<std::string>(dots.begin() + 8, dots.end()), first);
    EXPECT_TRUE(before("≫ 数量化得点をペイント上に描きますか ?", "picture kovatemp.bmp 640x394")) << trace;
    EXPECT_TRUE(before("picture kovatemp.bmp 640x394", "≫ 別のサンプル得点をプロットしますか ?")) << trace;
    EXPECT_EQ(count("< line 0\n"), 1u) << trace;
    EXPECT_TRUE(before("< line 0\n", "≫ サンプル得点をファイルに保存しますか ?")) << trace;
}

}  // namespace
