// kovafact at the edges of its method: a variable that is the sum of two
// others leaves the correlation matrix singular, so that no squared
// multiple correlation exists (R: solve(cor(X)) is singular); the refusal
// names the variables in the message and in the result text, in any sample
// order and any order of the variables.
#include "dependent_columns.h"
#include "kovafact_fixture.h"

#include <algorithm>

namespace {

using kovafact_test::Kovafact;

class Singular : public Kovafact, public ::testing::WithParamInterface<edge_test::DependentCase> {};

TEST_P(Singular, RefusedWithTheDependentVariables)
{
    const edge_test::DependentCase& c = GetParam();
    hand_over_columns(c.names, c.columns);
    ASSERT_EQ(run("key ENTER\nkey A\nkey ESC\nanswer OK\nanswer NO\n"), 0) << trace;
    EXPECT_FALSE(has("システムエラー")) << trace;
    const std::string head = "相関行列が特異のため主因子法の解析ができません：";
    const std::string rest = c.dependent + std::string(" は一次従属（線形従属）です");
    const std::string why = head + rest;
    EXPECT_TRUE(has("\"" + why + "\" OK exclamation")) << trace;
    EXPECT_TRUE(has("\"このプログラムを最初から行いますか\" YES/NO stop -> NO")) << trace;
    const std::vector<std::string> text = result_lines();
    // Too wide for one line of the viewer: the variables in a line of their own.
    const auto at = std::find(text.begin(), text.end(), head);
    ASSERT_NE(at, text.end());
    EXPECT_EQ(*(at + 1), "  " + rest);
    // No eigenvalue table of a matrix without an inverse.
    EXPECT_EQ(std::find(text.begin(), text.end(), "対角要素にSMC(Squared Multiple Correlation)と相関係数行列を用いた時の固有値の算出"),
              text.end());
}

INSTANTIATE_TEST_SUITE_P(
    Kovafact, Singular,
    ::testing::ValuesIn(edge_test::dependent_cases()),
    [](const ::testing::TestParamInfo<edge_test::DependentCase>& info) { return std::string(info.param.name); });

}  // namespace
