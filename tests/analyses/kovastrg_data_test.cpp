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
    hand_over_columns({}, columns(3, 4));
    ASSERT_EQ(run("key ENTER\nkey ESC\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(has("      使用する変数の確認 <0:未使用 1:独立変数 2:従属変数>")) << trace;
    // Fewer than three chosen: the restart question, no message of its own.
    EXPECT_TRUE(has(kRestart)) << trace;
    EXPECT_FALSE(has("データが小さいため")) << trace;
}

TEST_F(Kovastrg, TwoVariablesGoToTheRestartQuestion)
{
    hand_over_columns({}, columns(2, 12));
    ASSERT_EQ(run("key ENTER\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(has(kRestart)) << trace;
    EXPECT_FALSE(has("使用する変数の確認")) << trace;
}

// Three samples: the small-data box; Yes shows the main screen with the
// default options again (the check box keeps its state).
TEST_F(Kovastrg, ThreeSamplesAndAnotherFile)
{
    hand_over_columns({}, columns(3, 3));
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
    hand_over_columns({}, c);
    ASSERT_EQ(run("key 3\nkey ENTER\n" + kThreeRoles + "key n\nkey n\nkey n\n"), 0) << trace;
    EXPECT_EQ(result_text()[4], "Basal Statistics                    sample number= 10 ");
}

TEST_F(Kovastrg, NineCompleteSamplesDoNot)
{
    std::vector<std::vector<double>> c = columns(3, 11);
    c[1][3] = -999;
    c[2][7] = -99;
    hand_over_columns({}, c);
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
    hand_over_columns({}, c);
    ASSERT_EQ(run("key 3\nkey ENTER\n" + kFourRoles + "answer OK\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(has("\"独立変数が一次従属（線形従属）のため回帰係数を計算できません：X(2) v2、X(4) v4\" OK stop -> OK\n"))
        << trace;
    EXPECT_TRUE(before("一次従属", kRestart)) << trace;
    const std::vector<std::string> text = result_text();
    EXPECT_NE(std::find(text.begin(), text.end(), "Correlation Matrix [▲: P value   ▼: Correlation coefficient]"), text.end());
    EXPECT_EQ(std::find(text.begin(), text.end(), std::string(37, ' ') + "分散分析表"), text.end());
}

// An exact fit (v1 = 2 v2 + 3) chosen by hand: the step's equation with
// the line that says the fit is exact, without t, F or P, and no question
// for the residual listing (there are no residuals to list).
TEST_F(Kovastrg, ExactFitPrintsTheEquation)
{
    std::vector<std::vector<double>> c = columns(3, 12);
    for (size_t i = 0; i < c[0].size(); ++i) c[0][i] = 2 * c[1][i] + 3;
    hand_over_columns({}, c);
    ASSERT_EQ(run("key ENTER\n" + kThreeRoles + "key 1\nkey ESC\nkey n\nkey n\nkey n\nkey n\n"), 0) << trace;
    EXPECT_FALSE(has("システムエラー")) << trace;
    EXPECT_FALSE(has("観測値,予測値,残差が必要ですか")) << trace;
    const std::string text = kova::from_sjis(work("kovatemp.tmp"));
    EXPECT_NE(text.find("         残差がありません（完全に当てはまります）"), std::string::npos) << text;
    for (const char* bad : {"inf", "nan", "P<", "P="}) EXPECT_EQ(text.find(bad), std::string::npos) << bad;
}

// Thirteen chosen variables: two column blocks, 12 columns and 1, each with
// all 13 rows.
// Thirteen variables: three blocks of at most six columns, each within the
// result viewer's 80 columns.
TEST_F(Kovastrg, ThirteenVariablesInThreeBlocks)
{
    hand_over_columns({}, columns(13, 20));
    std::string roles = "key 2\n";
    for (int i = 2; i <= 13; ++i) roles += "key DOWN\nkey 1\n";
    ASSERT_EQ(run("key 3\nkey ENTER\n" + roles + "key ESC\nkey n\nkey n\nkey n\n"), 0) << trace;
    const std::vector<std::string> text = result_text();
    const auto matrix = std::find(text.begin(), text.end(), "Correlation Matrix [▲: P value   ▼: Correlation coefficient]");
    ASSERT_NE(matrix, text.end());
    EXPECT_EQ(*(matrix + 1), std::string(11 * 6 + 6, '-'));
    EXPECT_EQ((matrix + 2)->size(), 5u + 11 * 6);
    EXPECT_EQ(*(matrix + 4 + 13), "");
    EXPECT_EQ(*(matrix + 18), std::string(11 * 6 + 6, '-'));
    EXPECT_EQ(*(matrix + 4 + 13 + 17), "");
    EXPECT_EQ(*(matrix + 35), std::string(11 + 6, '-'));
    EXPECT_EQ(*(matrix + 36), "             13 ");
    EXPECT_EQ((matrix + 38)->substr(0, 5), "  1  ");
    EXPECT_EQ((matrix + 50)->substr(0, 5), " 13  ");
    EXPECT_EQ(*(matrix + 51), "");
}

// "y" to the closing question: the separator, the role list again on the
// whole data set (v4's missing sample is back when v4 is left out), no
// second header.
TEST_F(Kovastrg, AnotherAnalysisOfTheSameFile)
{
    hand_over_columns({}, regression_columns());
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

namespace {

// y (offset 1e6), x1 (offset 1e6), x2 (offset 1e5) and x3 (units of 1e-6),
// twelve singles each, made in R:
//   f32 <- function(x) readBin(writeBin(x, raw(), size = 4), "double", size = 4, n = length(x))
//   set.seed(7); n <- 12
//   x1 <- f32(1e6 + round(runif(n, 0, 50) * 8) / 8); x2 <- f32(1e5 + runif(n, 0, 20))
//   x3 <- f32(runif(n, 1, 9) * 1e-6); x4 <- f32(sample(1:4, n, TRUE) * 1e-7)
//   y <- f32(1e6 + 2 * (x1 - 1e6) - 3 * (x2 - 1e5) + 4e6 * x3 + rnorm(n))
// written with nine significant digits, so that the program reads the same
// singles.
const char* const kScaleValues[4] = {
    "1000089.56 1000040.25 1000009.12 1000022.19 1000024.69 1000094.06 999999.75 1000091.44 999988.188 "
    "1000038.12 999973.125 999999.438",
    "1000049.5 1000019.88 1000005.75 1000003.5 1000012.12 1000039.62 1000017 1000048.62 1000008.25 1000023 "
    "1000008.62 1000011.62",
    "100015.453 100001.93 100009.07 100001.695 100011.211 100000.172 100019.711 100006.328 100012.789 100005.906 "
    "100019.938 100018.117",
    "8.90991305e-06 1.52516589e-06 6.01631018e-06 4.92380013e-06 8.76819558e-06 3.89776687e-06 6.43994781e-06 "
    "3.10975952e-06 2.48571405e-06 2.48114588e-06 4.03437389e-06 7.77619516e-06"};

}  // namespace

// A variable in units of 1e-6 is not barred, and the equation far from 0
// meets R's lm(y ~ x1 + x2 + x3) at every printed digit.
TEST_F(Kovastrg, DataFarFromZeroAndInSmallUnits)
{
    std::string values;
    for (const char* column : kScaleValues) {
        std::string c = column;
        std::replace(c.begin(), c.end(), ' ', '\n');
        values += c + "\n";
    }
    act("kovadatc", 1,
        {{"kovatemp.tmp", frame_test::task_header({"y", "x1", "x2", "x3"}, 12, "C:\\data\\scale")},
         {"kovatemp.dat", values}},
        {"kovatemp.tmp"});
    ASSERT_EQ(run("key 3\nclick CHECK1\nkey ENTER\nkey 2\nkey DOWN\nkey 1\nkey DOWN\nkey 1\nkey DOWN\nkey 1\nkey ESC\n"
                  "key n\nkey n\nkey n\n"),
              0)
        << trace;
    EXPECT_FALSE(has("使用禁止")) << trace;
    const std::vector<std::string> text = result_text();
    const std::vector<std::string> expected = {
        // m <- lm(y ~ x1 + x2 + x3); mean(y), sd(y), mean(x1), sd(x1), mean(x2), sd(x2);
        // the range with every digit its single holds: sprintf("%.9g", range(f32(y)))
        // 999973.125 1000094.06, of x1 1000003.5 1000049.5, of x2 100000.172 100019.938
        "    1   1000030.828        41.502      999973.1    1000094.06  y",
        "    2   1000020.625        16.412     1000003.5     1000049.5  x1",
        "    3    100010.193         7.130     100000.17     100019.94  x2",
        // anova(m): SSR 18942.0657, SSE 4.247765, F 11891.4709
        "        回帰             18942.07       3       6314.022  11891.471  P<0.0001",
        "        残差                 4.25       8          0.531",
        // sqrt(summary(m)$r.squared)
        "         重　相　関　係　数　　  (R)      0.99989",
        // coef(summary(m)): 2.01510826, -3.02727488, 4006645.04054, -712380.806289;
        // t 146.4716, -82.2078, 39.4632; beta = b sd(x) / sd(y)
        "Y =     +2.01511 * X(   2)     0.79690    146.472 (P<0.0001)  x1",
        "        -3.02727 * X(   3)    -0.52012    -82.208 (P<0.0001)  x2",
        "     +4006645.04 * X(   4)     0.24485     39.463 (P<0.0001)  x3",
        "      -712380.81",
        // confint(m)
        "      2            2.015  (       1.983  ～       2.047)",
        "      4          4006645  (     3772520  ～     4240770)",
        // e <- resid(m); sum(diff(e)^2) / sum(e^2)
        "   Durbin-Watson 比  =     1.25798",
    };
    for (const std::string& line : expected)
        EXPECT_NE(std::find(text.begin(), text.end(), line), text.end()) << line;
}
