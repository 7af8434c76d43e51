// kovabmdc's confounder screen, the end of an analysis with its two
// questions, the refusal of the benchmark doses, an exposure with a negative
// value under the transforms, and a run-time fault.
#include "kovabmdc_fixture.h"

#include <algorithm>

using namespace kovabmdc_test;

namespace {

// Nineteen variables: the exposure, the response, a constant (SD 0), one of
// two values (count below 3) and fifteen usable ones.
std::vector<std::vector<double>> nineteen_columns()
{
    std::vector<std::vector<double>> columns = {kDose, kResponse, std::vector<double>(40, 5),
                                                std::vector<double>(40, -999)};
    columns[3][0] = 1;
    columns[3][1] = 2;
    for (int j = 5; j <= 19; ++j) {
        std::vector<double> c;
        for (int i = 0; i < 40; ++i) c.push_back((i * 7 + j * 13) % 23 + j);
        columns.push_back(c);
    }
    return columns;
}

std::vector<std::string> nineteen_names()
{
    std::vector<std::string> names = {"dose", "response", "constant", "two values"};
    for (int j = 5; j <= 19; ++j) names.push_back("v" + std::to_string(j));
    return names;
}

// The screen of 19 variables: page 1 shows 18 rows with the page button,
// page 2 the variables 16 to 19; barred rows keep their state; the advised
// maximum (40 / 10 - 1) is shown and five marks are accepted.
TEST_F(Kovabmdc, ConfounderScreen)
{
    hand_over_columns(nineteen_names(), nineteen_columns());
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nkey n\nkey 1\nkey RIGHT\nkey DOWN\nkey DOWN\nkey 1\n"
                  "key DOWN\nkey DOWN\nkey 1\nkey DOWN\nkey RIGHT\nkey DOWN\nkey 1\nkey DOWN\nkey 1\nkey DOWN\nkey LEFT\n"
                  "click BUTTON4\nkey ESC\nkey n\nkey n\nkey n\n"),
              0)
        << trace;
    EXPECT_TRUE(has("00| 交絡変数の指定 <0:未使用 1:使用>" + std::string(24, ' ') + "最大使用変数 3\n")) << trace;
    EXPECT_TRUE(has("02| ﾍﾝｽｳ    1 使用禁止  変数として使用中\n"));
    EXPECT_TRUE(has("03| ﾍﾝｽｳ    2 使用禁止  変数として使用中\n"));
    EXPECT_TRUE(has("04| ﾍﾝｽｳ    3 使用禁止  異常変数のため使用禁止\n"));
    EXPECT_TRUE(has("05| ﾍﾝｽｳ    4 使用禁止  異常変数のため使用禁止\n"));
    EXPECT_TRUE(has("19| ﾍﾝｽｳ   18  未使用   v18\n"));
    // The exposure, the response and the constant in colour 2 (red), the
    // variable of two values in colour 7 (white).
    const std::string page = after_line("key n");
    const std::string red = "\n[kovabmdc]   |colours 0-10:000000/- 11-18:ffffff/- 21-77:ff0000/-\n";
    const std::string white = "\n[kovabmdc]   |colours 0-10:000000/- 11-18:ffffff/- 21-77:ffffff/-\n";
    EXPECT_NE(page.find("03| ﾍﾝｽｳ    2 使用禁止  変数として使用中" + red), std::string::npos) << page;
    EXPECT_NE(page.find("04| ﾍﾝｽｳ    3 使用禁止  異常変数のため使用禁止" + red), std::string::npos);
    EXPECT_NE(page.find("05| ﾍﾝｽｳ    4 使用禁止  異常変数のため使用禁止" + white), std::string::npos);
    const std::string second = after_line("click BUTTON4");
    EXPECT_NE(second.find("02| ﾍﾝｽｳ   16  未使用   v16\n"), std::string::npos) << second;
    EXPECT_NE(second.find("05| ﾍﾝｽｳ   19  未使用   v19\n"), std::string::npos);
    EXPECT_EQ(second.find("06| ﾍﾝｽｳ"), std::string::npos);
    // Variables 5 to 9 marked: seven columns in the correlation matrix, in
    // blocks of 6 and 1; v9's raw statistics (R: v <- (0:39 * 7 + 9 * 13)
    // %% 23 + 9; mean, sd, min, max).
    EXPECT_TRUE(result_has({std::string(72, '-'), "              1          2          3          4          5          6 "}));
    EXPECT_TRUE(result_has({"", std::string(17, '-'), "              7 ", std::string(17, '-')}));
    EXPECT_TRUE(result_has({"   6       19.850       6.822       9.000      31.000    v9"})) << trace;
}

// "y" to the first question keeps the exposure (shown, not asked) and
// writes two empty lines; then "n", Esc at the second question (Esc at the
// first is not taken) brings the option screen without the File check, whose
// Enter starts the next analysis on the same data set; "n", "n" ends in the
// result viewer.
TEST_F(Kovabmdc, EndOfAnAnalysis)
{
    hand_over_columns({"dose", "response", "conf"}, {kDose, kResponse, kConfounder});
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nkey n\nkey ESC\nkey n\nkey y\n"
                  "key BS\nkey 2\nkey ENTER\nkey n\nkey ESC\nkey n\nkey ESC\nkey n\nkey ESC\n"
                  "key ENTER\nkey UP\nkey UP\nkey ENTER\nkey ENTER\nkey n\nkey ESC\nkey n\nkey n\nkey n\n"),
              0)
        << trace;
    EXPECT_TRUE(has("06|      上述の変数番号は　　　       1    dose\n")) << trace;
    const std::vector<std::string> result = result_lines();
    EXPECT_EQ(std::count(result.begin(), result.end(), "Benchmark Dose Calculation"), 1);
    EXPECT_EQ(std::count_if(result.begin(), result.end(),
                            [](const std::string& l) { return l.starts_with("■■ 基本データ ■■"); }),
              3);
    EXPECT_TRUE(result_has({"", "", "", "■■ 基本データ ■■" + std::string(37, ' ') + "解析の症例数 =  40 "}));
    // The option screen after Esc: Run and End only.
    const std::string options = after_line("key ESC", 4);
    EXPECT_NE(options.find("control BUTTON1 button \"終了\"\n[kovabmdc]   control BUTTON2 button \"実行\"\n"
                           "[kovabmdc]   control CHECK1"),
              std::string::npos)
        << options;
    EXPECT_EQ(count("start-wait kovadatc.exe"), 1u);
    EXPECT_EQ(count("同じ曝露量変数でこの分析を続けますか ?"), 3u);
    EXPECT_TRUE(has("chain kovaprin.exe"));
}

// Doses summing below 0.001 (a response that follows the dose almost
// exactly) are refused: neither the block nor the likelihood ratio block.
TEST_F(Kovabmdc, DosesRefused)
{
    std::vector<double> response;
    for (size_t i = 0; i < kDose.size(); ++i) response.push_back(2 * kDose[i] + 5 + (i % 2 == 0 ? 0.001 : -0.001));
    hand_over_columns({"dose", "response"}, {kDose, response});
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nkey n\nkey n\nkey n\nkey n\n"), 0) << trace;
    EXPECT_TRUE(result_has({"    不適切なCutoff値のためＢＭＤの算出はできません", "", ""})) << trace;
    EXPECT_FALSE(result_has({"○ Benchmark Dose Calculation"}));
    EXPECT_FALSE(result_has({"        全尤値（定数項のみの対数尤度）"}));
}

// With the transforms on, an exposure with a negative value is analysed as
// it is and the sequence ends after the X pass.
TEST_F(Kovabmdc, NegativeExposureEndsAfterTheFirstForm)
{
    std::vector<double> dose = kDose;
    dose[0] = -1;
    hand_over_columns({"dose", "response"}, {dose, kResponse});
    ASSERT_EQ(run("click CHECK1\nkey ENTER\nkey ENTER\nkey ENTER\nkey n\nkey n\n"), 0) << trace;
    const std::vector<std::string> result = result_lines();
    EXPECT_EQ(std::count(result.begin(), result.end(), "○ Benchmark Dose Calculation"), 1);
    EXPECT_EQ(std::count_if(result.begin(), result.end(),
                            [](const std::string& l) { return l.starts_with("■■ 基本データ ■■"); }),
              1);
    EXPECT_FALSE(has("kovabrek.kmp at"));
}

// A confounder that is constant over the complete samples cannot be
// standardised: the box names it before the restart question, where the
// run-time fault stopped the program before.
TEST_F(Kovabmdc, ConstantConfounderIsRefused)
{
    std::vector<double> response = kResponse, constant(40, 5);
    response[39] = -999;
    constant[39] = 7;
    hand_over_columns({"dose", "response", "conf"}, {kDose, response, constant});
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nkey n\nkey DOWN\nkey DOWN\nkey 1\nkey ESC\nanswer OK\nanswer NO\n"), 0)
        << trace;
    EXPECT_TRUE(before("\"conf の値が一定のため交絡変数として使えません\" OK exclamation", "最初から実行しますか")) << trace;
    EXPECT_FALSE(has("システムエラー")) << trace;
}

}  // namespace
