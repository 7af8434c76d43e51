// kovasimp's figures: the scales and tick labels of the axes, the fitted
// curve on an axis in original units, the printout with the figure, the
// colour button and the picture for the image viewer. Drawing is read from
// the transcript's drawing lines.
#include "kovasimp_fixture.h"

#include <algorithm>

namespace {

using frame_test::sjis_lines;
using kovasimp_test::kFileYisTwo;
using kovasimp_test::Kovasimp;
using kovasimp_test::kTyped;

class Figure : public Kovasimp {
protected:
    // The labels drawn on one row, each put together from its characters
    // (drawn from the last one leftwards).
    std::vector<std::string> labels_on_row(int row) const
    {
        std::vector<std::string> labels;
        const std::string head = "[kovasimp] draw MAINFORM text c0: ";
        const std::string at_row = "," + std::to_string(row) + " \"";
        for (size_t at = trace.find(head); at != std::string::npos; at = trace.find(head, at + 1)) {
            const std::string line = trace.substr(at + head.size(), trace.find('\n', at) - at - head.size());
            if (line.find(at_row) == std::string::npos || line.find(at_row) > 4) continue;
            std::string label;
            for (size_t q = line.find('"'); q != std::string::npos; q = line.find('"', line.find('"', q + 1) + 1))
                label.insert(0, line.substr(q + 1, line.find('"', q + 1) - q - 1));
            labels.push_back(label);
        }
        return labels;
    }

    // The columns of the X axis's tick marks.
    std::vector<int> x_ticks() const
    {
        std::vector<int> columns;
        for (const std::string& item : form("line c0 solid1"))
            if (item.find(",280-") != std::string::npos) columns.push_back(std::stoi(item));
        return columns;
    }
};

// No print, no line (when asked), a key after the result, no further analysis.
const std::string kPlainRun = "key ENTER\nkey n\nkey n\nkey ENTER\nkey n\n";

// The X axis from the data range with its margins: 2..10 -> 1.795..10.2,
// step 2; 5..100 -> 0..102.375 (5 lies within a tenth of the range),
// step 20; 1 000 000 ± 10 -> step 4 from 999 992 (its first tick lies far
// more than 32767 steps from 0); 2..10 in millionths -> step 2e-6. Columns floor(400 / (high - low) *
// (v - low) + 90), computed in R.
TEST_F(Figure, ScalesOfTheXAxis)
{
    struct Case {
        std::vector<double> x;
        std::vector<int> columns;
        std::vector<std::string> labels;
    };
    const std::vector<Case> cases = {
        {{2, 4, 6, 8, 10}, {99, 194, 290, 385, 480}, {" 2", " 4", " 6", " 8", " 10"}},
        {{5, 50, 100, 20, 70}, {90, 168, 246, 324, 402, 480}, {" 0", " 20", " 40", " 60", " 80", " 100"}},
        // floor(400 / 21 * (c(999992, 999996, 1000000, 1000004, 1000008) - 999989.5) + 90);
        // the labels in full: the printed form of a single (6 digits) would
        // write 1000000 and 1000004 alike as 1E+06.
        {{999990, 1000000, 1000010, 999995, 1000005},
         {137, 213, 290, 366, 442},
         {" 999992", " 999996", " 1000000", " 1000004", " 1000008"}},
        // the first case in units of 1e-6 and 1e-7: the same steps and columns
        // (R: x <- c(2, 4, 6, 8, 10) * 1e-6 with the margins as above).
        {{2e-6, 4e-6, 6e-6, 8e-6, 10e-6},
         {99, 194, 290, 385, 480},
         {" 0.000002", " 0.000004", " 0.000006", " 0.000008", " 0.000010"}},  // six decimals print in full
        {{2e-7, 4e-7, 6e-7, 8e-7, 10e-7}, {99, 194, 290, 385, 480}, {" 2E-07", " 4E-07", " 6E-07", " 8E-07", " 0.000001"}}};
    int start = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.labels[0]);
        trace.clear();
        hand_over_xy(c.x, {1, 3, 2, 5, 4}, start++);
        ASSERT_EQ(run(kFileYisTwo + kPlainRun), 0) << stderr_text() << trace;
        EXPECT_EQ(x_ticks(), c.columns) << trace;
        EXPECT_EQ(labels_on_row(290), c.labels) << trace;
        EXPECT_FALSE(has("このプログラムを最初から実行しますか")) << trace;
    }
}

// log10 of X on the transformed scale: x = 1, 10, 100, 1000 give 0..3,
// the axis -0.076875..3.075, step 0.5 (one decimal); the labels are the
// original values to one decimal: 10^c(0, .5, 1, 1.5, 2, 2.5, 3) rounded.
TEST_F(Figure, TransformedAxisLabelledInOriginalValues)
{
    hand_over_xy({1, 10, 100, 1000}, {1, 2, 4, 3});
    ASSERT_EQ(run(kFileYisTwo + "key DOWN\nkey ENTER\nkey 2\nkey n\nkey n\nkey y\nkey ENTER\nkey n\n"), 0)
        << stderr_text() << trace;
    EXPECT_EQ(labels_on_row(290),
              (std::vector<std::string>{" 1.0", " 3.2", " 10.0", " 31.6", " 100.0", " 316.2", " 1000.0"}))
        << trace;
    EXPECT_TRUE(has("19|      回帰式  (有意性  P=0.2000)         [ 横軸は変換尺度 ]")) << trace;  // cor.test: r 0.8
    EXPECT_TRUE(has("20|        Y( 2 ) =     0.800000 x log[X( 1 )]    +     1.30000")) << trace;
}

// ln of Y drawn in original units: the fitted curve in dark green, pieces
// one column wide at every other column; with no line wanted, no curve.
TEST_F(Figure, CurveOnAnAxisInOriginalUnitsFollowsTheLineAnswer)
{
    for (const char* line : {"y", "n"}) {
        SCOPED_TRACE(line);
        trace.clear();
        hand_over_xy({1, 2, 3, 4, 5}, {2, 5, 4, 9, 8}, line[0] == 'y' ? 1 : 2);
        ASSERT_EQ(run(kFileYisTwo + "key DOWN\nkey DOWN\nkey DOWN\nkey ENTER\nkey 1\nkey y\nkey n\nkey " + line +
                      "\nkey ENTER\nkey n\n"),
                  0)
            << stderr_text() << trace;
        const std::vector<std::string> pieces = form("line c8 solid1");
        EXPECT_EQ(pieces.empty(), line[0] == 'n') << trace;
        for (const std::string& p : pieces) {
            const int x1 = std::stoi(p), x2 = std::stoi(p.substr(p.find('-') + 1));
            EXPECT_EQ(x2 - x1, 1) << p;
            EXPECT_EQ(x2 % 2, 1) << p;  // even counts from column 90
        }
    }
}

// Printing: the figure on the page 28 hundredths of an inch down (title
// and its blank), the text going on 2 + 25 lines below the page top, the
// variable lines with the equation and r; a printed analysis writes no
// separator before the next one.
TEST_F(Figure, PrintedAnalysis)
{
    env = "KOVA_PRINT_TO='" + (root / "out.pdf").string() + "'";
    type_matrix(1, {1, 2, 3, 4, 5, 2, 4, 5, 4, 5});
    ASSERT_EQ(run(kTyped + "line 5\nkey DOWN\nkey ENTER\nkey ENTER\nkey ENTER\nkey y\nkey y\nkey y\n" +
                  "key ENTER\nkey ENTER\n" + kPlainRun),
              0)
        << stderr_text() << trace;
    const std::vector<std::vector<std::string>> pages = printed_pages("kovasimp");
    ASSERT_EQ(pages.size(), 1u) << trace;
    std::vector<std::string> expected = {"Simple regression analysis", ""};
    expected.insert(expected.end(), 27, "");
    for (const char* l : {"従属変数（Ｙ）の番号    2   var 2", "独立変数（Ｘ）の番号    1   var 1", "", "  回帰式および相関係数",
                          "        Y( 2 ) =     0.600000 x X( 1 )   +     2.20000",
                          "            r =    0.775  (df= 3 )　      P=0.1240", ""})
        expected.emplace_back(l);
    EXPECT_EQ(pages[0], expected) << trace;
    EXPECT_TRUE(has("draw circle c5 solid1 r2 filled 0.01in: 99,292")) << trace;
    // Only the second analysis, not printed, waits for a key.
    EXPECT_EQ(count("≫ いずれかのキーを押して下さい"), 1u) << trace;
    const std::string text = work("kovatemp.tmp");
    EXPECT_NE(text.find(sjis_lines({"                定数　：    -0.785  ～     5.185", "", "従属変数（Ｙ）の番号    2   var 2"})),
              std::string::npos)
        << trace;
    EXPECT_EQ(text.find(sjis_lines({std::string(20, ' ') + std::string(40, '-')})), std::string::npos) << trace;
}

// Started at minute 59 the points are red; the button and C step the
// colour round while the question stays; Paint saves the picture and
// starts the image viewer without waiting for it.
TEST_F(Figure, ColourButtonAndPicture)
{
    env = "KOVA_IMAGE_VIEWER=" + outside("viewer");
    hand_over_xy({1, 2, 3, 4, 5}, {2, 4, 5, 4, 5});
    ASSERT_EQ(Installation::run("kovasimp", kFileYisTwo + "key ENTER\nkey c\nclick BUTTON4\nkey C\nkey P\nkey n\nkey ENTER\nkey n\n",
                                "2026-02-03 09:59:07"),
              0)
        << stderr_text() << trace;
    std::vector<std::string> shown;
    const std::string mark = "control BUTTON4 button \"";
    for (size_t at = trace.find(mark); at != std::string::npos; at = trace.find(mark, at + 1))
        shown.push_back(trace.substr(at + mark.size(), trace.find('"', at + mark.size()) - at - mark.size()));
    EXPECT_EQ(shown, (std::vector<std::string>{"赤", "黒", "青", "赤"})) << trace;
    EXPECT_EQ(count("≫ 図をプリント出力しますか ?"), 1u) << trace;
    EXPECT_EQ(form("circle c5 solid1 r2 filled").size(), 5u) << trace;
    EXPECT_TRUE(has("[kovasimp] picture kovatemp.bmp 640x394\n")) << trace;
    EXPECT_TRUE(has("[kovasimp] start pbrush.exe \"kovatemp.bmp\" mode 1\n")) << trace;
    EXPECT_TRUE(has("[viewer] stand-in")) << trace;
    EXPECT_FALSE(exists("kovatemp.bmp"));  // deleted at the continue question
}

// An image viewer that cannot be started is reported and the quadratic
// analysis goes on to the test of curvature without waiting for a key.
TEST_F(Figure, ImageViewerThatCannotStart)
{
    env = "KOVA_IMAGE_VIEWER=/nonexistent/viewer";
    hand_over_xy({1, 2, 3, 4, 5, 6, 7}, {1, 4, 8, 15, 26, 35, 50});
    ASSERT_EQ(run(kFileYisTwo + "key UP\nkey ENTER\nkey y\nanswer OK\nkey n\n"), 0) << stderr_text() << trace;
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"kovatemp.bmp を表示するプログラムを起動できません\" OK exclamation -> OK")) << trace;
    EXPECT_FALSE(has("いずれかのキーを押して下さい")) << trace;
    EXPECT_NE(work("kovatemp.tmp").find(sjis_lines({std::string(15, ' ') + "≫一次回帰からのふれの有意性検定"})),
              std::string::npos);
}

}  // namespace
