// kovaancv's set-up: the number entry, the boundary of a split, two data
// files, the covariate screen with its pages and bounds, and the refusals.
#include "kovaancv_fixture.h"
#include "result_numbers.h"

#include <cmath>

using namespace kovaancv_test;
using analyses_test::numbers_in;
using analyses_test::numbers_near;

namespace {

const std::string kRestart = "\"このプログラムを最初から実行しますか\"";

TEST_F(Kovaancv, NumberEntryKeys)
{
    // Up from 1 gives k; typed digits replace it; a fourth digit gives "1";
    // Backspace empties the field and Enter on it beeps and shows k; Down
    // after k gives 1.
    hand_over_reference();
    ASSERT_EQ(run("key ENTER\nkey UP\nkey 3\nkey 1\nkey 2\nkey 3\nkey BS\nkey ENTER\nkey DOWN\nkey ENTER\nkey ENTER\nkey ESC\nanswer NO\n"),
              0)
        << trace;
    for (const char* field : {"分割する変数の番号は      3    体重", "分割する変数の番号は      31", "分割する変数の番号は      312",
                              "分割する変数の番号は      1    群"})
        EXPECT_TRUE(has(field)) << field << trace;
    EXPECT_TRUE(before("< key ENTER", "beep")) << trace;
    EXPECT_TRUE(has("(最小値 0   ～ 最大値 1 )")) << trace;
    EXPECT_TRUE(before("< key ESC", kRestart)) << trace;
}

TEST_F(Kovaancv, BoundaryTypedAtMinimumAndMaximum)
{
    // v = 1 five times, 2..6: the middle 3.5 declined; 6 (the maximum) is
    // refused, 2 leaves 4 above it, 1 (the minimum) splits 5 and 5.
    hand_over(1, {"v", "x", "y"}, 10, "/d/bnd",
              {1, 1, 1, 1, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 3, 4, 5, 6, 7, 3, 5, 6, 8, 9, 6, 7, 9, 10, 12});
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey n\nline 6\nline 2\nanswer OK\nline 1\nkey ENTER\nkey DOWN\nkey 1\nkey ESC\n"
                  "key DOWN\nkey ENTER\nkey n\nkey n\nkey n\n"),
              0)
        << trace;
    EXPECT_TRUE(has("≫ ２群の境界値は 3.5 で良いですか ?")) << trace;
    EXPECT_TRUE(before("< line 2", "\"一方のサンプル数が少なすぎます\"")) << trace;
    EXPECT_EQ(result_from("            変数", 1), std::vector<std::string>{"            変数 1 のデータで分割（基準値は 1 ）"});
    EXPECT_EQ(result_from("             サンプル", 1),
              std::vector<std::string>{"             サンプル             5             5  "});
}

TEST_F(Kovaancv, TwoFilesOfTheSameLayout)
{
    // The second file with two variables is refused until one with three
    // comes; the header has no split line, the file lines follow once.
    const std::vector<double> first = {1, 2, 3, 4, 5, 3, 5, 6, 8, 9, 0, 0, 0, 0, 0};
    const std::vector<double> second = {3, 4, 5, 6, 7, 6, 7, 9, 10, 12, 1, 1, 1, 1, 1};
    hand_over(1, {"x", "体重", "c"}, 5, "/d/first", first);
    hand_over(2, {"x", "体重"}, 5, "/d/other", {1, 2, 3, 4, 5, 1, 2, 3, 4, 5});
    hand_over(3, {"x", "体重", "c"}, 5, "/d/second", second);
    ASSERT_EQ(run("key 1\nkey ENTER\nanswer OK\nkey 1\nkey ESC\nkey DOWN\nkey ENTER\nkey n\nkey n\nkey n\n"), 0) << trace;
    EXPECT_EQ(count("\"２群のファイルの変数配列は同一でなければなりません\""), 1u) << trace;
    EXPECT_EQ(result_from("KOVA", 8), (std::vector<std::string>{"KOVA V9.6  26/02/03  09:05:07", "Analysis of covariance", "",
                                                                "File1 - /d/first", "File2 - /d/second", "",
                                                                "第１群の変数 (  2): 体重                   ",
                                                                "第２群の変数 (  2): 体重                   "}));
    // The reference numbers again: group 1 and group 2 of the reference.
    EXPECT_EQ(result_from("            平 均 値 :", 1),
              std::vector<std::string>{"            平 均 値 :          7.700           7.300           0.400"});
}

TEST_F(Kovaancv, CovariateScreenRefusals)
{
    // k = 3 and one file: a covariate with its interaction is one term too
    // many, the screen starts again with nothing marked; then no covariate.
    hand_over_reference();
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nkey DOWN\nkey 1\nmouse left 500 63\nkey ESC\nkey ESC\nanswer NO\n"),
              0)
        << trace;
    EXPECT_TRUE(has("03| ﾍﾝｽｳ    2   使用    身長                                     検討する")) << trace;
    EXPECT_EQ(count("box c0 solid1: 448,16-607,36"), 2u) << trace;
    EXPECT_TRUE(before("< key ESC", kRestart)) << trace;
}

TEST_F(Kovaancv, CovariateTypedAsAnalysedVariable)
{
    hand_over_reference();
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nkey DOWN\nkey 1\nkey ESC\nkey ENTER\nanswer OK\nkey ENTER\n"
                  "key n\nkey n\nkey n\n"),
              0)
        << trace;
    EXPECT_TRUE(has("\"この変数は使用することができません\"")) << trace;
    EXPECT_EQ(result_from("第１群の変数", 1), std::vector<std::string>{"第１群の変数 (  3): 体重                   "});
}

TEST_F(Kovaancv, CovariatePages)
{
    struct Case {
        int k;
        const char* keys;
        std::vector<const char*> rows;  // rows 2 and 5 (19) or 19 (30), shown last
    } cases[] = {
        // 19 variables: Down from row 15 shows variables 16 to 19, the
        // cursor on 16.
        {19, "key DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\n"
             "key DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\n",
         {" ﾍﾝｽｳ   16  未使用   v16", " ﾍﾝｽｳ   19  未使用   v19"}},
        // 30 variables: page 2 holds 16 to 30; Up from its row 1 shows page
        // 1 with the cursor on row 15.
        {30, "click BUTTON4\nkey UP\n", {" ﾍﾝｽｳ    1  未使用   ２群に分ける変数のため使用禁止", " ﾍﾝｽｳ   18  未使用   v18"}},
    };
    int start = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        std::vector<std::string> names = {"g"};
        std::vector<double> values = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1};
        for (int v = 2; v <= c.k; ++v) {
            names.push_back("v" + std::to_string(v));
            for (int i = 1; i <= 10; ++i) values.push_back(i * v % 7);
        }
        hand_over(++start, names, 10, "/d/pages", values);
        ASSERT_EQ(run(std::string("key ENTER\nkey ENTER\nkey ENTER\n") + c.keys + "key ESC\nanswer NO\n"), 0) << trace;
        EXPECT_EQ(screen_row(2), c.rows[0]) << trace;
        EXPECT_EQ(screen_row(c.k == 19 ? 5 : 19), c.rows[1]) << trace;
    }
}

// Two data files of n samples each (x, y and a code c = i mod 3): group 1
// x = 100000 + (37 i mod 1001) / 4, y = 0.02 (37 i mod 1001) / 4 +
// 0.75 (53 i mod 97) + 200; group 2 x = 100000 + (53 i mod 997) / 4 + 3,
// y = 0.02 (53 i mod 997) / 4 + 0.75 (31 i mod 97) + 200.3, i = 1..n
// (ties, far from 0). The model's sums run over the pooled rows past 32767.
// From R, g <- rep(0:1, each = n), m <- lm(y ~ g + x), s <- summary(m),
// adj <- y + coef(m)["x"] * (mean(x) - x):
//   n 16500: tapply(adj, g, mean) 238.5255356 238.7672186, tapply(adj, g, sd)
//     20.99952391 21.00042811; g 0.24168301 (SE 0.23124007, t 1.0451606,
//     p 0.2959564 on 32997 df); s$fstatistic 80.580409 on 2 and 32997;
//     x 0.020255225 (t 12.6318955, p 1.7e-36);
//   n 32000: 238.5263758 238.7676909, 20.99994716 20.99987779; g 0.24131513
//     (SE 0.16604517, t 1.4533101, p 0.1461426 on 63997 df); F 155.37091 on
//     2 and 63997; x 0.020195676 (t 17.5400030).
// The adjusted values pass what a data set holds: the saving is refused
// with the count.
TEST_F(Kovaancv, TwoFilesPastThe16BitCounts)
{
    struct Case {
        int n;
        std::vector<double> means, sds;
        double t, p, f, beta, beta_t;
    } cases[] = {
        {16500, {238.526, 238.767, -0.242}, {21.000, 21.000, 0.231}, 1.045, 0.2960, 80.580, 0.020255, 12.63},
        {32000, {238.526, 238.768, -0.241}, {21.000, 21.000, 0.166}, 1.453, 0.1461, 155.371, 0.020196, 17.54},
    };
    int start = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        std::vector<double> first, second;
        for (int column = 0; column < 3; ++column)
            for (long i = 1; i <= c.n; ++i) {
                const double a = (37 * i % 1001) * 0.25, b = (53 * i % 997) * 0.25;
                if (column == 0) {
                    first.push_back(100000 + a);
                    second.push_back(100000 + b + 3);
                } else if (column == 1) {
                    first.push_back(0.02 * a + 0.75 * static_cast<double>(53 * i % 97) + 200);
                    second.push_back(0.02 * b + 0.75 * static_cast<double>(31 * i % 97) + 200.3);
                } else {
                    first.push_back(static_cast<double>(i % 3));
                    second.push_back(static_cast<double>(i % 3));
                }
            }
        analyses_test::hand_over_whole(*this, start, {"x", "y", "c"}, c.n, "/d/first", first);
        analyses_test::hand_over_whole(*this, start + 1, {"x", "y", "c"}, c.n, "/d/second", second);
        start += 2;
        ASSERT_EQ(run("click CHECK2\nkey 1\nkey ENTER\nkey 1\nkey ESC\nkey DOWN\nkey ENTER\nkey n\nanswer OK\nkey n\nkey n\n"),
                  0)
            << trace;
        const std::string means = result_from("            平 均 値 :", 1).at(0);
        EXPECT_TRUE(numbers_near(numbers_in(means), c.means, 0.0015)) << means;
        const std::string sds = result_from("            標準偏差 :", 1).at(0);
        EXPECT_TRUE(numbers_near(numbers_in(sds), c.sds, 0.0015)) << sds;
        // |t|, its df and P.
        std::vector<double> t = numbers_in(result_from("調整後の２群の有意性", 1).at(0));
        ASSERT_EQ(t.size(), 3u) << trace;
        t[0] = std::abs(t[0]);
        EXPECT_TRUE(numbers_near(t, {c.t, 2.0 * c.n - 3, c.p}, 0.0015)) << t[0] << " " << t[1] << " " << t[2];
        const std::string f = result_from("推定回帰モデルの有意性", 1).at(0);
        EXPECT_TRUE(numbers_near(numbers_in(f), {c.f, 2, 2.0 * c.n - 3, 0}, 0.0015)) << f;
        const std::string beta = result_from("β(  1)", 1).at(0);
        const std::vector<double> b = numbers_in(beta);
        ASSERT_GE(b.size(), 3u) << beta;
        EXPECT_EQ(b[0], 1) << beta;
        EXPECT_NEAR(b[1], c.beta, 6e-7) << beta;
        EXPECT_NEAR(b[2], c.beta_t, 0.0051) << beta;
        EXPECT_TRUE(has("補正値は " + std::to_string(2 * c.n) + " 例あり、データファイルには 32000 例までしか保存できないため保存しません"))
            << trace;
    }
}

}  // namespace
