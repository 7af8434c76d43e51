// kovafigu at the edges of its method: a group whose X does not vary (its
// line says why it has no r), the same data reversed, the fewest pairs it
// takes and one fewer, and a constant X; every printed r, P, limit and
// coefficient against R. (A constant Y: kovafigu_data_test.cpp.)
#include "edge_checks.h"
#include "edge_data.h"
#include "kovafigu_fixture.h"
#include "result_numbers.h"

#include <algorithm>

using namespace kovafigu_test;

namespace {

const std::string kRun = kToQuestions + "key n\nkey n\nkey n\n";
const std::vector<double> kY = {3, 5, 4, 8, 7, 9, 12, 10, 13, 15, 14, 17};
const std::vector<double> kGroups = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2};

struct Case {
    const char* name;
    std::vector<std::vector<double>> columns;  // y, x, g
    std::vector<analyses_test::ExpectedNumbers> numbers;
    std::vector<std::string> texts;
};

}  // namespace

// In R (P from the t of r on n - 2 df, the interval by Fisher's z):
//   p <- function(r, n) 2 * pt(-abs(r * sqrt((n - 2) / (1 - r^2))), n - 2)
// X = 1 2 3 4 5 5 5 5 9 10 11 12 (group 1 all 5): r 0.941832 (P 0.000005,
// "P<0.0001"), limits 0.800747 0.983911, coef(lm(y ~ x)) 2.666667 1.180556;
// group 0 r 0.836660 (P 0.163340), group 2 0.831522 (0.168478), group 1
// none. Three pairs (1, 3), (2, 5), (3, 4): r 0.5 (P 0.666667, df 1), no
// interval below 4 pairs, coef 3, 0.5.
TEST_F(Kovafigu, EdgesOfTheGroupsAndTheFewestPairs)
{
    const std::vector<double> x = {1, 2, 3, 4, 5, 5, 5, 5, 9, 10, 11, 12};
    const std::vector<analyses_test::ExpectedNumbers> group_case = {
        {{"単相関係数　　（ｒ）"}, {0.942, 0.0001}},
        {{"95％信頼区間"}, {95, 0.801, 0.984}},
        {{"Y( 1 ) ="}, {1, 1.180556, 2, 2.66667}},
        {{"● (0)"}, {0, 0.837, 0.1633, 4}},
        {{"■ (2)"}, {2, 0.832, 0.1685, 4}},
    };
    const std::string constant_group = std::string(20, ' ') + "△ (1)  r=計算不能（値が一定）   ( N=    4 )";
    std::vector<double> y3 = kY;
    std::fill(y3.begin() + 3, y3.end(), -99);
    const std::vector<Case> cases = {
        {"group 1 without spread in X", {kY, x, kGroups}, group_case, {constant_group}},
        {"the same reversed", edge_test::reversed({kY, x, kGroups}), group_case, {constant_group}},
        {"three pairs",
         {y3, x, std::vector<double>(12, 0)},
         {{{"単相関係数　　（ｒ）"}, {0.5, 0.6667}}, {{"Y( 1 ) ="}, {1, 0.5, 2, 3}}, {{"● (0)"}, {0, 0.5, 0.6667, 3}}},
         {}},
    };
    int start = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hand_over_columns({"y", "x", "g"}, c.columns, {}, ++start);
        ASSERT_EQ(run(kRun), 0) << trace;
        analyses_test::expect_edge_run_sound(trace);
        const std::vector<std::string> lines = result_lines();
        analyses_test::expect_numbers(lines, c.numbers);
        kova_test::expect_texts(lines, c.texts);
    }
}

// Two complete pairs and a constant X: refused with the reason before the
// restart question.
TEST_F(Kovafigu, RefusedWithTheirReason)
{
    std::vector<double> y2 = kY;
    std::fill(y2.begin() + 2, y2.end(), -99);
    const struct {
        std::vector<std::vector<double>> columns;
        const char* reason;
    } cases[] = {
        {{y2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, kGroups}, "欠損値のない組が 2 組のため解析を続けることができません（3組以上必要です）"},
        {{kY, std::vector<double>(12, 7), kGroups}, "Ｘ（変数 2 x） の値が一定のため回帰直線と相関係数は計算できません"},
    };
    int start = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        hand_over_columns({"y", "x", "g"}, c.columns, {}, ++start);
        ASSERT_EQ(run(kToQuestions + "answer OK\nanswer NO\n"), 0) << trace;
        analyses_test::expect_edge_run_sound(trace);
        EXPECT_TRUE(before(c.reason, "このプログラムを最初から実行しますか")) << trace;
    }
}
