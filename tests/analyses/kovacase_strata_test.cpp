// kovacase's Mantel-Haenszel analysis (item 5) on a control file and a case
// file of two variables: the stratifying variable, then the exposure factor.
#include "kovacase_fixture.h"

namespace {

using kovacase_test::Kovacase;

// Item 5 on two files.
constexpr const char* kTwoFiles =
    "key DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey ENTER\nkey 2\nkey ENTER\nkey ENTER\n";
// Variable 1 stratified at 1 into two strata; factor 2 (0/1, no boundary
// question); the pause between the tables.
constexpr const char* kTwoStrata = "key ENTER\nline 2\nline 1\nkey ENTER\nkey ENTER\n";

// Stratum values z1 and z2 and a 0/1 factor: per stratum the unexposed,
// then the exposed count of one group, as columns (stratum, factor).
std::vector<double> group(int unexposed1, int exposed1, int unexposed2, int exposed2, double z1 = 1, double z2 = 2)
{
    std::vector<double> stratum, factor;
    auto add = [&](int n, double z, double x) {
        stratum.insert(stratum.end(), n, z);
        factor.insert(factor.end(), n, x);
    };
    add(unexposed1, z1, 0);
    add(exposed1, z1, 1);
    add(unexposed2, z2, 0);
    add(exposed2, z2, 1);
    stratum.insert(stratum.end(), factor.begin(), factor.end());
    return stratum;
}

class Strata : public Kovacase {
protected:
    // X1..X4 (controls (-), cases (-), controls (+), cases (+)) of the two
    // strata, whose stratifying values are z1 and z2.
    void groups(std::array<int, 4> s1, std::array<int, 4> s2, double z1 = 1, double z2 = 2)
    {
        const std::vector<double> controls = group(s1[0], s1[2], s2[0], s2[2], z1, z2);
        const std::vector<double> cases = group(s1[1], s1[3], s2[1], s2[3], z1, z2);
        hand_over(1, {"age", "smoking"}, static_cast<int>(controls.size() / 2), "/d/controls", controls);
        hand_over(2, {"age", "smoking"}, static_cast<int>(cases.size() / 2), "/d/cases", cases);
    }
    std::string result() const { return kova::from_sjis(work("kovatemp.tmp")); }
};

std::string lines(std::initializer_list<std::string> l)
{
    std::string out;
    for (const std::string& s : l) out += s + "\r\n";
    return out;
}

const std::string k20(20, ' ');

// X1..X4 = 10, 20, 30, 40 and 15, 5, 10, 20: the stratum tables with the
// crude table beside the last, the pooled and the crude estimates.
TEST_F(Strata, TwoStrataAgainstR)
{
    groups({10, 20, 30, 40}, {15, 5, 10, 20});
    ASSERT_EQ(run(std::string(kTwoFiles) + kTwoStrata + "key n\nkey n\n"), 0) << trace;
    const std::string r = result();
    const std::string marks = k20 + "※ ※ ※ ※ ※ ※ ※ ※ ※ ※ ※ ※ ※ ※ ※ ※ ※ ※";
    EXPECT_NE(r.find(lines({"File1 - /d/controls", "File2 - /d/cases", "", "", marks,
                            std::string(23, ' ') + "層別化変数は  1     age", marks, "", "",
                            "◆ Mantel-Haenszel法               発症因子の変数番号   2  smoking", "",
                            k20 + "       対照群   患者群 ", k20 + "発                     ",
                            k20 + "症 (-)   X1   |   X2   ",
                            k20 + "因    --------+--------          この境界値(上限値)  .5 ",
                            k20 + "子 (+)   X3   |   X4   ", "", "",
                            "       第 1 層別化データ  (層別化の上限値 1 )",
                            k20 + "           10 |     20 ", k20 + "      --------+--------",
                            k20 + "           30 |     40 ", "",
                            "       第 2 層別化データ" + std::string(41, ' ') + "総計",
                            k20 + "           15 |      5 " + k20 + "           25 |     25 ",
                            k20 + "      --------+--------" + k20 + "      --------+--------",
                            k20 + "           10 |     20 " + k20 + "           40 |     60 ", "",
                            // x <- array(c(10, 30, 20, 40, 15, 10, 5, 20), c(2, 2, 2));
                            // mantelhaen.test(x, correct = TRUE): 0.7666705, p 0.381249,
                            // estimate 1.428571, conf.int 0.7281173 2.8028674
                            "          Mantel-Haenszel法によるχ2値  =      0.767       P=0.3812  (df=１)",
                            "          Mantel-Haenszel法によるOdds ratio =      1.429",
                            std::string(22, ' ') + "Odds ratioの95%信頼区間      0.728 ～       2.803", "",
                            // chisq.test(matrix(c(25, 40, 25, 60), 2)): 0.9807692, p 0.322009
                            "          総計の χ2 (Yates) =        0.981  P=0.3220",
                            // 1.5 * exp(c(-1, 1) * 1.96 * sqrt(1/25 + 1/40 + 1/25 + 1/60)): 0.7571472 2.9716810
                            "          総計の Odds比      =     1.50    [ 95%信頼区間     0.757 ～     2.97 ]", "", ""})),
              std::string::npos)
        << r;
    // The second table with the running totals beside it, the pooled lines below.
    EXPECT_TRUE(has("14|       第 1 層別化データの四分表")) << trace;
    EXPECT_TRUE(has("次の層別化データを表示します")) << trace;
    EXPECT_TRUE(has("Mantel-Haenszel法によるOdds ratio =      1.429")) << trace;
    EXPECT_TRUE(has("発症因子を変えて解析を続けますか ?")) << trace;
    EXPECT_TRUE(has("edit EDIT1 text " + std::to_string(work("kovatemp.tmp").size()) + " bytes")) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

// Stratifying values far from 0 (-2e7 and 3e7, cut at 0) fall in the
// first and the last stratum: the same analysis as with 1 and 2. R:
//   mantelhaen.test(array(c(10, 30, 20, 40, 15, 10, 5, 20), c(2, 2, 2))): 0.7666705, p 0.381249,
//   1.428571, 0.7281173 2.8028674
TEST_F(Strata, StrataSpanValuesFarFromZero)
{
    groups({10, 20, 30, 40}, {15, 5, 10, 20}, -2e7, 3e7);
    ASSERT_EQ(run(std::string(kTwoFiles) + "key ENTER\nline 2\nline 0\nkey ENTER\nkey ENTER\nkey n\nkey n\n"), 0) << trace;
    const std::string r = result();
    EXPECT_NE(r.find(k20 + "           10 |     20 \r\n"), std::string::npos) << r;
    EXPECT_NE(r.find("Mantel-Haenszel法によるχ2値  =      0.767       P=0.3812  (df=１)\r\n"
                     "          Mantel-Haenszel法によるOdds ratio =      1.429\r\n" +
                     std::string(22, ' ') + "Odds ratioの95%信頼区間      0.728 ～       2.803"),
              std::string::npos)
        << r;
}

// Equal crude totals (5, 5, 5, 5): no crude lines. "y" to the first closing
// question: the factor again (the stratifying variable proposed first is
// refused), a second block without a second header.
TEST_F(Strata, EqualCrudeTotalsAndASecondFactor)
{
    groups({3, 2, 2, 3}, {2, 3, 3, 2});
    ASSERT_EQ(run(std::string(kTwoFiles) + kTwoStrata + "key y\nkey ENTER\nkey ENTER\nkey ENTER\nkey n\nkey n\n"), 0) << trace;
    const std::string r = result();
    EXPECT_EQ(r.find("総計の"), std::string::npos) << r;
    EXPECT_EQ(kovacase_test::count_of(r, "◆ Mantel-Haenszel法"), 2u) << r;
    EXPECT_EQ(kovacase_test::count_of(r, "層別化変数は"), 1u) << r;
    // x <- array(c(3, 2, 2, 3, 2, 3, 3, 2), c(2, 2, 2)); mantelhaen.test(x)$conf.int: 0.1792449 5.5789586
    EXPECT_NE(r.find(lines({std::string(22, ' ') + "Odds ratioの95%信頼区間      0.179 ～       5.579", "", ""}) +
                     "◆ Mantel-Haenszel法"),
              std::string::npos)
        << r;
}

// No stratum holds both an unexposed control and an exposed case (ΣR = 0):
// the odds ratio and its interval cannot be computed; the chi-square can.
TEST_F(Strata, NoOddsRatioWithoutConcordantCells)
{
    groups({0, 5, 5, 5}, {6, 5, 5, 0});
    ASSERT_EQ(run(std::string(kTwoFiles) + kTwoStrata + "key n\nkey n\n"), 0) << trace;
    const std::string r = result();
    EXPECT_NE(r.find("Mantel-Haenszel法によるOdds ratio =  計算できません\r\n" + std::string(22, ' ') +
                     "Odds ratioの95%信頼区間  計算できません"),
              std::string::npos)
        << r;
    // x <- array(c(0, 5, 5, 5, 6, 5, 5, 0), c(2, 2, 2)); mantelhaen.test(x): 4.709939, p 0.02998871
    EXPECT_NE(r.find("Mantel-Haenszel法によるχ2値  =      4.710       P=0.0300  (df=１)"), std::string::npos) << r;
}

// A stratum with a single known value: the box and the question; "n" ends.
// A factor without any known value: the box and the factor again (typing 3
// after the proposed 2 beeps and leaves 3).
TEST_F(Strata, RefusedStrataAndFactors)
{
    groups({10, 20, 30, 40}, {1, 0, 0, 0});
    ASSERT_EQ(run(std::string(kTwoFiles) + "key ENTER\nline 2\nline 1\nanswer OK\nkey n\n"), 0) << trace;
    EXPECT_TRUE(has("層別化したグループで個数が１以下のものがあります")) << trace;
    EXPECT_TRUE(has("再度、層別化を行ないますか ?")) << trace;
    EXPECT_EQ(result().find("◆"), std::string::npos);

    std::vector<double> controls = group(10, 30, 15, 10), cases = group(20, 40, 5, 20);
    controls.insert(controls.end(), controls.size() / 2, -999);
    cases.insert(cases.end(), cases.size() / 2, -999);
    hand_over(3, {"age", "smoking", "empty"}, static_cast<int>(controls.size() / 3), "/d/controls", controls);
    hand_over(4, {"age", "smoking", "empty"}, static_cast<int>(cases.size() / 3), "/d/cases", cases);
    ASSERT_EQ(run(std::string(kTwoFiles) + "key ENTER\nline 2\nline 1\nkey 3\nkey ENTER\nanswer OK\n" +
                  "key ENTER\nkey ENTER\nkey ENTER\nkey n\nkey n\n"),
              0)
        << trace;
    EXPECT_TRUE(after("最小値と最大値が同一のため解析不能です", "発症因子の変数番号   2  smoking")) << trace;
}

}  // namespace
