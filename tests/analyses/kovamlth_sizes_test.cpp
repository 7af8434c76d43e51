// kovamlth at the smallest samples and on degenerate data: which blocks the
// result text holds, and the refusals.
#include "kovamlth_fixture.h"
#include "result_lines.h"
#include "result_numbers.h"

#include <random>

using namespace kovamlth_test;

namespace {

const std::string kRestart = "\"このプログラムを最初から実行しますか\"";
const std::string kMorrison = "  ● ● ●  Morrison Method  ● ● ●";

// Values of `samples` rows by `variables` columns in general position,
// variable by variable (the engine's numbers are fixed by the standard).
std::vector<double> generic(int samples, int variables, unsigned seed)
{
    std::minstd_rand engine(seed);
    std::vector<double> out;
    for (int i = 0; i < samples * variables; ++i) out.push_back(static_cast<double>(engine() % 1000) / 10);
    return out;
}

std::vector<std::string> names(int variables)
{
    std::vector<std::string> out;
    for (int v = 1; v <= variables; ++v) out.push_back("v" + std::to_string(v));
    return out;
}

bool holds(const std::string& text, const std::string& line) { return text.find(sjis_line(line)) != std::string::npos; }

// Two data files of 5 samples compared on all k variables, paired ("1") or
// unpaired ("2").
class Sizes : public Kovamlth {
protected:
    std::string compare(int variables, const char* method)
    {
        hand_over(1, names(variables), 5, "/d/a", generic(5, variables, 1));
        hand_over(2, names(variables), 5, "/d/b", generic(5, variables, 2));
        EXPECT_EQ(run(std::string("key 1\nkey ENTER\nkey ENTER\nkey ENTER\nkey ") + method + "\nkey A\nkey ESC\nkey n\n"),
                  0)
            << trace;
        return work("kovatemp.tmp");
    }
};

// n = k + 1 pairs: the Bonferroni part, and the line that says why the
// Hotelling part is left out.
TEST_F(Sizes, PairedKPlusOne)
{
    const std::string result = compare(4, "1");
    EXPECT_TRUE(holds(result, "                     多重比較の結果 （サンプルのペアー数 5 ）"));
    EXPECT_FALSE(holds(result, kMorrison));
    EXPECT_TRUE(holds(result, "  ● ペアー数 5 が変数の数＋２(6)未満のため Hotelling の検定は行いません"));
}

// n = k + 2 pairs: the Hotelling test with 3 and 2 degrees of freedom.
TEST_F(Sizes, PairedKPlusTwo)
{
    const std::string result = compare(3, "1");
    EXPECT_TRUE(holds(result, kMorrison));
    EXPECT_NE(result.find("F( 3 , 2 )="), std::string::npos);
}

// 5 and 5 samples with 9 variables: no Hotelling block, and why.
TEST_F(Sizes, UnpairedNineVariables)
{
    const std::string result = compare(9, "2");
    EXPECT_TRUE(holds(result, "               多重比較の結果 (サンプル数: 第１群 5 , 第２群 5 )"));
    EXPECT_FALSE(holds(result, kMorrison));
    EXPECT_TRUE(holds(result, "  ● サンプル数 10 が変数の数＋２(11)未満のため Hotelling の検定は行いません"));
}

// 5 and 5 samples with 8 variables: F with 8 and 1 degrees of freedom.
TEST_F(Sizes, UnpairedEightVariables)
{
    const std::string result = compare(8, "2");
    EXPECT_TRUE(holds(result, kMorrison));
    EXPECT_NE(result.find("F( 8 , 1 )="), std::string::npos);
}

// A -999 in a chosen variable leaves 4 complete rows: the box and the
// restart question.
TEST_F(Kovamlth, FourCompleteRows)
{
    std::vector<double> first = generic(5, 2, 3);
    first[7] = -999;
    hand_over(1, names(2), 5, "/d/a", first);
    hand_over(2, names(2), 5, "/d/b", generic(5, 2, 4));
    ASSERT_EQ(run("key 1\nkey ENTER\nkey ENTER\nkey ENTER\nkey 2\nkey A\nkey ESC\nanswer OK\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(before("\"サンプル数が５個未満のため解析を続けることができません\" OK question -> OK", kRestart))
        << trace;
}

// A variable that is another one shifted by a constant: the covariance
// matrix is singular, and the message names both; the blocks before the
// Hotelling part stay.
TEST_F(Kovamlth, ShiftedVariableIsSingular)
{
    std::vector<double> a = generic(6, 1, 5), b = generic(6, 1, 6);
    for (int i = 0; i < 6; ++i) a.push_back(a[static_cast<size_t>(i)] + 1);
    for (int i = 0; i < 6; ++i) b.push_back(b[static_cast<size_t>(i)] + 1);
    hand_over(1, names(2), 6, "/d/a", a);
    hand_over(2, names(2), 6, "/d/b", b);
    ASSERT_EQ(run("key 1\nkey ENTER\nkey ENTER\nkey ENTER\nkey 2\nkey A\nkey ESC\nanswer OK\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(before("\"変数が一次従属（線形従属）のため逆行列を計算できません：X(1) v1、X(2) v2\" OK none -> OK", kRestart))
        << trace;
    const std::string result = work("kovatemp.tmp");
    EXPECT_TRUE(holds(result, "     *2 Sidakの自由度調整済みP値 <P=1-(1-α)^kより算出; kは組合せ数>"));
    EXPECT_FALSE(holds(result, kMorrison));
}

// A variable constant in group 1 only: Box's block says why it has no
// test, the rest is complete.
TEST_F(Kovamlth, ConstantInOneGroup)
{
    std::vector<double> a = generic(6, 2, 7);
    for (int i = 0; i < 6; ++i) a[static_cast<size_t>(i)] = 4;
    hand_over(1, names(2), 6, "/d/a", a);
    hand_over(2, names(2), 6, "/d/b", generic(6, 2, 8));
    ASSERT_EQ(run("key 1\nkey ENTER\nkey ENTER\nkey ENTER\nkey 2\nkey A\nkey ESC\nkey n\n"), 0) << trace;
    const std::string result = work("kovatemp.tmp");
    EXPECT_TRUE(holds(result, "            第１群の分散共分散行列が特異（行列式が０）のため検定できません"));
    EXPECT_TRUE(holds(result, "  ● ● ●  Bonferroni Method  ● ● ●"));
    EXPECT_TRUE(holds(result, kMorrison));
    EXPECT_TRUE(holds(result, "          注）有意性検定の自由度はHotellingの統計量の検定と同じ"));
}

// Paired differences all equal in variable 1: its simple t test and its
// comparison table line say so after the values, and the Hotelling part
// stops at the singular matrix, the message naming the variable.
TEST_F(Kovamlth, PairedDifferencesAllEqual)
{
    std::vector<double> a = generic(6, 2, 9), b = generic(6, 2, 10);
    for (int i = 0; i < 6; ++i) b[static_cast<size_t>(i)] = a[static_cast<size_t>(i)] - 2;
    hand_over(1, names(2), 6, "/d/a", a);
    hand_over(2, names(2), 6, "/d/b", b);
    ASSERT_EQ(run("key 1\nkey ENTER\nkey ENTER\nkey ENTER\nkey 1\nkey A\nkey ESC\nanswer OK\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(before("\"変数が一次従属（線形従属）のため逆行列を計算できません：X(1) v1\" OK none -> OK", kRestart))
        << trace;
    const std::string result = work("kovatemp.tmp");
    EXPECT_TRUE(holds(result, "                 1     2.000 ±     0.000   差が一定：ｔ値なし")) << result;
    const size_t table = result.find(sjis_line("                     多重比較の結果 （サンプルのペアー数 6 ）"));
    ASSERT_NE(table, std::string::npos);
    const size_t line = result.find("\r\n      1 ", table);
    ASSERT_NE(line, std::string::npos);
    const std::string row = result.substr(line + 2, result.find("\r\n", line + 2) - line - 2);
    EXPECT_EQ(row.size(), 74u) << row;  // label, the two groups' values and the reason
    EXPECT_EQ(row.find("P="), std::string::npos) << row;
    EXPECT_FALSE(holds(result, kMorrison));

    // Typed as 100000.3, 100001.4, ... and 0.1 less: held as singles the
    // differences differ by their rounding only (R's t.test of the typed
    // values: "data are essentially constant"); the same reason, no t.
    for (int i = 0; i < 6; ++i) {
        a[static_cast<size_t>(i)] = 100000.3 + 1.1 * i;
        b[static_cast<size_t>(i)] = a[static_cast<size_t>(i)] - 0.1;
    }
    hand_over(3, names(2), 6, "/d/a", a);
    hand_over(4, names(2), 6, "/d/b", b);
    ASSERT_EQ(run("key 1\nkey ENTER\nkey ENTER\nkey ENTER\nkey 1\nkey A\nkey ESC\nanswer OK\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(before("\"変数が一次従属（線形従属）のため逆行列を計算できません：X(1) v1\" OK none -> OK", kRestart))
        << trace;
    const std::string typed = kova::from_sjis(work("kovatemp.tmp"));
    EXPECT_NE(typed.find("   差が一定：ｔ値なし\r\n"), std::string::npos) << typed;
}

// Two data files of n samples each, two variables far from 0 and with ties:
// group 1 a1 = 100000 + (37 i mod 1001) / 4, a2 = 0.75 (53 i mod 97) + 200;
// group 2 b1 = 100000 + (53 i mod 997) / 4 + 1, b2 = 0.75 (31 i mod 97) +
// 200.2, i = 1..n; the unpaired comparison pools 2n samples past 32767.
// From R, d <- colMeans(A) - colMeans(B),
// S <- ((n - 1) * cov(A) + (n - 1) * cov(B)) / (2n - 2),
// T2 <- n / 2 * t(d) %*% solve(S) %*% d, F <- (2n - 3) / ((2n - 2) * 2) * T2:
//   n 16500: T2 1.14384054, F 0.57190294, pf(F, 2, 32997, lower = FALSE) 0.5644559;
//   n 32000: T2 2.2515446, F 1.12575471, P 0.32441397 on (2, 63997).
TEST_F(Kovamlth, TwoFilesPastThe16BitCounts)
{
    struct Case {
        int n;
        double t2, f, p;
    } cases[] = {{16500, 1.144, 0.572, 0.5645}, {32000, 2.252, 1.126, 0.3244}};
    int start = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        std::vector<double> a, b;
        for (int column = 1; column <= 2; ++column)
            for (long i = 1; i <= c.n; ++i) {
                a.push_back(column == 1 ? 100000 + (37 * i % 1001) * 0.25 : 0.75 * static_cast<double>(53 * i % 97) + 200);
                b.push_back(column == 1 ? 100000 + (53 * i % 997) * 0.25 + 1
                                        : 0.75 * static_cast<double>(31 * i % 97) + 200.2);
            }
        analyses_test::hand_over_whole(*this, start, names(2), c.n, "/d/a", a);
        analyses_test::hand_over_whole(*this, start + 1, names(2), c.n, "/d/b", b);
        start += 2;
        ASSERT_EQ(run("key 1\nkey ENTER\nkey ENTER\nkey ENTER\nkey 2\nkey A\nkey ESC\nkey n\n"), 0) << trace;
        const std::vector<std::string> lines = kova_test::lines_from(kova_test::result_text_lines(*this), "Hotelling T^2", 1);
        ASSERT_EQ(lines.size(), 1u) << trace;
        // "T^2" and "F( 2 , df )" give their numbers too.
        EXPECT_TRUE(analyses_test::numbers_near(analyses_test::numbers_in(lines[0]),
                                                {2, c.t2, 2, 2.0 * c.n - 3, c.f, c.p}, 0.0015))
            << lines[0];
    }
}

}  // namespace
