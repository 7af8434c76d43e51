// kovastrg with the fixed method: the whole report of one dependent variable
// against R, the remaining variables, and the user's changes of the model.
#include "kovastrg_fixture.h"
#include "result_numbers.h"

#include <algorithm>

using namespace kovastrg_test;

namespace {

// v1 dependent, v2..v4 independent.
const std::string kRoles = "key 2\nkey DOWN\nkey 1\nkey DOWN\nkey 1\nkey DOWN\nkey 1\nkey ESC\n";

// i <- 1:30; x1 <- i %% 7 + 0.5*i; x2 <- (i*i) %% 11; x3 <- (3*i) %% 13 + 0.25*i
// y <- 2 + 0.75*x1 - 0.5*x2 + 0.25*x3 + ((7*i) %% 5 - 2); x2[5] <- NA; x3[17] <- NA
// D <- na.omit(data.frame(y, x1, x2, x3)); m <- lm(y ~ x1 + x2 + x3, D); n = 28
TEST_F(Kovastrg, FixedMethodAllIndependents)
{
    hand_over_columns({}, regression_columns());
    ASSERT_EQ(run("key 3\nclick CHECK1\nkey ENTER\n" + kRoles + "key n\nkey n\nkey n\n"), 0) << trace;
    const std::vector<std::string> expected = {
        "KOVA V9.6  26/02/03  09:05:07",
        "Multiple Regression Analysis",
        "File - C:\\data\\reg",
        "",
        "Basal Statistics                    sample number= 28 ",
        std::string(80, '-'),
        "V-No.          Mean          S.D.          Min.          Max. Names of variables",
        std::string(80, '-'),
        // sapply(D, mean); sapply(D, sd); sapply(D, min); sapply(D, max) (min and
        // max with every digit: 2.3125 and 19.5625)
        "    1        10.413         4.383        2.3125       19.5625  v1",
        "    2        10.732         4.923           1.5          19.5  v2",
        "    3         4.321         2.945             0             9  v3",
        "    4        10.098         4.273          3.25          19.5  v4",
        std::string(80, '-'),
        "",
        "Correlation Matrix [▲: P value   ▼: Correlation coefficient]",
        std::string(50, '-'),
        "              1          2          3          4 ",
        std::string(50, '-'),
        // cor(D); "*" beyond sqrt(F/(F+26)), F <- qf(.95, 1, 26): 0.3739;
        // 200*pt(-abs(r)*sqrt(26/(1-r^2)), 26); cor(D)[2, 3] = 0.04704293 keeps three digits
        "  1                  0.869*    -0.303      0.426*",
        "  2      <.0001                0.0470      0.399*",
        "  3       .1174      .8121                 0.268 ",
        "  4       .0238      .0352      .1676            ",
        "",
        "従属変数の番号   1  --- v1",
        "",
        "                                     分散分析表",
        "      " + std::string(72, '-'),
        "                           平方和    自由度    不偏分散       Ｆ値",
        "      " + std::string(72, '-'),
        // anova(m): SSR 471.0580, SSE 47.5306, F 79.285, P 1.35e-10 %
        "        回帰             471.0580       3       157.0193     79.285  P<0.0001",
        "        残差              47.5306      24         1.9804",
        "        全体             518.5886      27        19.2070",
        "      " + std::string(72, '-'),
        "",
        // sqrt(summary(m)$r.squared), sqrt(summary(m)$adj.r.squared), r.squared
        "         重　相　関　係　数　　  (R)      0.95307",
        "         自由度調整済重相関係数  (R*)     0.94704",
        "            寄与率 (R×R)                 0.90835",
        "",
        "         回帰式             標準回帰係数   ｔ  値            [ 変数名 ]",
        // coef(summary(m)); beta = b*sd(x)/sd(y)
        "Y =    +0.715099 * X(   2)     0.80320     11.888 (P<0.0001)  v2",
        "       -0.591198 * X(   3)    -0.39722     -6.178 (P<0.0001)  v3",
        "       +0.216995 * X(   4)     0.21158      3.020 (P=0.0059)  v4",
        "        +3.10196",
        "",
        "   回帰係数の95％信頼区間の算出",
        "   -------------------------------------------------------",
        "    X( )        回帰係数   95%信頼下限値 ～ 95%信頼上限値",
        "   -------------------------------------------------------",
        // confint(m)
        "      2           0.7151  (      0.5909  ～      0.8393)",
        "      3          -0.5912  (     -0.7887  ～     -0.3937)",
        "      4           0.2170  (     0.06871  ～      0.3653)",
        "   -------------------------------------------------------",
        "",
        // e <- resid(m); sum(diff(e)^2)/sum(e^2)
        "   Durbin-Watson 比  =     3.07216",
        "",
        // O <- table(cut(e, c(-Inf, mean(e) + sd(e)*seq(-2, 2, .5), Inf))), pooled
        // 1-3 and 8-10 against n*c(.02275, .04406, ...): chi 10.232 on 4 df,
        // 100*pchisq(10.232, 4, lower.tail=FALSE) = 3.669
        "   残差の正規性の検定 χ2値 =    10.232      P=0.0367  (正規分布仮説は棄却)",
        "",
    };
    EXPECT_EQ(result_text(), expected);
    // The settled step's summary in the result box; no add question (no
    // variable outside the model), the remove question, the closing one.
    EXPECT_TRUE(has("従属変数の番号   1  --- v1")) << trace;
    EXPECT_TRUE(has("分 散 分 析 表")) << trace;
    EXPECT_FALSE(has("独立変数を増やしますか ?")) << trace;
    EXPECT_TRUE(before("≫ 観測値,予測値,残差が必要ですか ?", "≫ 独立変数を除去しますか ?")) << trace;
    EXPECT_TRUE(before("≫ 独立変数を除去しますか ?", "≫ このデータファイルで分析を続けますか ?")) << trace;
    EXPECT_FALSE(exists("kovatemp.dax"));
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

// A near-exact fit: v1 the same model with noise of 4e-3 (handed over with
// nine digits). Its F, in the millions, fills its field and stands apart
// from the mean square.
// R: f32 <- function(x) readBin(writeBin(x, raw(), size = 4), "double", size = 4, n = length(x));
// y <- f32(2 + 0.75*x1 - 0.5*x2 + 0.25*x3 + 4e-3*((7*i) %% 5 - 2)), D and m as above:
// SSR sum(anova(m)[1:3, 2]) 505.68164568, /3 168.56054856, F summary(m)$fstatistic 5319488.1286.
TEST_F(Kovastrg, NearExactFitPrintsItsFApart)
{
    std::vector<std::vector<double>> c = regression_columns();
    for (int i = 1; i <= 30; ++i)
        c[0][static_cast<size_t>(i - 1)] += 4e-3 * ((7 * i) % 5 - 2) - ((7 * i) % 5 - 2);
    std::vector<double> values;
    for (const std::vector<double>& column : c) values.insert(values.end(), column.begin(), column.end());
    analyses_test::hand_over_whole(*this, 1, {"v1", "v2", "v3", "v4"}, 30, "C:\\data\\reg", values);
    ASSERT_EQ(run("key 3\nclick CHECK1\nkey ENTER\n" + kRoles + "key n\nkey n\nkey n\n"), 0) << trace;
    const std::vector<std::string> text = result_text();
    const auto row = std::find_if(text.begin(), text.end(), [](const std::string& l) { return l.starts_with("        回帰"); });
    ASSERT_NE(row, text.end());
    EXPECT_TRUE(analyses_test::printed_near(*row, {505.68164568, 3, 168.56054856})) << *row;
    // F is held as a single: its first seven digits.
    const std::vector<double> numbers = analyses_test::numbers_in(*row);
    ASSERT_EQ(numbers.size(), 5u) << *row;  // with the 0.0001 of "P<0.0001"
    EXPECT_NEAR(numbers[3], 5319488.1286, 5319488.1286 * 5e-7) << *row;
}

// The same data with v1 in units of 1e-6 (kept as singles): its mean, SD
// and the sums of squares keep their digits. R, on y <- readBin(writeBin(y * 1e-6, raw(),
// size = 4), "double", size = 4, n = 30) and the D and m above.
TEST_F(Kovastrg, DependentInSmallUnitsKeepsItsDigits)
{
    std::vector<std::vector<double>> c = regression_columns();
    for (double& y : c[0]) y *= 1e-6;
    hand_over_columns({}, c);
    ASSERT_EQ(run("key 3\nclick CHECK1\nkey ENTER\n" + kRoles + "key n\nkey n\nkey n\n"), 0) << trace;
    const std::vector<std::string> text = result_text();
    std::string all;
    for (const std::string& line : text) all += line + "\n";
    for (const std::string& line : {
             // mean(D$y) 1.0412946e-05, sd(D$y) 4.3825773e-06, min(D$y) 2.3125001e-06,
             // max(D$y) 1.9562500e-05
             std::string("    1   1.04129E-05   4.38258E-06   2.31250E-06   1.95625E-05  v1"),
             // a <- anova(m): SSR sum(a[1:3, 2]) 4.7105801e-10 (/3: 1.5701934e-10),
             // SSE 4.7530562e-11 (/24: 1.9804401e-12), total 5.1858857e-10 (/27: 1.9206984e-11)
             std::string("        回帰          4.71058E-10       3    1.57019E-10     79.285  P<0.0001"),
             std::string("        残差          4.75306E-11      24    1.98044E-12"),
             std::string("        全体          5.18589E-10      27    1.92070E-11"),
             // coef(m): 7.150993e-07 ... 3.101956e-06, in the coefficient's own mask
             std::string("Y = +0.000000715 * X(   2)     0.80320     11.888 (P<0.0001)  v2"),
             std::string("    +0.000003102")})
        EXPECT_NE(std::find(text.begin(), text.end(), line), text.end()) << line << "\n" << all;
}

// v1 in units of 1e-7: the basal statistics keep their digits. R, on y <-
// readBin(writeBin(y * 1e-7, raw(), size = 4), "double", size = 4, n = 30):
// mean(D$y) 1.0412946e-06, sd(D$y) 4.3825774e-07, min(D$y) 2.3125000e-07,
// max(D$y) 1.9562499e-06.
TEST_F(Kovastrg, BasalStatisticsInUnitsOfTenMillionths)
{
    std::vector<std::vector<double>> c = regression_columns();
    for (double& y : c[0]) y *= 1e-7;
    hand_over_columns({}, c);
    ASSERT_EQ(run("key 3\nclick CHECK1\nkey ENTER\n" + kRoles + "key n\nkey n\nkey n\n"), 0) << trace;
    const std::vector<std::string> text = result_text();
    const std::string line = "    1   1.04129E-06   4.38258E-07   2.31250E-07   1.95625E-06  v1";
    EXPECT_NE(std::find(text.begin(), text.end(), line), text.end()) << trace;
}

// Independents of the user's choice: v2 and v3 first. v4's t is its t in
// the enlarged model, tested with that model's residual degrees of freedom
// (24). The user then adds v4, removes v3 (so no table at the next step and
// no add question), and stops.
TEST_F(Kovastrg, RemainingVariablesAndUserChanges)
{
    hand_over_columns({}, regression_columns());
    ASSERT_EQ(run("key ENTER\n" + kRoles + "key 1\nkey DOWN\nkey 1\nkey ESC\nkey n\nkey y\nkey ENTER\nkey n\n"
                  "key y\nkey DOWN\nkey ENTER\nkey n\nkey n\nkey n\n"),
              0)
        << trace;
    // The first independent variables: the variables of role 1 by their
    // numbers, the dependent one named on the heading's row.
    EXPECT_TRUE(has(" 最初に使用する独立変数の確認 <0:未使用 1:使用>")) << trace;
    EXPECT_TRUE(has("従属変数 ― v1")) << trace;
    EXPECT_TRUE(has("02| ﾍﾝｽｳ    2  未使用   v2")) << trace;
    EXPECT_TRUE(has("04| ﾍﾝｽｳ    4  未使用   v4")) << trace;
    const std::vector<std::string> text = result_text();
    // t <- coef(summary(lm(y ~ x1 + x2 + x3, D)))["x3", "t value"]: 3.020174;
    // 200*pt(-t, 24) = 0.5915 (with 23 degrees of freedom it would be 0.6094);
    // F of the enlarged equation 79.285
    EXPECT_EQ(count_lines(text, "       4          3.020 (P=0.0059)        79.285"), 1u);
    EXPECT_EQ(count_lines(text, " * * 残りの独立変数の回帰への寄与 * *"), 1u);
    EXPECT_EQ(count("≫ 独立変数を増やしますか ?"), 1u) << trace;
    EXPECT_EQ(count("≫ 独立変数を除去しますか ?"), 2u) << trace;
    EXPECT_TRUE(has("加える独立変数は") && has("減らす独立変数は")) << trace;
    // Three steps; the last one's equation holds v2 and v4.
    EXPECT_EQ(count_lines(text, "                                     分散分析表"), 3u);
    const auto last = std::find_if(text.rbegin(), text.rend(), [](const std::string& l) { return l.rfind("Y = ", 0) == 0; });
    ASSERT_NE(last, text.rend());
    EXPECT_NE(last->find("X(   2)"), std::string::npos);
    EXPECT_NE((last - 1)->find("X(   4)"), std::string::npos);
}

// One model variable: the remaining table of v3 and v4 (each t in its
// enlarged model, P with n - 3 = 25 degrees of freedom); a removal request
// is then ignored.
TEST_F(Kovastrg, RemovalWithOneModelVariableIsIgnored)
{
    hand_over_columns({}, regression_columns());
    ASSERT_EQ(run("key ENTER\n" + kRoles + "key 1\nkey ESC\nkey n\nkey n\nkey y\nkey n\n"), 0) << trace;
    const std::vector<std::string> text = result_text();
    // lm(y ~ x1 + x2, D): t -4.83551, 200*pt(-4.83551, 25) = 0.0057 % (below
    // 0.01 %), F 86.324;
    // lm(y ~ x1 + x3, D): t 0.88158, P 38.640, F 40.152
    EXPECT_EQ(count_lines(text, "       3         -4.836 (P<0.0001)        86.324"), 1u);
    EXPECT_EQ(count_lines(text, "       4          0.882 (P=0.3864)        40.152"), 1u);
    EXPECT_FALSE(has("減らす独立変数は")) << trace;
    EXPECT_TRUE(before("≫ 独立変数を除去しますか ?", "≫ このデータファイルで分析を続けますか ?")) << trace;
}

}  // namespace
