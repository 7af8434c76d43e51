// kovapair's graph of the groups: the figure question, box plots and lines
// per sample on the screen, the printout with its pages, and the picture
// for the image viewer. Drawing is read from the transcript's drawing lines.
#include "kovapair_fixture.h"

#include <algorithm>
#include <filesystem>

using namespace kovapair_test;

namespace {

class Graph : public Kovapair {
protected:
    std::vector<std::string> form(const std::string& kind) const { return drawn_items("[kovapair] draw MAINFORM " + kind); }
    std::vector<std::string> page(const std::string& kind) const { return drawn_items("[kovapair]   draw " + kind); }
    static bool holds(const std::vector<std::string>& v, const std::string& item)
    {
        return std::find(v.begin(), v.end(), item) != v.end();
    }
};

// Three groups of ten: group 1 with 5 and 150 beyond its whiskers, group 2
// with two values of 1 below them.
const std::vector<double> kThreeByTen = {5,  20, 22, 24, 26, 28, 30, 32, 34, 150, 20, 22, 24, 26, 28,
                                         30, 32, 34, 1,  1,  30, 31, 33, 35, 36, 38, 40, 41, 43, 45};
const char kTenRun[] = "key ENTER\nline 3\nline 10\n";
const char kQuestion[] = "≫ 図をプリント出力しますか ?";
const char kStyleQuestion[] = "≫ 図は 1: 箱ヒゲ図　2: 点連結図 のどちらですか？";

// On the screen ("n"): the axis from 0 (the minimum 1 is below a tenth of
// the range) to 150 + 149 / 40 = 153.725, so, from R with a <- 0 and
// b <- 153.725: ticks every 20 at floor(270 - 240 * seq(0, 140, 20) / b + 0.5)
// 270 239 208 176 145 114 83 51; the boxes' rows 270 - floor(240 * v / b + 0.5)
// of the quartiles mean(w[7:8]) and mean(w[2:3]) of each sorted group w,
// 234/218, 237/222, 217/204; medians 228, 231, 212; means 212, 236, 212;
// whisker ends 34/20, 34/20, 45/30 at rows 217/239, 217/239, 200/223; the
// bins 276 - 6 * floor(v / b * 40 + 1.5) of 5, 150 and 1: 264, 36, 270.
// Dunnett's line for k = 3, n = 10: 2 comparisons on 9 df, in R qmvt(c(.95, .99),
// tail = "both.tails", df = 9, corr = matrix(c(1, .5, .5, 1), 2)): 2.6139, 3.6326.
TEST_F(Graph, BoxPlotsOnTheScreen)
{
    type_matrix(kThreeByTen);
    ASSERT_EQ(run(std::string(kTenRun) + "key n\nkey ENTER\n"), 0) << trace;
    EXPECT_TRUE(before("edit EDIT1 shown", kQuestion)) << trace;
    EXPECT_TRUE(has("control BUTTON1 button \"Paint\"")) << trace;
    EXPECT_TRUE(has("draw MAINFORM fill c15: 0,0-647,457")) << trace;
    const std::vector<std::string> lines = form("line c0 solid1");
    for (const char* item :
         {"100,270-105,270", "335,270-340,270", "100,239-105,239", "335,239-340,239", "100,51-105,51", "335,51-340,51",
          // the frame, unbroken, and the marks under the centres 140, 220, 300
          "100,5-100,300", "340,5-340,300", "100,5-340,5", "100,300-340,300", "140,295-140,300", "220,295-220,300",
          "300,295-300,300",
          // mean bars, medians, whiskers and caps
          "136,212-144,212", "216,236-224,236", "296,212-304,212", "110,228-170,228", "190,231-250,231",
          "270,212-330,212", "140,218-140,217", "136,217-144,217", "140,234-140,239", "136,239-144,239",
          "300,204-300,200", "296,223-304,223"})
        EXPECT_TRUE(holds(lines, item)) << item;
    EXPECT_FALSE(holds(lines, "100,292-100,300"));
    EXPECT_EQ(form("box c0 solid1"), (std::vector<std::string>{"110,234-170,218", "190,237-250,222", "270,217-330,204"}));
    EXPECT_EQ(form("circle c0 solid1 r3"), (std::vector<std::string>{"140,212", "220,236", "300,212"}));
    // The far values: one dot each, two in one bin at the centre +- 2.
    EXPECT_EQ(form("circle c0 solid1 r2 filled"), (std::vector<std::string>{"140,264", "140,36", "218,270", "222,270"}));
    const std::vector<std::string> labels = form("text c0");
    for (const char* item : {"90,262 \"0\"", "83,262 \" \"", "90,43 \"0\"", "83,43 \"4\"", "76,43 \"1\""})
        EXPECT_TRUE(holds(labels, item)) << item;
    EXPECT_FALSE(has("print job")) << trace;
    EXPECT_FALSE(has("picture kovatemp.bmp")) << trace;
    EXPECT_NE(work("kovatemp.tmp").find(sjis_line("            [組合せ数 2個]    t(p<0.05)= 2.61       t(p<0.01)= 3.63")),
              std::string::npos);
}

// Twelve groups of nine from 50 to 150, printed.
std::vector<double> twelve_by_nine()
{
    std::vector<double> values;
    for (int j = 1; j <= 12; ++j)
        for (int i = 1; i <= 9; ++i) values.push_back(j == 1 && i == 9 ? 150 : 50 + 10 * (i - 1) + (i * j) % 7);
    return values;
}

// Twelve groups printed: the print job's title and its empty line come
// first (2 lines; no heading lines for typed data), so the graph stands
// 14 x 2 + 7 = 35 hundredths of an inch below the top, and the text goes on
// 2 + 26 lines below the top. From 50 to 150 the axis runs from 50 to
// 150 + 100 / 40 = 152.5 (50 is not below a tenth of the range): both edges
// broken; columns of 42 to x 604, boxes 28 wide (centre 121 for group 1);
// the first tick 60 on floor(270 - 240 * 10 / 102.5 + 0.5) + 35 = 282.
TEST_F(Graph, TwelveGroupsPrinted)
{
    type_matrix(twelve_by_nine());
    env = "KOVA_PRINT_TO='" + (root / "out.pdf").string() + "'";
    ASSERT_EQ(run("key ENTER\nline 12\nline 9\nkey y\nkey ENTER\n"), 0) << trace;
    const std::vector<std::vector<std::string>> pages = printed_pages("kovapair");
    ASSERT_EQ(pages.size(), 1u) << trace;
    std::vector<std::string> first = {"Two-way analysis of variance", ""};
    first.insert(first.end(), 28, "");
    EXPECT_EQ(pages[0], first);
    EXPECT_EQ(page("line c0 solid2 0.01in"),
              (std::vector<std::string>{"100,282-105,282", "599,282-604,282", "100,235-105,235", "599,235-604,235",
                                        "100,188-105,188", "599,188-604,188", "100,141-105,141", "599,141-604,141",
                                        "100,94-105,94",   "599,94-604,94",   "100,40-100,322",  "100,327-100,335",
                                        "100,322-105,322", "100,327-105,327", "604,40-604,322",  "604,327-604,335",
                                        "599,322-604,322", "599,327-604,327", "100,40-604,40",   "100,335-604,335"}));
    const std::vector<std::string> texts = page("text c0 \"ＭＳ ゴシック\" 10 0.01in");
    for (const char* item : {"90,274 \"0\"", "83,274 \"6\"", "76,274 \" \""}) EXPECT_TRUE(holds(texts, item)) << item;
    const std::vector<std::string> boxes = page("box c0 solid1 0.01in");
    ASSERT_EQ(boxes.size(), 12u);
    EXPECT_EQ(boxes[0].substr(0, 4), "107,");
    EXPECT_EQ(boxes[0].substr(boxes[0].find('-'), 5), "-135,");
    EXPECT_EQ(boxes[11].substr(0, 4), "569,");  // centre 583
    EXPECT_FALSE(has("draw MAINFORM fill c15: 0,0-647,457")) << trace;
}

// "p" with 10 samples asks for the style; "2" draws one line per sample
// across the groups, saved as kovatemp.bmp for the image viewer. Sample 1
// (5, 20, 30) from R: 270 - floor(240 * c(5, 20, 30) / 153.725 + 0.5) =
// 262 239 223 at the centres 140, 220, 300.
TEST_F(Graph, LinesPerSampleForTheViewer)
{
    type_matrix(kThreeByTen);
    const std::string viewer = outside("viewer");
    std::filesystem::create_directories(root / "viewer.act" / "1");
    env = "KOVA_IMAGE_VIEWER=" + viewer;
    ASSERT_EQ(run(std::string(kTenRun) + "key p\nkey 2\nkey ENTER\n"), 0) << trace;
    EXPECT_TRUE(before(kQuestion, kStyleQuestion)) << trace;
    const std::vector<std::string> dots = form("circle c0 solid1 r2 filled");
    EXPECT_EQ(dots.size(), 30u);
    EXPECT_EQ(std::vector<std::string>(dots.begin(), dots.begin() + 3),
              (std::vector<std::string>{"140,262", "220,239", "300,223"}));
    const std::vector<std::string> lines = form("line c0 solid1");
    EXPECT_TRUE(holds(lines, "140,262-220,239")) << trace;
    EXPECT_TRUE(holds(lines, "220,239-300,223")) << trace;
    EXPECT_TRUE(form("box c0 solid1").empty());
    EXPECT_TRUE(before("picture kovatemp.bmp 640x394", "start pbrush.exe \"kovatemp.bmp\" mode 1")) << trace;
    EXPECT_TRUE(before("start pbrush.exe", "≫ 二元配置分散分析を終了します")) << trace;
    EXPECT_FALSE(has("print job")) << trace;
}

// Above 59 samples "p" draws box plots without asking for the style.
TEST_F(Graph, BoxPlotsForTheViewerWithManySamples)
{
    std::vector<double> values;
    for (int g = 1; g <= 3; ++g)
        for (int i = 1; i <= 60; ++i) values.push_back(i + g * (i % 4));
    type_matrix(values);
    const std::string viewer = outside("viewer");
    std::filesystem::create_directories(root / "viewer.act" / "1");
    env = "KOVA_IMAGE_VIEWER=" + viewer;
    ASSERT_EQ(run("key ENTER\nline 3\nline 60\nkey p\nkey ENTER\n"), 0) << trace;
    EXPECT_FALSE(has(kStyleQuestion)) << trace;
    EXPECT_EQ(form("box c0 solid1").size(), 3u) << trace;
    EXPECT_TRUE(has("picture kovatemp.bmp 640x394")) << trace;
}

// One data file, three analyses of its three variables, each graph printed
// under the heading lines of the variables: 2 + 5 lines before the first
// graph (offset 14 x 7 + 7 = 105), 33 after it; 38 before the second
// (offset 539), 64 after it; 69 before the third: more than 53, so it
// starts a new page at the offset 7.
TEST_F(Graph, PrintedUnderTheVariablesAndOnANewPage)
{
    hand_over(1, {"a", "b", "c"}, 10, "/d/three", kThreeByTen);
    env = "KOVA_PRINT_TO='" + (root / "out.pdf").string() + "'";
    const std::string again = "key A\nkey ESC\nkey y\n";
    ASSERT_EQ(run("key 1\nkey ENTER\nkey n\n" + again + "key y\n" + again + "key y\n" + again + "key n\n"), 0)
        << trace;
    const std::vector<std::vector<std::string>> pages = printed_pages("kovapair");
    ASSERT_EQ(pages.size(), 2u) << trace;
    const std::vector<std::string> heading = {"    新しい変数番号  1 ( 1)  a", "    新しい変数番号  2 ( 2)  b",
                                              "    新しい変数番号  3 ( 3)  c", "        ( )内は元の変数番号", ""};
    std::vector<std::string> first = {"Two-way analysis of variance", ""};
    first.insert(first.end(), heading.begin(), heading.end());
    first.insert(first.end(), 33, "");
    first.insert(first.end(), heading.begin(), heading.end());
    first.insert(first.end(), 64, "");
    first.insert(first.end(), heading.begin(), heading.end());
    EXPECT_EQ(pages[0], first);
    EXPECT_EQ(pages[1], std::vector<std::string>(26, ""));
    const std::vector<std::string> lines = page("line c0 solid2 0.01in");
    for (const char* top : {"100,110-340,110", "100,544-340,544", "100,12-340,12"})
        EXPECT_TRUE(holds(lines, top)) << top;
}

}  // namespace
