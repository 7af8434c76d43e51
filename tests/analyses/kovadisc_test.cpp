// kovadisc's fixed method on R's iris (versicolor against virginica), from
// the main screen to the continuation question.
#include "kovadisc_fixture.h"
#include "result_numbers.h"
#include "scaled_data.h"
#include "text.h"

#include <cstdio>

using namespace kovadisc_test;

namespace {

// From R, with x <- iris[51:150, 1:4], g1 <- x[1:50, ], g2 <- x[51:100, ],
// n1 = n2 = 50, N = 100, p = 4, m1 <- colMeans(g1), m2 <- colMeans(g2),
// d <- m1 - m2, S <- (49 * cov(g1) + 49 * cov(g2)) / 98:
//   basic data: m1, m2, sd; t.test(g1[, j], g2[, j], var.equal = var.test(...)$p.value >= 0.05):
//     t (-5.629, -3.206, -12.604, -14.625), df (98, 98, 98, 89.04 taken whole), p % (1.7e-5, 0.18191, 3e-20, 2e-23);
//   S as listed; M <- 98 * log(det(S)) - 49 * log(det(cov(g1))) - 49 * log(det(cov(g2))),
//     c <- (1/49 + 1/49 - 1/98) * (2*16 + 12 - 1) / 30, M * (1 - c) = 35.037, pchisq(35.037, 10, lower.tail = FALSE) = 0.000123;
//   b <- -solve(S) %*% d = (-3.5563, -5.5786, 6.9701, 12.3860), b0 <- t(m1 + m2) %*% solve(S) %*% d / 2 = -16.663;
//   D2 <- t(d) %*% solve(S) %*% d = 14.219; without variable j: (12.913, 12.400, 10.542, 9.125);
//   t_j <- sqrt(abs(95 * 2500 * (D2 - D2_j) / (100 * 98 + 2500 * D2_j))) = (2.714, 3.254, 4.915, 6.090) signed as b,
//     2 * pt(-t_j, 95) % = (0.789, 0.158, 3.7e-4, 2.4e-6);
//   F <- 95 * 2500 * D2 / (4 * 100 * 98) = 86.148, pf(F, 4, 95, lower.tail = FALSE) = 9.5e-31; T2 <- D2 * 25 = 355.47;
//   100 * pnorm(-sqrt(D2) / 2) = 2.97.
const std::vector<std::string> kIrisReport = {
    "KOVA V9.6  26/02/03  09:05:07",
    "Discriminant Analysis",
    "File - /d/iris",
    "",
    "                5 番の変数で２群に分類 (境界値は 1.5 、境界値は第１群)",
    "",
    "                                     各群の基本デ－タ",
    "       ---------------------------------------------------------------------------",
    "                        第１群         第２群     有意差検定",
    "       ---------------------------------------------------------------------------",
    "        変数     1 --- Sepal.Length",
    "           平　　均      5.936          6.588     t=  -5.629",
    "           標準偏差      0.516          0.636       P<0.0001",
    "           サンプル         50             50     df=     98",
    "        変数     2 --- Sepal.Width",
    "           平　　均      2.770          2.974     t=  -3.206",
    "           標準偏差      0.314          0.322       P=0.0018",
    "           サンプル         50             50     df=     98",
    "        変数     3 --- Petal.Length",
    "           平　　均      4.260          5.552     t= -12.604",
    "           標準偏差      0.470          0.552       P<0.0001",
    "           サンプル         50             50     df=     98",
    "        変数     4 --- Petal.Width",
    "           平　　均      1.326          2.026     t= -14.625",
    "           標準偏差      0.198          0.275       P<0.0001",
    "           サンプル         50             50     df=     89",
    "       ---------------------------------------------------------------------------",
    "",
    "[ ２群のプールした分散共分散  (自由度 98 ) ]",
    "               1             2             3             4  ",
    "   1      0.335388",
    "   2     0.0894735      0.101237",
    "   3      0.243094     0.0770163      0.262702",
    "   4     0.0524367     0.0444163     0.0609633     0.0572694",
    "",
    "[ 分散共分散行列の検定 ]",
    "",
    "     χ2値 =           35.04      P=0.0001        (自由度 = 10 )",
    "",
    "[ Discriminant Analysis ]",
    "",
    "                              各係数のＤ^2   　ｔ値    有意性  変数名",
    "   Ｚ＝    -3.55630 x Ｘ(  1)       12.913   -2.714  P=0.0079  Sepal.Length",
    "   　　    -5.57862 x Ｘ(  2)       12.400   -3.254  P=0.0016  Sepal.Width",
    "   　　    +6.97013 x Ｘ(  3)       10.542    4.915  P<0.0001  Petal.Length",
    "   　　    +12.3860 x Ｘ(  4)        9.125    6.090  P<0.0001  Petal.Width",
    "   　　    -16.6631",
    "",
    "    Mahalanobis の平方距離（Ｄ^2）",
    "",
    "         Ｄ^2　＝     14.219       Ｆ( 4 , 95 ) ＝      86.148  P<0.0001",
    "",
    "        [ 参考 ] Hotelling の Ｔ^2 :       355.47",
    "",
    "    誤分類確率Ｐ（Misclassification probability, １方の群を他群と誤まる確率）",
    "",
    "          Ｐ ＝  2.97 ％      （正規分布による確率計算値）",
    "",
    "[ 判別得点Z(D Score) と確率 Ｐ(z)=(1/(1+EXP(-z)) ]",
    "",
    "第１群",
    std::string(60, '-'),
    "       D Score     P(z)    X( 1)    X( 2)    X( 3)    X( 4) ",
    std::string(60, '-'),
    // z <- as.matrix(x) %*% b + b0: row 51 -9.308733, plogis(-9.308733) = 9.062112e-05.
    "   1    -9.309  9.06E-05      7.0      3.2      4.7      1.4",
};

// The rate table and the histogram. From R, z1, z2 the scores of the
// groups: sum(z1 >= 0), sum(z1 < 0), sum(z2 >= 0), sum(z2 < 0) = 2 48 49 1;
// 1 - sum(plogis(z1)) / 50 = 0.949, sum(plogis(z2)) / 50 = 0.962,
// 1 - (2.567 + 50 * (1 - 0.9617)) / 100 = 0.955; with v = 98,
// t <- (1.96 v + 0.60033 + 0.9591 / v) / (v - 0.90259 + 0.11588 / v),
// 0.97 -+ t * sqrt(0.97 * 0.03 / 100) = 0.936, 1.004 (set to 1); 2 * sd(c(z1, z2)) = 16.14 and the
// counts of the 20 classes of width 1.614 on each side of 0 (class 0 above 16.14).
const std::vector<std::string> kIrisRates = {
    "[ 判別率（観察データによる判別正当率）]",
    "",
    "                   ( + )    ( - )  　判別率   P(z)による判別率 ",
    "     -----------------------------------------------------------",
    "      Group 1  :      2       48      0.960       0.949",
    "      Group 2  :     49        1      0.980       0.962",
    "     -----------------------------------------------------------",
    "      Total    :                      0.970       0.955",
    "     -----------------------------------------------------------",
    "       Ｐ(Z)は Logistic 関数を当てはめた時のものです",
    "",
    "       判別率の 95％信頼区間（近似値）:  0.936 ～ 1.000",
    "",
    "[ 判別得点のヒストグラム ]",
    "        -                    < X : Group 1    O : Group 2 >",
    "   +∞  |O",
    "        :",
    "  16.14 |O",
    "        |",
    "        |OOOO",
    "        |OOOOOOOO",
    "        |OOOOOOO",
    "        |OOOOOOOO",
    "        |OOOOO",
    "        |OOOOOOOO",
    "        |XOOO",
    "        |XOOOO",
    "     0  +",
    "        |XXXO",
    "        |X",
    "        |XXXX",
    "        |XXXXXXXXXXXXXX",
    "        |XXXX",
    "        |XXXXXXXXXX",
    "        |XXXXX",
    "        |XXXXX",
    "        |X",
    " -16.14 |X",
    "        -",
    "",
};

// The decile check of N = 100, ten samples a decile. From R, zz <- sort(c(z1, z2)) with the flags,
// observed = group-2 samples per decile (0 0 0 0 1 9 10 10 10 10), expected = the sums of plogis(zz)
// times sum(observed) / sum of them, signif(expected, 3) = 0.000167 0.00097 0.0105 0.0469 1.94 8.65
// 9.75 9.86 9.87 9.87 and the means signif(expected / 10, 3) = 1.67e-05 9.70e-05 0.00105 0.00469
// (0.1937 ...); deciles 1-4 merged into 5 (expected below 1): chi-square 0.5223 with 6 - 2 = 4 df,
// pchisq(0.5223, 4, lower.tail = FALSE) = 0.9713.
const std::vector<std::string> kIrisDeciles = {
    "  10分位法による検討（各分位のサンプル数は 10 個）",
    "",
    "    分位 観察数 期待数 平均確率  0      0.2     0.4     0.6     0.8      1",
    "                                 |---+---+---+---+---|---+---+---+---+---|",
    "     1    0  1.67E-04  1.67E-05  *",
    "     2    0  9.70E-04  9.70E-05  *",
    "     3    0    0.0105   0.00105  *",
    "     4    0    0.0469   0.00469  *",
    "     5    1      1.94    0.1937      +   *",
    "     6    9      8.65    0.8650                                     *+",
    "     7   10      9.75    0.9751                                         *+",
    "     8   10      9.86    0.9862                                         *+",
    "     9   10      9.87    0.9870                                         *+",
    "    10   10      9.87    0.9872                                         *+",
    "                                 |---+---+---+---+---|---+---+---+---+---|",
    "     χ2値 =     0.522  P=0.9713     * は期待度合、+ は観測度合を表示",
    "",
};

TEST_F(Kovadisc, IrisFixedMethod)
{
    hand_over(1, kIrisNames, 100, "/d/iris", kIris);
    // Scores listed ("3"), split by variable 5 (↑ from 1) without a
    // question, all variables, no further analysis.
    ASSERT_EQ(run("key 3\nkey ENTER\nkey ENTER\nkey UP\nkey ENTER\nkey A\nkey ESC\nkey n\n"), 0) << trace;
    EXPECT_TRUE(result_has(kIrisReport)) << trace;
    EXPECT_TRUE(result_has(kIrisRates)) << trace;
    EXPECT_TRUE(result_has(kIrisDeciles)) << trace;
    // No STEP heading for the fixed method; the summary shown before the
    // question; "n" ends in the result viewer.
    EXPECT_FALSE(has("STEP")) << trace;
    EXPECT_FALSE(has("で良いですか")) << trace;
    EXPECT_TRUE(before("edit EDIT1 shown", "≫ 元のデ－タで分析を続けますか ?")) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
    EXPECT_FALSE(exists("kovatemp.dax"));
}

// Six variables listed with their scores keep within the viewer's 80
// columns: the score and P(z) in the 24 places before the values, each value
// column in the nine places of its mask, the sixth (1000000.5 and up, filling
// "#######.#") one wider with a blank first; the rules as wide as the head.
TEST_F(Kovadisc, SixVariablesListedWithinTheViewer)
{
    std::vector<double> values;
    for (int j = 1; j <= 6; ++j)
        for (int i = 1; i <= 20; ++i) {
            const int k = (i * (17 + 6 * j) + 7 * j * j) % 101 + (i > 10 ? j : 0);
            values.push_back(j < 6 ? k / 8.0 : 1000000 + k / 2.0);
        }
    for (int i = 1; i <= 20; ++i) values.push_back(i > 10 ? 2 : 1);
    hand_over(1, frame_test::task_header({"a", "b", "c", "d", "e", "f", "g"}, 20, "/d/six"), kova_test::values_text(values));
    ASSERT_EQ(run("key 3\nkey ENTER\nkey ENTER\nkey UP\nkey ENTER\nkey A\nkey ESC\nkey n\n"), 0) << trace;
    const std::string head = "       D Score     P(z)    X( 1)    X( 2)    X( 3)    X( 4)    X( 5)     X( 6) ";
    EXPECT_TRUE(result_has({"第１群", std::string(79, '-'), head, std::string(79, '-')})) << trace;
    // Sample 1: 30/8, 57/8, 98/8, 52/8, 20/8 and 1000000 + 2/2; with X the
    // six columns, g the groups, S <- 9 * (cov(X[g == 1, ]) + cov(X[g == 2, ])) / 18,
    // d <- m1 - m2, z <- sum((m1 + m2) / 2 * solve(S, d)) - X %*% solve(S, d):
    // z[1] = -2.455387, plogis(z[1]) = 0.0790455.
    EXPECT_TRUE(result_holds("   1    -2.455    0.0790    3.750    7.125   12.250    6.500    2.500 1000001.0")) << trace;
    std::string head2 = head;
    for (size_t at = head2.find("X("); at != std::string::npos; at = head2.find("X(", at)) head2[at] = 'Y';
    EXPECT_TRUE(result_has({"第２群", std::string(79, '-'), head2, std::string(79, '-')})) << trace;
}

// Groups further apart: a misclassification P below 0.1 % keeps three
// significant digits (it printed 0.03 and 1E-03). In R, Petal.Width of
// virginica raised by `shift`: d <- colMeans(Y[g == 1, ]) - colMeans(Y[g == 2, ]);
// S <- 49 * (cov(Y[g == 1, ]) + cov(Y[g == 2, ])) / 98; D2 <- t(d) %*% solve(S) %*% d;
// 100 * pnorm(-sqrt(D2) / 2): 0.0333409 at 0.7, 0.00161475 at 1.
TEST_F(Kovadisc, SmallMisclassificationP)
{
    const struct {
        double shift;
        const char* line;
    } cases[] = {{0.7, "          Ｐ ＝   0.0333 ％   （正規分布による確率計算値）"},
                 {1, "          Ｐ ＝  0.00161 ％   （正規分布による確率計算値）"}};
    int start = 1;
    for (const auto& c : cases) {
        std::vector<double> apart = kIris;
        for (size_t i = 350; i < 400; ++i) apart[i] += c.shift;
        hand_over(start++, kIrisNames, 100, "/d/iris", apart);
        ASSERT_EQ(run("key ENTER\nkey ENTER\nkey UP\nkey ENTER\nkey A\nkey ESC\nkey n\n"), 0) << trace;
        EXPECT_TRUE(result_has({c.line})) << trace;
    }
}

// The same data without the score listing, split by variable 5 and chosen
// again with "y": a separator, then the second analysis on the groups as
// split (variables 3 and 4 alone).
TEST_F(Kovadisc, ContinueOnTheGroupsAsSplit)
{
    hand_over(1, kIrisNames, 100, "/d/iris", kIris);
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey UP\nkey ENTER\nkey A\nkey ESC\nkey y\n"
                  "key DOWN\nkey DOWN\nkey 1\nkey DOWN\nkey 1\nkey ESC\nkey n\n"),
              0)
        << trace;
    EXPECT_FALSE(result_has({"[ 判別得点Z(D Score) と確率 Ｐ(z)=(1/(1+EXP(-z)) ]"}));
    // From R on variables 3 and 4 of the groups as split: i <- 3:4,
    // -solve(S[i, i]) %*% d[i] = (2.76457, 9.28005), t(m1[i] + m2[i]) %*% solve(S[i, i]) %*% d[i] / 2 = -29.1163,
    // t(d[i]) %*% solve(S[i, i]) %*% d[i] = 10.068 with F(2, 97).
    EXPECT_TRUE(result_has({"          " + std::string(60, '-'), "", std::string(37, ' ') + "各群の基本デ－タ"})) << trace;
    EXPECT_TRUE(result_holds("   Ｚ＝    +2.76457 x Ｘ(  3)")) << trace;
    EXPECT_TRUE(result_holds("   　　    +9.28005 x Ｘ(  4)")) << trace;
    EXPECT_TRUE(result_holds("   　　    -29.1163")) << trace;
    EXPECT_TRUE(result_holds("         Ｄ^2　＝     10.068       Ｆ( 2 , 97 ) ＝")) << trace;
    EXPECT_EQ(count("≫ 元のデ－タで分析を続けますか ?"), 2u) << trace;
}

}  // namespace

namespace {

// The increase-decrease method ("2" once: 3 wraps to 1) starts from the
// variable with the smallest P of its two-group test, 4 alone. From R with
// d4 <- m1[4] - m2[4] = -0.7, S[4, 4] = 0.0572694: -d4 / S[4, 4] = 12.2229,
// (m1[4] + m2[4]) / 2 * d4 / S[4, 4] = -20.4856, D2 <- d4^2 / S[4, 4] = 8.556,
// F <- 98 * 2500 * D2 / (100 * 98) = 213.90 and the coefficient's t sqrt(F) = 14.625.
TEST_F(Kovadisc, IncreaseDecreaseStartsFromTheBestVariable)
{
    hand_over(1, kIrisNames, 100, "/d/iris", kIris);
    ASSERT_EQ(run("key 2\nkey ENTER\nkey ENTER\nkey UP\nkey ENTER\nkey A\nkey ESC\nkey n\n"), 0) << trace;
    EXPECT_TRUE(result_has({"[ 分散共分散行列の検定 ]"})) << trace;
    EXPECT_TRUE(result_has({std::string(25, ' ') + "* * * * STEP 1 * * * *" + std::string(8, ' '), "変数増減法", ""}));
    EXPECT_TRUE(result_holds("   Ｚ＝    +12.2229 x Ｘ(  4)        8.556   14.625  P<0.0001  Petal.Width")) << trace;
    EXPECT_TRUE(result_holds("   　　    -20.4856")) << trace;
    EXPECT_TRUE(result_holds("Ｆ( 1 , 98 ) ＝      213.90  P<0.0001")) << trace;
    // The candidates' t in the model of 4 and the candidate, by the same
    // formula with q = 97: 2 (3.656) enters; then 3 (4.223); then 1
    // (2.714), which gives the function of the fixed method at STEP 4.
    // Sepal.Length's t at STEP 1 keeps three digits: 0.0575756 (R, the
    // formula above on the model of 4 and 1).
    EXPECT_TRUE(result_has({"[ 残りの変数の寄与 ]", "", "       変数番号      ｔ値     変数名",
                            "          1        0.0576     Sepal.Length",
                            "          2         3.656    P<0.05    Sepal.Width",
                            "          3         3.428    P<0.05    Petal.Length", ""}))
        << trace;
    EXPECT_TRUE(result_has({std::string(25, ' ') + "* * * * STEP 2 * * * *" + std::string(8, ' '), "   09:05:07", ""}));
    EXPECT_TRUE(result_holds("          3         4.223    P<0.05    Petal.Length")) << trace;
    EXPECT_TRUE(result_has({std::string(25, ' ') + "* * * * STEP 4 * * * *" + std::string(8, ' ')}));
    EXPECT_TRUE(result_has({kIrisReport.begin() + 41, kIrisReport.begin() + 48})) << trace;
    EXPECT_FALSE(result_holds("STEP 5")) << trace;
}

// The decrease method ("2" twice) reports its first STEP on every chosen
// variable: the function of the fixed method.
TEST_F(Kovadisc, DecreaseMethodHeading)
{
    hand_over(1, kIrisNames, 100, "/d/iris", kIris);
    ASSERT_EQ(run("key 2\nkey 2\nkey ENTER\nkey ENTER\nkey UP\nkey ENTER\nkey A\nkey ESC\nkey n\n"), 0) << trace;
    EXPECT_TRUE(result_has({std::string(25, ' ') + "* * * * STEP 1 * * * *" + std::string(8, ' '), "変数減少法", ""}));
    EXPECT_TRUE(result_holds("   　　    +12.3860 x Ｘ(  4)        9.125    6.090  P<0.0001  Petal.Width")) << trace;
    // The weakest, variable 1 with P 0.79 %, stays: no STEP 2.
    EXPECT_FALSE(result_holds("STEP 2")) << trace;
}

}  // namespace

namespace {

// Group 1 the 50 versicolor samples, group 2 the first m virginica ones,
// from two data sets, all variables.
class DecileCheck : public Kovadisc {
protected:
    void run_with(int m)
    {
        std::vector<double> first, second;
        for (int v = 0; v < 4; ++v)
            for (int i = 0; i < 50; ++i) first.push_back(kIris[static_cast<size_t>(v * 100 + i)]);
        for (int v = 0; v < 4; ++v)
            for (int i = 50; i < 50 + m; ++i) second.push_back(kIris[static_cast<size_t>(v * 100 + i)]);
        const std::vector<std::string> names(kIrisNames.begin(), kIrisNames.begin() + 4);
        hand_over(1, names, 50, "/d/versicolor", first);
        hand_over(2, names, m, "/d/virginica", second);
        ASSERT_EQ(run("key 1\nkey ENTER\nkey A\nkey ESC\nkey n\n"), 0) << trace;
    }
};

// N = 70 has no decile check; 71 has one, 7 samples a decile (the highest
// score in none), in the result text and the summary.
TEST_F(DecileCheck, SeventySamplesSkipIt)
{
    run_with(20);
    EXPECT_FALSE(result_holds("10分位法")) << trace;
    EXPECT_TRUE(result_holds("判別得点のヒストグラム")) << trace;
}

TEST_F(DecileCheck, SeventyOneSamplesHaveIt)
{
    run_with(21);
    EXPECT_TRUE(result_holds("  10分位法による検討（各分位のサンプル数は 7 個）")) << trace;
    EXPECT_TRUE(has("○ 10分位法による検討（各分位のサンプル数は 7 個）")) << trace;
}

// N = 75: 7 samples a decile, the 5 highest scores (all of group 2) in
// none. From R, on the fixed function of the four variables over these two
// groups (S <- (49 * cov(g1) + 24 * cov(g2)) / 73, b <- -solve(S) %*% d, b0 as above), zz <- sort(z):
// observed group-2 counts of the ten deciles of 7 (0 0 0 0 0 0 0 6 7 7, 20 in all),
// expected the sums of plogis(zz) times 20 / their total (none above 7),
// signif(expected, 3) = 4.27e-06 3.04e-05 8.44e-05 6.63e-04 0.00242 0.0114 1.08 6.07 6.42 6.42,
// the mean probability expected / 7 (signif 6.10e-07 4.34e-06 1.21e-05 9.47e-05 3.45e-04 0.00163); chart columns round(mean / 0.025) + 1
// and round(observed / 7 / 0.025) + 1; deciles 1-6 merged into 7
// (expected below 1): chi-square 1.1968 with 4 - 2 = 2 df,
// pchisq(1.1968, 2, lower.tail = FALSE) = 0.5497.
TEST_F(DecileCheck, SeventyFiveSamples)
{
    run_with(25);
    EXPECT_TRUE(result_has({
        "  10分位法による検討（各分位のサンプル数は 7 個）",
        "",
        "    分位 観察数 期待数 平均確率  0      0.2     0.4     0.6     0.8      1",
        "                                 |---+---+---+---+---|---+---+---+---+---|",
        "     1    0  4.27E-06  6.10E-07  *",
        "     2    0  3.04E-05  4.34E-06  *",
        "     3    0  8.44E-05  1.21E-05  *",
        "     4    0  6.63E-04  9.47E-05  *",
        "     5    0   0.00242  3.45E-04  *",
        "     6    0    0.0114   0.00163  *",
        "     7    0      1.08    0.1537  +     *",
        "     8    6      6.07    0.8677 " + std::string(35, ' ') + "+*",
        "     9    7      6.42    0.9165 " + std::string(38, ' ') + "*  +",
        "    10    7      6.42    0.9172 " + std::string(38, ' ') + "*  +",
        "                                 |---+---+---+---+---|---+---+---+---+---|",
        "     χ2値 =     1.197  P=0.5497     * は期待度合、+ は観測度合を表示",
        "",
    })) << trace;
}

// Two data sets of n samples each, one variable: a_i = 100000 +
// (37 i mod 1001) / 4 and b_i = 100000 + (53 i mod 997) / 4 + 10.125,
// i = 1..n (ties within each group, none across them); the pooled scores
// pass 32767 and are sorted whole. The observed group-2 counts of the ten
// deciles from R: x <- c(a, b); f <- rep(0:1, each = n); s <- 2 * n / 10;
// sapply(1:10, function(d) sum(f[order(x)][((d - 1) * s + 1):(d * s)])).
// The expected counts and mean probabilities: S <- (n - 1) * (var(a) +
// var(b)) / (2 n - 2); d <- mean(a) - mean(b); z <- -x d / S + (mean(a) +
// mean(b)) d / S / 2; p <- plogis(z); ex the sums of p[order(z)] over the
// deciles, times sum(ob) / sum(ex); ex / s; chi <- sum((ob - ex)^2 / ex)
// (P below 0.0001).
TEST_F(DecileCheck, TwoDataSetsPastThe16BitCounts)
{
    struct Case {
        int n;
        std::vector<int> observed;
        std::vector<double> expected, mean;
        double chi;
    } cases[] = {
        {16500, {1323, 1651, 1651, 1652, 1652, 1654, 1655, 1654, 1656, 1952},
         {1478.402349, 1516.933847, 1554.850148, 1592.873131, 1630.956781, 1669.061773, 1707.145460, 1745.168981, 1783.091530, 1821.516000},
         {0.4480007382, 0.4596769502, 0.4711667391, 0.4826888560, 0.4942293564, 0.5057763244, 0.5173168365, 0.5288391160, 0.5403307985, 0.5519745777},
         61.49313682},
        {32000, {2565, 3202, 3203, 3203, 3202, 3209, 3210, 3209, 3210, 3787},
         {2866.723468, 2941.575388, 3015.217960, 3089.059911, 3163.020161, 3237.021450, 3310.981887, 3384.823575, 3458.479799, 3533.096400},
         {0.4479255708, 0.4596211839, 0.4711278367, 0.4826656422, 0.4942219321, 0.5057846342, 0.5173409532, 0.5288787177, 0.5403875035, 0.5520463481},
         119.7448001},
    };
    int start = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        std::vector<double> a, b;
        for (int i = 1; i <= c.n; ++i) {
            a.push_back(100000 + (37L * i % 1001) * 0.25);
            b.push_back(100000 + (53L * i % 997) * 0.25 + 10.125);
        }
        analyses_test::hand_over_whole(*this, start, {"x"}, c.n, "/d/first", a);
        analyses_test::hand_over_whole(*this, start + 1, {"x"}, c.n, "/d/second", b);
        start += 2;
        ASSERT_EQ(run("key 1\nkey ENTER\nkey A\nkey ESC\nkey n\n"), 0) << trace;
        EXPECT_TRUE(result_holds("  10分位法による検討（各分位のサンプル数は " + std::to_string(c.n / 5) + " 個）")) << trace;
        std::vector<std::string> text = result();
        for (std::string& l : text) l = kova::from_sjis(l);
        for (int d = 1; d <= 10; ++d) {
            char line[32];
            const size_t k = static_cast<size_t>(d - 1);
            std::snprintf(line, sizeof line, "    %2d%5d ", d, c.observed[k]);
            EXPECT_TRUE(result_holds(line)) << line;
            EXPECT_TRUE(analyses_test::printed_near(analyses_test::line_at(text, {"10分位法", line}),
                                                    {double(d), double(c.observed[k]), c.expected[k], c.mean[k]}));
        }
        EXPECT_TRUE(analyses_test::printed_near(analyses_test::line_at(text, {"10分位法", "χ2値 ="}), {2, c.chi, 0.0001}));
    }
}

}  // namespace
