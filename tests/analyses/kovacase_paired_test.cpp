// kovacase's paired study (item 3): one file of two 0/1 variables, the
// control's value and the case's value of each matched pair.
#include "kovacase_fixture.h"

namespace {

using kovacase_test::Kovacase;

// Pairs by cell: a both (-), b control (+) case (-), c control (-) case (+),
// d both (+); the control column, then the case column.
std::vector<double> pairs(int a, int b, int c, int d)
{
    std::vector<double> control, cases;
    auto add = [&](int n, double x, double y) {
        control.insert(control.end(), n, x);
        cases.insert(cases.end(), n, y);
    };
    add(a, 0, 0);
    add(b, 1, 0);
    add(c, 0, 1);
    add(d, 1, 1);
    control.insert(control.end(), cases.begin(), cases.end());
    return control;
}

// Item 3, one file without a split; the pair is variables 1 and 2; the
// direction answered `direction`.
std::string paired_script(const char* direction)
{
    return std::string("key DOWN\nkey DOWN\nkey DOWN\nkey ENTER\nkey 1\nkey n\nkey ENTER\nkey ENTER\nkey ") + direction +
           "\nkey n\n";
}

std::string result_of(const Kovacase& t) { return kova::from_sjis(t.work("kovatemp.tmp")); }

TEST_F(Kovacase, PairedStudyAgainstR)
{
    hand_over(1, {"control", "case"}, 21, "/d/pairs", pairs(5, 3, 9, 4));
    ASSERT_EQ(run(paired_script("y")), 0) << trace;
    const std::string r = result_of(*this);
    // mcnemar.test(matrix(c(5, 9, 3, 4), 2)): 2.083333, p 0.1489147
    EXPECT_NE(r.find("McNemar検定 :   χ2値 =     2.083   P=0.1489"), std::string::npos) << r;
    // binom.test(3, 12)$p.value = 0.1459961
    EXPECT_NE(r.find("McNemar exact test (２項分布)による直接確率　P = 0.1460"), std::string::npos) << r;
    // ci <- binom.test(9, 12)$conf.int; ci / (1 - ci): 0.7486845 17.2280031
    EXPECT_NE(r.find("Odds比        =      3.00\r\n\r\n              ［ 95% 信頼区間      0.749 ～    17.23 ］"),
              std::string::npos)
        << r;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

// An exact P below 0.001 keeps three significant digits (not 0.0007).
// R: binom.test(2, 19)$p.value 0.0007286072; mcnemar.test(matrix(c(5, 17, 2, 4), 2)) 10.31579, p 0.001318969
TEST_F(Kovacase, PairedStudySmallExactP)
{
    hand_over(1, {"control", "case"}, 28, "/d/pairs", pairs(5, 2, 17, 4));
    ASSERT_EQ(run(paired_script("y")), 0) << trace;
    const std::string r = result_of(*this);
    EXPECT_NE(r.find("McNemar検定 :   χ2値 =    10.316   P=0.0013"), std::string::npos) << r;
    EXPECT_NE(r.find("McNemar exact test (２項分布)による直接確率　P = 7.286E-04"), std::string::npos) << r;
}

// "n" to the direction question: the reciprocal odds ratio.
TEST_F(Kovacase, PairedStudyReversed)
{
    hand_over(1, {"control", "case"}, 21, "/d/pairs", pairs(5, 3, 9, 4));
    ASSERT_EQ(run(paired_script("n")), 0) << trace;
    const std::string r = result_of(*this);
    // ci <- binom.test(3, 12)$conf.int; ci / (1 - ci): 0.05804503 1.33567620; 3 / 9 the odds ratio
    EXPECT_NE(r.find("Odds比        =     0.333\r\n\r\n              ［ 95% 信頼区間     0.0580 ～     1.34 ］"),
              std::string::npos)
        << r;
}

// No discordant pairs: no statistic and no odds ratio; only one kind: "∞"
// with the lower limit alone.
TEST_F(Kovacase, PairedStudyWithoutDiscordantPairs)
{
    hand_over(1, {"control", "case"}, 10, "/d/pairs", pairs(5, 0, 0, 5));
    ASSERT_EQ(run(paired_script("y")), 0) << trace;
    std::string r = result_of(*this);
    EXPECT_NE(r.find("McNemar検定 :　χ2値 算出できない！"), std::string::npos) << r;
    EXPECT_EQ(r.find("Odds比"), std::string::npos) << r;

    hand_over(2, {"control", "case"}, 10, "/d/pairs", pairs(3, 0, 5, 2));
    ASSERT_EQ(run(paired_script("y")), 0) << trace;
    r = result_of(*this);
    // ci <- binom.test(5, 5)$conf.int; ci / (1 - ci): 0.9163559 Inf
    EXPECT_NE(r.find("Odds比        = ∞\r\n\r\n              ［ 95% 信頼区間      0.916 ～ ∞ ]"), std::string::npos) << r;
}

}  // namespace

// One file split by a variable of four codes: a typed boundary giving
// unequal groups is refused with its message, one giving equal groups
// reaches the tables; the pairs are the groups' samples in order.
TEST_F(Kovacase, PairedSplitNeedsEqualGroups)
{
    const std::vector<double> values = {
        0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 1,  // exposure: 10 controls, then 10 cases
        1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4};  // group code
    hand_over(1, {"exposure", "group"}, 20, "/d/pairs", values);
    ASSERT_EQ(run("key DOWN\nkey DOWN\nkey DOWN\nkey ENTER\nkey 1\nkey y\nkey DOWN\nkey ENTER\nkey n\nline 1\nline 2\n"
                  "key ENTER\nkey ENTER\nkey ENTER\nkey y\nkey n\n"),
              0)
        << trace;
    EXPECT_TRUE(after("< line 1", "サンプル数が２群で一致しません!!")) << trace;
    const std::string r = result_of(*this);
    // mcnemar.test(matrix(c(2, 3, 1, 4), 2)): 0.25, p 0.6170751
    EXPECT_NE(r.find("McNemar検定 :   χ2値 =     0.250   P=0.6171"), std::string::npos) << r;
}
