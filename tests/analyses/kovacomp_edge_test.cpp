// kovacomp at the edges of its method: a variable that is the sum of two
// others (data and typed), the same data in reverse sample order and with
// the variables permuted. Eigenvalues against R's eigen(cor(X)); where R has
// no number (the tests of equal remaining eigenvalues, whose true value is
// infinite), the lines that say why.
#include "dependent_columns.h"
#include "kovacomp_fixture.h"

using namespace kovacomp_test;

namespace {

// e <- eigen(cor(cbind(a, b, a + b, d)))$values: 1.636934118 1.525315511
// 0.8377503706 6.7e-16 (rounding: 0); 100 * e / 4 = 40.92335 38.13289
// 20.94376 0; cumulated 40.92335 79.05624 100 100. No test of equal
// remaining eigenvalues: each takes the logarithm of the last one.
const std::vector<std::string> kSingularRows = {"   1     1.637   40.923    40.923", "   2     1.525   38.133    79.056",
                                                "   3     0.838   20.944   100.000", "   4     0.000    0.000   100.000"};

class Singular : public Kovacomp, public ::testing::WithParamInterface<edge_test::DependentCase> {};

TEST_P(Singular, ZeroEigenvalueAndNoTests)
{
    const edge_test::DependentCase& c = GetParam();
    hand_over_columns(c.names, c.columns);
    ASSERT_EQ(run("key ENTER\nkey A\nkey ESC\nkey n\nkey n\nkey n\n"), 0) << trace;
    EXPECT_FALSE(has("システムエラー")) << trace;
    const std::vector<std::string> text = result_lines();
    const std::vector<std::string> rows = block_after(text, "主成分  固有値  寄与率% 累積寄与率%     χ2値  自由度  有意性", 4);
    EXPECT_EQ(rows, kSingularRows);
    EXPECT_TRUE(contains_block(text, {"", std::string("相関行列が特異です：") + c.dependent + " は一次従属（線形従属）です",
                                      "固有値 0 を含むため、残りの固有値が等しいことの検定（χ2値）は計算できません"}));
    // Three components, not four: no vector of the zero eigenvalue.
    EXPECT_TRUE(contains_block(text, {"変数      Ｖｅｃｔｏｒ", "          1         2         3   "}));
}

INSTANTIATE_TEST_SUITE_P(
    Kovacomp, Singular,
    ::testing::ValuesIn(edge_test::dependent_cases()),
    [](const ::testing::TestParamInfo<edge_test::DependentCase>& info) { return std::string(info.param.name); });

// A typed matrix whose third variable is the difference of the first two
// in standard units (R %*% c(1, -1, -1) = 0): eigen() gives 1.5 1.5 0.
TEST_F(Kovacomp, TypedSingularMatrix)
{
    type_matrix(1, {1, .5, .5, .5, 1, -.5, .5, -.5, 1});
    ASSERT_EQ(run("key 1\nkey ENTER\nline 3\nline 50\nkey ENTER\nkey n\n"), 0) << trace;
    EXPECT_FALSE(has("システムエラー")) << trace;
    const std::vector<std::string> text = result_lines();
    // 100 * c(1.5, 1.5, 0) / 3 = 50 50 0
    EXPECT_EQ(block_after(text, "主成分  固有値  寄与率% 累積寄与率%     χ2値  自由度  有意性", 3),
              (std::vector<std::string>{"   1     1.500   50.000    50.000", "   2     1.500   50.000   100.000",
                                        "   3     0.000    0.000   100.000"}));
    EXPECT_NE(std::find(text.begin(), text.end(), "固有値 0 を含むため、残りの固有値が等しいことの検定（χ2値）は計算できません"),
              text.end());
}

}  // namespace
