// kovajobs's SMR test and comparison of two rates (item 9).
#include "kovajobs_fixture.h"

namespace {

using kovajobs_test::Kovajobs;
using kovajobs_test::lines;

// O 25, E 10: the Poisson judgement on the screen and in the block, the
// intervals and the chi-square; "N" at the menu ends with the results in
// the viewer.
TEST_F(Kovajobs, SmrTwentyFiveOverTen)
{
    ASSERT_EQ(run("menu MEN29\nkey 1\nline 25\nline 10\nkey n\nkey N\n"), 0) << trace;
    // Reference SMRs of 25 cases (25 / qgamma(c(0.025, 0.005), 25)
    // 1.5452433 1.7863045 in R); exp(log(2.5) + c(-1, 1) * 1.96 / 5)
    // 1.6892603 3.6998443, with 2.576: 1.4934528 4.1849332; (25 - 10)^2 / 10
    // 22.5, pchisq(22.5, 1, lower.tail = FALSE) 2.1014e-06.
    EXPECT_NE(result_text().find(lines({"★ ＳＭＲの有意性検定 (Poisson分布)", "",
                                        "       SMR 算出のための観察度数       25",
                                        "       SMR 算出のための期待度数       10.000", "",
                                        "             ＳＭＲ =       2.500  P<0.01",
                                        "             [基準SMR値     1.545 (P=0.05)     1.786 (P=0.01) ]   (Poisson分布からの算出)",
                                        " ", "            ○Rothman法によるSMR区間推定 (Single Study Group)",
                                        "               　95%信頼区間       1.69 ～     3.70",
                                        "                 99%信頼区間       1.49 ～     4.18",
                                        "                ＜χ2値 =     22.50   P<0.0001 (両側検定)＞", ""})),
              std::string::npos)
        << result_text();
    EXPECT_TRUE(has("13|                ＳＭＲ =     2.500    P<0.01")) << trace;
    EXPECT_TRUE(has("15|                [基準SMR値     1.545 (P=0.05)     1.786 (P=0.01) ]")) << trace;
    EXPECT_TRUE(has("17|                95%信頼区間       1.69 ～     3.70")) << trace;
    EXPECT_FALSE(has("χ2値=")) << trace;  // not on the screen up to 50 cases
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

// Repeated with "y" (no question again): 50 cases show the judgement, 51 the
// chi-square; 33 takes its own limits; above 10000 no
// judgement; an expected count of 0 goes back to the menu, where item 9
// asks the question again; an observed count that is not a number above 0
// ("0", "-5", "abc", "nan") is refused with a line that says so and asked
// again.
TEST_F(Kovajobs, SmrEdgeCases)
{
    ASSERT_EQ(run("menu MEN29\nkey x\nkey 1\nline 50\nline 40\nkey y\nline 51\nline 30\nkey y\nline 33\nline 20\n"
                  "key y\nline 12000\nline 10000\nkey y\nline 5\nline 0\nanswer OK\nmenu MEN29\nkey 1\nline 0\nline -5\nline abc\n"
                  "line nan\nline 4\nline 10\nkey n\nkey N\n"),
              0)
        << trace;
    const std::string text = result_text();
    // 50 / 40: the upper limits of 50, 100 / qchisq(c(0.025, 0.005), 100)
    // 1.3473107 1.4852758, not reached.
    EXPECT_TRUE(has("13|                ＳＭＲ =     1.250     n.s.")) << trace;
    EXPECT_NE(text.find("ＳＭＲ =       1.250   n.s. \r\n             [基準SMR値     1.347 (P=0.05)     1.485 (P=0.01) ]"),
              std::string::npos)
        << text;
    // 51 / 30: (51 - 30)^2 / 30 14.7, pchisq(14.7, 1, lower.tail = FALSE)
    // 0.00012604645, on the screen; the block keeps the judgement with the
    // limits of 51, 102 / qchisq(c(0.025, 0.005), 102) 1.3430649 1.4790069.
    EXPECT_TRUE(has("13|                ＳＭＲ =     1.700    χ2値=    14.70  P=0.0001")) << trace;
    EXPECT_NE(text.find("ＳＭＲ =       1.700  P<0.01\r\n             [基準SMR値     1.343 (P=0.05)     1.479 (P=0.01) ]"),
              std::string::npos)
        << text;
    // 33 / 20: 66 / qchisq(c(0.025, 0.005), 66) 1.4527409 1.6434985, so
    // 1.65 is beyond the 1 % value.
    EXPECT_NE(text.find("ＳＭＲ =       1.650  P<0.01\r\n             [基準SMR値     1.453 (P=0.05)     1.643 (P=0.01) ]"),
              std::string::npos)
        << text;
    // 12000 / 10000: the line ends with a blank; (2000)^2 / 10000 400.
    EXPECT_NE(text.find("ＳＭＲ =       1.200   \r\n \r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("＜χ2値 =    400.00   P<0.0001 (両側検定)＞"), std::string::npos) << text;
    EXPECT_EQ(count("< menu MEN29"), 2u) << trace;
    // An expected count of 0 is refused with its reason.
    EXPECT_TRUE(has("\"期待度数が０以下のため、SMR は計算できません\" OK exclamation")) << trace;
    EXPECT_EQ(count("11|              観察度数には0より大きい数値を入力して下さい"), 4u) << trace;
    EXPECT_FALSE(has("システムエラー")) << trace;
    // 4 / 10 then taken: 0.4 and its intervals exp(log(0.4) + c(-1, 1) *
    // 1.96 / 2) 0.15012444 1.0657825.
    EXPECT_NE(text.find("95%信頼区間      0.150 ～     1.07"), std::string::npos) << text;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

// 30 cases in 1000 person-years against 20 in 2000: the block, repeated
// with "y" without the question; a value of 0 is asked again.
TEST_F(Kovajobs, TwoRates)
{
    ASSERT_EQ(run("menu MEN29\nkey 2\nline 0\nline 30\nline 1000\nline 20\nline 2000\nkey y\n"
                  "line 30\nline 1000\nline 20\nline 2000\nkey n\nkey n\n"),
              0)
        << trace;
    EXPECT_EQ(count("< line 0"), 1u) << trace;
    // R: prop.test(30, 50, p = 1/3, correct = FALSE) 16, p 6.3342484e-05;
    // se <- sqrt(1/30 + 1/20); 3 * exp(c(-1, 1) * 1.96 * se) 1.7037114
    // 5.2825850, with 2.576: 1.4261595 6.3106548.
    const std::string block = lines({"★ ２群の比率の検定 (Poisson分布, Rothman 1998)", "",
                                     "            ＞Two Study Groups   　 [Exposed]         [Unexposed]",
                                     "                  Case                    30                  20",
                                     "                  Person-time           1000                2000", "",
                                     "               曝露群の発症率        30.000000 (人口千人当たり)",
                                     "               非曝露群の発症率      10.000000 (人口千人当たり)", "",
                                     "               相対リスク               3.000",
                                     "                  95％Wald信頼区間      1.70 ～      5.28",
                                     "                  99％Wald信頼区間      1.43 ～      6.31", "",
                                     "                   χ2値=    16.00  P<0.0001", ""});
    const std::string text = result_text();
    ASSERT_NE(text.find(block), std::string::npos) << text;
    EXPECT_NE(text.find(block, text.find(block) + 1), std::string::npos) << text;
    EXPECT_TRUE(has("14|                   χ2値=    16.00  P<0.0001")) << trace;
}

}  // namespace
