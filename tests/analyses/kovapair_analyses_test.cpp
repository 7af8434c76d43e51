// kovapair's analyses: the analysis of variance, Scheffé's comparison, the
// paired t tests with Dunnett's criteria and the Friedman test, the result
// text against R.
#include "kovapair_fixture.h"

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
// 7.129483, 4.745234, 3.261182.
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
    "   ｸﾞﾙ-ﾌﾟ間　    95%信頼区間                 99%信頼区間          有意性",
    "  ------------------------------------------------------------------------",
    "   1 -  2    -2.463 ≦μ≦    0.463      -3.038 ≦μ≦    1.038  P=0.1869",
    "   1 -  3    -4.863 ≦μ≦   -1.937      -5.438 ≦μ≦   -1.362  P=0.0004",
    "",
    "   2 -  3    -3.863 ≦μ≦   -0.937      -4.438 ≦μ≦   -0.362  P=0.0039",
    "  ------------------------------------------------------------------------",
    "   μ：２変数間の平均値の差",
    "",
    "● 単純比較の結果 (Paired-sample t test)",
    "       1      2      3  ",
    " 1   0.000",
    " 2  -1.826  0.000",
    " 3  -8.500 -4.707  0.000",
    "",
    "   上のｔ値の検定 (確率Ｐ値)",
    "       1      2      3  ",
    " 1  1.0000",
    " 2  0.1419 1.0000",
    " 3  0.0011 0.0093 1.0000",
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
    // Five samples: no figure question, no Dunnett line.
    EXPECT_FALSE(has("図をプリント出力しますか")) << trace;
    EXPECT_FALSE(has("Dunnett")) << trace;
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

}  // namespace
