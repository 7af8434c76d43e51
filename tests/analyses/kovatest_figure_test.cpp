// kovatest's figure of both groups: the drawing on the form, the layout by
// the largest class count, box plots, the question with its colour button,
// the printout, the typed range and the picture for the image viewer.
// Drawing is read from the transcript's drawing lines, one item each.
#include "kovatest_fixture.h"

#include "bitmap.h"
#include "scaled_data.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>

using namespace kovatest_test;

namespace {

class Figure : public Kovatest {
protected:
    std::vector<std::string> items(const std::string& head) const { return drawn_items(head); }
    std::vector<std::string> form(const std::string& kind) const { return items("[kovatest] draw MAINFORM " + kind); }
    static bool holds(const std::vector<std::string>& v, const std::string& item)
    {
        return std::find(v.begin(), v.end(), item) != v.end();
    }
    static size_t times(const std::vector<std::string>& v, const std::string& item)
    {
        return static_cast<size_t>(std::count(v.begin(), v.end(), item));
    }
    int run_at(const std::string& script, const std::string& clock) { return Installation::run("kovatest", script, clock); }
};

// Groups 1..5 and 2..6 as two variables of one file.
const std::vector<double> kOneToSix = {1, 2, 3, 4, 5, 2, 3, 4, 5, 6};

// Run, no division, variables 1 and 2, then `answers` to the figure's
// question, no further comparison.
std::string compare(const std::string& answers) { return "key ENTER\nkey n\nkey ENTER\nkey ENTER\n" + answers + "key n\n"; }

const char* const kQuestion = "≫ 上の図をプリントしますか ?";

using kova_test::bmp_pixel;

}  // namespace

TEST_F(Figure, BothGroupsOverOneAxisWithDotsMeanBarsAndTheP)
{
    hand_over(1, {"x", "y"}, 5, "/d/f", kOneToSix);
    ASSERT_EQ(run(compare("key n\n")), 0) << trace;
    // Axis 0.871875 to 6.125; the rows of the values, the classes and the
    // mean 3 and 4 as R gives them with a <- 0.871875, b <- 6.125:
    //   270 - round(240 * (1:6 - a) / (b - a)): 264 218 173 127 81 36
    //   276 - 6 * floor((1:6 - a) / (b - a) * 40 + 1.5): 264 216 174 126 84 36
    //   t.test(1:5, 2:6, var.equal=TRUE)$p.value 0.3465935
    // m = 1: panels of 48 (centres 124 and 172), mean bars of 2 x 7.
    EXPECT_EQ(form("line c0 solid1"),
              (std::vector<std::string>{"100,1-100,300", "148,25-148,300", "196,1-196,300", "100,264-105,264",
                                        "100,218-105,218", "100,173-105,173", "100,127-105,127", "100,81-105,81",
                                        "100,36-105,36", "117,173-131,173", "165,127-179,127"}));
    EXPECT_EQ(form("text c0"),
              (std::vector<std::string>{"92,256 \"1\"", "85,256 \" \"", "92,210 \"2\"", "85,210 \" \"", "92,165 \"3\"",
                                        "85,165 \" \"", "92,119 \"4\"", "85,119 \" \"", "92,73 \"5\"", "85,73 \" \"",
                                        "92,28 \"6\"", "85,28 \" \"", "108,2 \" P=0.3466\""}));
    // 09:05 starts the dots in colour 5 (赤).
    EXPECT_EQ(form("circle c5 solid1 r3 filled"),
              (std::vector<std::string>{"124,264", "124,216", "172,216", "124,174", "172,174", "124,126", "172,126",
                                        "124,84", "172,84", "172,36"}));
    EXPECT_TRUE(before("draw MAINFORM fill c15: 0,0-647,457", kQuestion)) << trace;
    EXPECT_TRUE(has("control BUTTON4 button \"赤\"")) << trace;
    EXPECT_TRUE(before(kQuestion, "≫ この解析を続けますか ?")) << trace;
    // "n": nothing printed or saved; the result text goes on as before.
    EXPECT_FALSE(has("print job")) << trace;
    EXPECT_FALSE(has("picture kovatemp.bmp")) << trace;
    EXPECT_NE(work("kovatemp.tmp").find(sjis_line("第１群の変数 (  1): x                      ")), std::string::npos);
}

TEST_F(Figure, LayoutByTheLargestClassCount)
{
    // Group 1 holds m values 1 and 2, 3, 4, 5; group 2 is 2..6: the axis of
    // 1..6 above, the m dots in the class row 264. The mean bar of group 1
    // on round(270 - 240 * (mean(c(rep(1, m), 2:5)) - a) / (b - a)).
    struct Case {
        int m;
        int width, half_bar;
        std::vector<std::string> first_dots;  // the first and last dot of the class
        int mean_row;
    } cases[] = {
        {2, 52, 15, {"120,264", "132,264"}, 188},
        {3, 56, 18, {"118,264", "138,264"}, 199},
        {10, 76, 32, {"111,264", "165,264"}, 232},
        {30, 196, 92, {"111,264", "285,264"}, 251},
    };
    int start = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m);
        std::vector<double> values(static_cast<size_t>(c.m), 1.0);
        values.insert(values.end(), {2, 3, 4, 5, 2, 3, 4, 5, 6});
        for (int i = 0; i < c.m - 1; ++i) values.push_back(-999);
        hand_over(++start, {"x", "y"}, c.m + 4, "/d/m", values);
        ASSERT_EQ(run(compare("key n\n")), 0) << trace;
        const std::vector<std::string> lines = form("line c0 solid1");
        const std::string panel = std::to_string(100 + c.width);
        EXPECT_TRUE(holds(lines, panel + ",25-" + panel + ",300")) << trace;
        const int centre = 100 + c.width / 2;
        const std::string row = std::to_string(c.mean_row);
        EXPECT_TRUE(holds(lines, std::to_string(centre - c.half_bar) + "," + row + "-" +
                                     std::to_string(centre + c.half_bar) + "," + row))
            << trace;
        std::vector<std::string> dots = form("circle c5 solid1 r3 filled");
        ASSERT_GE(dots.size(), static_cast<size_t>(c.m));
        EXPECT_EQ(dots[0], c.first_dots[0]);
        EXPECT_EQ(dots[static_cast<size_t>(c.m - 1)], c.first_dots[1]);
        EXPECT_EQ(dots[static_cast<size_t>(c.m)], std::to_string(centre) + ",216");  // the class of 2 next
    }
}

TEST_F(Figure, BoxPlotsWhenAClassHoldsMoreThanThirtyValues)
{
    // Group 1: 31 fives and 1, 2, 8, 9; group 2: (1:35) / 4. R:
    //   quantile(g1, c(.25, .5, .75), type=6) 5 5 5; quantile(g2, ...) 2.25 4.5 6.75
    //   (35 values: the quartiles fall on places 9 and 27 of the sorted list);
    //   the axis 0 to 9.21875 (0.25 is below a tenth of the padded range);
    //   270 - round(240 * c(5, 2.25, 4.5, 6.75, 8.75, 0.25) / 9.21875): 140 211 153 94 42 263
    //   classes of 1, 2, 8, 9: 276 - 6 * floor(c(1, 2, 8, 9) / 9.21875 * 40 + 1.5): 246 216 60 36
    //   var.test(g1, g2)$p.value 3.3e-05 -> Welch: 2 * pt(-1.043669, 48) 0.3019
    std::vector<double> values(31, 5.0);
    values.insert(values.end(), {1, 2, 8, 9});
    for (int i = 1; i <= 35; ++i) values.push_back(i / 4.0);
    hand_over(1, {"x", "y"}, 35, "/d/box", values);
    // "m" with nothing typed: the same figure again, then to the viewer.
    env = "KOVA_IMAGE_VIEWER=" + outside("viewer");
    ASSERT_EQ(run(compare("key m\nline\nline\n")), 0) << trace;
    const std::vector<std::string> lines = form("line c0 solid1");
    // Panels of 80 from x 100 to 260, no frame lines of the dot histograms.
    EXPECT_EQ(times(lines, "100,1-100,280"), 2u);
    EXPECT_EQ(times(lines, "260,1-260,280"), 2u);
    EXPECT_FALSE(holds(lines, "100,1-100,300"));
    // Group 1: box, median, both whiskers at 5; group 2 at its quartiles,
    // the whiskers at its maximum and minimum. Drawn the same both times.
    EXPECT_EQ(times(form("box c0 solid1"), "110,140-170,140"), 2u);
    EXPECT_EQ(times(form("box c0 solid1"), "190,211-250,94"), 2u);
    for (const char* item : {"190,153-250,153", "220,94-220,42", "224,42-216,42", "220,211-220,263", "224,263-216,263",
                             "216,153-224,153"})
        EXPECT_EQ(times(lines, item), 2u) << item;
    EXPECT_EQ(times(form("circle c0 solid1 r3"), "220,153"), 2u);
    // The values beyond group 1's whiskers as dots of radius 2 at its centre.
    EXPECT_EQ(form("circle c5 solid1 r2 filled"),
              (std::vector<std::string>{"140,246", "140,216", "140,60", "140,36", "140,246", "140,216", "140,60",
                                        "140,36"}));
    // The bracket over the panels with a gap for " P=0.3019" (9 characters).
    for (const char* item : {"140,8-140,14", "140,8-142,8", "220,8-220,14", "218,8-220,8"})
        EXPECT_EQ(times(lines, item), 2u) << item;
    EXPECT_EQ(times(form("text c0"), "140,2 \" P=0.3019\""), 2u);
    EXPECT_EQ(count(kQuestion), 1u) << trace;
    EXPECT_TRUE(has("picture kovatemp.bmp 640x394")) << trace;
}

TEST_F(Figure, ManyValuesBeyondTheWhiskersArePlusMarksAtMinimumAndMaximum)
{
    // Group 1: 51 fives and 16 fifties (quartiles 5, 5: the fifties lie
    // beyond the whiskers, 16 in one class); group 2: 1..10. The axis 0 to
    // 51.225; 270 - round(240 * c(5, 50) / 51.225): 247 36.
    std::vector<double> values(51, 5.0);
    values.insert(values.end(), 16, 50.0);
    for (int i = 1; i <= 10; ++i) values.push_back(i);
    values.insert(values.end(), 57, -999.0);
    hand_over(1, {"x", "y"}, 67, "/d/plus", values);
    ASSERT_EQ(run(compare("key n\n")), 0) << trace;
    const std::vector<std::string> lines = form("line c0 solid1");
    for (const char* item : {"138,247-142,247", "140,245-140,249", "138,36-142,36", "140,34-140,38"})
        EXPECT_TRUE(holds(lines, item)) << item << trace;
    EXPECT_TRUE(holds(form("text c0"), "10,360 \"< ＋は最大・最小値　途中データは省略 >\"")) << trace;
    EXPECT_TRUE(form("circle c5 solid1 r2 filled").empty()) << trace;
}

TEST_F(Figure, TheColourButtonCyclesFromTheMinuteOfTheStart)
{
    struct Case {
        const char* clock;
        const char* answers;
        std::vector<const char*> captions;  // in the order shown
        const char* first_dots;             // of the figure first drawn
        const char* redrawn_dots;           // of the figure drawn for the viewer ("" none)
    } cases[] = {
        {"2026-02-03 09:00:07", "click BUTTON4\nkey p\n", {"黒", "青"}, "circle c0", "circle c3"},
        {"2026-02-03 09:01:07", "click BUTTON4\nkey c\nclick BUTTON4\nkey n\n", {"青", "赤", "黒", "青"}, "circle c3", ""},
        {"2026-02-03 09:02:07", "key n\n", {"赤"}, "circle c5", ""},
    };
    int start = 0;
    env = "KOVA_IMAGE_VIEWER=" + outside("viewer");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clock);
        hand_over(++start, {"x", "y"}, 5, "/d/f", kOneToSix);
        ASSERT_EQ(run_at(compare(c.answers), c.clock), 0) << trace;
        std::vector<std::string> shown;
        const std::string mark = "control BUTTON4 button \"";
        for (size_t at = trace.find(mark); at != std::string::npos; at = trace.find(mark, at + 1))
            shown.push_back(trace.substr(at + mark.size(), trace.find('"', at + mark.size()) - at - mark.size()));
        EXPECT_EQ(shown, std::vector<std::string>(c.captions.begin(), c.captions.end())) << trace;
        // The pressed button changes no dot on the form.
        EXPECT_EQ(form(std::string(c.first_dots) + " solid1 r3 filled").size(), 10u) << trace;
        if (*c.redrawn_dots) {
            EXPECT_EQ(form(std::string(c.redrawn_dots) + " solid1 r3 filled").size(), 10u);
        }
        EXPECT_EQ(count("circle c"), *c.redrawn_dots ? 2u : 1u) << trace;
    }
}

TEST_F(Figure, PrintedIntoTheRunsPrintJobBelowTheCountedLines)
{
    hand_over(1, {"x", "y"}, 5, "/d/f", kOneToSix);
    env = "KOVA_PRINT_TO='" + (root / "out.pdf").string() + "'";
    // Three comparisons, each figure printed.
    const std::string again = "key y\nkey ENTER\nkey ENTER\nkey y\n";
    ASSERT_EQ(run("key ENTER\nkey n\nkey ENTER\nkey ENTER\nkey y\n" + again + again + "key n\n"), 0) << trace;
    // Each figure is drawn on the form and asked about.
    EXPECT_EQ(count(kQuestion), 3u) << trace;
    EXPECT_EQ(count("fill c15: 0,0-647,457"), 3u) << trace;
    // The title and its empty line count 2: the first figure 14 x 3 below
    // the top; the text goes on (3 + 24) lines below it, then the group
    // lines with the data files and two empty lines (counter 31). The second
    // figure at 14 x 32, its text (32 + 24) lines below the top (counter
    // 60); the third, above 54, on a new page at 14.
    const std::vector<std::vector<std::string>> pages = printed_pages("kovatest");
    ASSERT_EQ(pages.size(), 2u) << trace;
    const std::vector<std::string> groups = {"第１群の変数 (  1): x                      /d/f",
                                             "第２群の変数 (  2): y                      /d/f", "", ""};
    std::vector<std::string> first = {"Comparison between two groups", ""};
    first.insert(first.end(), 27, "");
    first.insert(first.end(), groups.begin(), groups.end());
    first.insert(first.end(), 56, "");
    first.insert(first.end(), groups.begin(), groups.end());
    EXPECT_EQ(pages[0], first);
    std::vector<std::string> second(25, "");
    second.insert(second.end(), groups.begin(), groups.end());
    EXPECT_EQ(pages[1], second);
    // The form's numbers in hundredths of an inch, y moved by the offset;
    // labels end at 90, the P text at 48 + 100 - 31.5.
    const std::vector<std::string> lines = items("[kovatest]   draw line c0 solid1 0.01in");
    for (const char* item : {"100,43-100,342", "100,306-105,306", "117,215-131,215", "100,449-100,748", "100,15-100,314"})
        EXPECT_TRUE(holds(lines, item)) << item;
    const std::vector<std::string> texts = items("[kovatest]   draw text c0 \"ＭＳ ゴシック\" 10 0.01in");
    for (const char* item : {"90,298 \"1\"", "116,44 \" P=0.3466\"", "116,450 \" P=0.3466\"", "116,16 \" P=0.3466\""})
        EXPECT_TRUE(holds(texts, item)) << item;
    EXPECT_EQ(items("[kovatest]   draw circle c5 solid1 r3 filled 0.01in").size(), 30u);
}

TEST_F(Figure, PaintDrawsTheFigureAgainAndHandsThePictureToTheViewer)
{
    hand_over(1, {"x", "y"}, 5, "/d/f", kOneToSix);
    const std::string viewer = outside("viewer");
    std::filesystem::create_directories(root / "viewer.act" / "1");
    env = "KOVA_IMAGE_VIEWER=" + viewer;
    ASSERT_EQ(run_at(compare("key p\n"), "2026-02-03 09:00:07"), 0) << trace;
    // Drawn again on a clean form, without the strip, then saved.
    EXPECT_TRUE(has("< key p\n[kovatest] draw MAINFORM clear\n[kovatest] draw MAINFORM fill c15: 0,0-647,457\n"))
        << trace;
    const size_t answered = trace.find("< key p"), saved = trace.find("picture kovatemp.bmp 640x394");
    ASSERT_LT(answered, saved) << trace;
    EXPECT_EQ(trace.substr(answered, saved - answered).find("fill c14"), std::string::npos) << trace;
    EXPECT_EQ(count("fill c15: 0,0-647,457"), 2u) << trace;
    EXPECT_TRUE(before("picture kovatemp.bmp 640x394", "start pbrush.exe \"kovatemp.bmp\" mode 1")) << trace;
    EXPECT_TRUE(before("start pbrush.exe", "≫ この解析を続けますか ?")) << trace;
    EXPECT_EQ(count(kQuestion), 1u);
    // The picture the viewer got: the white background (colour 15) and the
    // black dot of group 1's value 1 at (124, 264).
    const std::string bmp = kova_test::read_file(root / "viewer.act" / "1.got");
    ASSERT_GT(bmp.size(), 54u) << trace;
    int width = 0, height = 0;
    EXPECT_EQ(bmp_pixel(bmp, 600, 300, &width, &height), 0xFFFFFFu);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 394);
    EXPECT_EQ(bmp_pixel(bmp, 124, 264), 0x000000u);
    EXPECT_EQ(bmp_pixel(bmp, 124, 250), 0xFFFFFFu);
    // Deleted with the summary after the continue question.
    EXPECT_FALSE(exists("kovatemp.bmp"));
}

TEST_F(Figure, ATypedRangeDrawsTheFigureAgainForTheViewer)
{
    // The figure from 0 to 10: 9.765625 + (9.765625 - 0.390625) / 40 is 10,
    // and 0.390625 lies below a tenth of that.
    const std::vector<double> values = {0.390625, 2, 4, 6, 8, 1, 3, 5, 7, 9.765625};
    struct Case {
        const char* typed;
        std::vector<std::string> second_labels;  // the last character of each label of the redrawn axis
        size_t tens;                             // the label 10 of the old axis at the top: once, or redrawn
    } cases[] = {
        // 15 and -3 padded again: -3.46125 to 15.45, step 4 from 0; rows
        // 270 - round(240 * (c(0, 4, 8, 12) + 3.46125) / 18.91125): 226 175 125 74
        {"line 15\nline -3\n", {"92,218 \"0\"", "92,167 \"4\"", "92,117 \"8\"", "92,66 \"2\""}, 1},
        // 20 is not below 2 x 10 - 0: the maximum stays; -3.333125 to 10.325,
        // step 2 from -2: rows 247 211 176 for -2, 0, 2
        {"line 20\nline -3\n", {"92,239 \"2\"", "85,239 \"-\"", "92,203 \"0\"", "92,168 \"2\""}, 1},
        // No minimum: the old figure, 0 to 10 in steps of 2 (rows 270 222 174)
        {"line 15\nline\n", {"92,262 \"0\"", "92,214 \"2\"", "92,166 \"4\""}, 2},
    };
    int start = 0;
    env = "KOVA_IMAGE_VIEWER=" + outside("viewer");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Every digit of 9.765625 kept, so that the padded maximum is 10.
        hand_over(++start, frame_test::task_header({"x", "y"}, 5, "/d/r"), kova_test::values_text(values));
        ASSERT_EQ(run(compare(std::string("key m\n") + c.typed)), 0) << trace;
        EXPECT_TRUE(has("22|    >> 図の最大値は (現在 10 )\n")) << trace;
        EXPECT_TRUE(has("22|    >> 図の最小値は (現在 0 )\n")) << trace;
        const std::vector<std::string> texts = form("text c0");
        EXPECT_EQ(times(texts, "92,22 \"0\""), c.tens) << trace;
        for (const std::string& label : c.second_labels) EXPECT_TRUE(holds(texts, label)) << label;
        EXPECT_EQ(count(kQuestion), 1u) << trace;
        EXPECT_TRUE(before("picture kovatemp.bmp 640x394", "≫ この解析を続けますか ?")) << trace;
    }
}

TEST_F(Figure, ASeriesAsksNothingAndSavesNothing)
{
    // Class 1 or 2 divides ten samples into two groups of five; v2 and v3
    // compared one after the other.
    const std::vector<double> values = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 1, 2, 3, 4, 5, 2, 3, 4, 5, 6,
                                        5, 3, 1, 4, 2, 9, 7, 8, 6, 4};
    hand_over(1, {"class", "v2", "v3"}, 10, "/d/series", values);
    ASSERT_EQ(run("key ENTER\nkey y\nkey ENTER\nkey n\nkey y\nkey 1\nkey DOWN\nkey 1\nkey DOWN\nkey 1\nkey ESC\n"), 0)
        << trace;
    // Both figures drawn without the background, then the form cleared.
    EXPECT_EQ(count(" P="), 2u) << trace;
    EXPECT_FALSE(has("fill c15: 0,0-647,457")) << trace;
    EXPECT_FALSE(has("上の図をプリントしますか")) << trace;
    EXPECT_FALSE(has("picture kovatemp.bmp")) << trace;
}
