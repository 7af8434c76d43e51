// kovapair: the main screen and typed groups, the result text byte for byte.
#include "kovapair_fixture.h"

using namespace kovapair_test;

namespace {

// The typed 5 x 3 matrix: whole numbers, two decimals with a missing cell in
// sample 5, three decimals.
const std::vector<double> kTyped = {1, 2, 3, 4, 5, 1.5, 2.25, 3, 4, -999, 0.125, 1, 2, 3, 4};

// The basic statistics of its four complete samples. From R, with g the
// columns without sample 5: sapply(g, mean) 2.5 2.6875 1.53125,
// sapply(g, sd) 1.290994449 1.068000468 1.243210729, minima 1 1.5 0.125,
// maxima 4 4 3.
const std::vector<std::string> kTypedStatistics = {
    "                    基本統計  (サンプル数＝ 4 )",
    "        --------------------------------------------------",
    "           ｸﾞﾙｰﾌﾟ    平  均  標準偏差   (最小値 ～ 最大値)",
    "        --------------------------------------------------",
    "             1        2.500     1.291          1         4",
    "             2        2.688     1.068        1.5         4",
    "             3        1.531     1.243      0.125         3",
    "        --------------------------------------------------",
    "",
};

TEST_F(Kovapair, TypedGroups)
{
    type_matrix(kTyped);
    // Keyboard is the default input method.
    ASSERT_EQ(run("key ENTER\nline 3\nline 5\nkey ENTER\n"), 0) << trace;
    EXPECT_EQ(got("kovarulo", 1), " 3 \r\n 5 \r\n \r\n");
    std::vector<std::string> expected = {
        "KOVA V9.6  26/02/03  09:05:07",
        "Two-way analysis of variance",
        "",
        "Data inputed with keyboard",
        "",
        " No.        1        2        3",
        "--------------------------------",
        "   1        1     1.50    0.125",
        "   2        2     2.25    1.000",
        "   3        3     3.00    2.000",
        "   4        4     4.00    3.000",
        "   5        5  -999.00    4.000",
        "",
        "",
    };
    expected.insert(expected.end(), kTypedStatistics.begin(), kTypedStatistics.end());
    // The analyses follow (kovapair_analyses_test).
    EXPECT_EQ(work("kovatemp.tmp").substr(0, lines(expected).size()), lines(expected));
    // The summary holds the statistics under its own heading.
    for (const std::string& line : {std::string("  ○ 基本統計量"), kTypedStatistics[0], kTypedStatistics[4]})
        EXPECT_TRUE(has("|" + line + "\n")) << line << trace;
    // Typed data are analysed once: the notice and the end key, then the viewer.
    EXPECT_TRUE(before("edit EDIT1 shown", "text c5: 40,406 \"≫ 二元配置分散分析を終了します\"")) << trace;
    EXPECT_TRUE(has("control BUTTON1 button \"終了\"")) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
    EXPECT_FALSE(exists("kovatemp.dat"));
    EXPECT_FALSE(exists("kovatemp.dax"));
}

TEST_F(Kovapair, MainScreenAndHelp)
{
    ASSERT_EQ(run("key h\nkey 2\nkey 1\nclick BUTTON1\n"), 0) << trace;
    // The reset: Keyboard and the Friedman test.
    EXPECT_TRUE(has("control RADIO3 radio \"Keyboard\" on\n")) << trace;
    EXPECT_TRUE(has("control CHECK1 check \"実行\" on\n")) << trace;
    // "h" opens the help window, its two headings in colour 2 (red in the
    // text colour table), the rest in colour 0.
    EXPECT_TRUE(has("form FORM2 \"KOVA V9.6 - TWO-WAY ANOVA\"")) << trace;
    const size_t help = trace.find("screen FORM2");
    ASSERT_NE(help, std::string::npos) << trace;
    const std::string screen = trace.substr(help, trace.find("< ", help) - help);
    for (const char* line : {"00|二元配置分散分析\n[kovapair]   |colours 0-15:ff0000/-",
                             "01|　　本プログラムは、対応のある患者・対照研\n[kovapair]   |colours 0-43:000000/-",
                             "12|　きない。", "13|Friedman 検定\n[kovapair]   |colours 0-12:ff0000/-",
                             "15|　る多群有意差検定法である。"})
        EXPECT_NE(screen.find(line), std::string::npos) << line << "\n" << screen;
    // "2" steps the Friedman option, "1" the input method (3 wraps to 1).
    EXPECT_TRUE(has("control CHECK1 check \"実行\" off\n")) << trace;
    EXPECT_TRUE(has("control RADIO1 radio \"One datafile\" on\n")) << trace;
    EXPECT_TRUE(has("chain kova.exe")) << trace;
}

// Group counts: "13" and "1" go back to the main screen, "2.5" gives 3;
// sample counts "2" and "abc" are asked again, "2.5" gives 3. The matrix
// entry left without a matrix: the restart question.
TEST_F(Kovapair, CountsAndCancelledEntry)
{
    act("kovarulo", 1, {}, {"kovatemp.dat"});
    ASSERT_EQ(run("key ENTER\nline 13\nkey ENTER\nline 1\nkey ENTER\nline 2.5\nline 2\nline abc\nline 2.5\nanswer NO\n"),
              0)
        << trace;
    EXPECT_EQ(count("control RADIO3 radio \"Keyboard\" on\n"), 3u) << trace;
    EXPECT_EQ(got("kovarulo", 1), " 3 \r\n 3 \r\n \r\n");
    EXPECT_EQ(count("00|    サンプルの数は"), 3u) << trace;
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"このプログラムを最初から実行しますか\" YES/NO stop -> NO")) << trace;
    EXPECT_FALSE(exists("kovatemp.tmp"));
    EXPECT_TRUE(has("chain kova.exe")) << trace;
}

// An empty sample count returns to the main screen; an empty group count
// asks the restart question.
TEST_F(Kovapair, EmptyCounts)
{
    ASSERT_EQ(run("key ENTER\nline 3\nkey ENTER\nkey ENTER\nkey ENTER\nanswer NO\n"), 0) << trace;
    EXPECT_EQ(count("control RADIO3 radio \"Keyboard\" on\n"), 2u) << trace;
    EXPECT_FALSE(has("kovarulo")) << trace;
    EXPECT_TRUE(has("\"このプログラムを最初から実行しますか\" YES/NO stop -> NO")) << trace;
    EXPECT_TRUE(has("chain kova.exe")) << trace;
}

}  // namespace
