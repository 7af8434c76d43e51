// kovaancv's figure of the adjusted groups: dot histograms or box plots by
// the largest class, the scale, the menu's typed maximum and minimum, the
// colour button and the printout with its heading lines. Drawing is read
// from the transcript's drawing lines, one item each.
#include "kovaancv_fixture.h"

#include <algorithm>

using namespace kovaancv_test;

namespace {

class Figure : public Kovaancv {
protected:
    std::vector<std::string> form(const std::string& kind) const { return drawn_items("[kovaancv] draw MAINFORM " + kind); }
    static size_t times(const std::vector<std::string>& v, const std::string& item)
    {
        return static_cast<size_t>(std::count(v.begin(), v.end(), item));
    }

    // The boxes drawn, the covariate screen's header cell left out.
    std::vector<std::string> figure_boxes() const
    {
        std::vector<std::string> boxes = form("box c0 solid1");
        boxes.erase(std::remove(boxes.begin(), boxes.end(), "448,16-607,36"), boxes.end());
        return boxes;
    }

    // Groups of analysed values y1 and y2 with a covariate that has no
    // cross products with the group or with y (+1 and -1 on two samples of
    // equal y in each group, 0 elsewhere), so that the adjusted values are
    // the values themselves. `pair1` and `pair2` are the places (from 0) of
    // two equal values in each group.
    void hand_over_groups(int start, const std::vector<double>& y1, const std::vector<double>& y2, size_t pair1,
                          size_t pair2)
    {
        std::vector<double> g, x, y;
        for (size_t i = 0; i < y1.size(); ++i) {
            g.push_back(0);
            x.push_back(i == pair1 ? 1 : i == pair1 + 1 ? -1 : 0);
            y.push_back(y1[i]);
        }
        for (size_t i = 0; i < y2.size(); ++i) {
            g.push_back(1);
            x.push_back(i == pair2 ? 1 : i == pair2 + 1 ? -1 : 0);
            y.push_back(y2[i]);
        }
        std::vector<double> values = g;
        values.insert(values.end(), x.begin(), x.end());
        values.insert(values.end(), y.begin(), y.end());
        hand_over(start, {"g", "x", "y"}, static_cast<int>(g.size()), "/d/fig", values);
    }
};

// Split by variable 1, covariate 2, analysed variable 3, up to the
// figure's question.
const char* const kRunToFigure = "key ENTER\nkey ENTER\nkey ENTER\nkey DOWN\nkey 1\nkey ESC\nkey DOWN\nkey ENTER\n";

// The reference run, then `answers` to the figure's question and no further
// analysis.
std::string reference_with(const std::string& answers) { return kReferenceRun + answers + "key n\nkey n\n"; }

TEST_F(Figure, DotsInClassRowsWithMeanBarsAndTheP)
{
    // Adjusted values 7.5 8 7.5 8 7.5 / 7.5 7 7.5 7 7.5, means 7.7 and 7.3;
    // the axis 6.974375 to 8.025 (7 - 1.05 / 40, 8 + 1 / 40). Classes:
    // floor(40 * (c(7, 7.5, 8) - 6.974375) / 1.050625 + 1.5) = 2 21 40, rows
    // 276 - 6 i = 264 150 36. Three dots at most: radius 3, gap 4, panels of
    // 56 (centres 128 and 184), mean bars of 2 x 18 at rows
    // floor(270.5 - 240 * (c(7.7, 7.3) - 6.974375) / 1.050625) = 104 196.
    // The minute 5 of the clock gives red dots (5 mod 3 = 2).
    hand_over_reference();
    ASSERT_EQ(run(reference_with("key n\n")), 0) << trace;
    EXPECT_EQ(form("circle c5 solid1 r3 filled"),
              (std::vector<std::string>{"179,264", "189,264", "118,150", "128,150", "138,150", "174,150", "184,150",
                                        "194,150", "123,36", "133,36"}));
    const std::vector<std::string> lines = form("line c0 solid1");
    for (const char* item : {"100,1-100,300", "156,25-156,300", "212,1-212,300", "110,104-146,104", "166,196-202,196"})
        EXPECT_EQ(times(lines, item), 1u) << item;
    // " P=0.1211" without its blank, 8 characters from 96 + 56 - 28.
    EXPECT_EQ(times(form("text c0"), "124,2 \"P=0.1211\""), 1u) << trace;
}

TEST_F(Figure, BoxPlotsAboveThirtyValuesInAClass)
{
    // Thirty fives in group 1: dot histograms in panels of 6 * 30 + 16 =
    // 196; thirty-one: box plots in panels of 80 (centres 140 and 220).
    int start = 0;
    for (int fives : {30, 31}) {
        SCOPED_TRACE(fives);
        std::vector<double> y1(static_cast<size_t>(fives), 5.0);
        y1.insert(y1.end(), {1, 9});
        hand_over_groups(++start, y1, {1, 2, 3, 4, 5, 5, 6, 7, 8, 9}, 0, 4);
        ASSERT_EQ(run(std::string(kRunToFigure) + "key n\nkey n\nkey n\n"),
                  0)
            << trace;
        const std::vector<std::string> lines = form("line c0 solid1");
        if (fives == 30) {
            EXPECT_EQ(times(lines, "296,25-296,300"), 1u) << trace;
            EXPECT_EQ(figure_boxes(), std::vector<std::string>{}) << trace;
        } else {
            EXPECT_EQ(times(lines, "100,1-100,280"), 1u) << trace;
            EXPECT_EQ(times(lines, "260,1-260,280"), 1u) << trace;
            const std::vector<std::string> boxes = figure_boxes();
            ASSERT_EQ(boxes.size(), 2u) << trace;
            EXPECT_EQ(boxes[0].substr(0, 4), "110,");
            EXPECT_EQ(boxes[1].substr(0, 4), "190,");
        }
    }
}

TEST_F(Figure, ScaleFromPointFiveToTwoPointThree)
{
    // The axis 0.453875 to 2.345, a step of 0.4 from 0.8: ticks at rows
    // floor(270.5 - 240 * (c(0.8, 1.2, 1.6, 2) - 0.453875) / 1.891125) =
    // 226 175 125 74 (2.4 would lie at 23), labels with one decimal.
    hand_over_groups(1, {0.5, 1, 1, 1.5, 2}, {1, 1.5, 1.5, 2, 2.3}, 1, 1);
    ASSERT_EQ(run(std::string(kRunToFigure) + "key n\nkey n\nkey n\n"), 0)
        << trace;
    const std::vector<std::string> lines = form("line c0 solid1");
    for (const char* tick : {"100,226-105,226", "100,175-105,175", "100,125-105,125", "100,74-105,74"})
        EXPECT_EQ(times(lines, tick), 1u) << tick << trace;
    const std::vector<std::string> texts = form("text c0");
    for (const char* label : {"90,218 \"8\"", "83,218 \".\"", "76,218 \"0\"", "90,66 \"0\"", "76,66 \"2\""})
        EXPECT_EQ(times(texts, label), 1u) << label << trace;
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("100,", 0) == 0 && l.find("-105,") != std::string::npos; }),
              4);
}

TEST_F(Figure, TypedMaximumAndMinimum)
{
    // Values 5 .. 97.5: the axis 0 to 99.8125 (5 lies within a tenth of the
    // range). Mean bars of 37 and 63.5 at rows 181 and 117; 150 and -20 give
    // the axis -24.35625 to 154.25 and the rows 188 and 152 (R:
    // floor(270.5 - 240 * (c(37, 63.5) - lo) / (hi - lo))). -120 lies below
    // 2 * 0 - 99.8125: the figure is drawn again unchanged. Either way the
    // picture goes to the image viewer.
    env = "KOVA_IMAGE_VIEWER=" + outside("viewer");
    struct Case {
        const char* minimum;
        std::vector<const char*> bars;
    } cases[] = {
        {"-20", {"111,181-141,181", "163,117-193,117", "111,188-141,188", "163,152-193,152"}},
        {"-120", {"111,181-141,181", "163,117-193,117", "111,181-141,181", "163,117-193,117"}},
    };
    int start = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minimum);
        hand_over_groups(++start, {5, 20, 20, 60, 80}, {40, 40, 60, 80, 97.5}, 1, 0);
        const std::string script = std::string(kRunToFigure) + "key M\nline 150\nline " + c.minimum + "\nkey n\nkey n\n";
        ASSERT_EQ(run(script), 0) << trace;
        EXPECT_TRUE(has(">> 図の最大値は (現在 99.8125 )")) << trace;
        EXPECT_TRUE(has(">> 図の最小値は (現在 0 )")) << trace;
        std::vector<std::string> bars;
        for (const std::string& l : form("line c0 solid1"))
            if (std::find(c.bars.begin(), c.bars.end(), l) != c.bars.end()) bars.push_back(l);
        EXPECT_EQ(bars, std::vector<std::string>(c.bars.begin(), c.bars.end())) << trace;
        EXPECT_TRUE(has("picture kovatemp.bmp 640x394")) << trace;
    }
}

TEST_F(Figure, ColourButtonAndPrintout)
{
    // The minute 0 starts with black; C and the button step to blue and red.
    // "y" prints the heading lines, then the figure below them.
    env = "KOVA_PRINT_TO='" + (root / "out.pdf").string() + "'";
    hand_over_reference();
    ASSERT_EQ(Installation::run("kovaancv", reference_with("key c\nclick BUTTON4\nkey y\n"), "2026-02-03 09:00:07"), 0)
        << trace;
    std::vector<std::string> shown;
    const std::string mark = "control BUTTON4 button \"";
    for (size_t at = trace.find(mark); at != std::string::npos; at = trace.find(mark, at + 1))
        shown.push_back(trace.substr(at + mark.size(), trace.find('"', at + mark.size()) - at - mark.size()));
    EXPECT_EQ(shown, (std::vector<std::string>{"黒", "青", "赤"})) << trace;
    const std::vector<std::vector<std::string>> pages = printed_pages("kovaancv");
    ASSERT_EQ(pages.size(), 1u) << trace;
    const std::vector<std::string> head = {"Analysis of covariance",
                                           "",
                                           "第１群の変数 (  3): 体重                   /d/ref",
                                           "第２群の変数 (  3): 体重                   /d/ref",
                                           "",
                                           "        ＜共分散分析の調整後データによる解析結果の図示＞",
                                           ""};
    ASSERT_GE(pages[0].size(), head.size());
    EXPECT_EQ(std::vector<std::string>(pages[0].begin(), pages[0].begin() + static_cast<long>(head.size())), head);
    // The dots in red on the printer, 14 x 8 hundredths of an inch lower
    // (the title, its blank and the five lines counted, and one more).
    EXPECT_TRUE(has("draw circle c5 solid1 r3 filled 0.01in: 179,376 189,376 118,262")) << trace;
}

}  // namespace
