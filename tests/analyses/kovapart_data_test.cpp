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
        "               V001        V002   ",
        // R[3:5, 1:2]; marks by sqrt(F/(F+9)), F <- qf(p, 1, 9, lower.tail = FALSE):
        // 0.9102 (1e-4), 0.8470 (1e-3), 0.7348 (.01), 0.6021 (.05)
        "V003          0.883\\      0.846**",
        "V004          0.617*      0.644* ",
        "V005         -0.973\\\\    -0.945\\\\",
        "",
        "    ○ 多重比較(Multiple comparison)の場合の相関係数",
        "",
        // t <- qt(q, 9, lower.tail = FALSE); t / sqrt(9 + t^2) at q = .025/c and .005/c, for c 3, 2, 6
        "          [組合せ数  3の場合]  P<0.05基準 : r = 0.699   P<0.01基準 : r = 0.797",
        "          [組合せ数  2の場合]  P<0.05基準 : r = 0.667   P<0.01基準 : r = 0.776",
        "          [組合せ数  6の場合]  P<0.05基準 : r = 0.746   P<0.01基準 : r = 0.828",
        "",
        "      交絡変数 : waist",
        "",
        "● 偏相関係数    (自由度＝ 8 )",
        "",
        "               V001        V002   ",
        // S <- solve(R[c(i, j, 6), c(i, j, 6)]); -S[1,2]/sqrt(S[1,1]*S[2,2])
        "V003          0.867       0.822  ",
        "V004          0.131       0.130  ",
        "V005         -0.953      -0.884  ",
        "",
        "   偏相関係数の確率値（Ｐ）",
        "",
        "               V001        V002   ",
        // 2*pt(-abs(r)*sqrt(8/(1-r^2)), 8): 0.00117765 0.00353934 / 0.718653
        // 0.720675 / 2.03622e-05 6.78224e-04; three significant digits, in
        // exponent form below 0.001
        "V003         0.00118     0.00354 ",
        "V004          0.7187      0.7207 ",
        "V005        2.04E-05    6.78E-04 ",
        "",
        "",
    };
    EXPECT_EQ(work("kovatemp.tmp"), lines(expected));
    // The summary marks the partial correlations for 8 degrees of freedom.
    EXPECT_TRUE(has("|V003          0.867**     0.822**\n")) << trace;
    EXPECT_TRUE(has("|V005         -0.953\\\\    -0.884\\ ")) << trace;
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
    EXPECT_TRUE(has("≫ 標準偏差が０の変数(X(3) x3)があり、解析を続けられません")) << trace;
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

// Data far from 0 and in small units (twelve singles each, made in R):
//   f32 <- function(x) readBin(writeBin(x, raw(), size = 4), "double", size = 4, n = length(x))
//   set.seed(7); n <- 12
//   x1 <- f32(1e6 + round(runif(n, 0, 50) * 8) / 8); x2 <- f32(1e5 + runif(n, 0, 20))
//   x3 <- f32(runif(n, 1, 9) * 1e-6); x4 <- f32(sample(1:4, n, TRUE) * 1e-7)
//   y <- f32(1e6 + 2 * (x1 - 1e6) - 3 * (x2 - 1e5) + 4e6 * x3 + rnorm(n))
// as v1 = x1, v2 = x3, v3 = y, v4 = x2, written with nine significant
// digits; rows x1 and x3, column y, x2 the confounder.
class KovapartScales : public Kovapart {
protected:
    // The run with x3 written with this exponent in place of "e-06": its
    // line in the basic statistics, the rest as with x3 in millionths.
    void check(const std::string& x3_exponent, const std::string& x3_line)
    {
        const std::string values_in_millionths =
            "1000049.5\n1000019.88\n1000005.75\n1000003.5\n1000012.12\n1000039.62\n1000017\n1000048.62\n1000008.25\n"
            "1000023\n1000008.62\n1000011.62\n"
            "8.90991305e-06\n1.52516589e-06\n6.01631018e-06\n4.92380013e-06\n8.76819558e-06\n3.89776687e-06\n"
            "6.43994781e-06\n3.10975952e-06\n2.48571405e-06\n2.48114588e-06\n4.03437389e-06\n7.77619516e-06\n"
            "1000089.56\n1000040.25\n1000009.12\n1000022.19\n1000024.69\n1000094.06\n999999.75\n1000091.44\n"
            "999988.188\n1000038.12\n999973.125\n999999.438\n"
            "100015.453\n100001.93\n100009.07\n100001.695\n100011.211\n100000.172\n100019.711\n100006.328\n"
            "100012.789\n100005.906\n100019.938\n100018.117\n";
        std::string values = values_in_millionths;
        for (size_t at = values.find("e-06"); at != std::string::npos; at = values.find("e-06", at + 4))
            values.replace(at, 4, x3_exponent);
        act("kovadatc", 1,
            {{"kovatemp.tmp", frame_test::task_header({"x1", "x3", "y", "x2"}, 12, "C:\\data\\scale")},
             {"kovatemp.dat", values}},
            {"kovatemp.tmp"});
        ASSERT_EQ(run("key ENTER\nkey 1\nkey DOWN\nkey 1\nkey DOWN\nkey 2\nkey DOWN\nkey 3\nkey ESC\nline 1\nkey n\nkey n\n"),
                  0)
            << trace;
        const std::string text = work("kovatemp.tmp");
        for (const std::string line : {
                 // mean(x1), sd(x1), min(x1), max(x1); the same of x3 (no spread
                 // refused), y and x2; min and max with every digit of the singles,
                 // sprintf("%.9g", range(f32(x1))): 1000003.5 1000049.5, of y
                 // 999973.125 1000094.06, of x2 100000.172 100019.938
                 "              1   1000020.625     16.412  1000003.5  1000049.5\r\n", x3_line.c_str(),
                 "              3   1000030.828     41.502   999973.1 1000094.06\r\n",
                 "              4    100010.193      7.130  100000.17  100019.94\r\n",
                 // cor(x1, y) 0.89996, cor(x3, y) -0.01662
                 "V003          0.900\\\\   -0.0166  \r\n",
                 // partial r given x2, (r12 - r13 r23) / sqrt((1 - r13^2)(1 - r23^2)):
                 // 0.96798, 0.36892; 2 * pt(-abs(r) * sqrt(9 / (1 - r^2)), 9): 1.051428e-06, 0.2642
                 "V003          0.968       0.369  \r\n",
                 "V003        1.05E-06      0.2642 \r\n",
             })
            EXPECT_NE(text.find(line), std::string::npos) << line;
    }
};

TEST_F(KovapartScales, DataFarFromZeroAndInMillionths)
{
    // mean(x3) 5.0306907e-06, sd(x3) 2.5362089e-06, min(x3) 1.5251659e-06,
    // max(x3) 8.9099131e-06 (sprintf("%.3E", c(min(x3), max(x3))): the range
    // fields keep a blank of their own before the value)
    check("e-06", "              2    5.0307E-06  2.536E-06  1.525E-06  8.910E-06\r\n");
}

// x3 in units of 1e-7 (x3 / 10: the same digits) leaves the correlations.
TEST_F(KovapartScales, DataFarFromZeroAndInTenMillionths)
{
    // x3 <- f32(x3 / 10): mean 5.0306907e-07, sd 2.5362089e-07, min 1.5251659e-07,
    // max 8.9099132e-07
    check("e-07", "              2    5.0307E-07  2.536E-07  1.525E-07  8.910E-07\r\n");
}
