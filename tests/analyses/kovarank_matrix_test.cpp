// kovarank's matrix path ("算出可" with more than two variables): the
// selection with its unusable variables, the medians and ranges, the ranked
// data once per data set, the rank correlation and partial rank correlation
// matrices in blocks of ten columns, and the refusals.
#include "edge_checks.h"
#include "kovarank_fixture.h"
#include "mask.h"
#include "result_numbers.h"

#include <cstdio>

using namespace kovarank_test;

namespace {

// Twelve samples of four variables (ties in the second and third).
const std::vector<double> kX1 = {3, 5, 2, 8, 6, 9, 1, 7, 4, 10, 12, 11};
const std::vector<double> kX2 = {2, 4, 4, 7, 5, 8, 1, 9, 3, 10, 11, 12};
const std::vector<double> kX3 = {10, 9, 8, 7, 7, 6, 5, 4, 3, 2, 1, 0};
const std::vector<double> kX4 = {5, 1, 8, 3, 9, 2, 7, 4, 10, 6, 12, 11};

std::vector<double> columns(const std::vector<std::vector<double>>& cs)
{
    std::vector<double> v;
    for (const std::vector<double>& c : cs) v.insert(v.end(), c.begin(), c.end());
    return v;
}

// The partial option, the data file, every variable chosen.
const std::string kAll = "key 2\nkey ENTER\nkey A\nkey ESC\n";

std::string rule(int n) { return std::string(static_cast<size_t>(n), '-'); }

// R: X <- cbind(x1, x2, x3, x4); m <- 12
//   apply(X, 2, median) 6.5 6 5.5 6.5; apply(X, 2, rank) (the list below)
//   R <- cor(X, method = "spearman"): r12 0.9422 r13 -0.64448 r14 0.1748
//     r23 -0.6667 r24 0.2207 r34 -0.5954
//   2 * pt(-abs(R * sqrt(10 / (1 - R^2))), 10) * 100: 0.00046 2.36773
//     58.68237 1.79001 49.07025 4.10748
//   PC <- -cov2cor(solve(R)): 0.88930 -0.16332 -0.18030 -0.16296 0.02790
//     -0.62790 (PC[2, 4] 0.02790455); 2 * pt(-abs(PC * sqrt(8 / (1 - PC^2))), 8) * 100: 0.05737
//     65.21143 61.81680 65.28351 93.90063 5.19171
TEST_F(Kovarank, MatricesOfFourVariables)
{
    hand_over(1, {"身長", "体重", "年齢", "脈拍"}, 12, "/d/four", columns({kX1, kX2, kX3, kX4}));
    // Twice the same choice: the ranked data only the first time.
    ASSERT_EQ(run(kAll + "key y\nkey A\nkey ESC\nkey n\n"), 0) << trace;
    EXPECT_TRUE(has("00|      使用する変数の確認 <0:未使用 1:使用>")) << trace;
    const double ranks[12][4] = {{3, 2, 12, 5},   {5, 4.5, 11, 1}, {2, 4.5, 10, 8}, {8, 7, 8.5, 3},
                                 {6, 6, 8.5, 9},  {9, 8, 7, 2},    {1, 1, 6, 7},    {7, 9, 5, 4},
                                 {4, 3, 4, 10},   {10, 10, 3, 6},  {12, 11, 2, 12}, {11, 12, 1, 11}};
    std::vector<std::string> expected = {
        "Basal statistics for Spearman partial rank correlation   (N = 12 )",
        rule(75),
        "変数番号   　中央値    (最小値　-  最大値)  変数名",
        rule(75),
        "    1           6.5          1         12   身長",
        "    2             6          1         12   体重",
        "    3           5.5          0         10   年齢",
        "    4           6.5          1         12   脈拍",
        rule(75),
        "",
        "順位データ一覧",
        rule(37),
        "          1       2       3       4  ",
        rule(37),
    };
    for (int i = 0; i < 12; ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "%4d%8.1f%8.1f%8.1f%8.1f", i + 1, ranks[i][0], ranks[i][1], ranks[i][2],
                      ranks[i][3]);
        expected.push_back(line);
    }
    const std::string head = "     " + std::string("         1          2          3          4 ");
    for (const std::string& l : std::vector<std::string>{
             "",
             "Rank correlation coefficient matrix [△: P value  ▽:順位相関係数]   (自由度 = 10 )",
             rule(50), head, rule(50),
             "  1                  0.942*    -0.644*     0.175 ",
             "  2      <.0001                -0.667*     0.221 ",
             "  3       .0237      .0179                -0.595*",
             "  4       .5868      .4907      .0411            ",
             "",
             "Partial correlation coefficient matrix [△: P value  ▽: 偏相関係数]   (自由度 = 8 )",
             rule(50), head, rule(50),
             "  1                  0.889*    -0.163     -0.180 ",
             "  2       .0006                -0.163     0.0279 ",
             "  3       .6521      .6528                -0.628 ",
             "  4       .6182      .9390      .0519            ",
             "",
             "",
             std::string(20, ' ') + rule(40),
         })
        expected.push_back(l);
    EXPECT_EQ(result_from("Basal statistics", expected.size()), expected);
    EXPECT_EQ(result_count("Basal statistics"), 2u);
    EXPECT_EQ(result_count("順位データ一覧"), 1u);
    EXPECT_EQ(result_count("Spearman rank correlation coefficient"), 1u);
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

// A sample missing in one chosen variable is dropped from all: 11 samples
// (R: apply(X[-5, ], 2, median) 7 7 5 6), no ranked data; default names
// give no name column and rules of 44.
TEST_F(Kovarank, DroppedSampleAndDefaultNames)
{
    std::vector<double> x3 = kX3;
    x3[4] = -999;
    hand_over(1, {"var 1", "var 2", "var 3", "var 4"}, 12, "/d/miss", columns({kX1, kX2, x3, kX4}));
    ASSERT_EQ(run(kAll + "key n\n"), 0) << trace;
    EXPECT_EQ(result_from("Basal statistics", 10),
              (std::vector<std::string>{"Basal statistics for Spearman partial rank correlation   (N = 11 )", rule(44),
                                        "変数番号   　中央値    (最小値　-  最大値)", rule(44),
                                        "    1             7          1         12   ",
                                        "    2             7          1         12   ",
                                        "    3             5          0         10   ",
                                        "    4             6          1         12   ", rule(44), ""}));
    EXPECT_EQ(result_count("順位データ一覧"), 0u);
    EXPECT_EQ(result_count("(自由度 = 9 )"), 1u);
    EXPECT_EQ(result_count("(自由度 = 7 )"), 1u);
}

// The same data in units of 1e-5: no median, minimum or maximum that is not
// 0 prints as 0, each keeps three significant digits. R, on X * 1e-5:
// apply(X, 2, median) 6.5e-05 6e-05 5.5e-05 6.5e-05; apply(X, 2, range)
// 1e-05 1.2e-04, 1e-05 1.2e-04, 0 1e-04, 1e-05 1.2e-04.
TEST_F(Kovarank, MediansAndRangesInSmallUnits)
{
    std::vector<double> small = columns({kX1, kX2, kX3, kX4});
    for (double& v : small) v *= 1e-5;
    hand_over(1, {"var 1", "var 2", "var 3", "var 4"}, 12, "/d/small", small);
    ASSERT_EQ(run(kAll + "key n\n"), 0) << trace;
    const std::vector<std::string> table = result_from("変数番号   　中央値", 6);
    ASSERT_EQ(table.size(), 6u) << trace;
    const double want[4][4] = {
        {1, 6.5e-5, 1e-5, 12e-5}, {2, 6e-5, 1e-5, 12e-5}, {3, 5.5e-5, 0, 10e-5}, {4, 6.5e-5, 1e-5, 12e-5}};
    for (size_t i = 0; i < 4; ++i) {
        const std::string& row = table[i + 2];
        const std::vector<double> got = analyses_test::numbers_in(row);
        ASSERT_EQ(got.size(), 4u) << row;
        for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(got[k], want[i][k], 5e-3 * want[i][k]) << row;
    }
}

// Eleven chosen variables: blocks of 6 and 5 columns, all rows in each.
// The values ((1:17)^2 * (j + 2) + 3 * j * (1:17)) %% 29 for j = 1..11.
TEST_F(Kovarank, ElevenVariablesInTwoBlocks)
{
    std::vector<std::string> names;
    std::vector<double> values;
    for (int j = 1; j <= 11; ++j) {
        names.push_back("v" + std::to_string(j));
        for (int i = 1; i <= 17; ++i) values.push_back((i * i * (j + 2) + 3 * j * i) % 29);
    }
    hand_over(1, names, 17, "/d/eleven", values);
    ASSERT_EQ(run(kAll + "key n\n"), 0) << trace;
    const std::vector<std::string> lines = result_lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), rule(72)), 4);  // blocks of 6: two matrices, two rules each
    EXPECT_EQ(std::count(lines.begin(), lines.end(), rule(61)), 4);
    EXPECT_EQ(result_from("Rank correlation coefficient matrix", 3),
              (std::vector<std::string>{"Rank correlation coefficient matrix [△: P value  ▽:順位相関係数]   (自由度 = 15 )",
                                        rule(72),
                                        "     " + std::string("         1          2          3          4          5 "
                                                             "         6 ")}));
    const auto at = std::find(lines.begin(), lines.end(), rule(61));
    ASSERT_LE(at + 14, lines.end());
    const std::vector<std::string> block(at, at + 14);
    EXPECT_EQ(block[1], "              7          8          9         10         11 ");
    EXPECT_EQ(block[2], rule(61));
    for (int s = 1; s <= 11; ++s) EXPECT_EQ(block[static_cast<size_t>(s + 2)].substr(0, 5), kova::format_using("###  ", s));
    EXPECT_EQ(result_count("順位データ一覧"), 0u);
}

// Two chosen variables: the analysis of the pair and its plot; "y" then
// returns to the selection.
TEST_F(Kovarank, TwoChosenVariablesAreAPair)
{
    hand_over(1, {"身長", "体重", "年齢", "脈拍"}, 12, "/d/four", columns({kX1, kX2, kX3, kX4}));
    ASSERT_EQ(run("key 2\nkey ENTER\nkey 1\nkey DOWN\nkey DOWN\nkey 1\nkey ESC\nkey n\nkey y\nkey ESC\nanswer OK\nanswer NO\n"),
              0)
        << trace;
    EXPECT_EQ(result_from("○ 変数番号", 2), (std::vector<std::string>{"○ 変数番号    1  身長", "● 変数番号    3  年齢"}));
    EXPECT_TRUE(has("上の図をプリントしますか ?")) << trace;
    EXPECT_NE(trace.find("使用する変数の確認 <0:未使用 1:使用>", trace.find(kContinue)), std::string::npos) << trace;
    EXPECT_EQ(result_count("Basal statistics"), 0u);
}

// A variable without spread is "使用不可": "A" leaves it unchosen.
TEST_F(Kovarank, UnusableVariableStaysUnchosen)
{
    hand_over(1, {"身長", "体重", "一定", "脈拍"}, 12, "/d/flat",
              columns({kX1, kX2, std::vector<double>(12, 4), kX4}));
    ASSERT_EQ(run(kAll + "key n\n"), 0) << trace;
    EXPECT_TRUE(has("04| ﾍﾝｽｳ    3 使用不可  一定")) << trace;
    EXPECT_EQ(result_count("    3   "), 0u);
    EXPECT_EQ(result_count("(自由度 = 9 )"), 1u);  // partial: 12 - 3
}

// The refusals: too many variables for the samples (the selection again,
// then nothing chosen: the box with the count, then the restart question),
// too few samples for the chosen variables, fewer than 10 samples, and a
// singular matrix (the box names the dependent variables).
TEST_F(Kovarank, Refusals)
{
    struct Case {
        const char* name;
        std::vector<std::string> names;
        int samples;
        std::vector<double> values;
        const char* script;
        const char* message;
    };
    std::vector<double> fourteen;
    for (int j = 1; j <= 8; ++j)
        for (int i = 1; i <= 14; ++i) fourteen.push_back(i <= 4 && j == i ? -999 : (i * i * (j + 2) + 3 * j * i) % 29);
    std::vector<double> nine;
    for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= 12; ++i) nine.push_back(i <= 3 && j == 1 ? -99 : (i * (j + 4)) % 13);
    const Case cases[] = {
        {"8 samples, 3 variables", {"a", "b", "c"}, 8, columns({{1, 2, 3, 4, 5, 6, 7, 8}, {2, 1, 4, 3, 6, 5, 8, 7}, {8, 7, 6, 5, 4, 3, 2, 1}}),
         "key 2\nkey ENTER\nkey A\nkey ESC\nanswer OK\nkey ESC\nanswer OK\nanswer NO\n", "変数が 0 個のため解析を続けることができません"},
        {"14 samples, 4 incomplete, 8 variables", {"a", "b", "c", "d", "e", "f", "g", "h"}, 14, fourteen,
         "key 2\nkey ENTER\nkey A\nkey ESC\nanswer OK\nanswer NO\n", "解析に十分なサンプル数がありません\" OK stop"},
        {"9 complete samples", {"a", "b", "c"}, 12, nine, "key 2\nkey ENTER\nkey A\nkey ESC\nanswer OK\nanswer NO\n",
         "サンプル数が10個未満のため解析を続けることができません\" OK stop"},
        {"two equal columns", {"a", "b", "c"}, 12, columns({kX1, kX1, kX4}),
         "key 2\nkey ENTER\nkey A\nkey ESC\nanswer OK\nanswer NO\n", "順位が一次従属（線形従属）のため偏順位相関係数を計算できません：X(1) a、X(2) b\" OK"},
    };
    int start = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hand_over(++start, c.names, c.samples, "/d/refused", c.values);
        ASSERT_EQ(run(c.script), 0) << trace;
        EXPECT_TRUE(before(c.message, "このプログラムを最初から実行しますか")) << trace;
        analyses_test::expect_edge_run_sound(trace);
    }
}

}  // namespace
