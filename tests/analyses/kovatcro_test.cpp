// kovatcro: the item choice with weights, the alpha report, exclusion of
// incomplete samples and the paging of the item list.
#include "kovatcro_fixture.h"

using namespace kovatcro_test;

namespace {

// R: X <- cbind(c(2,3,3,4,5,4,2,5), c(3,3,4,4,5,5,2,4), c(2,2,3,5,4,4,1,5)); S <- cbind(X, rowSums(X))
TEST_F(Kovatcro, AlphaOfThreeItems)
{
    hand_over_columns({"I1", "I2", "I3", "I4"}, kItems);
    ASSERT_EQ(run("key ENTER\nkey A\nkey ESC\nkey n\nkey n\n"), 0) << trace;
    // I4 has four present values: barred. The weights column has its heading.
    EXPECT_TRUE(has("05| ﾍﾝｽｳ    4 使用禁止  I4\n")) << trace;
    EXPECT_TRUE(has("01|" + std::string(58, ' ') + "重み付け\n"));
    const std::string rule = "   " + std::string(90, '-');
    EXPECT_EQ(work("kovatemp.tmp"),
              sjis_lines({"KOVA V9.6  26/02/03  09:05:07", "Cronbach's α coefficient", "File - C:\\data\\items", "",
                          std::string(36, ' ') + "基   本   統   計", rule,
                          "     変数番号 　平　均   標準偏差 　 (最小値　-  最大値)      変数名", rule,
                          // colMeans(S), apply(S, 2, sd), min, max
                          "         1       3.500      1.195          2          5       I1",
                          "         2       3.750      1.035          2          5       I2",
                          "         3       3.250      1.488          1          5       I3",
                          "        Σ      10.500      3.505          5         14       使用変数の総和", rule,
                          std::string(35, ' ') + "サンプル数 = 8 ", "",
                          "≫ 変数間の単相関係数 (* P<0.05  ** P<0.01  \\\\ P<0.001)", "",
                          "          1           2           3          Σ     ",
                          // round(cor(S), 3); marks from cor.test(S[, i], S[, j])$p.value:
                          // .0152 .0036 .0201 .00022 .0020 .00017
                          "   1     1.000\\\\", "   2     0.808*      1.000\\\\",
                          "   3     0.884**     0.788*      1.000\\\\",
                          "  Σ     0.955\\\\     0.906**     0.959\\\\     1.000\\\\", "", "", "≫ 内的整合性の検討", "",
                          // k/(k-1)*(1-sum(apply(X,2,var))/var(rowSums(X))) = 0.92442
                          "   Cronbach's α coefficient = 0.92442" + std::string(15, ' ') + "(通常は 0.8 以上)", "", "",
                          ""}));
    // The result box shows the summary: the block in columns of 8, then alpha.
    EXPECT_TRUE(has("[kovatcro]   |          1           2           3          Σ     \n"
                    "[kovatcro]   |   1     1.000\\\\\n"));
    EXPECT_TRUE(has("[kovatcro]   |   Cronbach's α coefficient = 0.92442"));
    EXPECT_FALSE(exists("kovatemp.dax"));
    EXPECT_TRUE(has("chain kovaprin.exe"));
}

// A click in the weight cell of item 3 (row 3: y 36 + 18 * 2 + 9) gives it
// the weight -1; item 4 is barred and takes no weight.
TEST_F(Kovatcro, NegativeWeight)
{
    hand_over_columns({"I1", "I2", "I3", "I4"}, kItems);
    ASSERT_EQ(run("key ENTER\nkey A\nmouse left 500 81\ninput -1\nkey ESC\nkey n\nkey n\n"), 0) << trace;
    EXPECT_TRUE(has("04| ﾍﾝｽｳ    3   使用    I3                                   -1\n")) << trace;
    const std::string rule = std::string(19, ' ') + std::string(51, '-');
    const std::string all = work("kovatemp.tmp");
    EXPECT_NE(all.find(sjis_lines({"File - C:\\data\\items", "", rule, std::string(21, ' ') + "変数名                             重み付け係数", rule,
                                      std::string(21, ' ') + "I1" + std::string(33, ' ') + "         1",
                                      std::string(21, ' ') + "I2" + std::string(33, ' ') + "         1",
                                      std::string(21, ' ') + "I3" + std::string(33, ' ') + "        -1", rule, ""})),
              std::string::npos)
        << all;
    // Y <- X; Y[, 3] <- -Y[, 3]; colMeans, sd, range; round(cor(cbind(Y, rowSums(Y))), 3); cor.test p:
    // .0152 .0036 .0201 .0686 .0240 .382
    for (const char* l : {"         3      -3.250      1.488         -5         -1       I3",
                                 "        Σ       4.000      1.069          3          6       使用変数の総和",
                                 "   3    -0.884**    -0.788*      1.000\\\\",
                                 "  Σ     0.671       0.775*     -0.359       1.000\\\\",
                                 // k/(k-1)*(1-sum(apply(Y,2,var))/var(rowSums(Y)))
                                 "   Cronbach's α coefficient =-4.68750"})
        EXPECT_NE(all.find(sjis_line(l).substr(0, sjis_line(l).size() - 2)), std::string::npos) << l;
}

// 2.5 keeps item 1 with that weight; a word makes item 2 unused; a click on
// the barred item's weight cell does nothing.
TEST_F(Kovatcro, WeightTypedAsFractionOrWord)
{
    hand_over_columns({"I1", "I2", "I3", "I4"}, kItems);
    ASSERT_EQ(run("key ENTER\nkey A\nmouse left 500 45\ninput 2.5\nmouse left 500 63\ninput abc\nmouse left 500 99\n"
                  "key ESC\nkey n\nkey n\n"),
              0)
        << trace;
    EXPECT_TRUE(has("02| ﾍﾝｽｳ    1   使用    I1                                    2.5\n")) << trace;
    EXPECT_TRUE(has("03| ﾍﾝｽｳ    2  未使用   I2\n"));
    // X2 <- cbind(2.5 * X[, 1], X[, 3]); k <- 2; alpha = 0.82707
    const std::string all = work("kovatemp.tmp");
    EXPECT_NE(all.find(sjis_line(std::string(21, ' ') + "I1" + std::string(33, ' ') + "       2.5")), std::string::npos);
    EXPECT_NE(all.find("   Cronbach's \x83\xbf coefficient = 0.82707"), std::string::npos) << all;
}

}  // namespace
