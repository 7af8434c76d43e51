// kovajobs's tests from the menu to the result text.
#include "kovajobs_fixture.h"
#include "result_lines.h"
#include "scaled_data.h"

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
                                    "        Odds比 =         3.333", "", "       ［ 95% 信頼区間    0.858 ～   18.85 ］",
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
        // binom.test(30, 30)$p.value 1.8626451e-09, beyond the mask's seven
        // decimals: in exponent form, not as 0.
        {"30", "0", {"直接確率 =   1.863E-09"}},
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

// A negative cell is asked again; no discordant pairs say why and go back
// to the menu with nothing written.
TEST_F(Mcnemar, NegativeCellAskedAgainAndNoDiscordantPairs)
{
    ASSERT_EQ(run("menu MEN22\nline -1\nline 3\nline 0\nline 0\nline 2\nanswer OK\nkey n\n"), 0) << trace;
    EXPECT_TRUE(has("\"不一致の対 (X12, X21) がともに０のため、McNemar 検定は計算できません\" OK exclamation")) << trace;
    EXPECT_EQ(count("< line -1"), 1u) << trace;
    EXPECT_FALSE(exists("kovatemp.tmp"));
    EXPECT_TRUE(has("chain kova.exe")) << trace;
}

}  // namespace

namespace {

using kovajobs_test::Kovajobs;

// Estimates repeated with "y": each pair of numerator and denominator with
// the lines its block must hold.
TEST_F(Kovajobs, ProportionIntervals)
{
    struct Case {
        const char* x;
        const char* n;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // binom.test(3, 10)$conf.int 0.066739511 0.652452850, at 0.99
        // 0.037007221 0.735113985; sqrt(.3 * .7 / 10) 0.14491377.
        {"3", "10",
         {"母集団割合　　＝  0.30000", "　           標本偏差　　＝  0.14491",
          "         95％信頼区間   0.06674 ～   0.65245", "         99％信頼区間   0.03701 ～   0.73511"}},
        // binom.test(0, 10)$conf.int 0 0.30849711, at 0.99 0 0.41129598.
        {"0", "10",
         {"母集団割合　　＝  0.00000", "95％信頼区間   0.00000 ～   0.30850", "99％信頼区間   0.00000 ～   0.41130"}},
        // binom.test(10, 10)$conf.int 0.69150289 1, at 0.99 0.58870402 1.
        {"10.9", "10", {"95％信頼区間   0.69150 ～   1.00000", "99％信頼区間   0.58870 ～   1.00000"}},
        // binom.test(3, 999)$conf.int 0.00061972008 0.00875074874, at 0.99
        // 0.00033848329 0.01094467844: limits below 0.001 in exponent form.
        {"3", "999", {"95％信頼区間  6.20E-04 ～   0.00875", "99％信頼区間  3.38E-04 ～   0.01094"}},
        // prop.test(3, 1000)$conf.int 0.00077511004 0.00951783966, at 0.99
        // 0.0005647739 0.0125774836.
        {"3", "1000", {"95％信頼区間  7.75E-04 ～   0.00952", "99％信頼区間  5.65E-04 ～   0.01258"}},
        // prop.test(0, 1000)$conf.int 0 0.0047707294, at 0.99 0 0.0075516868.
        {"0", "1000", {"95％信頼区間   0.00000 ～   0.00477", "99％信頼区間   0.00000 ～   0.00755"}},
        // prop.test(1000, 1000)$conf.int 0.99522927 1, at 0.99 0.99244831 1.
        {"1000", "1000", {"95％信頼区間   0.99523 ～   1.00000", "99％信頼区間   0.99245 ～   1.00000"}},
        // Per 10,000: sqrt(0.00005 * 0.99995 / 20000) * 10000 0.4999875;
        // prop.test(1, 20000)$conf.int * 10000 0.026100128 3.246861555, at
        // 0.99 0.016443042 4.696110413.
        {"1", "20000",
         {"母集団割合　　＝   0.5000 (/10,000)", "標本偏差　　＝   0.5000 (/10,000)",
          "95％信頼区間     0.0261 ～    3.2469 (/10,000)", "99％信頼区間     0.0164 ～    4.6961 (/10,000)"}},
    };
    std::string script = "menu MEN28\n";
    for (const Case& c : cases) script += std::string(&c == cases ? "" : "key y\n") + "line " + c.x + "\nline " + c.n + "\n";
    ASSERT_EQ(run(script + "key n\nkey n\n"), 0) << trace;
    const std::string text = kovajobs_test::Kovajobs::result_text();
    EXPECT_EQ(count("Test of proportions"), 0u);  // the header is in the file only
    EXPECT_EQ(text.find("Test of proportions"), text.rfind("Test of proportions"));
    for (const Case& c : cases)
        for (const std::string& part : c.expected)
            EXPECT_NE(text.find(part), std::string::npos) << c.x << "/" << c.n << ": " << part << "\n" << text;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

// A denominator below the numerator, a denominator of 0 ("abc" twice) and a
// negative numerator ask both again with a line that says what is taken;
// 3 of 10 is then computed: binom 0.3, sqrt(0.3 * 0.7 / 10) 0.14491.
TEST_F(Kovajobs, ProportionRefusals)
{
    ASSERT_EQ(run("menu MEN28\nline 5\nline 3\nline abc\nline abc\nline -5\nline 10\nline 3\nline 10\nkey n\nkey n\n"),
              0)
        << trace;
    // Shown at both prompts of each of the three pairs asked again.
    EXPECT_EQ(count("11|              分子は0以上、分母は1以上で分子以上の数値を入力して下さい"), 6u) << trace;
    EXPECT_FALSE(has("システムエラー")) << trace;
    EXPECT_NE(result_text().find("標本偏差　　＝  0.14491"), std::string::npos) << result_text();
}

}  // namespace

namespace {

using kovajobs_test::Kovajobs;
using kovajobs_test::lines;

// One table on the entry screen: the reading key, then the four cells.
std::string table(const char* reading, const char* x1, const char* x2, const char* x3, const char* x4)
{
    return std::string("key ") + reading + "\nline " + x1 + "\nline " + x2 + "\nline " + x3 + "\nline " + x4 + "\n";
}

// 10, 2, 3, 15: Fisher on the table turned to (2, 15, 10, 3), both
// chi-squares and the estimates of each reading.
TEST_F(Kovajobs, TwoByTwoBlock)
{
    ASSERT_EQ(run("menu MEN21\n" + table("n", "10", "2.7", "3", "15") + "key y\n" + table("y", "10", "2", "3", "15") +
                  "key n\nkey n\n"),
              0)
        << trace;
    // R, m <- matrix(c(10, 3, 2, 15), 2): fisher.test(m)$p.value
    // 0.00053672412, fisher.test(m, alternative = "greater")$p.value
    // 0.00046518094; chisq.test(m, correct = FALSE) 13.031674, p
    // 0.00030626663; chisq.test(m) 10.458145, p 0.0012210985.
    EXPECT_NE(result_text().find(lines({"★ 対応のない２×２分割表の検定 (Fisher直接確率とχ2検定)", "",
                                        "         │  D (-)  D (+)  ", "   ───┼────────",
                                        "    E (-)│    10      2   ", "    E (+)│     3     15   ", "",
                                        "   直接確率 P = 0.0004652    (片側検定)",
                                        "   直接確率 P = 0.0005367    (両側検定)", "",
                                        "        χ2         =        13.032    P=0.0003",
                                        "        χ2 (Yates) =        10.458    P=0.0012", "",
                                        // Woolf: se <- sqrt(1/10 + 1/2 + 1/3 + 1/15);
                                        // exp(log(25) + c(-1, 1) * 1.96 * se) 3.5214605 177.4831766;
                                        // rr(a, b, c, d) = (d / (b + d)) / (c / (a + c)), limits
                                        // rr * exp(c(-1, 1) * 1.96 * sqrt(1/d - 1/(b+d) + 1/c - 1/(a+c))):
                                        // (10, 2, 3, 15) 3.8235294 1.3960188 10.4721918,
                                        // (10, 3, 2, 15) 5 1.3875025 18.0179860.
                                        "          ☆ Case-control studyの場合", "",
                                        "                    Odds比        =    25.00     [ 95%信頼区間     3.52 ～        177.48 ]",
                                        "", "          ☆ Cohort studyの場合", "",
                                        "                    相対危険(D+/-)=     3.82     [ 95%信頼区間     1.40 ～         10.47 ]",
                                        "                    相対危険(E+/-)=     5.00     [ 95%信頼区間     1.39 ～         18.02 ]",
                                        "", ""})),
              std::string::npos)
        << result_text();
    // binom.test(x, x + y)$conf.int: 15/17 0.63559084 0.98542068, 10/13
    // 0.46186846 0.94961893, 15/18 0.58582251 0.96421492, 10/12 0.51586225
    // 0.97913747; (15/17) / (1 - 10/13) 3.8235294, (1 - 15/17) / (10/13)
    // 0.15294118.
    EXPECT_NE(result_text().find(lines({"          ★ Sensitivity & Specificityの検討", "",
                                        "                    Sensitivity   = 0.8824   [ 95%信頼区間  0.6356 ～ 0.9854 ]",
                                        "                    Specificity   = 0.7692   [ 95%信頼区間  0.4619 ～ 0.9496 ]", "",
                                        "                    陽性適中率(PV)= 0.8333   [ 95%信頼区間  0.5858 ～ 0.9642 ]",
                                        "                    陰性適中率(PV)= 0.8333   [ 95%信頼区間  0.5159 ～ 0.9791 ]", "",
                                        "                    陽性尢度比(LR)=    3.8235",
                                        "                    陰性尢度比(LR)=    0.1529", ""})),
              std::string::npos)
        << result_text();
}

// Fisher's P below the mask's last digit is "P<0.0000001", as other P values
// below their masks are. R: m <- matrix(c(40, 1, 1, 40), 2);
// fisher.test(m)$p.value 7.919308e-21, alternative = "greater" 3.959654e-21.
// A P that the mask would show with fewer than three significant digits is
// in exponent form: m <- matrix(c(14, 1, 1, 14), 2); fisher.test(m)$p.value
// 2.9139197e-06, alternative = "greater" 1.4569599e-06.
TEST_F(Kovajobs, TinyFisherProbability)
{
    ASSERT_EQ(run("menu MEN21\n" + table("n", "14", "1", "1", "14") + "key y\n" + table("n", "40", "1", "1", "40") +
                  "key n\nkey n\n"),
              0)
        << trace;
    const std::string text = result_text();
    for (const char* line : {"   直接確率 P =  1.46E-06    (片側検定)\r\n", "   直接確率 P =  2.91E-06    (両側検定)\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    for (const char* line : {"   直接確率 P<0.0000001      (片側検定)\r\n", "   直接確率 P<0.0000001      (両側検定)\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    EXPECT_EQ(text.find("0.0000000"), std::string::npos) << text;
    EXPECT_TRUE(has("15|                         直接確率 P<0.0000001      (両側検定)")) << trace;
}

// Tables repeated with "y" at the continue question: one zero cell, the
// test reading, the largest cell for Fisher's test, ad = bc; a text without
// a number counts 0 and a negative cell is asked again.
TEST_F(Kovajobs, TwoByTwoEdgeCases)
{
    const std::string script = "menu MEN21\n" + table("n", "5", "3", "abc", "4") + "key y\n" +
                               table("y", "5000", "1", "1", "1") + "key y\n" + table("n", "5001", "1", "1", "1") +
                               "key y\n" + table("n", "2", "3", "-0.5\nline 4", "6") + "key n\nkey n\n";
    ASSERT_EQ(run(script), 0) << trace;
    const std::string text = result_text();
    // m3 <- matrix(c(5, 0, 3, 4), 2): fisher.test(m3)$p.value 0.080808081,
    // fisher.test(m3, alternative = "greater")$p.value 0.070707071;
    // chisq.test(m3, correct = FALSE) 4.2857143, p 0.03843393;
    // chisq.test(m3) 2.1, p 0.14729914.
    for (const char* part : {"   直接確率 P = 0.0707071    (片側検定)", "   直接確率 P = 0.0808081    (両側検定)",
                             "χ2         =         4.286    P=0.0384", "χ2 (Yates) =         2.100    P=0.1473"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    // A zero cell: 0.5 added to every cell, (5.5 * 4.5) / (3.5 * 0.5)
    // 14.142857, se <- sqrt(1/5.5 + 1/3.5 + 1/0.5 + 1/4.5), exp(log(or) +
    // c(-1, 1) * 1.96 * se) 0.56819947 352.02497906; no cohort block.
    EXPECT_NE(text.find("Odds比        =    14.14     [ 95%信頼区間    0.568 ～        352.02 ]       (近似計算)"),
              std::string::npos)
        << text;
    EXPECT_GT(text.find("Cohort"), text.find("    T (-)│  5000      1   ")) << text;
    // Fisher's lines for a largest cell of 5000 (test reading) and none for
    // 5001.
    const size_t at_5000 = text.find("    T (-)│  5000      1   ");
    const size_t at_5001 = text.find("    E (-)│  5001      1   ");
    const size_t even = text.find("    E (-)│     2      3   ");
    ASSERT_TRUE(at_5000 != std::string::npos && at_5001 != std::string::npos && even != std::string::npos) << text;
    EXPECT_NE(text.substr(at_5000, at_5001 - at_5000).find("直接確率 P"), std::string::npos) << text;
    EXPECT_EQ(text.substr(at_5001, even - at_5001).find("直接確率 P"), std::string::npos) << text;
    // ad = bc: both 0, as the shared routine floors the corrected
    // difference like R: chisq.test(matrix(c(2, 4, 3, 6), 2)) with and
    // without correct 0.
    EXPECT_NE(text.find("χ2         =         0.000    P=1.0000\r\n        χ2 (Yates) =         0.000    P=1.0000"),
              std::string::npos)
        << text;
}

// Two zero cells say why and go back to the menu with nothing written.
TEST_F(Kovajobs, TwoByTwoTwoZeroCells)
{
    ASSERT_EQ(run("menu MEN21\n" + table("n", "0", "3", "0", "4") + "answer OK\nkey n\n"), 0) << trace;
    EXPECT_TRUE(has("\"度数が０のセルが2つあるため、この表は計算できません\" OK exclamation")) << trace;
    EXPECT_FALSE(exists("kovatemp.tmp"));
    EXPECT_TRUE(has("chain kova.exe")) << trace;
}

}  // namespace

// Statistics far below their masks' last digits keep three significant
// digits, their fields widened where the mask's are too narrow for it, and
// a McNemar probability below the smallest double is no 0. R:
//   SMR 3 / 12345.67: s <- 3 / 12345.67; exp(log(s) + c(-1, 1) * 1.96 / sqrt(3)) 7.837113e-05 7.534546e-04,
//     with 2.576: 5.491617e-05 1.075259e-03
//   3 of 123456789: p * 1e4 2.43e-04, sqrt(p * (1 - p) / n) * 1e4 1.402961e-04;
//     999999 of 1e6: sqrt(0.999999 * 1e-6 / 1e6) 9.999995e-07
//   McNemar 1 : 9000: binom.test(1, 9001)$p.value 4.940656e-324 (below the doubles);
//     ci <- binom.test(1, 9001)$conf.int; ci / (1 - ci) 2.812781e-06 6.192287e-04
//   2 x 2 (1, 3000, 3000, 2): 2 / 9e6 * exp(-1.96 * sqrt(1 + 2/3000 + 1/2)) 2.013872e-08;
//     rr <- (2 / 3002) / (3000 / 3001); rr * exp(-1.96 * sqrt(1/2 - 1/3002 + 1/3000 - 1/3001)) 1.667489e-04
//   test reading (50, 30000, 20, 1): binom.test(1, 30001) 3.333222e-05, 8.438984e-07 1.857011e-04;
//     binom.test(50, 30050) 0.001663894, 0.001235218 0.002193055; (1 / 30001) / (20 / 70) 1.166628e-04
TEST_F(Kovajobs, SmallStatisticsKeepThreeDigits)
{
    const std::string script = "menu MEN29\nkey 1\nline 3\nline 12345.67\nkey n\n"
                               "menu MEN28\nline 3\nline 123456789\nkey y\nline 999999\nline 1000000\nkey n\n"
                               "menu MEN22\nline 5\nline 1\nline 9000\nline 3\nkey n\n"
                               "menu MEN21\n" + table("n", "1", "3000", "3000", "2") + "key y\n" +
                               table("y", "50", "30000", "20", "1") + "key n\nkey n\n";
    ASSERT_EQ(run(script), 0) << trace;
    kova_test::expect_texts(kova_test::result_text_lines(*this),
                            {"95%信頼区間      7.837E-05 ～  7.535E-04", "99%信頼区間      5.492E-05 ～  0.00108",
                             "母集団割合　　＝  2.430E-04 (/10,000)", "標本偏差　　＝  1.403E-04 (/10,000)",
                             "標本偏差　　＝  1.000E-06", "直接確率 <   2.23E-308",
                             "［ 95% 信頼区間   2.813E-06 ～ 6.192E-04 ］",
                             "[ 95%信頼区間  2.014E-08 ～   2.45213E-06 ]", "[ 95%信頼区間  1.667E-04 ～       0.00266 ]",
                             "Sensitivity   = 3.333E-05   [ 95%信頼区間  8.439E-07 ～ 1.857E-04 ]",
                             "陰性適中率(PV)=   0.00166   [ 95%信頼区間 0.00124 ～   0.00219 ]",
                             "陽性尢度比(LR)= 1.167E-04"});
    // The test reading's table moves left by the 7 columns that its widest
    // line would pass the viewer's 80, its labels in one column.
    const std::vector<std::string> lines = kova_test::result_text_lines(*this);
    const auto line_of = [&](const std::string& label) {
        const auto at = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(label) != std::string::npos; });
        return at == lines.end() ? std::string() : *at;
    };
    EXPECT_EQ(line_of("Sensitivity   ="), std::string(13, ' ') + "Sensitivity   = 3.333E-05   [ 95%信頼区間  8.439E-07 ～ 1.857E-04 ]");
    EXPECT_EQ(line_of("陰性適中率(PV)="), std::string(13, ' ') + "陰性適中率(PV)=   0.00166   [ 95%信頼区間 0.00124 ～   0.00219 ]");
    EXPECT_EQ(line_of("陽性尢度比(LR)="), std::string(13, ' ') + "陽性尢度比(LR)= 1.167E-04");
    EXPECT_TRUE(has("19|               McNemar 直接確率        <     2.23E-308")) << trace;
}
