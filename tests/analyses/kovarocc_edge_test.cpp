// kovarocc at the edges of its method: a test that separates the groups
// completely (also in reverse sample order), a test constant in one group,
// 3 healthy samples against 30000 diseased, a test constant in both. The
// statistics against R (var.test, t.test, chisq.test, the area as the share
// of pairs ordered, ties one half); where a statistic does not exist, the
// line that says why.
#include "kovarocc_fixture.h"
#include "text.h"

#include <algorithm>

using namespace kovarocc_test;

namespace {

std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

struct Case {
    const char* name;
    std::vector<double> disease, test;
    std::vector<std::string> lines;  // in this order in the result text
    std::vector<std::string> absent;  // nowhere in it
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::vector<double> reversed(std::vector<double> v)
{
    std::reverse(v.begin(), v.end());
    return v;
}

const std::vector<double> kFlags = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1};

// 3 healthy samples (1, 2, 3) against 30000 diseased (2 to 11, 3000 times).
std::vector<double> few_flags()
{
    std::vector<double> f(30003, 1);
    std::fill(f.begin(), f.begin() + 3, 0);
    return f;
}
std::vector<double> few_values()
{
    std::vector<double> v = {1, 2, 3};
    for (int i = 0; i < 30000; ++i) v.push_back(2 + i % 10);
    return v;
}

// a <- 1:5; p <- 6:10: var.test F = 1, p 1; t.test(a, p, var.equal = TRUE)
// t = -5, p 0.001053; the cut-off 6 leaves matrix(c(5, 0, 0, 5), 2):
// chisq.test 6.4, p 0.01141; every pair ordered: area 1, and the
// Hanley-McNeil error sqrt(A (1 - A) + ...) of A = 1 is 0.
const std::vector<std::string> kSeparated = {
    blanks(15) + "平 均 値       3.000              8.000", blanks(15) + "標準偏差       1.581              1.581",
    blanks(15) + "分散の検定   F =         1.00     P=1.0000", blanks(15) + "有意差検定   t =        -5.00     P=0.0011",
    blanks(8) + "♪ 判別率が最大となる値 ≧ 6     (感度 1.000  特異度 1.000)",
    blanks(16) + "検査陰性者            5           0", blanks(16) + "検査陽性者            0           5",
    blanks(18) + "χ2値 ＝           6.40   P=0.0114",
    blanks(8) + "♯ ＲＯＣ曲線下の面積      1.000    (標準誤差 0.000)"};

class Edge : public Kovarocc, public ::testing::WithParamInterface<Case> {};

TEST_P(Edge, NumbersOrReasons)
{
    const Case& c = GetParam();
    std::vector<double> other(c.test.size());
    for (size_t i = 0; i < other.size(); ++i) other[i] = static_cast<double>((i * 7) % 5);
    hand_over_columns(kNames, {c.disease, c.test, other});
    ASSERT_EQ(run("key ENTER\nkey y\nkey ENTER\nkey ENTER\nkey n\nkey n\nkey n\n"), 0) << trace;
    EXPECT_FALSE(has("システムエラー")) << trace;
    const std::string all = kova::from_sjis(work("kovatemp.tmp"));
    size_t at = 0;
    for (const std::string& l : c.lines) {
        const size_t found = all.find(l + "\r\n", at);
        EXPECT_NE(found, std::string::npos) << l << "\n" << all;
        if (found != std::string::npos) at = found;
    }
    for (const std::string& l : c.absent) EXPECT_EQ(all.find(l), std::string::npos) << l << "\n" << all;
}

INSTANTIATE_TEST_SUITE_P(
    Kovarocc, Edge,
    ::testing::Values(
        Case{"PerfectSeparation", kFlags, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, kSeparated, {}},
        Case{"PerfectSeparationReversed", reversed(kFlags), {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, kSeparated, {}},
        // Absent all 4, present 3, 5, 6, 7, 9: no variance test, no t; the
        // cut-off 5 leaves matrix(c(5, 1, 0, 4), 2): chisq.test 3.75, p
        // 0.05281; mean(outer(p, a, ">") + outer(p, a, "==") / 2) = 0.8.
        Case{"ConstantInOneGroup",
             kFlags,
             {4, 4, 4, 4, 4, 3, 5, 6, 7, 9},
             {blanks(15) + "平 均 値       4.000              6.000", blanks(15) + "標準偏差       0.000              2.236",
              blanks(15) + "病気(-)群の値に散らばりがないため、", blanks(15) + "分散の検定と有意差検定はできません",
              blanks(8) + "♪ 判別率が最大となる値 ≧ 5     (感度 0.800  特異度 1.000)",
              blanks(16) + "検査陰性者            5           1", blanks(16) + "検査陽性者            0           4",
              blanks(18) + "χ2値 ＝           3.75   P=0.0528"},
             {"分散の検定   F", "有意差検定   t"}},
        // a <- c(1, 2, 3); p <- rep(2:11, 3000): var(p) / var(a) 8.250275,
        // 2 * pf(8.250275, 29999, 2, lower = FALSE) 0.2283, so
        // t.test(a, p, var.equal = TRUE): -2.713501, p 0.006661; the
        // largest chi-square is the cut-off 2's (2499.58), whose sensitivity
        // is 1.
        Case{"ThreeAgainstThirtyThousand",
             few_flags(),
             few_values(),
             {blanks(15) + "平 均 値       2.000              6.500", blanks(15) + "標準偏差       1.000              2.872",
              blanks(15) + "分散の検定   F =         8.25     P=0.2283", blanks(15) + "有意差検定   t =        -2.71     P=0.0067",
              blanks(8) + "※ 感度が 1 となる値のため、判別率最大の値は示しません"},
             {"χ2値"}},
        // The same values 1 to 5 in both groups: every cut-off's table has
        // ad = bc, so chisq.test's corrected statistic is 0 at each
        // (matrix(c(2, 3, 2, 3), 2): X-squared 0, p 1), and none is best.
        Case{"SameValuesInBothGroups",
             kFlags,
             {1, 2, 3, 4, 5, 5, 4, 3, 2, 1},
             {blanks(8) + "※ どの値で分けても両群の割合が変わらないため、", blanks(10) + "判別率最大の値はありません"},
             {"χ2値", "♪ 判別率"}},
        // Every value 5: one cut-off, no separation, the area one half.
        Case{"ConstantTest",
             kFlags,
             std::vector<double>(10, 5),
             {blanks(15) + "病気(-)群と病気(+)群の値に散らばりがないため、", blanks(15) + "分散の検定と有意差検定はできません",
              blanks(8) + "※ どの値で分けても両群の割合が変わらないため、", blanks(10) + "判別率最大の値はありません"},
             {"分散の検定   F", "χ2値"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
