// kovaancv's covariance model beyond the reference: an interaction term
// whose group-1 column holds a stored -99, a response without any relation
// to the group and the covariate, and the batch computation.
#include "kovaancv_fixture.h"

using namespace kovaancv_test;

namespace {

// The group code, x, y and z (unused) of ten samples.
std::vector<double> four_variables(const std::vector<double>& x, const std::vector<double>& y)
{
    std::vector<double> v = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1};
    v.insert(v.end(), x.begin(), x.end());
    v.insert(v.end(), y.begin(), y.end());
    for (int i = 1; i <= 10; ++i) v.push_back(i % 3);
    return v;
}

// Covariate 2 with its interaction (a click in the interaction column of
// row 2), analysed variable 3.
const std::string kInteractionRun =
    "key ENTER\nkey ENTER\nkey ENTER\nkey DOWN\nkey 1\nmouse left 500 63\nkey ESC\nkey DOWN\nkey ENTER\n";

TEST_F(Kovaancv, InteractionColumnHoldingMinus99)
{
    // Group 1's x of 99 is -99 in the interaction column: a value like any
    // other in the column means. From R, g the group, xi <- x * (2 * g - 1):
    //   m <- lm(y ~ g + x + xi): g -4.386462 (SE 2.516265, t -1.743243, p 0.13192),
    //     x 0.818659 (t 3.540025, p 0.012219), xi 0.781341 (t 3.378655, p 0.014882);
    //   summary(m)$fstatistic 8.672437 on 3 and 6, p 0.013343;
    //   adj <- y + coef(m)["x"] * (mean(x) - x) + coef(m)["xi"] * (mean(xi) - xi):
    //   tapply(adj, g, mean) 9.793231 5.406769, tapply(adj, g, sd) 1.761964 0.316228.
    hand_over(1, {"群", "x", "y", "z"}, 10, "/d/int",
              four_variables({1, 2, 3, 4, 99, 3, 4, 5, 6, 7}, {3, 5, 6, 8, 9, 6, 7, 9, 11, 12}));
    ASSERT_EQ(run(kInteractionRun + "key n\nkey n\nkey n\n"), 0) << trace;
    EXPECT_EQ(result_from("◆ 共分散分析", 15),
              (std::vector<std::string>{
                  "◆ 共分散分析 ― 共変量(Covariate)を調整した時の結果 ",
                  "",
                  "          調整後のデータ      1 ｸﾞﾙｰﾌﾟ        2 ｸﾞﾙｰﾌﾟ        ２群の差",
                  "         -----------------------------------------------------------------------------",
                  "            平 均 値 :          9.793           5.407           4.386",
                  "            標準偏差 :          1.762           0.316           2.516 (推定の標準誤差)",
                  "         -----------------------------------------------------------------------------",
                  "          調整後の２群の有意性     ｔ値 =     1.743  ( df = 6 )   P=0.1319",
                  "         -----------------------------------------------------------------------------",
                  "",
                  "          共変量(交絡変数)の推定回帰係数 (β)    【Type Ⅲ 平方和モデル】",
                  "",
                  "                 推定回帰モデルの有意性   Ｆ値 = 8.672 ( df1 = 3 , df2 = 6 )     P=0.0133",
                  "",
                  "                 β(  2)=    0.818659     t=      3.54   P=0.0122    x",
              }))
        << trace;
    EXPECT_EQ(result_from("β(  6)", 1),
              std::vector<std::string>{"                 β(  6)=    0.781341     t=      3.38   P=0.0149    変数 1と 2の交互作用"});
}

TEST_F(Kovaancv, NoRelationToGroupOrCovariate)
{
    // y has no cross products with g and x, so b1 = 0 and F = 0. From R:
    //   m <- lm(y ~ g + x): g 0 (SE 0.4535574, t 0, p 1), x 0 (p 1); F 0 on 2 and 7;
    //   summary(m)$sigma^2 0.3428571; tapply(y, g, sd) 0.5477226 0.5477226.
    hand_over(1, {"群", "x", "y", "z"}, 10, "/d/zero",
              four_variables({1, 2, 3, 4, 5, 3, 4, 5, 6, 7}, {1, 0, 0, 0, 1, 1, 0, 0, 0, 1}));
    ASSERT_EQ(run(kReferenceRun + "key n\nkey n\nkey n\n"), 0) << trace;
    EXPECT_FALSE(has("システムエラー")) << trace;
    const std::vector<std::string> adjusted = result_from("            平 均 値 :", 4);
    ASSERT_EQ(adjusted.size(), 4u) << trace;
    EXPECT_EQ(adjusted[0], "            平 均 値 :          0.400           0.400           0.000");
    EXPECT_EQ(adjusted[1], "            標準偏差 :          0.548           0.548           0.454 (推定の標準誤差)");
    EXPECT_NE(adjusted[3].find("( df = 7 )   P=1.0000"), std::string::npos) << adjusted[3];
    EXPECT_EQ(result_from("                 推定回帰モデルの有意性", 1),
              std::vector<std::string>{
                  "                 推定回帰モデルの有意性   Ｆ値 = 0.000 ( df1 = 2 , df2 = 7 )     P=1.0000"});
}

TEST_F(Kovaancv, BatchOfMarkedVariables)
{
    // Five variables, covariate 3, variables 3 and 5 marked: only 5 is
    // analysed, without a summary or a question, then the result viewer.
    std::vector<double> v = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1};
    for (int var = 2; var <= 5; ++var)
        for (int i = 1; i <= 10; ++i) v.push_back((i * i * var + 3 * i) % 11 + i);
    hand_over(1, {"群", "a", "b", "c", "d"}, 10, "/d/batch", v);
    ASSERT_EQ(run("key 2\nkey ENTER\nkey ENTER\nkey ENTER\nkey DOWN\nkey DOWN\nkey 1\nkey ESC\n"
                  "key DOWN\nkey DOWN\nkey 1\nkey DOWN\nkey DOWN\nkey 1\nkey ESC\n"),
              0)
        << trace;
    EXPECT_TRUE(has("解析する変数の選択 <0:未使用 1:使用>")) << trace;
    EXPECT_EQ(count("第１群の変数 ("), 0u) << trace;
    const std::vector<std::string> lines = work_lines("kovatemp.tmp");
    size_t analysed = 0;
    for (const std::string& l : lines)
        if (kova::from_sjis(l).rfind("第１群の変数 (", 0) == 0) {
            ++analysed;
            EXPECT_EQ(kova::from_sjis(l), "第１群の変数 (  5): d                      ");
        }
    EXPECT_EQ(analysed, 1u);
    EXPECT_FALSE(has("edit EDIT1 shown")) << trace;
    EXPECT_FALSE(has("別の変数")) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

}  // namespace
