// kovafigu: the main screen, the data set's refusals, the choice of the
// variables, the result text of an analysis and the continuation.
#include "kovafigu_fixture.h"

#include <algorithm>
#include <filesystem>

using namespace kovafigu_test;

namespace {

const std::string kPad16(16, ' '), kPad20(20, ' ');

// The issue's fixture with the line and the band, no print, no more
// analyses. Every number from R:
//   y <- c(3,5,4,8,7,9,12,10,13,15,14,17); x <- 1:12; g <- rep(0:2, each = 4)
//   cor.test(x, y): r 0.9701371, p 1.78e-07, interval 0.8939590 0.9918263
//   coef(lm(y ~ x)): 1.818182 1.220280 (both through the mask "######.#####")
//   cor.test(x[g == k], y[g == k]) for k = 0, 1, 2: r 0.8366600 0.7442084
//   0.8315218, p 0.1633400 0.2557916 0.1684782
TEST_F(Kovafigu, ResultTextOfAnAnalysis)
{
    hand_over_growth();
    ASSERT_EQ(run(kToQuestions + "key y\nkey y\nkey n\nkey n\n"), 0) << trace;
    const std::vector<std::string> lines = result_lines();
    const std::vector<std::string> expected = {
        "Scatter Plot",
        "File - /d/growth",
        "",
        "Ｘ 変数番号    2  身長",
        "Ｙ 変数番号    1  体重",
        "",
        std::string(30, ' ') + "サンプル数 ＝ 12 ",
        "",
        kPad16 + "単相関係数　　（ｒ）         0.970   P<0.0001",
        "",
        kPad16 + "--> 単相関係数ｒの95％信頼区間 :     0.894 ≦ ｒ ≦     0.992",
        "",
        kPad16 + "Y( 1 ) =      1.22028 x X( 2 ) +     1.81818",
        "",
        kPad20 + "● (0)  r=0.837 P=0.1633  ( N=    4 )",
        kPad20 + "△ (1)  r=0.744 P=0.2558  ( N=    4 )",
        kPad20 + "■ (2)  r=0.832 P=0.1685  ( N=    4 )",
        "",
        "",
    };
    ASSERT_EQ(lines.size(), expected.size() + 1) << trace;
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), expected);
    EXPECT_EQ(lines[0], "KOVA V9.6  26/02/03  09:05:07");
    // Under the plot, the result box with the whole text, the end in the
    // result viewer.
    EXPECT_TRUE(has("19|" + std::string(18, ' ') + "単相関係数　　（ｒ）         0.970   P<0.0001")) << trace;
    EXPECT_TRUE(before("≫ 95％信頼区間を表示しますか ？", kPrint)) << trace;
    EXPECT_TRUE(before("edit EDIT1 text " + std::to_string(work("kovatemp.tmp").size()) + " bytes", kContinue))
        << trace;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

}  // namespace

namespace {

// "y" to go on: the separator, then the same data set; the proposals go on
// from the last number (3 wraps to 1), and an X equal to Y is asked again
// on its row without a word.
TEST_F(Kovafigu, AnotherAnalysisOfTheSameData)
{
    hand_over_growth();
    const std::string second = "key ENTER\nkey BS\nkey 1\nkey ENTER\nkey ENTER\nkey ENTER\nkey n\nkey n\nkey n\n";
    ASSERT_EQ(run(kToQuestions + "key n\nkey n\nkey y\n" + second), 0) << trace;
    const std::vector<std::string> lines = result_lines();
    ASSERT_EQ(lines.size(), 38u) << trace;
    EXPECT_EQ(lines[20], kPad20 + std::string(40, '-'));
    EXPECT_EQ(lines[21], "");
    EXPECT_EQ(lines[22], "Ｘ 変数番号    2  身長");
    EXPECT_EQ(lines[23], "Ｙ 変数番号    1  体重");
    // One header for the run.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Scatter Plot"), 1);
    EXPECT_EQ(count("≫ 回帰直線を入れますか ?"), 2u) << trace;
}

// A typed digit replaces the proposed number, also one reached by an arrow
// key: Y 2 in place of the proposed 1, X 1 in place of 3, the group 3 in
// place of the 1 that the up arrow showed.
TEST_F(Kovafigu, ATypedDigitReplacesTheProposedNumber)
{
    hand_over_growth();
    const std::string choice = "key ENTER\nkey 2\nkey ENTER\nkey 1\nkey ENTER\nkey UP\nkey 3\nkey ENTER\n";
    ASSERT_EQ(run(choice + "key n\nkey n\nkey n\n"), 0) << trace;
    const std::vector<std::string> lines = result_lines();
    ASSERT_GE(lines.size(), 6u) << trace;
    EXPECT_EQ(lines[4], "Ｘ 変数番号    1  体重");
    EXPECT_EQ(lines[5], "Ｙ 変数番号    2  身長");
}

// Y = 2 and X = 1: the grouping entry proposes 3, the next number that is
// neither, so one Enter takes it.
TEST_F(Kovafigu, TheGroupingProposalIsNeitherYNorX)
{
    hand_over_growth();
    ASSERT_EQ(run("key ENTER\nkey BS\nkey 2\nkey ENTER\nkey BS\nkey 1\nkey ENTER\nkey ENTER\nkey y\nkey y\nkey n\nkey n\n"), 0)
        << trace;
    const std::vector<std::string> lines = result_lines();
    ASSERT_GE(lines.size(), 18u) << trace;
    EXPECT_EQ(lines[4], "Ｘ 変数番号    1  体重");
    EXPECT_EQ(lines[5], "Ｙ 変数番号    2  身長");
    EXPECT_EQ(lines[15], kPad20 + "● (0)  r=0.837 P=0.1633  ( N=    4 )");
}

// The data set's refusals, each with its box and the main screen again
// (whose end button then ends the program without a result text); 3
// variables and 10 samples are enough.
TEST_F(Kovafigu, DataSetsTooSmall)
{
    struct Case {
        int variables, samples;
        const char* message;  // nullptr: accepted
    } cases[] = {
        {2, 10, "ファイルに３変数以上必要です"},
        {3, 9, "ファイルのサンプル数は10以上必要です"},
        {2, 5, "ファイルに３変数以上必要です"},
        {3, 10, nullptr},
    };
    int start = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.variables) + " x " + std::to_string(c.samples));
        std::vector<std::vector<double>> columns;
        for (int v = 1; v <= c.variables; ++v) {
            columns.emplace_back();
            for (int i = 1; i <= c.samples; ++i) columns.back().push_back(v == 3 ? 0 : i * v + (i % 3) * (v - 1));
        }
        const std::vector<std::string> names = {"a", "b", "c"};
        hand_over_columns({names.begin(), names.begin() + c.variables}, columns, {}, ++start);
        std::filesystem::remove(home / "kovatemp.tmp");
        const std::string after = c.message ? "answer OK\nclick BUTTON1\n" : "key ENTER\nkey ENTER\nkey ENTER\nkey n\nkey n\nkey n\n";
        ASSERT_EQ(run("key ENTER\n" + after), 0) << trace;
        if (c.message) {
            EXPECT_TRUE(has(std::string("msgbox \"KOVA Message\" \"") + c.message + "\" OK none")) << trace;
            EXPECT_EQ(count("msgbox"), 1u) << trace;
            EXPECT_EQ(count("control BUTTON2 button \"実行\""), 2u) << trace;
            EXPECT_TRUE(has("chain kova.exe")) << trace;
        } else {
            EXPECT_TRUE(has(kContinue)) << trace;
        }
    }
}

// Esc at a prompt ends the program: to the program menu before any result
// text, to the result viewer after one.
TEST_F(Kovafigu, EscapeAtAPrompt)
{
    hand_over_growth();
    ASSERT_EQ(run("key ENTER\nkey ESC\n"), 0) << trace;
    EXPECT_TRUE(has("chain kova.exe")) << trace;
    EXPECT_FALSE(exists("kovatemp.tmp"));
    hand_over_growth(2);
    ASSERT_EQ(run(kToQuestions + "key n\nkey n\nkey y\nkey ENTER\nkey ESC\n"), 0) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

}  // namespace
