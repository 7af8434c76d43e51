// kovatako on a curved fixture (tests/analyses/kovatako_fixture.h) against
// R: the correlation block, the single selection with its STEP blocks, the
// remaining terms, the Durbin-Watson and normality lines, the residual
// listing with its runs test; the degree loop; going on with the same file.
//
// The values are single precision, as the program reads them. In R:
//   f32 <- function(v) readBin(writeBin(v, raw(), size = 4), "double", size = 4, n = length(v))
//   i <- 1:40; keep <- !(i %in% c(7, 23)); dev <- (the deviations of the fixture)
//   x <- f32((0.5 * i)[keep]); y <- f32(round(2 + 0.25 * i - 0.025 * i^2 + dev, 3)[keep])
//   P <- cbind(x, x^2, x^3, x^4, x^5); m <- 38
// The selection rules were followed step by step in R with lm(y ~ P[, terms]).
#include "kovatako_fixture.h"

#include <cmath>

using namespace kovatako_test;

namespace {

const std::string kRule = std::string(6, ' ') + std::string(64, '-');

std::vector<std::string> anova(const std::string& regression, const std::string& residual)
{
    return {std::string(32, ' ') + "分散分析表",
            kRule,
            std::string(26, ' ') + "平方和     自由度    不偏分散      Ｆ値",
            kRule,
            std::string(11, ' ') + "回帰    " + regression,
            std::string(11, ' ') + "残差    " + residual,
            // sum((y - mean(y))^2) 3496.749; var(y) 94.50674
            std::string(11, ' ') + "全体         3496.7494      37       94.5067",
            kRule,
            ""};
}

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> out;
    for (const std::vector<std::string>& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

const std::string kRemaining = " * * 残りの独立変数の回帰への寄与 * *";
const std::string kColumns = "    [次数]     [ ｔ 値 ]             [回帰式のＦ値]";

// The final model of the single selection and of degrees 4 to 2: summary(lm(y ~ x + I(x^2))).
const std::vector<std::string> kQuadratic = joined({
    anova("     3487.5928       2     1743.7964   6665.391", "        9.1567      35        0.2616"),
    {"         重　相　関　係　数　　  (R)      0.99869           P<0.0001",
     "         自由度調整済重相関係数  (R*)     0.99861", "",
     "            寄与率                        0.99738", "", "         回帰式              ｔ  値",
     "Y =    +0.503879 * X^1        8.589 (P<0.0001)      １次の項",
     "       -0.100415 * X^2      -36.340 (P<0.0001)      ２次の項", "        +2.01406"},
});

// The single selection (X^2 has the largest |t|, -66.24) with the listing.
TEST_F(Kovatako, SingleSelectionWithTheResidualListing)
{
    hand_over(1, {"濃度", "時間"}, 40, "/d/curve", curve_data());
    ASSERT_EQ(run(kFixedWithListing + "key n\nkey n\n"), 0) << trace;
    // cor(cbind(P, y)); the t of each r, r * sqrt(36 / (1 - r^2)), is beyond
    // 17 in every pair: 2 * pt(-17, 36) < 1e-6.
    EXPECT_EQ(result_from("Fitness test", 20),
              (std::vector<std::string>{
                  "Fitness test of polynomial model", "File - /d/curve", "", " 〇 従属変数の番号  1  --- 濃度",
                  " 〇 独立変数の番号  2  --- 時間", "", "    相関行列    [△: 有意性(P)      ▽: 相関係数]",
                  "        X^1       X^2       X^3       X^4       X^5        Y     ",
                  " X^1             0.9700    0.9207    0.8723    0.8283   -0.9479  ",
                  " X^2  <0.0001              0.9867    0.9601    0.9297   -0.9959  ",
                  " X^3  <0.0001   <0.0001              0.9924    0.9757   -0.9939  ",
                  " X^4  <0.0001   <0.0001   <0.0001              0.9951   -0.9746  ",
                  " X^5  <0.0001   <0.0001   <0.0001   <0.0001             -0.9491  ",
                  "  Y   <0.0001   <0.0001   <0.0001   <0.0001   <0.0001            ", "", "",
                  "  【 STEP 1 】    ---------------", "", std::string(32, ' ') + "分散分析表", kRule}));
    // summary(lm(y ~ I(x^2))); each remaining power tried beside X^2: the t of
    // the power and the F of lm(y ~ x + I(x^2)) 6665.391, lm(y ~ I(x^2) + I(x^3))
    // 5215.432, ... 4592.487, 4170.664.
    const std::vector<std::string> step1 =
              joined({{"  【 STEP 1 】    ---------------", ""},
                      anova("     3468.2921       1     3468.2921   4387.566", "       28.4574      36        0.7905"),
                      {"         重　相　関　係　数　　  (R)      0.99592           P<0.0001",
                       "         自由度調整済重相関係数  (R*)     0.99581", "",
                       "            寄与率                        0.99186", "", "         回帰式              ｔ  値",
                       "Y =   -0.0773945 * X^2      -66.239 (P<0.0001)      ２次の項", "        +3.98619", "", kRemaining,
                       "", kColumns, "       1        8.5892 (P<0.0001)     6665.391",
                       "       3       -7.0833 (P<0.0001)     5215.432", "       4       -6.3273 (P<0.0001)     4592.487",
                       "       5       -5.7592 (P<0.0001)     4170.664", ""}});
    EXPECT_EQ(result_from("  【 STEP 1 】", step1.size()), step1);
    // X enters; X^3, X^4, X^5 beside X and X^2: t -0.275987, -0.331750,
    // -0.384114 with 34 degrees of freedom, 200 * pt(-abs(t), 34) = 78.42286,
    // 74.21142, 70.32861 (on 33 the P would read 0.7843, 0.7422, 0.7034).
    // e <- resid(lm(y ~ x + I(x^2))); sum(diff(e)^2) / sum(e^2) 2.995207.
    // Classes at mean(e) + sd(e) * (1:9 / 2 - 2.5), pooled 1-3 and 8-10
    // (m = 38): counts 8 5 5 6 7 7 against 38 * c(.15866, .14988, .19146,
    // .19146, .14988, .15866); chi-square 2.119672, pchisq(, 4, lower.tail =
    // FALSE) 71.37593 %.
    const std::vector<std::string> step2 =
              joined({{"  【 STEP 2 】    ---------------", ""}, kQuadratic,
                      {"", kRemaining, "", kColumns, "       3       -0.2760 (P=0.7842)     4326.330",
                       "       4       -0.3318 (P=0.7421)     4330.644", "       5       -0.3841 (P=0.7033)     4335.415",
                       "", "   Durbin-Watson 比  =     2.99521", "",
                       "   残差の正規性の検定 χ２値 =     2.120  P=0.7138    (正規分布仮説は妥当)", "", ""}});
    EXPECT_EQ(result_from("  【 STEP 2 】", step2.size()), step2);
    // The listing: observed, fitted(), resid() and
    // z <- floor(10 * (e - mean(e)) / sd(e) + 0.5): 11, -18, 0 for samples 1,
    // 12 and 32 (the "*" at column 59 + z).
    const std::string axis = std::string(39, ' ') + "I---------+---------+---------+---------I";
    EXPECT_EQ(result_from("ｻﾝﾌﾟﾙ", 3),
              (std::vector<std::string>{
                  "ｻﾝﾌﾟﾙ    観測値     予測値       残差 -2        -1         0         1         2", axis,
                  "   1      2.785      2.241      0.544" + std::string(22, ' ') + "|" + std::string(10, ' ') + "*"}));
    EXPECT_EQ(result_from("  12 ", 1),
              std::vector<std::string>{"  12      0.145      1.047     -0.902" + std::string(4, ' ') + "*" +
                                       std::string(17, ' ') + "|"});
    // resid() of the 32nd complete sample: -0.01009707, with three digits.
    EXPECT_EQ(result_from("  32 ", 1),
              std::vector<std::string>{"  32    -18.450    -18.440    -0.0101" + std::string(22, ' ') + "*"});
    // Runs of the signs of e: 30, with 20 above and 18 below 0;
    // E <- 2*20*18/38; V <- (2*20*18 - 38) * E / 38 / 37; E <- E + 1;
    // U <- (abs(30 - E) - 0.5) / sqrt(V) 3.151005; 200 * pnorm(-U) 0.1627 %.
    EXPECT_EQ(result_from("  38    -28.760", 6),
              (std::vector<std::string>{
                  "  38    -28.760    -28.074     -0.686" + std::string(8, ' ') + "*" + std::string(13, ' ') + "|", axis, "    上記グラフは残差を基準化した値です(±２SDを越えた場合、｢\\\\｣が表示されます)", "",
                  "    残差の検討： 連(run)の数による標準正規分布近似 Ｕ ＝   3.151       P=0.0016", ""}));
    EXPECT_EQ(result_lines().back(), "");
    // The figure question once, over the summary of the last STEP, which it
    // deletes; the continue question follows and the program ends.
    EXPECT_EQ(count(kFigureQuestion), 1u) << trace;
    EXPECT_TRUE(before("|       5       -0.3841 (P=0.7033)     4335.415", kFigureQuestion)) << trace;
    EXPECT_TRUE(before(kFigureQuestion, kContinue)) << trace;
    EXPECT_FALSE(exists("kovatemp.dax"));
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

// The degree loop, with "印刷可" clicked: the option stays shown as "印刷不可"
// (the stored choice shows with the single selection, "1" once; "1" again
// goes back to the degree loop) and no listing is written. Each degree has
// its heading and STEPs from 1.
TEST_F(Kovatako, DegreeLoop)
{
    hand_over(1, {"濃度", "時間"}, 40, "/d/curve", curve_data());
    ASSERT_EQ(run("click RADIO3\nkey 1\nkey 1\nkey ENTER\n" + kChoose + "key n\nkey n\nkey n\n"), 0) << trace;
    EXPECT_EQ(count("control RADIO3 radio \"印刷可\" on"), 1u) << trace;
    EXPECT_EQ(count("control RADIO4 radio \"印刷不可\" on"), 2u) << trace;
    EXPECT_EQ(result_count("ｻﾝﾌﾟﾙ"), 0u);
    std::vector<std::string> headings;
    for (const std::string& l : result_lines())
        if (l.rfind("◆◆◆", 0) == 0 || l.rfind("  【 STEP", 0) == 0) headings.push_back(l.substr(0, 12));
    EXPECT_EQ(headings, (std::vector<std::string>{"◆◆◆  5", "  【 STEP 1", "  【 STEP 2", "  【 STEP 3", "  【 STEP 4",
                                                  "◆◆◆  4", "  【 STEP 1", "  【 STEP 2", "  【 STEP 3", "◆◆◆  3",
                                                  "  【 STEP 1", "  【 STEP 2", "◆◆◆  2", "  【 STEP 1"}));
    EXPECT_EQ(result_from("◆◆◆", 2), (std::vector<std::string>{"◆◆◆  5次の項　◆◆◆", ""}));
    // summary(lm(y ~ P)): the full quintic.
    EXPECT_EQ(result_from("Y =    +0.318399", 6),
              (std::vector<std::string>{"Y =    +0.318399 * X^1        0.512 (P=0.6121)      １次の項",
                                        "      -0.0327431 * X^2       -0.180 (P=0.8581)      ２次の項",
                                        "     -0.00973425 * X^3       -0.441 (P=0.6619)      ３次の項",
                                        "    +0.000589127 * X^4        0.501 (P=0.6200)      ４次の項",
                                        "    -0.000012543 * X^5       -0.550 (P=0.5861)      ５次の項",
                                        "        +2.15487"}));
    // X^2 removed at STEP 2 is tried beside X^3, X^4, X^5 at STEP 3:
    // summary(lm(y ~ P[, 2:5])) gives t 1.469211 and F 3175.612, and
    // 200 * pt(-1.469211, 33) = 15.12 % (on 32 degrees of freedom, 15.15 %).
    EXPECT_EQ(result_from(kRemaining, 5),
              (std::vector<std::string>{kRemaining, "", kColumns, "       2        1.4692 (P=0.1512)     3175.612", ""}));
    // Degree 5 ends in lm(y ~ I(x^3) + I(x^4)); its residuals: Durbin-Watson
    // 2.709521, class counts 8 2 7 8 8 5 and chi-square 4.232785, 37.54 %.
    EXPECT_EQ(result_from("   Durbin-Watson", 3),
              (std::vector<std::string>{"   Durbin-Watson 比  =     2.70952", "",
                                        "   残差の正規性の検定 χ２値 =     4.233  P=0.3754    (正規分布仮説は妥当)"}));
    // Degrees 4, 3 and 2 end in the quadratic.
    EXPECT_EQ(result_count("Y =    +0.503879 * X^1        8.589 (P<0.0001)      １次の項"), 3u);
    EXPECT_EQ(result_from("◆◆◆  2次の項", 14),
              joined({{"◆◆◆  2次の項　◆◆◆", "", "", "  【 STEP 1 】    ---------------", ""},
                      {kQuadratic.begin(), kQuadratic.begin() + 9}}));
    // The figure question for the quartic's reduction (X^3, X^4) and the first
    // quadratic; the same quadratic again is drawn without it.
    EXPECT_EQ(count(kFigureQuestion), 2u) << trace;
    std::vector<std::string> curves;
    for (const std::string& item : form("text c0"))
        if (item.rfind("510,64 ", 0) == 0) curves.push_back(item.substr(7));
    EXPECT_EQ(curves, (std::vector<std::string>{"\"４次曲線\"", "\"２次曲線\"", "\"２次曲線\"", "\"２次曲線\""}));
    EXPECT_EQ(count(kContinue), 1u) << trace;
}

// "y" to the continue question: the separator, then the variable choice
// with the same data set and no second header.
TEST_F(Kovatako, ContinueWithTheSameFile)
{
    hand_over(1, {"濃度", "時間"}, 40, "/d/curve", curve_data());
    ASSERT_EQ(run("key 1\nkey ENTER\n" + kChoose + "key n\nkey y\n" + kChoose + "key n\nkey n\n"), 0) << trace;
    EXPECT_EQ(result_count("Fitness test of polynomial model"), 1u);
    EXPECT_EQ(result_count(" 〇 従属変数の番号  1  --- 濃度"), 2u);
    EXPECT_EQ(result_from(std::string(20, ' ') + "-", 3),
              (std::vector<std::string>{std::string(20, ' ') + std::string(40, '-'), "", " 〇 従属変数の番号  1  --- 濃度"}));
    EXPECT_EQ(count("start-wait kovadatc.exe"), 1u) << trace;
    EXPECT_EQ(count(kContinue), 2u) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

// x in a narrow range far from 0 (50 to 100) and y of degree 5: the raw
// powers' cross products would have a condition near 1e20. From R, with
//   x <- round(50 + (0:29) * 50 / 29, 2); set.seed(3);
//   y <- round(3 + 0.02 * (x - 75)^2 - 0.0005 * (x - 75)^3 + 1e-6 * (x - 75)^5 + rnorm(30, 0, 0.8), 2);
//   x <- f32(x); y <- f32(y) (single precision, f32 as above):
//   summary(lm(y ~ poly(x, 5, raw = TRUE))): b 138.38070, -3.8085088, 0.051379231, -3.4198699e-4,
//     9.0357606e-7, intercept -1952.1385; t 3.191, -3.175, 3.137, -3.097, 3.070; F 205.2036 on 5, 24;
//     deviance 11.50524 of 503.3629;
//   summary(lm(y ~ poly(x, 4, raw = TRUE))): b 6.5821104, -0.14647523, 1.2194246e-3, -3.1459697e-6,
//     intercept -81.928073; t 0.934, -1.009, 0.931, -0.722; F 190.0863 on 4, 25;
//   after X^4 leaves, summary(lm(y ~ x + I(x^2) + I(x^3))): b 1.5425403, -0.04209378,
//     2.7563371e-4, intercept 7.6346650; t 1.666, -3.347, 4.939; F 258.0324.
const std::vector<double> kNarrowY = {12.78, 13.08, 12.85, 10.78, 10.73, 9.41, 8.26, 7.96, 5.07, 6.16,
                                      3.81,  2.92,  2.84,  3.34,  3.14,  2.77, 2.36, 2.81, 4.61, 4.16,
                                      3.99,  4.23,  5.46,  5.07,  6.96,  7.94, 10.96, 12.74, 14.31, 16.54};

TEST_F(Kovatako, NarrowRangeFarFromZero)
{
    std::vector<double> values = kNarrowY;
    for (int i = 0; i < 30; ++i) values.push_back(std::round((50 + i * 50.0 / 29) * 100) / 100);
    hand_over(1, {"y", "x"}, 30, "/d/narrow", values);
    ASSERT_EQ(run("key ENTER\n" + kChoose + "key n\nkey n\nkey n\nkey n\nkey n\nkey n\n"), 0) << trace;
    // The quintic, then the quartic and its reduction to X, X^2, X^3.
    EXPECT_EQ(result_from("           回帰", 3),
              (std::vector<std::string>{"           回帰         491.85766       5      98.37153    205.204",
                                        "           残差          11.50524      24       0.47939",
                                        "           全体         503.36290      29      17.35734"}));
    EXPECT_EQ(result_from("Y =", 6),
              (std::vector<std::string>{"Y =     +138.381 * X^1        3.191 (P=0.0039)      １次の項",
                                        "        -3.80851 * X^2       -3.175 (P=0.0041)      ２次の項",
                                        "      +0.0513792 * X^3        3.137 (P=0.0045)      ３次の項",
                                        "    -0.000341987 * X^4       -3.097 (P=0.0049)      ４次の項",
                                        "    +0.000000904 * X^5        3.070 (P=0.0053)      ５次の項",
                                        "        -1952.14"}));
    // Terms of some 1e5 that add up to about 10: the quintic again in powers
    // of X - 80, coef(lm(y ~ poly(x - 80, 5, raw = TRUE))): 0.1635539
    // 0.01651571 -0.0002277381 1.944343e-05 9.035761e-07, intercept 3.078422.
    EXPECT_EQ(result_from("Y =", 6, 1),
              (std::vector<std::string>{"Y =    +0.163554 * (X-X0)^1", "      +0.0165157 * (X-X0)^2",
                                        "    -0.000227738 * (X-X0)^3", "    +0.000019443 * (X-X0)^4",
                                        "    +0.000000904 * (X-X0)^5", "        +3.07842"}));
    EXPECT_EQ(result_from("         回帰式 (X0", 1), std::vector<std::string>{"         回帰式 (X0 = 80 を原点として)"});
    EXPECT_EQ(result_from("           回帰", 1, 1),
              std::vector<std::string>{"           回帰         487.33928       4     121.83482    190.086"});
    EXPECT_EQ(result_from("Y =", 5, 2),
              (std::vector<std::string>{"Y =     +6.58211 * X^1        0.934 (P=0.3592)      １次の項",
                                        "       -0.146475 * X^2       -1.009 (P=0.3228)      ２次の項",
                                        "     +0.00121942 * X^3        0.931 (P=0.3606)      ３次の項",
                                        "    -0.000003146 * X^4       -0.722 (P=0.4773)      ４次の項",
                                        "        -81.9281"}));
    EXPECT_EQ(result_from("           回帰", 1, 2),
              std::vector<std::string>{"           回帰         487.00559       3     162.33520    258.032"});
    EXPECT_EQ(result_from("Y =", 4, 3),
              (std::vector<std::string>{"Y =     +1.54254 * X^1        1.666 (P=0.1077)      １次の項",
                                        "      -0.0420938 * X^2       -3.347 (P=0.0025)      ２次の項",
                                        "    +0.000275634 * X^3        4.939 (P<0.0001)      ３次の項",
                                        "        +7.63466"}));
}

}  // namespace
