// kovajobs's tests from the menu to the result text.
#include "kovajobs_fixture.h"

namespace {

using kovajobs_test::Kovajobs;
using kovajobs_test::lines;

class Mcnemar : public Kovajobs {
protected:
    // The four cells in the order of their entry, then "n" at the continue
    // question and "n" at the menu.
    int run_cells(const std::string& x11, const std::string& x12, const std::string& x21, const std::string& x22)
    {
        return run("menu MEN22\nline " + x11 + "\nline " + x12 + "\nline " + x21 + "\nline " + x22 +
                   "\nkey n\nkey n\n");
    }
};

// 7, 10, 3, 4 pairs: the whole block, shown in the result box at the
// question, and the end goes to the result viewer.
TEST_F(Mcnemar, BlockOfTenAndThreeDiscordantPairs)
{
    ASSERT_EQ(run_cells("7", "10", "3", "4.9"), 0) << trace;
    // R: mcnemar.test(matrix(c(7, 10, 3, 4), 2)) 2.7692308, p 0.096092329;
    // binom.test(10, 13)$p.value 0.092285156; with ci its $conf.int,
    // ci / (1 - ci) 0.85828172 18.84872355; 10 / 3 the odds ratio.
    EXPECT_EQ(result_text(), lines({"KOVA V9.6  26/02/03  09:05:07", "Test of proportions", "",
                                    "▼ McNemar検定 (対応のあるχ2検定)", "", "         │  　対　照　群　",
                                    "         │   (-)     (+)  ", "   ───┼────────┐",
                                    "   患 (-)│     7       3  │", "   者    │                │",
                                    "   群 (+)│    10       4  │", "         └────────┼────",
                                    "                         　│    24", "",
                                    "   McNemar 検定：     χ2値  =         2.769    P=0.0961",
                                    "   McNemar exact test： 直接確率 =   0.0922852", "",
                                    "        Odds比 =         3.333", "", "       ［ 95% 信頼区間     0.86 ～   18.85 ］",
                                    "", ""}));
    EXPECT_TRUE(has("edit EDIT1 shown")) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

// The edge cases of the discordant pairs: the text of the chi-square, the
// exact probability and the odds ratio.
TEST_F(Mcnemar, DiscordantPairEdgeCases)
{
    struct Case {
        const char* x12;
        const char* x21;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // (|5 - 5| - 1)^2 / 10; binom.test(5, 10)$p.value 1.
        {"5", "5", {"χ2値  =         0.100    P=0.7518", "直接確率 =   1.0000000"}},
        // mcnemar.test(matrix(c(1, 6, 5, 1), 2)) 0, p 1.
        {"6", "5", {"χ2値  =         0.000    P=1.0000"}},
        // ci <- binom.test(10, 10)$conf.int; ci / (1 - ci) 2.2415215, Inf.
        {"10", "0", {"Odds比 =          ∞", "［ 95% 信頼区間     2.24 ～ ∞ ]"}},
    };
    for (const Case& c : cases) {
        std::remove((home / "kovatemp.tmp").c_str());
        ASSERT_EQ(run_cells("1", c.x12, c.x21, "1"), 0) << trace;
        for (const std::string& part : c.expected)
            EXPECT_NE(result_text().find(part), std::string::npos) << c.x12 << " " << c.x21 << ": " << part;
    }
}

// A negative cell is asked again; no discordant pairs go back to the menu
// with nothing written.
TEST_F(Mcnemar, NegativeCellAskedAgainAndNoDiscordantPairs)
{
    ASSERT_EQ(run("menu MEN22\nline -1\nline 3\nline 0\nline 0\nline 2\nkey n\n"), 0) << trace;
    EXPECT_EQ(count("< line -1"), 1u) << trace;
    EXPECT_FALSE(exists("kovatemp.tmp"));
    EXPECT_TRUE(has("chain kova.exe")) << trace;
}

}  // namespace
