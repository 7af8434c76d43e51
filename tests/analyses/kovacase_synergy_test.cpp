// kovacase's synergy index of two factors (item 4): typed counts and counts
// from a case file and a control file.
#include "kovacase_fixture.h"

namespace {

using kovacase_test::Kovacase;

constexpr const char* kItemFour = "key DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey ENTER\n";

// Typed X1..X4, then Y1..Y4.
std::string typed(std::initializer_list<int> counts)
{
    std::string s = std::string(kItemFour) + "key 1\n";
    for (int c : counts) s += "line " + std::to_string(c) + "\n";
    return s;
}

std::string lines(std::initializer_list<std::string> l)
{
    std::string out;
    for (const std::string& s : l) out += s + "\r\n";
    return out;
}

std::string b(int n) { return std::string(static_cast<size_t>(n), ' '); }

const std::string kRule = b(10) + std::string(25, '-') + b(10) + std::string(25, '-');
const std::string kOddsRule = b(25) + std::string(29, '-');

class Synergy : public Kovacase {
protected:
    std::string result() const { return kova::from_sjis(work("kovatemp.tmp")); }
};

// Cases 10, 20, 20, 80 and controls 10, 10, 10, 10 (a negative count asked
// again); "y" repeats with a new typed table.
TEST_F(Synergy, TypedCountsAgainstTheFormulas)
{
    ASSERT_EQ(run(typed({10, 20, 20, -5, 80, 10, 10, 10, 10}) + "key y\n" + "line 10\nline 10\nline 10\nline 20\n" +
                  "line 10\nline 10\nline 10\nline 10\nkey n\n"),
              0)
        << trace;
    const std::string r = result();
    // The formulas in R: or10 <- 20*10/10/10; or01 <- 20*10/10/10; or11 <- 80*10/10/10;
    // s <- (or11 - 1) / (or10 + or01 - 2) = 3.5, se = 0.77063451,
    // exp(log(s) + c(-1.645, 1.645, -1.96, 1.96) * se): 0.98518011 12.43427461 0.77284198 15.85058823
    EXPECT_EQ(r.find(lines({"  [  相乗作用指数の計算  ]", "", b(16) + "患者群　(Case)" + b(21) + "対照群　(Control)", kRule,
                            b(24) + "要　因　A" + b(26) + "要　因　A", b(22) + "( - )  ( + )" + b(23) + "( - )  ( + )", kRule,
                            b(15) + "( - )    10     20 " + b(16) + "( - )    10     10 ", b(10) + "要因B" + b(30) + "要因B",
                            b(15) + "( + )    20     80 " + b(16) + "( + )    10     10 ", kRule, "", "",
                            b(31) + "各セルのＯdds比", kOddsRule, b(40) + "要　因　A", b(37) + "( - )     ( + )", kOddsRule,
                            b(30) + "( - )     1         2.00", b(25) + "要因B", b(30) + "( + )     2.00      8.00 ", kOddsRule, "",
                            "",
                            b(10) + "相乗作用指数 =     3.50    ( 90%信頼区間    0.985 ～    12.43 ;  95%信頼区間    0.773 ～    15.85 )",
                            "", ""})),
              0u)
        << r;
    EXPECT_TRUE(has("相乗作用指数 =     3.50")) << trace;
    EXPECT_TRUE(has("95%信頼区間    0.773 ～    15.85")) << trace;
    EXPECT_TRUE(has("< line -5")) << trace;
    // The second table: OR10 = OR01 = 1.
    EXPECT_EQ(kovacase_test::count_of(r, "[  相乗作用指数の計算  ]"), 2u) << r;
    EXPECT_NE(r.find(b(26) + "相乗作用指数は算出できません\r\n\r\n"), std::string::npos) << r;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

// A zero count: 0.5 added to every cell for the odds ratios, the counts
// table as typed.
TEST_F(Synergy, ZeroCount)
{
    ASSERT_EQ(run(typed({0, 20, 20, 80, 10, 10, 10, 10}) + "key n\n"), 0) << trace;
    const std::string r = result();
    EXPECT_NE(r.find(b(15) + "( - )     0     20 "), std::string::npos) << r;
    EXPECT_NE(r.find(b(31) + "各セルのＯdds比 （近似値）"), std::string::npos) << r;
    // The same formulas on the counts plus 0.5: s = 2, se = 0.43058308;
    // bounds 0.98495238 4.06111002 0.86002343 4.65103609
    EXPECT_NE(r.find(b(10) + "相乗作用指数 =     2.00 (近似値)   ( 90%信頼区間    0.985 ～     4.06 ;  95%信頼区間    0.860 ～     4.65 )"),
              std::string::npos)
        << r;
}

// Factors A and B coded 0/1 in a control file and a case file (a sample
// with a missing value left out); a case file of another variable count
// first starts the method again at its explanation.
TEST_F(Synergy, CountsFromDataFiles)
{
    auto file = [](std::array<int, 4> n, bool missing) {
        std::vector<double> a, bb;
        const double codes[][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        for (int i = 0; i < 4; ++i) {
            a.insert(a.end(), n[static_cast<size_t>(i)], codes[i][0]);
            bb.insert(bb.end(), n[static_cast<size_t>(i)], codes[i][1]);
        }
        if (missing) {
            a.push_back(-999);
            bb.push_back(1);
        }
        a.insert(a.end(), bb.begin(), bb.end());
        return a;
    };
    hand_over(1, {"smoking", "drinking"}, 40, "/d/controls", file({10, 10, 10, 10}, false));
    hand_over(2, {"smoking"}, 130, "/d/cases", std::vector<double>(130, 0));
    hand_over(3, {"smoking", "drinking"}, 41, "/d/controls", file({10, 10, 10, 10}, true));
    hand_over(4, {"smoking", "drinking"}, 130, "/d/cases", file({10, 20, 20, 80}, false));
    ASSERT_EQ(run(std::string(kItemFour) + "key 2\nkey ENTER\nkey ENTER\nkey 2\nkey ENTER\nkey ENTER\n" +
                  "key ENTER\nkey ENTER\nkey ENTER\n"),
              0)
        << trace;
    EXPECT_EQ(count("入力方法は (1:Keyboard  2:Datafile) ?"), 2u) << trace;
    const std::string r = result();
    EXPECT_EQ(r.find(lines({"KOVA V9.6  26/02/03  09:05:07", "Calculation of Interaction Index", "Case File    - /d/cases",
                            "Control File - /d/controls", "", "", "    要因Ａの変数名： smoking",
                            "    要因Ｂの変数名： drinking", "", b(16) + "患者群　(Case)" + b(21) + "対照群　(Control)", kRule,
                            b(24) + "要　因　A" + b(26) + "要　因　A", b(22) + "( - )  ( + )" + b(23) + "( - )  ( + )", kRule,
                            b(15) + "( - )    10     20 " + b(16) + "( - )    10     10 ", b(10) + "要因B" + b(30) + "要因B",
                            b(15) + "( + )    20     80 " + b(16) + "( + )    10     10 "})),
              0u)
        << r;
    EXPECT_NE(r.find("相乗作用指数 =     3.50"), std::string::npos) << r;
    EXPECT_TRUE(has("終了しますので、いずれかのキーを押して下さい")) << trace;
}

}  // namespace
