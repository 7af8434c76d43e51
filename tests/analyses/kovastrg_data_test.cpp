// kovastrg's data bounds, the complete samples, a singular model, the
// matrix blocks, and a further analysis of the same data file.
#include "kovastrg_fixture.h"

#include <algorithm>

using namespace kovastrg_test;

namespace {

// n columns of `samples` whole numbers 0..96 from a linear congruential
// sequence: no exact linear relation among the columns.
std::vector<std::vector<double>> columns(int n, int samples)
{
    std::vector<std::vector<double>> c(static_cast<size_t>(n));
    unsigned state = 12345;
    for (auto& column : c)
        for (int i = 1; i <= samples; ++i) {
            state = state * 1103515245u + 12345u;
            column.push_back((state >> 16) % 97);
        }
    return c;
}

const std::string kThreeRoles = "key 2\nkey DOWN\nkey 1\nkey DOWN\nkey 1\nkey ESC\n";
const std::string kRestart = "\"このプログラムを最初から実行しますか\"";

TEST_F(Kovastrg, ThreeVariablesAndFourSamplesPass)
{
    hand_over_columns(columns(3, 4));
    ASSERT_EQ(run("key ENTER\nkey ESC\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(has("      使用する変数の確認 <0:未使用 1:独立変数 2:従属変数>")) << trace;
    // Fewer than three chosen: the restart question, no message of its own.
    EXPECT_TRUE(has(kRestart)) << trace;
    EXPECT_FALSE(has("データが小さいため")) << trace;
}

TEST_F(Kovastrg, TwoVariablesGoToTheRestartQuestion)
{
    hand_over_columns(columns(2, 12));
    ASSERT_EQ(run("key ENTER\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(has(kRestart)) << trace;
    EXPECT_FALSE(has("使用する変数の確認")) << trace;
}

// Three samples: the small-data box; Yes shows the main screen with the
// default options again (the check box keeps its state).
TEST_F(Kovastrg, ThreeSamplesAndAnotherFile)
{
    hand_over_columns(columns(3, 3));
    ASSERT_EQ(run("key 1\nkey 2\nclick CHECK1\nkey ENTER\nanswer YES\nclick BUTTON1\n"), 0) << trace;
    EXPECT_TRUE(has("\"データが小さいため計算できません。別のファイルでおこないますか\" YES/NO")) << trace;
    const size_t after = trace.find("データが小さいため");
    for (const char* line : {"control RADIO1 radio \"変数固定法\" on", "control RADIO3 radio \"選択された全変数\" on",
                             "control RADIO6 radio \"任意の変数\" on", "control CHECK1 check \"回帰係数95％信頼区間\" on"})
        EXPECT_NE(trace.find(line, after), std::string::npos) << line;
    EXPECT_EQ(count("start-wait kovadatc.exe"), 1u) << trace;
    EXPECT_TRUE(has("chain kova.exe")) << trace;
}

// 10 complete samples are analysed; 9 give the message and the restart
// question, with nothing written after the header.
TEST_F(Kovastrg, TenCompleteSamplesPass)
{
    std::vector<std::vector<double>> c = columns(3, 11);
    c[1][3] = -999;
    hand_over_columns(c);
    ASSERT_EQ(run("key 3\nkey ENTER\n" + kThreeRoles + "key n\nkey n\nkey n\n"), 0) << trace;
    EXPECT_EQ(result_text()[4], "Basal Statistics                    sample number= 10 ");
}

TEST_F(Kovastrg, NineCompleteSamplesDoNot)
{
    std::vector<std::vector<double>> c = columns(3, 11);
    c[1][3] = -999;
    c[2][7] = -99;
    hand_over_columns(c);
    ASSERT_EQ(run("key 3\nkey ENTER\n" + kThreeRoles + "answer OK\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(has("\"サンプル数が10個未満のため解析を続けることができません\" OK exclamation")) << trace;
    EXPECT_TRUE(has(kRestart)) << trace;
    EXPECT_EQ(result_text().size(), 4u);
}

// Linearly dependent model variables: the inverse fails, a message names
// the dependent ones, the restart question follows and no line of the step
// is written. v4 a copy of v2.
const std::string kFourRoles = "key 2\nkey DOWN\nkey 1\nkey DOWN\nkey 1\nkey DOWN\nkey 1\nkey ESC\n";

TEST_F(Kovastrg, LinearlyDependentModelVariables)
{
    std::vector<std::vector<double>> c = columns(3, 12);
    c.push_back(c[1]);
    hand_over_columns(c);
    ASSERT_EQ(run("key 3\nkey ENTER\n" + kFourRoles + "answer OK\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(has("\"独立変数が一次従属（線形従属）のため回帰係数を計算できません：X(2) v2、X(4) v4\" OK stop -> OK\n"))
        << trace;
    EXPECT_TRUE(before("一次従属", kRestart)) << trace;
    const std::vector<std::string> text = result_text();
    EXPECT_NE(std::find(text.begin(), text.end(), "Correlation Matrix [▲: P value   ▼: Correlation coefficient]"), text.end());
    EXPECT_EQ(std::find(text.begin(), text.end(), std::string(37, ' ') + "分散分析表"), text.end());
}

// An exact fit (v1 = 2 v2 + 3): the residual sum of squares is rounding
// only, taken as 0, so the t values end in the system error and the restart
// question before any line of the step is written.
TEST_F(Kovastrg, ExactFitEndsInTheSystemError)
{
    std::vector<std::vector<double>> c = columns(3, 12);
    for (size_t i = 0; i < c[0].size(); ++i) c[0][i] = 2 * c[1][i] + 3;
    hand_over_columns(c);
    ASSERT_EQ(run("key ENTER\n" + kThreeRoles + "key 1\nkey ESC\nanswer OK\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(has("\"システムエラーのためプログラムを中断します\" OK stop")) << trace;
    EXPECT_TRUE(has("\"このプログラムを最初から実行しますか\" YES/NO question -> NO")) << trace;
    const std::string text = kova::from_sjis(work("kovatemp.tmp"));
    EXPECT_NE(text.find("Correlation Matrix"), std::string::npos);
    for (const char* bad : {"inf", "nan", "分散分析表"}) EXPECT_EQ(text.find(bad), std::string::npos) << bad;
}

// Thirteen chosen variables: two column blocks, 12 columns and 1, each with
// all 13 rows.
TEST_F(Kovastrg, ThirteenVariablesInTwoBlocks)
{
    hand_over_columns(columns(13, 20));
    std::string roles = "key 2\n";
    for (int i = 2; i <= 13; ++i) roles += "key DOWN\nkey 1\n";
    ASSERT_EQ(run("key 3\nkey ENTER\n" + roles + "key ESC\nkey n\nkey n\nkey n\n"), 0) << trace;
    const std::vector<std::string> text = result_text();
    const auto matrix = std::find(text.begin(), text.end(), "Correlation Matrix [▲: P value   ▼: Correlation coefficient]");
    ASSERT_NE(matrix, text.end());
    EXPECT_EQ(*(matrix + 1), std::string(8 * 12 + 6, '-'));
    EXPECT_EQ((matrix + 2)->size(), 5u + 8 * 12);
    EXPECT_EQ(*(matrix + 4 + 13), "");
    EXPECT_EQ(*(matrix + 5 + 13), std::string(8 + 6, '-'));
    EXPECT_EQ(*(matrix + 6 + 13), "          13 ");
    EXPECT_EQ((matrix + 8 + 13)->substr(0, 5), "  1  ");
    EXPECT_EQ((matrix + 8 + 25)->substr(0, 5), " 13  ");
    EXPECT_EQ(*(matrix + 8 + 26), "");
}

// "y" to the closing question: the separator, the role list again on the
// whole data set (v4's missing sample is back when v4 is left out), no
// second header.
TEST_F(Kovastrg, AnotherAnalysisOfTheSameFile)
{
    hand_over_columns(regression_columns());
    ASSERT_EQ(run("key 3\nkey ENTER\nkey 2\nkey DOWN\nkey 1\nkey DOWN\nkey 1\nkey DOWN\nkey 1\nkey ESC\nkey n\nkey n\nkey y\n" +
                  kThreeRoles + "key n\nkey n\nkey n\n"),
              0)
        << trace;
    const std::vector<std::string> text = result_text();
    EXPECT_EQ(std::count(text.begin(), text.end(), "Multiple Regression Analysis"), 1);
    const auto separator = std::find(text.begin(), text.end(), std::string(20, ' ') + std::string(40, '='));
    ASSERT_NE(separator, text.end());
    EXPECT_EQ(*(separator + 2), "Basal Statistics                    sample number= 29 ");
    EXPECT_EQ(std::count(text.begin(), text.end(), "Basal Statistics                    sample number= 28 "), 1);
}

}  // namespace
