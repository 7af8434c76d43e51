// kovapair's analyses: the analysis of variance, Scheffé's comparison, the
// paired t tests with Dunnett's criteria and the Friedman test, the result
// text against R.
#include "kovapair_fixture.h"
#include "result_numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>

using namespace kovapair_test;

namespace {

// The result text's lines from the first that holds `marker` on, in UTF-8.
std::vector<std::string> lines_from(const std::string& sjis, const std::string& marker)
{
    std::vector<std::string> out;
    const std::string text = kova::from_sjis(sjis);
    size_t at = text.find(marker);
    if (at == std::string::npos) return out;
    at = text.rfind('\n', at);
    at = at == std::string::npos ? 0 : at + 1;
    for (size_t end; at < text.size(); at = end + 2) {
        end = text.find("\r\n", at);
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(at, end - at));
    }
    return out;
}

// Lines alike character for character, except that a number may differ from
// R's by one unit of its last printed place (sums of squares of single
// differences).
void expect_lines(const std::vector<std::string>& got, const std::vector<std::string>& want)
{
    ASSERT_EQ(got.size(), want.size()) << ::testing::PrintToString(got);
    const std::regex number("-?[0-9]+\\.[0-9]+");
    for (size_t i = 0; i < want.size(); ++i) {
        const std::string& g = got[i];
        const std::string& w = want[i];
        if (g == w) continue;
        std::smatch mg, mw;
        const bool alike = g.size() == w.size() && std::regex_search(g, mg, number) &&
                           std::regex_search(w, mw, number) && mg.position(0) == mw.position(0) &&
                           mg.length(0) == mw.length(0) && mg.prefix().str() == mw.prefix().str() &&
                           mg.suffix().str() == mw.suffix().str() &&
                           std::fabs(std::atof(mg.str(0).c_str()) - std::atof(mw.str(0).c_str())) < 1.5e-5;
        EXPECT_TRUE(alike) << "line " << i << "\n got: " << g << "\nwant: " << w;
    }
}

// Three groups of five samples: 1..5, (2, 3, 5, 6, 4), (4, 5, 6, 9, 8).
const std::vector<double> kThreeByFive = {1, 2, 3, 4, 5, 2, 3, 5, 6, 4, 4, 5, 6, 9, 8};

// From R, with y the values, grp and subj their factors:
// anova(aov(y ~ subj + grp)): SS 30.53333333, 32.4, 4.8, total 67.73333333;
// MS 15.26666667, 8.1, 0.6; F 25.44444, 13.5; Pr 0.00034059, 0.00124293.
// Scheffé: se <- sqrt(2 * 0.6 * 2 / 5); sqrt(qf(.95, 2, 8)) * se 1.462978,
// sqrt(qf(.99, 2, 8)) * se 2.037541; means 3, 4, 6.4; P in percent
// 100 * pf(d^2 / se^2, 2, 8, lower.tail = FALSE) 18.692763, 0.041157, 0.390625.
// t.test(paired = TRUE): t -1.825742, -8.5, -4.706787; P in percent
// 14.192745, 0.105058, 0.926170. friedman.test: R 6, 9, 15, chi-squared 8.4,
// df 2, p 0.01499558; V = 2, qt(1 - c(.001, .01, .05) / 2, 8) * sqrt(2)
// 7.129483, 4.745234, 3.261182. Dunnett's criteria for 2 comparisons on 4
// df: library(mvtnorm); S <- matrix(c(1, .5, .5, 1), 2);
// qmvt(c(.95, .99), tail = "both.tails", df = 4, corr = S): 3.3104, 5.3640.
const std::vector<std::string> kThreeByFiveAnalyses = {
    "                                 二元配置分散分析表",
    "        --------------------------------------------------------------------",
    "                         平方和    自由度    不偏分散      Ｆ値",
    "        --------------------------------------------------------------------",
    "         ｸﾞﾙｰﾌﾟ間      30.53333       2      15.26667     25.444 (P=0.0003)",
    "         ｻﾝﾌﾟﾙ間       32.40000       4       8.10000     13.500 (P=0.0012)",
    "         残差           4.80000       8       0.60000",
    "         全体          67.73333      14",
    "        --------------------------------------------------------------------",
    "",
    "○ Scheffe の多重比較",
    "",
    "        ⇒ 変数間の比較 (処理数= 3 , ｻﾝﾌﾟﾙ数= 5 )",
    "           ＜5%水準差 =    1.463    1%水準差 =    2.038＞",
    "",
    "  ------------------------------------------------------------------------",
    "   ｸﾞﾙ-ﾌﾟ間　    95%信頼区間                  99%信頼区間           有意性",
    "  ------------------------------------------------------------------------",
    "   1 -  2    -2.463 ≦μ≦     0.463      -3.038 ≦μ≦     1.038  P=0.1869",
    "   1 -  3    -4.863 ≦μ≦    -1.937      -5.438 ≦μ≦    -1.362  P=0.0004",
    "",
    "   2 -  3    -3.863 ≦μ≦    -0.937      -4.438 ≦μ≦    -0.362  P=0.0039",
    "  ------------------------------------------------------------------------",
    "   μ：２変数間の平均値の差",
    "",
    "● 単純比較の結果 (Paired-sample t test)",
    "        1       2       3  ",
    " 1    0.000",
    " 2   -1.826   0.000",
    " 3   -8.500  -4.707   0.000",
    "",
    "        ⇒ 多重比較(Dunnett's multiple comparison)の場合の基準値",
    "            [組合せ数 2個]    t(p<0.05)= 3.31       t(p<0.01)= 5.36",
    "",
    "   上のｔ値の検定 (確率Ｐ値)",
    "        1       2       3  ",
    " 1   1.0000",
    " 2   0.1419  1.0000",
    " 3   0.0011  0.0093  1.0000",
    "",
    "◇ グループ間変動の有意性検定 (Friedman検定)",
    "",
    "   検定統計量　Ｑ =     8.40 (自由度  2 )    P=0.0150",
    "",
    "        有意差検定(Difference between sums for Friedman test)",
    "        ------------------------------------------------------",
    "             Group 間               差             有意性",
    "        ------------------------------------------------------",
    "              1 -  2                3.0             n.s.",
    "              1 -  3                9.0            P<0.001",
    "",
    "              2 -  3                6.0            P<0.01",
    "        ------------------------------------------------------",
    "          注) 有意性はχ2分布近似による検定",
    "",
};

const char kTypedRun[] = "key ENTER\nline 3\nline 5\nkey ENTER\n";

TEST_F(Kovapair, AnalysesOfTypedGroups)
{
    type_matrix(kThreeByFive);
    ASSERT_EQ(run(kTypedRun), 0) << trace;
    expect_lines(lines_from(work("kovatemp.tmp"), "二元配置分散分析表"), kThreeByFiveAnalyses);
    // The summary holds the table under its own title and the Friedman test
    // with its pointer to the comparisons.
    for (const char* line : {"|  ● 二元配置分散分析\n", "|                                  分散分析表\n",
                             "|      ---------------------------------------------------------------------\n",
                             "|         ｻﾝﾌﾟﾙ間       32.40000       4       8.10000     13.500 (P=0.0012)\n",
                             "|  ◆ グループ間変動の有意性検定 (Friedman検定)\n",
                             "|    　　検定統計量　Ｑ =     8.40  (自由度  2 )    P=0.0150\n",
                             "|        ⇒ 多重比較の結果はこの解析プログラム終了後に表示"})
        EXPECT_TRUE(has(line)) << line << trace;
    // Five samples: no figure question.
    EXPECT_FALSE(has("図をプリント出力しますか")) << trace;
}

// The Friedman test switched off: the analysis ends with the P table.
TEST_F(Kovapair, FriedmanOff)
{
    type_matrix(kThreeByFive);
    ASSERT_EQ(run(std::string("key 2\n") + kTypedRun), 0) << trace;
    const auto& all = kThreeByFiveAnalyses;
    const auto p_table = std::find(all.begin(), all.end(), "   上のｔ値の検定 (確率Ｐ値)");
    std::vector<std::string> want(p_table, std::find(p_table, all.end(), "◇ グループ間変動の有意性検定 (Friedman検定)"));
    want.push_back("");  // the end of the analysis
    EXPECT_EQ(lines_from(work("kovatemp.tmp"), "上のｔ値の検定"), want);
    EXPECT_FALSE(has("Friedman検定")) << trace;
}

// The smallest design, two groups: the groups row has 1 degree of freedom
// and its P is the paired t test's; one pair everywhere. From R, with
// m <- cbind(c(1, 2, 3, 4), c(3, 5, 4, 8)): anova SS 12.5, 16.5, 2.5, 31.5;
// F 15, 6.6; Pr in percent 3.046629, 7.774906 (t.test(paired = TRUE):
// t -3.872983, 3.046629 %); Scheffé se <- sqrt(2 * 2.5 / 3 / 4),
// sqrt(qf(.95, 1, 3)) * se 2.05426, sqrt(qf(.99, 1, 3)) * se 3.77029, d = -2.5;
// friedman.test(m) 4, df 1, p 0.04550026; every sample ranks alike, so the
// rank variance is 0 and the difference 4 exceeds every critical difference.
TEST_F(Kovapair, TwoGroups)
{
    type_matrix({1, 2, 3, 4, 3, 5, 4, 8});
    ASSERT_EQ(run("key ENTER\nline 2\nline 4\nkey ENTER\n"), 0) << trace;
    expect_lines(
        lines_from(work("kovatemp.tmp"), "二元配置分散分析表"),
        {
            "                                 二元配置分散分析表",
            "        --------------------------------------------------------------------",
            "                         平方和    自由度    不偏分散      Ｆ値",
            "        --------------------------------------------------------------------",
            "         ｸﾞﾙｰﾌﾟ間      12.50000       1      12.50000     15.000 (P=0.0305)",
            "         ｻﾝﾌﾟﾙ間       16.50000       3       5.50000      6.600 (P=0.0777)",
            "         残差           2.50000       3       0.83333",
            "         全体          31.50000       7",
            "        --------------------------------------------------------------------",
            "",
            "○ Scheffe の多重比較",
            "",
            "        ⇒ 変数間の比較 (処理数= 2 , ｻﾝﾌﾟﾙ数= 4 )",
            "           ＜5%水準差 =    2.054    1%水準差 =    3.770＞",
            "",
            "  ------------------------------------------------------------------------",
            "   ｸﾞﾙ-ﾌﾟ間　    95%信頼区間                  99%信頼区間           有意性",
            "  ------------------------------------------------------------------------",
            "   1 -  2    -4.554 ≦μ≦    -0.446      -6.270 ≦μ≦     1.270  P=0.0305",
            "  ------------------------------------------------------------------------",
            "   μ：２変数間の平均値の差",
            "",
            "● 単純比較の結果 (Paired-sample t test)",
            "        1       2  ",
            " 1    0.000",
            " 2   -3.873   0.000",
            "",
            "   上のｔ値の検定 (確率Ｐ値)",
            "        1       2  ",
            " 1   1.0000",
            " 2   0.0305  1.0000",
            "",
            "◇ グループ間変動の有意性検定 (Friedman検定)",
            "",
            "   検定統計量　Ｑ =     4.00 (自由度  1 )    P=0.0455",
            "",
            "        有意差検定(Difference between sums for Friedman test)",
            "        ------------------------------------------------------",
            "             Group 間               差             有意性",
            "        ------------------------------------------------------",
            "              1 -  2                4.0            P<0.001",
            "        ------------------------------------------------------",
            "          注) 有意性はχ2分布近似による検定",
            "",
        });
}

// An F in the millions fills its field right after the mean square and
// still stands apart from it. From R, with m <- cbind(1:4, c(1002.5, 1001,
// 1004.5, 1003)): anova(aov(y ~ s + g)) SS 2001000.125, 8.125, 3.125; F
// 1920960.12, 2.6; Pr in percent 8.283e-08, 22.67.
TEST_F(Kovapair, FInTheMillionsStandsApart)
{
    type_matrix({1, 2, 3, 4, 1002.5, 1001, 1004.5, 1003});
    ASSERT_EQ(run("key ENTER\nline 2\nline 4\nkey ENTER\n"), 0) << trace;
    const std::vector<std::string> table = lines_from(work("kovatemp.tmp"), "二元配置分散分析表");
    ASSERT_GE(table.size(), 8u);
    // Sum of squares, degrees of freedom, mean square, F and P, each apart.
    EXPECT_TRUE(analyses_test::printed_near(table[4], {2001000.125, 1, 2001000.125, 1920960.12, 0.0001}));
    EXPECT_TRUE(analyses_test::printed_near(table[5], {8.125, 3, 2.70833333333, 2.6, 0.2267}));
}

// Ties within a sample share their places (5, 5, 7 ranks 1.5, 1.5, 3) and Q
// has no correction for ties; the sample with a missing value is gone. From
// R, with m the five complete samples: r <- t(apply(m, 1, rank)), R 7.5, 9.5,
// 13; 12 * sum(R^2) / (5 * 3 * 4) - 3 * 5 * 4 = 3.1, P in percent
// 100 * pchisq(3.1, 2, lower.tail = FALSE) 21.224797 (friedman.test, which
// corrects for ties, gives 4.133333). Above 5 %: no comparisons.
TEST_F(Kovapair, FriedmanWithTies)
{
    type_matrix({5, 1, 2, 4, 3, 1, 5, 2, 1, 6, 3, -999, 7, 3, 3, 5, 3, 9});
    ASSERT_EQ(run("key ENTER\nline 3\nline 6\nkey ENTER\n"), 0) << trace;
    EXPECT_EQ(lines_from(work("kovatemp.tmp"), "◇ グループ間変動"),
              (std::vector<std::string>{"◇ グループ間変動の有意性検定 (Friedman検定)", "",
                                        "   検定統計量　Ｑ =     3.10 (自由度  2 )    P=0.2122", ""}));
}

// An additive table: the message alone ends the analysis.
TEST_F(Kovapair, ResidualOfZero)
{
    type_matrix({1, 2, 3, 2, 3, 4});
    ASSERT_EQ(run("key ENTER\nline 2\nline 3\nkey ENTER\n"), 0) << trace;
    EXPECT_EQ(lines_from(work("kovatemp.tmp"), "残差平方和"),
              (std::vector<std::string>{"          残差平方和が０のため以下の解析ができません", "", ""}));
    EXPECT_FALSE(has("分散分析表")) << trace;
}

// One group is another plus 2: the pair has no t value. Its cells are blank,
// a note follows the P table and the Friedman test still runs. From R:
// t.test(paired = TRUE) of groups 1, 2 and of 2, 3: t -1.825742 both,
// P 14.192745 %; ranks R 6, 10, 14, Q 6.4, P 4.076220 %.
TEST_F(Kovapair, DifferencesWithoutSpread)
{
    type_matrix({1, 2, 3, 4, 5, 2, 3, 5, 6, 4, 3, 4, 5, 6, 7});
    ASSERT_EQ(run(kTypedRun), 0) << trace;
    const std::vector<std::string> got = lines_from(work("kovatemp.tmp"), "● 単純比較の結果");
    ASSERT_GE(got.size(), 19u) << ::testing::PrintToString(got);
    EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + 19),
              (std::vector<std::string>{
                  "● 単純比較の結果 (Paired-sample t test)", "        1       2       3  ", " 1    0.000",
                  " 2   -1.826   0.000", " 3           -1.826   0.000", "",
                  "        ⇒ 多重比較(Dunnett's multiple comparison)の場合の基準値",
                  "            [組合せ数 2個]    t(p<0.05)= 3.31       t(p<0.01)= 5.36", "",
                  "   上のｔ値の検定 (確率Ｐ値)",
                  "        1       2       3  ", " 1   1.0000", " 2   0.1419  1.0000", " 3           0.1419  1.0000",
                  "   空欄は差の標準偏差が０のため計算不能", "", "◇ グループ間変動の有意性検定 (Friedman検定)", "",
                  "   検定統計量　Ｑ =     6.40 (自由度  2 )    P=0.0408"}));
}

// Several data files analysed in a continuous series: the result text holds
// every table, the summary none, and no figure question is asked.
TEST_F(Kovapair, ContinuousSeriesAnalyses)
{
    for (int g = 0; g < 3; ++g)
        hand_over(g + 1, {"x"}, 5, "/d/f" + std::to_string(g + 1),
                  {kThreeByFive.begin() + 5 * g, kThreeByFive.begin() + 5 * g + 5});
    ASSERT_EQ(run("key 1\nkey 1\nkey ENTER\nline 3\nkey y\nkey 1\nkey ESC\n"), 0) << trace;
    std::vector<std::string> want = kThreeByFiveAnalyses;
    want.insert(want.end(), {"○●◇ ----------------------------------------", ""});
    expect_lines(lines_from(work("kovatemp.tmp"), "二元配置分散分析表"), want);
    EXPECT_FALSE(exists("kovatemp.dax"));
    EXPECT_FALSE(has("edit EDIT1 shown")) << trace;
    EXPECT_FALSE(has("図をプリント出力しますか")) << trace;
}

}  // namespace
