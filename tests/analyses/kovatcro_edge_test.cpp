// kovatcro at the edges of the alpha coefficient: an item without spread
// (barred on the item screen),
// two items whose sum never varies, and the same items in reverse sample
// order and in another order (R: k / (k - 1) * (1 - sum(apply(X, 2, var)) /
// var(rowSums(X)))); where alpha does not exist, the message says why.
#include "kovatcro_fixture.h"

#include <algorithm>

using namespace kovatcro_test;

namespace {

const std::vector<double> kI1 = {2, 3, 3, 4, 5, 4, 2, 5}, kI2 = {3, 3, 4, 4, 5, 5, 2, 4}, kI3 = {2, 2, 3, 5, 4, 4, 1, 5};

std::vector<double> reversed(std::vector<double> v)
{
    std::reverse(v.begin(), v.end());
    return v;
}

struct Case {
    const char* name;
    std::vector<std::string> names;
    std::vector<std::vector<double>> items;
    const char* expected;  // the alpha line, or the refusal's message
    bool refused;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Edge : public Kovatcro, public ::testing::WithParamInterface<Case> {};

TEST_P(Edge, AlphaOrReason)
{
    const Case& c = GetParam();
    hand_over_columns(c.names, c.items);
    ASSERT_EQ(run(c.refused ? "key ENTER\nkey A\nkey ESC\nanswer OK\nkey ESC\nanswer NO\n" : "key ENTER\nkey A\nkey ESC\nkey n\nkey n\n"),
              0)
        << trace;
    EXPECT_FALSE(has("システムエラー")) << trace;
    if (c.refused) {
        EXPECT_TRUE(has(std::string("msgbox \"KOVA V9.6\" \"") + c.expected + "\" OK question -> OK")) << trace;
        EXPECT_EQ(work("kovatemp.tmp").find("coefficient ="), std::string::npos);
    } else {
        EXPECT_NE(work("kovatemp.tmp").find(c.expected), std::string::npos) << work("kovatemp.tmp");
    }
}

// X <- cbind(I1, I2, I3): alpha 0.9244186, the same for X[8:1, ] and
// X[, c(3, 1, 2)].
INSTANTIATE_TEST_SUITE_P(
    Kovatcro, Edge,
    ::testing::Values(Case{"Plain", {"I1", "I2", "I3"}, {kI1, kI2, kI3}, "coefficient = 0.92442", false},
                      Case{"ReverseOrder", {"I1", "I2", "I3"}, {reversed(kI1), reversed(kI2), reversed(kI3)},
                           "coefficient = 0.92442", false},
                      Case{"Permuted", {"I3", "I1", "I2"}, {kI3, kI1, kI2}, "coefficient = 0.92442", false},
                      // A constant item is barred on the item screen; alpha of
                      // cbind(I1, I3): 0.9263158.
                      Case{"ConstantItem", {"I1", "I2", "I3"}, {kI1, std::vector<double>(8, 4), kI3},
                           "coefficient = 0.92632", false},
                      // 7 - I1 and 6 - I3 beside I1 and I3: the sum is 13 in
                      // every sample.
                      Case{"SumWithoutSpread", {"I1", "I2", "I3", "I4"},
                           {kI1, {5, 4, 4, 3, 2, 3, 5, 2}, kI3, {4, 4, 3, 1, 2, 2, 5, 1}},
                           "使用変数の総和の標準偏差が０のため、計算を続行することができません", true}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
