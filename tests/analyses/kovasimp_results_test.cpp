// kovasimp's results: the straight line with its test, analysis of
// variance and intervals, the prediction of Y with the band chosen, the
// quadratic regression with the test of curvature, and the cases without a
// residual. Expected numbers from R (lm, anova, confint, predict).
#include "kovasimp_fixture.h"

namespace {

using frame_test::sjis_lines;
using kovasimp_test::kFileYisTwo;
using kovasimp_test::Kovasimp;
using kovasimp_test::kTyped;

const std::string kRule = std::string(6, ' ') + std::string(71, '-');

// The analysis-of-variance table's head.
std::vector<std::string> anova_head()
{
    return {std::string(32, ' ') + "分散分析表", kRule, std::string(27, ' ') + "平方和    自由度    不偏分散      Ｆ値", kRule};
}

std::vector<std::string> joined(std::vector<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Typed pairs x = 1..5, y = 2 4 5 4 5, listed under an empty file line; as
// is, with the line, P above 5 %:
// no interval question, band or prediction. R: fit <- lm(y ~ x);
// coef(fit) = 2.2, 0.6; cor(x, y) = 0.7746; summary: t 2.1213, P 0.1240;
// anova(fit): 3.6 / 2.4 / 6.0, F 4.5; confint(fit): -0.3001 1.5001,
// -0.7854 5.1854.
TEST_F(Kovasimp, TypedPairsListedAndTheirLine)
{
    type_matrix(1, {1, 2, 3, 4, 5, 2, 4, 5, 4, 5});
    // Y = 2 (the entry proposes 1, Down gives 2), X = 1 (3 wraps to 1).
    ASSERT_EQ(run(kTyped + "line 5\nkey DOWN\nkey ENTER\nkey ENTER\nkey ENTER\nkey n\nkey y\nkey ENTER\nkey n\n"), 0)
        << stderr_text() << trace;
    EXPECT_EQ(got("kovarulo", 1), " 2 \r\n 5 \r\n \r\n");
    EXPECT_FALSE(exists("kovatemp.dat"));
    const std::string indent(13, ' ');
    EXPECT_EQ(work("kovatemp.tmp"),
              sjis_lines(joined(
        {{"KOVA V9.6  26/02/03  09:05:07", "Simple regression analysis", "File - ", "",
                          indent + "  No.            var 1          var 2", indent + std::string(38, '-'),
                          indent + "    1                1              2", indent + "    2                2              4",
                          indent + "    3                3              5", indent + "    4                4              4",
                          indent + "    5                5              5", "",
          "従属変数（Ｙ）の番号    2   var 2", "独立変数（Ｘ）の番号    1   var 1", "",
          "     従属変数 :   平均値      4.000      標準偏差        1.225",  // mean(y), sd(y)
          "     独立変数 :   平均値      3.000      標準偏差        1.581",
          "     ペア数（欠測値を除く）  n =      5", "", "  回帰式",
          "        Y( 2 ) =     0.600000 x X( 1 )   +     2.20000", ""},
         anova_head(),
         {"           回帰           3.60000       1       3.60000      4.500  P=0.1240",
          "           残差           2.40000       3       0.80000", "           全体           6.00000       4       1.50000",
          kRule, std::string(20, ' ') + "参考： 相関係数＝     0.775", "", "          母回帰係数の95％信頼区間",
          "                勾配　：    -0.3001 ～     1.5001", "                定数　：    -0.785  ～     5.185", ""}})));
    EXPECT_TRUE(has("20|        Y( 2 ) =     0.600000 x X( 1 )    +     2.20000")) << trace;
    EXPECT_TRUE(has("19|      回帰式  (有意性  P=0.1240)")) << trace;
    EXPECT_FALSE(has("95%信頼区間は")) << trace;
    EXPECT_FALSE(has("予測しますか")) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
    // The line leaves the plot area at the top: it ends on row 30 where it
    // reaches Y high (X 0.8975..5.1, Y 1.923125..5.075).
    EXPECT_EQ(form("line c0 solid1").back(), "90,207-460,30") << trace;
}

// x = 1..6, y = 2 4 5 4 6 7: P 1.04 % asks the interval kind; two
// predictions at X = 7 under one header line. R: predict(fit,
// data.frame(x = 7), interval = "confidence") 7.667 5.633 9.700,
// interval = "prediction" 4.682 10.651.
TEST_F(Kovasimp, PredictionWithTheBandChosen)
{
    struct Case {
        const char* kind;
        const char* label;
        const char* limits;
        int start;
    };
    for (const Case& c : {Case{"1", "回帰直線", "      5.633 ～       9.700 )", 1},
                          Case{"2", "観察データ", "      4.682 ～      10.651 )", 2}}) {
        SCOPED_TRACE(c.kind);
        hand_over_xy({1, 2, 3, 4, 5, 6}, {2, 4, 5, 4, 6, 7}, c.start);
        ASSERT_EQ(run(kFileYisTwo + "key ENTER\nkey n\nkey y\nkey " + c.kind +
                      "\nkey ENTER\nkey y\nline 7\nkey y\nline 7\nkey n\nkey n\n"),
                  0)
            << stderr_text() << trace;
        const std::string value = "    Ｘ =     7.000   Ｙ =     7.667  (" + std::string(c.limits);
        const std::string block =
            sjis_lines({"  回帰式", "        Y( 2 ) =     0.857143 x X( 1 )   +     1.66667", "",
                        "  回帰式による推定" + std::string(26, ' ') + "(Yの95%信頼区間)     ≪" + c.label, value, value, "",
                        anova_head()[0]});
        EXPECT_NE(work("kovatemp.tmp").find(block), std::string::npos) << trace;
        EXPECT_EQ(count("この回帰式にＸ値を入れてＹ値を予測しますか ?"), 3u) << trace;
        // The band's pieces, dotted, only on columns 92, 98, ..., 488.
        const std::vector<std::string> pieces = form("line c0 dot1");
        ASSERT_FALSE(pieces.empty()) << trace;
        for (const std::string& p : pieces) {
            const int x2 = std::stoi(p.substr(p.find('-') + 1));
            EXPECT_EQ((x2 - 2) % 6, 0) << p;
            EXPECT_TRUE(x2 >= 92 && x2 <= 488) << p;
        }
    }
}

// x = 1..7, y = 1 4 8 15 26 35 50 as a quadratic. R: q <- lm(y ~ x +
// I(x^2)): 1.1071 -0.75 0.7143, t 10.739 (P 0.0004) -0.889 (P 0.4244);
// sqrt(R²) 0.99908, F(2, 4) 1088.24; anova(lm(y ~ x), q): RSS 106.536 and
// 3.571, F(1, 4) 115.32, P 0.00043.
TEST_F(Kovasimp, QuadraticWithTheTestOfCurvature)
{
    hand_over_xy({1, 2, 3, 4, 5, 6, 7}, {1, 4, 8, 15, 26, 35, 50});
    ASSERT_EQ(run(kFileYisTwo + "key UP\nkey ENTER\nkey n\nkey ENTER\nkey n\n"), 0) << stderr_text() << trace;
    const std::string b(15, ' ');
    const std::string rule = b + std::string(50, '-');
    const std::string tail = sjis_lines(
        {"", "  二次回帰式、重相関係数（Ｒ）および Ｆ値 ", "",
         "    Y( 2 ) =     1.10714 x X( 1 )^2 -    0.750000 x X( 1 ) +    0.714286",
         "       t-値(２次項)=  10.739 (P=0.0004)    t-値(１次項)=  -0.889 (P=0.4244)",
         "       R  =    0.999       F( 2 , 4 )  =    1088.240   P<0.0001", "", b + "≫一次回帰からのふれの有意性検定", "",
         b + "             曲線性のあてはめ適合度検定", rule, b + " 　変　　動　　因　　 自由度    平方和   不偏分散", rule,
         b + " 一次回帰からの残差　    5     106.536", b + " 二次回帰からの残差　    4       3.571     0.8929", rule,
         b + " 平方和の減少　　　　    1     102.964   102.9643", rule,
         b + " 有意性の検定  F( 1 , 4 ) =  115.320   P=0.0004", rule, ""});
    const std::string text = work("kovatemp.tmp");
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    EXPECT_FALSE(has("回帰直線を入れますか ?")) << trace;
    EXPECT_TRUE(has("図をペイント画面にコピーしますか ?")) << trace;
    // The parabola dotted between rows 30 and 270.
    EXPECT_GT(form("line c0 dot1").size(), 100u) << trace;
}

// A parabola through every point (y = x² + x + 1, x = 1..4): the t, F and
// curvature cells stay blank with "P<0.0001". R: coef(lm(y ~ x + I(x^2)))
// 1 1 1; the line's residual sum of squares 4.
TEST_F(Kovasimp, QuadraticThroughEveryPoint)
{
    hand_over_xy({1, 2, 3, 4}, {3, 7, 13, 21});
    ASSERT_EQ(run(kFileYisTwo + "key UP\nkey ENTER\nkey n\nkey ENTER\nkey n\n"), 0) << stderr_text() << trace;
    const std::string b(15, ' ');
    const std::string rule = b + std::string(50, '-');
    const std::string blank(8, ' ');
    const std::string fit = sjis_lines(
        {"    Y( 2 ) =     1.00000 x X( 1 )^2 +     1.00000 x X( 1 ) +     1.00000",
         "       t-値(２次項)=" + blank + " (P<0.0001)    t-値(１次項)=" + blank + " (P<0.0001)",
         "       R  =    1.000       F( 2 , 1 )  =   " + std::string(9, ' ') + "   P<0.0001", ""});
    const std::string curvature = sjis_lines(
        {b + " 一次回帰からの残差　    2       4.000", b + " 二次回帰からの残差　    1       0.000     0.0000", rule,
         b + " 平方和の減少　　　　    1       4.000     4.0000", rule,
         b + " 有意性の検定  F( 1 , 1 ) =" + std::string(12, ' ') + "P<0.0001", rule, ""});
    const std::string text = work("kovatemp.tmp");
    EXPECT_NE(text.find(fit), std::string::npos) << trace;
    ASSERT_GE(text.size(), curvature.size());
    EXPECT_EQ(text.substr(text.size() - curvature.size()), curvature);
}

// Typed n = 4 with one -999: 3 pairs (1, 1), (3, 4), (4, 7), the smallest
// analysed set, without the line. R: coef -1.1429 1.9286, r 0.98198, t 5.196
// P 0.1210; anova 17.357 / 0.6429 / 18, F 27; confint -2.7874 6.6445,
// -15.0263 12.7405. Continued: no new header; the same pairs as a
// quadratic (R: 1 - 0.5 x + 0.5 x^2) have no residual degree of freedom.
TEST_F(Kovasimp, ThreePairsAsALineAndAsAQuadratic)
{
    type_matrix(1, {1, 2, 3, 4, 1, -999, 4, 7});
    ASSERT_EQ(run(kTyped + "line 4\nkey DOWN\nkey ENTER\nkey ENTER\nkey ENTER\nkey n\nkey n\nkey ENTER\nkey y\n" +
                  "key ENTER\nkey ENTER\nkey UP\nkey ENTER\nkey n\nkey ENTER\nkey n\n"),
              0)
        << stderr_text() << trace;
    const std::string text = work("kovatemp.tmp");
    const std::string simple = sjis_lines(joined(
        {{"  回帰式", "        Y( 2 ) =      1.92857 x X( 1 )   -     1.14286", ""}, anova_head(),
         {"           回帰          17.35714       1      17.35714     27.000  P=0.1210",
          "           残差           0.64286       1       0.64286", "           全体          18.00000       2       9.00000",
          kRule, std::string(20, ' ') + "参考： 相関係数＝     0.982", "", "          母回帰係数の95％信頼区間",
          "                勾配　：    -2.7874 ～     6.6445", "                定数　：   -15.026  ～    12.741", "",
          std::string(20, ' ') + std::string(40, '-'), "", "", "従属変数（Ｙ）の番号    2   var 2"}}));
    EXPECT_NE(text.find(simple), std::string::npos) << trace;
    // The pair with the missing value is left out: n = 3.
    EXPECT_NE(text.find(sjis_lines({"     ペア数（欠測値を除く）  n =      3"})), std::string::npos) << trace;
    EXPECT_EQ(text.find("Simple regression analysis"), text.rfind("Simple regression analysis"));
    const std::string quadratic =
        sjis_lines({"    Y( 2 ) =    0.500000 x X( 1 )^2 -    0.500000 x X( 1 ) +     1.00000",
                    "       サンプル数が少ないので計算不能", ""});
    ASSERT_GE(text.size(), quadratic.size());
    EXPECT_EQ(text.substr(text.size() - quadratic.size()), quadratic) << trace;
    EXPECT_FALSE(has("≫一次回帰からのふれ")) << trace;
    EXPECT_TRUE(has("20|       サンプル数が少ないので計算不能")) << trace;
}

// Points exactly on a line (y = 2x + 1): r = 1, the F cell blank with
// "P<0.0001", intervals without width; nothing divides by zero.
TEST_F(Kovasimp, PointsExactlyOnALine)
{
    hand_over_xy({1, 2, 3, 4}, {3, 5, 7, 9});
    ASSERT_EQ(run(kFileYisTwo + "key ENTER\nkey n\nkey ENTER\nkey n\n"), 0) << stderr_text() << trace;
    const std::string tail = sjis_lines(
        {"           回帰          20.00000       1      20.00000             P<0.0001",
         "           残差           0.00000       2       0.00000", "           全体          20.00000       3       6.66667",
         kRule, std::string(20, ' ') + "参考： 相関係数＝     1.000", "", "          母回帰係数の95％信頼区間",
         "                勾配　：     2.0000 ～     2.0000", "                定数　：     1.000  ～     1.000", ""});
    const std::string text = work("kovatemp.tmp");
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << trace;
    EXPECT_TRUE(has("19|      回帰式  (有意性  P<0.0001)")) << trace;
}

// A correlation near 0 keeps three significant digits. R, on the
// single-rounded y: cor(1:6, f32(c(4, 1, 3, 5, 2, 2.9))) -0.01889033631.
TEST_F(Kovasimp, SmallCorrelationKeepsThreeDigits)
{
    hand_over_xy({1, 2, 3, 4, 5, 6}, {4, 1, 3, 5, 2, 2.9});
    ASSERT_EQ(run(kFileYisTwo + "key ENTER\nkey n\nkey y\nkey ENTER\nkey n\n"), 0) << stderr_text() << trace;
    EXPECT_NE(work("kovatemp.tmp").find(sjis_lines({std::string(20, ' ') + "参考： 相関係数＝   -0.0189"})), std::string::npos)
        << work("kovatemp.tmp");
}

// The typed pairs' y in units of 1e-6 (x = 1..5, y = 2 4 5 4 5 * 1e-6, kept
// as singles): no statistic that is not zero prints as zero. R, on the
// single-rounded y (readBin(writeBin(y, raw(), size = 4), "double", size = 4,
// n = 5)): mean 4e-06, sd 1.224745e-06; coef(lm(y ~ x)) 2.200000e-06
// 5.999999757e-07 (in exponent form, three digits or more); anova: 3.599999709e-12, 2.399999806e-12 (mean square
// 7.99999935e-13), total 6e-12 (1.5e-12), F 4.5; confint -3.0013173e-07
// 1.5001317e-06, -7.8539912e-07 5.1853992e-06.
TEST_F(Kovasimp, DataInSmallUnitsPrintWithTheirDigits)
{
    hand_over_xy({1, 2, 3, 4, 5}, {2e-6, 4e-6, 5e-6, 4e-6, 5e-6});
    ASSERT_EQ(run(kFileYisTwo + "key ENTER\nkey n\nkey y\nkey ENTER\nkey n\n"), 0) << stderr_text() << trace;
    const std::string block = sjis_lines(joined(
        {{"     従属変数 :   平均値   4.00E-06      標準偏差     1.22E-06",
          "     独立変数 :   平均値      3.000      標準偏差        1.581",
          "     ペア数（欠測値を除く）  n =      5", "", "  回帰式",
          "        Y( 2 ) =  6.00000E-07 x X( 1 )   + 2.20000E-06", ""},
         anova_head(),
         {"           回帰       3.60000E-12       1   3.60000E-12      4.500  P=0.1240",
          "           残差       2.40000E-12       3   8.00000E-13", "           全体       6.00000E-12       4   1.50000E-12",
          kRule, std::string(20, ' ') + "参考： 相関係数＝     0.775", "", "          母回帰係数の95％信頼区間",
          "                勾配　： -3.001E-07 ～  1.500E-06", "                定数　： -7.85E-07  ～  5.19E-06", ""}}));
    EXPECT_NE(work("kovatemp.tmp").find(block), std::string::npos) << work("kovatemp.tmp");
}


// Twelve pairs nearly on a line (R: i <- 1:12; x <- i;
// y <- f32(2 * i + 0.01 * ((i * 7) %% 5 - 2))): F in the millions, a
// value that fills its field, stands apart from the mean square before it.
// anova(lm(y ~ x)): SS 572.0400102 and 0.0023661, mean squares 572.0400102
// and 0.0002366, F 2417692.36942 (t² of a single t printed 2417692.500, the
// total less the regression sum of squares 2417692.370).
TEST_F(Kovasimp, AnFInTheMillionsStandsApart)
{
    std::vector<double> x, y;
    for (int i = 1; i <= 12; ++i) {
        x.push_back(i);
        y.push_back(static_cast<float>(2 * i + 0.01 * ((i * 7) % 5 - 2)));
    }
    hand_over_xy(x, y);
    ASSERT_EQ(run(kFileYisTwo + "key ENTER\nkey n\nkey y\nkey ENTER\nkey n\n"), 0) << stderr_text() << trace;
    EXPECT_NE(work("kovatemp.tmp").find(frame_test::sjis_line("           回帰          572.0400       1      572.0400  2417692.369  P<0.0001")),
              std::string::npos)
        << work("kovatemp.tmp");
}

}  // namespace
