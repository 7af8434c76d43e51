// kovanmlf on R's infert split by case: the fixed model of age, induced and
// spontaneous, and backward elimination, against R.
#include "kovanmlf_fixture.h"

using namespace kovanmlf_test;

namespace {

// The class variable 4 typed over the proposed 1; age, induced and
// spontaneous marked; the selection ended.
const std::string kChooseInfertModel =
    "key BS\nkey 4\nkey ENTER\nkey 1\nkey DOWN\nkey DOWN\nkey 1\nkey DOWN\nkey DOWN\nkey 1\nkey ESC\n";

// R: m <- glm(case ~ age + induced + spontaneous, binomial, infert,
//             control = glm.control(epsilon = 1e-14))
const std::vector<std::string> kThreeVariableEstimates = {
    "[ Newton-Raphson 法による結果 ]",
    "",
    "  分散共分散行列",
    "            1             3             5     ",
    // vcov(m)[-1, -1]: 0.000807828, 0.000658420, 0.000769956, 0.0426961,
    // 0.0159078, 0.0455003
    "   1   0.000807828",
    "   3   0.000658420     0.0426961",
    "   5   0.000769956     0.0159078     0.0455003",
    "",
    "  推定値、標準誤差およびその有意性 (Wald検定)    ＜exp(β)はOdds比＞",
    "",
    "              推定値(β)                標準誤差      χ2値    有意性    exp(β)  exp(β)の95%信頼区間",
    // coef(m), sqrt(diag(vcov(m))), coef^2 / diag(vcov): 0.5745717,
    // 4.4174975, 32.4152243; P 44.84 %, 3.557 %, 1.2e-6 %; exp(coef) and
    // exp(coef -+ 1.96 se): 1.0217780 (0.9664135～1.0803143),
    // 1.5438703 (1.0297303～2.3147183), 3.3684583 (2.2174805～5.1168483)
    "    Y =     +0.0215443 * X(  1)       0.0284223      0.575   P=0.4484     1.022 (    0.966～     1.080)",
    "             +0.434292 * X(  3)        0.206630      4.417   P=0.0356     1.544 (    1.030～     2.315)",
    "              +1.21446 * X(  5)        0.213308     32.415   P<0.0001     3.368 (    2.217～     5.117)",
    // coef(m)[1] -2.40494083, its se 0.96379666
    "              -2.40494                 0.963797",
    "",
    // m$null.deviance 316.1711, m$deviance 279.0368, AIC(m) 287.0368,
    // LR 37.13431 with 3 df: pchisq(37.13431, 3, lower = FALSE) = 4.3e-8
    "        -2対数尤度（定数項のみ）          316.171",
    "        -2対数尤度（回帰モデル）          279.037   (AIC =     287.04)",
    "",
    "        モデルの尤度比検定(-2 LOG L)       37.134   (自由度 = 3 )  P<0.0001",
    "",
};

TEST_F(Kovanmlf, FixedModelOnInfert)
{
    hand_over(1, kInfertNames, 248, "/d/infert", kInfert);
    ASSERT_EQ(run("key ENTER\n" + kChooseInfertModel + "key n\n"), 0) << trace;
    // A 0/1 classifying variable: no question about the cut.
    EXPECT_FALSE(has("で良いですか")) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
    EXPECT_TRUE(result_has({"KOVA V9.6  26/02/03  09:05:07", "Multiple Logistic Regression Analysis",
                            "File - /d/infert", "",
                            "          変数 4 のデータで分割（基準値は .5 ）           ⇒ case", "",
                            "◇ ◆ ◇ 解析に使用する変数 ◆ ◇ ◆", ""}))
        << trace;
    // x1, x2 the variable in case 0 and 1: mean, sd, length; var.test P
    // 94.45 %, 82.01 %, 0.776 %: t.test(x1, x2, var.equal = TRUE) for age
    // (t -0.0553733, P 95.589 %) and induced (-0.2684306, 78.859 %),
    // Welch for spontaneous (t -5.654388, df 133.72, P 9.07e-6 %).
    const std::string rule = "       " + std::string(55, '-');
    EXPECT_TRUE(result_has({
        "                          各群の基本デ－タ", rule,
        "                        第１群   　  　第２群 　　有意差検定", rule,
        "        変数      1 ---- age",
        "           平　　均     31.491         31.530    t=   -0.0554",
        "           標準偏差      5.254          5.278        P=0.9559 ",
        "           サンプル        165             83      df=    246",
        "        変数      3 ---- induced",
        "           平　　均      0.564          0.590    t=    -0.268",
        "           標準偏差      0.735          0.750        P=0.7886 ",
        "           サンプル        165             83      df=    246",
        "        変数      5 ---- spontaneous",
        "           平　　均      0.388          0.952    t=    -5.654",
        "           標準偏差      0.621          0.795        P<0.0001 ",
        "           サンプル        165             83      df=    133",
        rule, ""}))
        << trace;
    EXPECT_TRUE(result_has(kThreeVariableEstimates)) << trace;
    // R: the samples ordered by predict(m) as the exchange sort leaves them,
    // ten groups of 24: sum(case), sum(fitted(m)) (signif 3: 3.39 3.81 4.29
    // 4.88 6.00 7.34 8.44 9.59 13.1 16.2), the mean, the chart
    // columns round(mean / 0.025) + 1 and round(observed / 24 / 0.025) + 1;
    // no group expects less than 1: chi-square 5.805716 with 8 df,
    // pchisq(5.805716, 8, lower = FALSE) = 0.66898.
    const std::vector<std::string> deciles = {
        "    分位 観察数 期待数 平均確率  0      0.2     0.4     0.6     0.8      1",
        "                                 |---+---+---+---+---|---+---+---+---+---|",
        "     1    4      3.39    0.1413        *+",
        "     2    2      3.81    0.1587     +  *",
        "     3    2      4.29    0.1787     +   *",
        "     4    5      4.88    0.2034          *",
        "     5    9      6.00    0.2499            *    +",
        "     6    8      7.34    0.3059              *+",
        "     7    8      8.44    0.3518               +*",
        "     8   13      9.59    0.3997                  *     +",
        "     9   10      13.1    0.5449                   +    *",
        "    10   15      16.2    0.6762                           + *",
        "                                 |---+---+---+---+---|---+---+---+---+---|",
        "     χ２値 =     5.806    P=0.6690     * は期待度合、+ は観測度合を表示",
        ""};
    std::vector<std::string> block = {"  10分位法による検討（各分位のサンプル数は 24 個）", ""};
    block.insert(block.end(), deciles.begin(), deciles.end());
    EXPECT_TRUE(result_has(block)) << trace;
    // The summary shown before the continue question: the final model.
    EXPECT_TRUE(before("edit EDIT1 shown", "≫ このファイルで分析を続けますか ?")) << trace;
    EXPECT_TRUE(has("|     Y =     +0.0215443 * X(  1)        0.0284223       0.575   P=0.4484\n")) << trace;
    EXPECT_TRUE(has("|        モデルの尤度比検定(-2 LOG L)       37.134    P<0.0001\n")) << trace;
    EXPECT_TRUE(has("|◇ 10分位法による検討（各分位のサンプル数は 24 個）\n")) << trace;
    EXPECT_FALSE(exists("kovatemp.dax"));
    // Printing off: no table of fitted values.
    EXPECT_EQ(result_count("  多重ロジステック回帰分析"), 0u);
}

TEST_F(Kovanmlf, BackwardEliminationOnInfert)
{
    // Option 1 of the procedure; "y" to go on with the file; the second
    // choice is left with nothing chosen: the restart question.
    hand_over(1, kInfertNames, 248, "/d/infert", kInfert);
    ASSERT_EQ(run("key 2\nkey ENTER\n" + kChooseInfertModel + "key y\nkey ESC\nanswer NO\n"), 0) << trace;
    EXPECT_EQ(result_count("◇ ◆ ◇ 解析に使用する変数 ◆ ◇ ◆                    * * 変数減少法 * *"), 1u);
    EXPECT_EQ(result_count("[ Newton-Raphson 法による結果 ]"), 2u);
    // The first report is the three-variable model; age (Wald P 44.8 %)
    // goes.
    EXPECT_TRUE(result_has(kThreeVariableEstimates)) << trace;
    // R: m2 <- glm(case ~ induced + spontaneous, binomial, infert,
    //              control = glm.control(epsilon = 1e-14))
    EXPECT_TRUE(result_has({
        "[ Newton-Raphson 法による結果 ]", "", "  分散共分散行列", "            3             5     ",
        // vcov(m2)[-1, -1]: 0.04228265, 0.01556581, 0.04479288
        "   3     0.0422827", "   5     0.0155658     0.0447929", "",
        "  推定値、標準誤差およびその有意性 (Wald検定)    ＜exp(β)はOdds比＞", "",
        "              推定値(β)                標準誤差      χ2値    有意性    exp(β)  exp(β)の95%信頼区間",
        // coef(m2) 0.418129395, 1.197205035, -1.707860071; se 0.2056274565,
        // 0.2116432846, 0.2677094837; Wald 4.134845 (P 4.2009 %), 31.998387;
        // odds ratios 1.5191172 (1.0152142～2.2731333), 3.3108503
        // (2.1866795～5.0129566)
        "    Y =      +0.418129 * X(  3)        0.205627      4.135   P=0.0420     1.519 (    1.015～     2.273)",
        "              +1.19721 * X(  5)        0.211643     31.998   P<0.0001     3.311 (    2.187～     5.013)",
        "              -1.70786                 0.267709", "",
        // m2$deviance 279.612, AIC(m2) 285.612, LR 36.55913 with 2 df
        "        -2対数尤度（定数項のみ）          316.171",
        "        -2対数尤度（回帰モデル）          279.612   (AIC =     285.61)", "",
        "        モデルの尤度比検定(-2 LOG L)       36.559   (自由度 = 2 )  P<0.0001", ""}))
        << trace;
    // The summary holds the final model only; after "y" three empty lines
    // and the selection again.
    EXPECT_TRUE(has("|     Y =      +0.418129 * X(  3)")) << trace;
    EXPECT_FALSE(has("|     Y =     +0.0215443")) << trace;
    EXPECT_TRUE(result_has({"", "", ""})) << trace;
    EXPECT_TRUE(after("key y", "使用する変数の確認 <0:未使用 1:使用 A:全変数>")) << trace;
    EXPECT_TRUE(before("< key ESC", "\"このプログラムを最初から行いますか\"")) << trace;
}

}  // namespace
