// kovatest's analysis of covariance after the unpaired t page: from a
// division and from two data files, and the parts that cannot be computed.
#include "kovatest_fixture.h"

using namespace kovatest_test;

namespace {

class Covariate : public Kovatest {
protected:
    // One data set of class, y and x, handed over at the data transform
    // program's n-th start, divided by the class with the covariate x: y
    // compared.
    int run_divided(const std::vector<double>& class_y_x, int start = 1)
    {
        hand_over(start, {"class", "y", "x"}, static_cast<int>(class_y_x.size() / 3), "/d/cov", class_y_x);
        return run("key ENTER\nkey y\nkey ENTER\nkey y\nkey BS\nkey 3\nkey ENTER\nkey n\nkey BS\nkey 2\nkey ENTER\n"
                   "key n\nkey n\nkey n\n");
    }

    std::string page() const
    {
        const std::string result = work("kovatemp.tmp");
        const size_t from = result.find(kova::to_sjis("◆ 共変量"));
        const size_t to = result.find(kova::to_sjis(" [ Median Test ]"));
        return from == std::string::npos ? "" : result.substr(from, to - from);
    }
};

std::vector<double> divided(const std::vector<double>& y1, const std::vector<double>& x1, const std::vector<double>& y2,
                            const std::vector<double>& x2)
{
    std::vector<double> v(y1.size(), 1.0);
    v.insert(v.end(), y2.size(), 2.0);
    v.insert(v.end(), y1.begin(), y1.end());
    v.insert(v.end(), y2.begin(), y2.end());
    v.insert(v.end(), x1.begin(), x1.end());
    v.insert(v.end(), x2.begin(), x2.end());
    return v;
}

// Two groups of six with a seventh sample in group 1 whose covariate is
// missing (left out). R, with x1 <- 1:6, y1 <- c(2.1, 3.9, 6.5, 7.8, 10.1,
// 12.2), x2 <- c(2, 3, 5, 6, 7, 8), y2 <- c(5, 6.1, 9.8, 11.9, 13.2, 15.8),
// g <- factor(rep(c(1, 2), c(6, 6)), levels=c(2, 1)) and m <- lm(y ~ g + x):
// coef x 1.881203 (b = Wxy/Wxx); coef g1 -0.064662, its standard error
// 0.24887, t -0.2598 on 9 df, p 0.80085; cor.test(x, y) r 0.99624, p
// 5.87e-12; with a_i <- y_i - (x_i - mean(x)) * b: mean(a1) 8.66767,
// mean(a2) 8.73233, sd(a1) 0.34482, sd(a2) 0.40328; cor(x1, y1) 0.99790,
// cor(x2, y2) 0.99644, (atanh(r1) - atanh(r2)) / sqrt(1/3 + 1/3) 0.32476,
// 2*pnorm(-0.32476) 0.74536.
const std::vector<double> kY1 = {2.1, 3.9, 6.5, 7.8, 10.1, 12.2, 50}, kX1 = {1, 2, 3, 4, 5, 6, -999};
const std::vector<double> kY2 = {5.0, 6.1, 9.8, 11.9, 13.2, 15.8}, kX2 = {2, 3, 5, 6, 7, 8};

const std::vector<std::string> kPage = {
    "◆ 共変量(Covariate)を調整した時 <共分散分析> の結果",
    "",
    "     ⇒ 共変量 (交絡変数):  x",
    "     ⇒ 推定回帰係数 (β):       1.88120 (２群総和の相関係数 r=0.996, df= 10 , P<0.0001)",
    "        " + std::string(80, '-'),
    "        調整後のデータ      1 ｸﾞﾙｰﾌﾟ        2 ｸﾞﾙｰﾌﾟ        ２群の差",
    "        " + std::string(80, '-'),
    "             平 均 値 :       8.668           8.732         -0.0647",
    "             標準偏差 :       0.345           0.403           0.249 ←推定の標準誤差",
    "        " + std::string(80, '-'),
    "        調整後の２群の有意性     t value =     -0.260 (df= 9 )   P=0.8008",
    "        " + std::string(80, '-'),
    "",
    "     ⇒ ２群の相関係数の差の検定(正規分布近似) ― 共変量と比較変数との相関係数",
    "",
    "           1 ｸﾞﾙｰﾌﾟの相関係数       0.998      ( df= 4 )",
    "           2 ｸﾞﾙｰﾌﾟの相関係数       0.996      ( df= 4 )",
    "",
    "                   統計量Ｔ=     0.325      P=0.7454",
    "",
};

TEST_F(Covariate, FromADivision)
{
    ASSERT_EQ(run_divided(divided(kY1, kX1, kY2, kX2)), 0) << trace;
    EXPECT_EQ(page(), lines(kPage));
    EXPECT_TRUE(has("|          Z =    -1.121       P=0.2623\n")) << trace;  // the rank tests follow
    EXPECT_FALSE(has("|◆ 共変量")) << trace;                                  // nothing in the summary
}

TEST_F(Covariate, FromTwoFiles)
{
    std::vector<double> a = kY1, b = kY2;
    a.insert(a.end(), kX1.begin(), kX1.end());
    b.insert(b.end(), kX2.begin(), kX2.end());
    hand_over(1, {"y", "x"}, 7, "/d/a", a);
    hand_over(2, {"y", "z"}, 6, "/d/b", b);
    ASSERT_EQ(run("key 3\nkey ENTER\nkey ENTER\nkey ENTER\nkey y\nkey BS\nkey 2\nkey ENTER\nkey BS\nkey 2\n"
                  "key ENTER\nkey BS\nkey 1\nkey ENTER\nkey BS\nkey 1\nkey ENTER\nkey n\nkey n\n"),
              0)
        << trace;
    EXPECT_EQ(page(), lines(kPage));
}

// The parts that cannot be computed read "計算不能" and the rank tests
// follow; groups of 3 have no correlation comparison.
TEST_F(Covariate, DegenerateAndSmallGroups)
{
    struct Case {
        const char* name;
        std::vector<double> y1, x1, y2, x2;
        std::vector<std::string> lines;  // a run of lines of the page
        bool correlations;
    } cases[] = {
        // The covariate constant within both groups: nothing below its line.
        {"constant covariate", {1, 2, 3, 5}, {3, 3, 3, 3}, {2, 4, 5, 6}, {5, 5, 5, 5},
         {"     ⇒ 共変量 (交絡変数):  x", "", "          計算不能", ""}, false},
        // y = 2x + 1 in both groups: r is 1 (t 99), the residual mean square
        // 0, and r1 = r2 = 1. R: the adjusted values are all 2 * mean(x) + 1
        // = 2 * 3.5 + 1 = 8 with x <- c(1:4, 3:6).
        {"one exact line", {3, 5, 7, 9}, {1, 2, 3, 4}, {7, 9, 11, 13}, {3, 4, 5, 6},
         {"     ⇒ 推定回帰係数 (β):       2.00000 (２群総和の相関係数 r=1.000, df= 6 , P<0.0001)",
          "        " + std::string(80, '-'), "        調整後のデータ      1 ｸﾞﾙｰﾌﾟ        2 ｸﾞﾙｰﾌﾟ        ２群の差",
          "        " + std::string(80, '-'), "             平 均 値 :       8.000           8.000           0.000",
          "             標準偏差 :       0.000           0.000           0.000 ←推定の標準誤差",
          "        " + std::string(80, '-'), "        調整後の２群の有意性     t value = 計算不能",
          "        " + std::string(80, '-'), "", "     ⇒ ２群の相関係数の差の検定(正規分布近似) ― 共変量と比較変数との相関係数",
          "", "           1 ｸﾞﾙｰﾌﾟの相関係数       1.000      ( df= 2 )",
          "           2 ｸﾞﾙｰﾌﾟの相関係数       1.000      ( df= 2 )", "", "                   統計量Ｔ= 計算不能", ""},
         true},
        // Group 1 on a line, group 2 not. R, with x1 <- 1:4, y1 <- 2 * x1 + 1,
        // x2 <- c(2, 3, 4, 6), y2 <- c(5.5, 6.5, 9.5, 13): lm(y ~ g + x) coef
        // g1 -0.15909, se 0.28831, t -0.5518 on 5 df, p 0.60483; mean(a1)
        // 7.23295, mean(a2) 7.39205, sd(a1) 0.035209, sd(a2) 0.47383;
        // cor(x2, y2) 0.99013.
        {"r1 of 1", {3, 5, 7, 9}, {1, 2, 3, 4}, {5.5, 6.5, 9.5, 13}, {2, 3, 4, 6},
         {"             平 均 値 :       7.233           7.392          -0.159",
          "             標準偏差 :      0.0352           0.474           0.288 ←推定の標準誤差",
          "        " + std::string(80, '-'), "        調整後の２群の有意性     t value =     -0.552 (df= 5 )   P=0.6048",
          "        " + std::string(80, '-'), "", "     ⇒ ２群の相関係数の差の検定(正規分布近似) ― 共変量と比較変数との相関係数",
          "", "           1 ｸﾞﾙｰﾌﾟの相関係数       1.000      ( df= 2 )",
          "           2 ｸﾞﾙｰﾌﾟの相関係数       0.990      ( df= 2 )", "", "                   統計量Ｔ= 計算不能", ""},
         true},
        // Groups of 3. R, with x1 <- c(1, 2, 4), y1 <- c(3, 4, 7), x2 <- c(2,
        // 3, 5), y2 <- c(6, 6.5, 9): lm(y ~ g + x) coef g1 -1.30357, se
        // 0.34937, t -3.7312 on 3 df, p 0.033547.
        {"groups of 3", {3, 4, 7}, {1, 2, 4}, {6, 6.5, 9}, {2, 3, 5},
         {"        調整後の２群の有意性     t value =     -3.731 (df= 3 )   P=0.0335",
          "        " + std::string(80, '-'), ""},
         false},
    };
    int start = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(run_divided(divided(c.y1, c.x1, c.y2, c.x2), ++start), 0) << trace;
        const std::string got = page();
        EXPECT_NE(got.find(lines(c.lines)), std::string::npos) << kova::from_sjis(got);
        EXPECT_EQ(got.find(kova::to_sjis("２群の相関係数の差の検定")) != std::string::npos, c.correlations);
        EXPECT_NE(work("kovatemp.tmp").find(kova::to_sjis(" [ Wilcoxon の順位和検定 ]")), std::string::npos);
        EXPECT_FALSE(has("このプログラムを最初から実行しますか")) << trace;
    }
}

}  // namespace
