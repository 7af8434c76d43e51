// kovapart on a data set: complete cases, basic statistics, the simple and
// partial tables with the multiple comparison, and the refusals.
#include "kovapart_fixture.h"

using namespace kovapart_test;

namespace {

const std::vector<std::string> kNames = {"age", "bmi", "sbp", "tg", "hdl", "waist", "flag"};

// Seven variables of 12 samples with ties; bmi misses sample 4 (it is
// used, so sample 4 is dropped), flag misses sample 9 (not used).
std::vector<double> data_values()
{
    const std::vector<std::vector<double>> columns = {
        {3, 5, 2, 7, 4, 6, 5, 8, 3, 6, 7, 4},      {2, 4, 2, -999, 3, 5, 4, 6, 2, 5, 6, 3},
        {10, 14, 9, 15, 13, 12, 12, 16, 11, 13, 15, 10}, {1, 3, 2, 2, 4, 3, 5, 4, 1, 2, 5, 3},
        {7, 6, 8, 5, 6, 4, 5, 3, 7, 5, 4, 6},      {2, 2, 3, 4, 3, 4, 5, 5, 2, 3, 6, 4},
        {1, 1, 1, 1, 1, 1, 1, 1, -999, 1, 1, 1}};
    std::vector<double> values;
    for (const auto& c : columns) values.insert(values.end(), c.begin(), c.end());
    return values;
}

// Rows age and bmi, columns sbp, tg and hdl, waist the confounder.
const std::string kRoles = "key 1\nkey DOWN\nkey 1\nkey DOWN\nkey 2\nkey DOWN\nkey 2\nkey DOWN\nkey 2\nkey DOWN\nkey 3\nkey ESC\n";

TEST_F(Kovapart, DataSetTwoRowsThreeColumns)
{
    hand_over(1, kNames, 12, "C:\\data\\lipids", data_values());
    ASSERT_EQ(run("key ENTER\n" + kRoles + "line 1\nkey n\nkey n\n"), 0) << trace;
    // D <- cbind(age, bmi, sbp, tg, hdl, waist)[-4, ]; R <- cor(D); n <- 11
    const std::vector<std::string> expected = {
        "KOVA V9.6  26/02/03  09:05:07",
        "Partial correlation analysis",
        "File - C:\\data\\lipids",
        "",
        "                            基   本   統   計",
        "        --------------------------------------------------------",
        "          変数番号  　 平　均   標準偏差 　 (最小値　-  最大値)",
        "        --------------------------------------------------------",
        // sapply(D, mean), sapply(D, sd), min, max
        "              1         4.818      1.834          2          8",
        "              2         3.818      1.537          2          6",
        "              3        12.273      2.195          9         16",
        "              4         3.000      1.414          1          5",
        "              5         5.545      1.508          3          8",
        "              6         3.545      1.368          2          6",
        "        --------------------------------------------------------",
        "               ｻﾝﾌﾟﾙ数 = 11 ",
        "",
        "∮ 使用する変数の一覧",
        "",
        "   横列の変数番号と変数名",
        "",
        "      V001     age",
        "      V002     bmi",
        "",
        "   縦列の変数番号と変数名",
        "",
        "      V003     sbp",
        "      V004     tg",
        "      V005     hdl",
        "",
        "● 単相関係数  [ * P<0.05   ** P<0.01   \\ P<0.001   \\\\ P<0.0001   (自由度＝ 9 ) ]",
        "",
        "            V001     V002   ",
        // R[3:5, 1:2]; marks by sqrt(F/(F+9)), F <- qf(p, 1, 9, lower.tail = FALSE):
        // 0.9102 (1e-4), 0.8470 (1e-3), 0.7348 (.01), 0.6021 (.05)
        "V003       0.883\\   0.846**",
        "V004       0.617*   0.644* ",
        "V005      -0.973\\\\ -0.945\\\\",
        "",
        "    ○ 多重比較(Multiple comparison)の場合の相関係数",
        "",
        // tanh(qnorm(.025/c, lower.tail = FALSE)/sqrt(n-3)), and .005/c, for c 3, 2, 6
        "          [組合せ数  3の場合]   P<0.05基準 : r = 0.689     P<0.01基準 : r = 0.777",
        "          [組合せ数  2の場合]   P<0.05基準 : r = 0.660     P<0.01基準 : r = 0.758",
        "          [組合せ数  6の場合]   P<0.05基準 : r = 0.732     P<0.01基準 : r = 0.805",
        "",
        "      交絡変数 : waist",
        "",
        "● 偏相関係数    (自由度＝ 8 )",
        "",
        "            V001     V002   ",
        // S <- solve(R[c(i, j, 6), c(i, j, 6)]); -S[1,2]/sqrt(S[1,1]*S[2,2])
        "V003       0.867    0.822  ",
        "V004       0.131    0.130  ",
        "V005      -0.953   -0.884  ",
        "",
        "   偏相関係数の確率値（Ｐ）",
        "",
        "            V001     V002   ",
        // 2*pt(-abs(r)*sqrt(8/(1-r^2)), 8)
        "V003       0.0012   0.0035 ",
        "V004       0.7187   0.7207 ",
        "V005       0.0000   0.0007 ",
        "",
        "",
    };
    EXPECT_EQ(work("kovatemp.tmp"), lines(expected));
    // The summary marks the partial correlations for 8 degrees of freedom.
    EXPECT_TRUE(has("|V003       0.867**  0.822**\n")) << trace;
    EXPECT_TRUE(has("|V005      -0.953\\\\ -0.884\\ ")) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

// n columns of `samples` values: column j holds j, 2j, ... with a twist so
// that no two columns are proportional.
std::vector<double> columns(int n, int samples)
{
    std::vector<double> values;
    for (int j = 1; j <= n; ++j)
        for (int i = 1; i <= samples; ++i) values.push_back(i * j + (i * i) % (j + 2));
    return values;
}

std::vector<std::string> names(int n)
{
    std::vector<std::string> out;
    for (int j = 1; j <= n; ++j) out.push_back("x" + std::to_string(j));
    return out;
}

// Ten row variables are refused; the role screen comes back with every role
// cleared, and no row variable then leads to the new-combination question.
TEST_F(Kovapart, TenRowVariablesRefused)
{
    hand_over(1, names(11), 12, "C:\\data\\wide", columns(11, 12));
    std::string keys;
    for (int i = 0; i < 10; ++i) keys += "key 1\nkey DOWN\n";
    ASSERT_EQ(run("key ENTER\n" + keys + "key 2\nkey ESC\nkey ENTER\nkey ESC\nkey n\n"), 0) << trace;
    EXPECT_TRUE(has("≫ 横列は最大９個を越えてはなりません")) << trace;
    EXPECT_TRUE(has("control BUTTON1 button \"続行\"")) << trace;
    // The fresh screen after the message: x1 not used again.
    EXPECT_NE(trace.find("02| ﾍﾝｽｳ    1  未使用   x1", trace.find("横列は最大９個を越えてはなりません")),
              std::string::npos)
        << trace;
    EXPECT_TRUE(has("≫ 最初のデータで組合せを変えて行いますか ?")) << trace;
    EXPECT_FALSE(has("基   本   統   計")) << trace;
}

// A constant used variable stops with the zero-SD message and a fresh role
// screen; the same data without it go on. Nothing is written for the
// refused choice.
TEST_F(Kovapart, ConstantUsedVariable)
{
    std::vector<double> values = columns(2, 12);
    values.insert(values.end(), 12, 5.0);
    hand_over(1, names(3), 12, "C:\\data\\flat", values);
    ASSERT_EQ(run("key ENTER\nkey 1\nkey DOWN\nkey DOWN\nkey 2\nkey ESC\nkey ENTER\nkey 1\nkey DOWN\nkey 2\nkey ESC\n"
                  "key n\nkey n\n"),
              0)
        << trace;
    EXPECT_TRUE(has("≫ 標準偏差が０の変数があり、解析を続けられません")) << trace;
    const std::string text = work("kovatemp.tmp");
    EXPECT_EQ(text.find(sjis_line("      V003     x3")), std::string::npos);
    EXPECT_NE(text.find(sjis_line("      V002     x2")), std::string::npos);
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

// Fewer than 10 complete cases: the message and the restart question; "No"
// keeps the results written so far and shows them in the result viewer.
TEST_F(Kovapart, FewerThanTenCompleteCases)
{
    std::vector<double> values = columns(3, 12);
    values[1] = values[5] = -999;  // x1, samples 2 and 6
    values[12 + 8] = -999;         // x2, sample 9
    hand_over(1, names(3), 12, "C:\\data\\gaps", values);
    ASSERT_EQ(run("key ENTER\nkey 1\nkey DOWN\nkey 2\nkey ESC\nkey z\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(before("beep", "このプログラムを最初から実行しますか")) << trace;
    EXPECT_TRUE(has("\"このプログラムを最初から実行しますか\" YES/NO stop -> NO")) << trace;
    EXPECT_EQ(work_lines("kovatemp.tmp").size(), 4u);
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

// Eight samples without a missing value are analysed: the 10-sample rule
// applies only after a drop.
TEST_F(Kovapart, EightSamplesWithoutDrop)
{
    hand_over(1, names(3), 8, "C:\\data\\small", columns(3, 8));
    ASSERT_EQ(run("key ENTER\nkey 1\nkey DOWN\nkey 2\nkey ESC\nkey n\n"), 0) << trace;
    const std::string text = work("kovatemp.tmp");
    EXPECT_NE(text.find(sjis_line("               ｻﾝﾌﾟﾙ数 = 8 ")), std::string::npos);
    EXPECT_NE(text.find(kova::to_sjis("(自由度＝ 6 ) ]")), std::string::npos);
}

// A cancelled data transform: the restart question; "No" starts the menu.
TEST_F(Kovapart, CancelledDataTransform)
{
    act("kovadatc", 1, {{"kovatemp.tmp", task_header(names(3), 8, "C:\\data\\small")}});
    ASSERT_EQ(run("key ENTER\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(has("\"このプログラムを最初から実行しますか\" YES/NO stop -> NO")) << trace;
    EXPECT_FALSE(exists("kovatemp.tmp"));
    EXPECT_TRUE(has("chain kova.exe")) << trace;
}

}  // namespace
