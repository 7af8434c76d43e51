// kovasimp's comparison of two slopes: the set-up of the groups and its
// refusals (the split variable and its boundary, too few samples or pairs,
// X equal to Y, a group without spread), and the window caption of two
// data files.
#include "kovasimp_slopes_fixture.h"

namespace {

using frame_test::sjis_line;
using namespace kovasimp_test;

// A split variable of two values with 4 samples at one of them, and one
// data file of 9 samples (the box with the count first): the restart
// question at once.
TEST_F(Slopes, SplitOrFileRefusedAtOnce)
{
    struct Case {
        const char* name;
        int samples;
        std::vector<double> g;
        std::string script;
    };
    const std::vector<Case> cases = {
        {"four at one value", 10, {0, 0, 0, 0, 1, 1, 1, 1, 1, 1}, kOneFile + "key y\nkey ENTER\nkey z\nanswer NO\n"},
        {"nine samples", 9, {0, 0, 0, 0, 1, 1, 1, 1, 1}, kOneFile + "answer OK\nanswer NO\n"},
    };
    int start = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trace.clear();
        std::vector<double> values = c.g;
        for (int v = 0; v < 2; ++v)
            for (int i = 1; i <= c.samples; ++i) values.push_back(i);
        hand_over(start++, {"g", "x", "y"}, c.samples, "/d/g", values);
        ASSERT_EQ(run(c.script), 0) << stderr_text() << trace;
        EXPECT_TRUE(has("このプログラムを最初から実行しますか")) << trace;
        if (c.samples == 9) {
            EXPECT_TRUE(has("サンプル数が 9 個のため解析を続けることができません（10個以上必要です）")) << trace;
        }
        EXPECT_FALSE(has("境界値")) << trace;
        EXPECT_FALSE(has("従属変数の番号は")) << trace;
    }
}

// A split variable of 1, 2 and 3: the midpoint 2 is offered; 2.5 leaves 3
// samples above it, 3 (the maximum) is asked again, 1 (the minimum) takes
// the 4 samples at 1 into group 1.
TEST_F(Slopes, BoundaryTyped)
{
    std::vector<double> values = {1, 1, 1, 1, 2, 2, 2, 3, 3, 3};
    for (int v = 0; v < 2; ++v)
        for (int i = 1; i <= 10; ++i) values.push_back(i);
    hand_over(1, {"s", "x", "y"}, 10, "/d/s", values);
    EXPECT_EQ(run(kOneFile + "key y\nkey ENTER\nkey n\nline 2.5\nline 3\nline 1\nkey ENTER\n"), 3) << stderr_text() << trace;
    EXPECT_TRUE(has("≫ ２群の境界値は 2 で良いですか ？")) << trace;
    EXPECT_EQ(count("いずれか一方のサンプル数が少なすぎます!!"), 1u) << trace;
    EXPECT_EQ(count("< line"), 3u) << trace;
    EXPECT_TRUE(has("境界値以下のデータは第１群に割振られました    (    4 個)")) << trace;
    EXPECT_TRUE(has("境界値以上のデータは第２群に割振られました    (    6 個)")) << trace;
    EXPECT_TRUE(has("01|  比較する従属変数の番号は")) << trace;
    EXPECT_EQ(work("kovatemp.tmp"), frame_test::sjis_lines({"KOVA V9.6  26/02/03  09:05:07",
                                                            "Comparison of two regression coefficients", ""}));
}

// Group 1 of 4 complete pairs and group 2 of 2: 6 pairs are compared, and
// group 2's correlation has no test. Group 2's X equal to its Y is asked
// again. The first file's caption gets the second file's name of 10
// characters cut to 8 and marked. R: x1 = 1:4, y1 = c(2, 4, 5, 4); x2 =
// 1:2, y2 = c(1, 3): coef 2.0, 0.7, cor 0.718, cor.test P 0.2818;
// anova(): sum of squares 0.76818, F 0.66798, P 0.49963.
TEST_F(Slopes, FourAndTwoPairsAndTheCaption)
{
    act("kovadore", 1, {{"kovatemp.tmp", sjis_line("KOVA - xy")}});
    hand_over_pairs(1, "/d/xy", kX, {2, 4, 5, 4, -999});
    hand_over_pairs(2, "/d/abcdefghij", kX, {1, 3, -999, -999, -999});
    // Group 2: Y = 2, X = 2 (Down from 1), then Y = 2, X = 1.
    const std::string choice = "key DOWN\nkey ENTER\nkey ENTER\nkey ENTER\nkey DOWN\nkey ENTER\nkey DOWN\nkey ENTER\nkey ENTER\n";
    ASSERT_EQ(run(kTwoFiles + choice + kShown + "key n\n"), 0) << stderr_text() << trace;
    EXPECT_TRUE(has("form MAINFORM \"KOVA - xy & abcdefgh･･\"")) << trace;
    const std::string text = work("kovatemp.tmp");
    EXPECT_NE(text.find(frame_test::sjis_lines(variable_lines("y", "x", "y", "x"))), std::string::npos);
    for (const char* l : {"      第１群　  Ｙ ＝    2.000 ＋   0.70000 * Ｘ   ｒ=     0.718   P=0.2818",
                          "      第２群　  Ｙ ＝   -1.000 ＋   2.00000 * Ｘ   ｒ=     1.000   計算不能",
                          "          ｂ　　　　　　　      0.7682     1      0.7682    0.668  P=0.4996"})
        EXPECT_NE(text.find(sjis_line(l)), std::string::npos) << l;
}

// Fewer than 6 complete pairs in both groups: the message, then the
// variable choice again.
TEST_F(Slopes, TooFewPairs)
{
    hand_over_pairs(1, "/d/xy", kX, {2, 4, 5, -999, -999});
    hand_over_pairs(2, "/d/two", kX, {1, 3, -999, -999, -999});
    EXPECT_EQ(run(kTwoFiles + kTwoFilesYX + "answer OK\n"), 3) << stderr_text() << trace;
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"サンプル数が少ないので計算不能\" OK question -> OK")) << trace;
    const std::string after = trace.substr(trace.find("サンプル数が少ないので計算不能"));
    EXPECT_NE(after.find("01|  第１群の従属変数の番号は    2    y"), std::string::npos) << trace;
}

// A group whose X has no spread: the zero-spread screen; Retry comes back
// to the choice of the groups' variables, Cancel to the restart question.
TEST_F(Slopes, GroupWithoutSpread)
{
    hand_over_pairs(1, "/d/xy", kX, kY1);
    hand_over_pairs(2, "/d/two", {3, 3, 3, 3, 3}, kY2);
    ASSERT_EQ(run(kTwoFiles + kTwoFilesYX + "answer RETRY\n" + "key ENTER\nkey ENTER\nkey ENTER\nkey ENTER\nanswer CANCEL\nanswer NO\n"),
              0)
        << stderr_text() << trace;
    EXPECT_EQ(count("msgbox \"KOVA V9.6\" \"相関係数が計算できません\""), 2u) << trace;
    EXPECT_EQ(count("変数の中に標準偏差(SD)が０のものがあります"), 2u) << trace;
    EXPECT_TRUE(has("このプログラムを最初から実行しますか")) << trace;
    EXPECT_FALSE(has("結果をプリント出力しますか")) << trace;
}

}  // namespace
