// kovaancv at the edges of its method: a covariate that never varies, a
// covariate that is the group code itself, an analysed variable that the
// group and the covariate give exactly; and the same adjusted comparison
// in reverse sample order.
#include "edge_data.h"
#include "kovaancv_fixture.h"

using namespace kovaancv_test;

namespace {

const std::vector<double> kGroup = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1};
const std::vector<double> kX = {1, 2, 3, 4, 5, 3, 4, 5, 6, 7};
const std::vector<double> kY = {3, 5, 6, 8, 9, 6, 7, 9, 10, 12};

class KovaancvEdges : public Kovaancv {
protected:
    void run_on(int start, const std::vector<std::vector<double>>& columns, const std::string& after)
    {
        hand_over(start, {"群", "x", "y"}, static_cast<int>(columns.front().size()), "/d/edge", edge_test::joined(columns));
        EXPECT_EQ(run(kReferenceRun + after), 0) << trace;
        edge_test::expect_no_system_error(trace);
    }
};

// The covariance adjustment cannot be fitted: the message names the
// covariate that never varies, or the covariate that is a combination of
// the group code.
TEST_F(KovaancvEdges, RefusalsNameTheCovariate)
{
    const struct {
        const char* condition;
        std::vector<double> x;
        std::string message;
    } cases[] = {
        {"constant covariate", std::vector<double>(10, 4.0), "共変量に変動がないため共分散分析ができません：X(2) x"},
        {"covariate the group code", {2, 2, 2, 2, 2, 5, 5, 5, 5, 5},
         "共変量が一次従属（線形従属）のため共分散分析ができません：群の区分、X(2) x"},
    };
    int start = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition);
        run_on(start++, {kGroup, c.x, kY}, "answer OK\nanswer NO\n");
        const std::vector<std::string> boxes = edge_test::message_boxes(trace);
        ASSERT_FALSE(boxes.empty()) << trace;
        bool named = false;
        for (const std::string& b : boxes) named = named || b == c.message;
        EXPECT_TRUE(named) << trace;
    }
}

// y = 2x + 3g + 1 exactly: the adjusted means exist (R: m <- lm(y ~ g + x);
// tapply(y, g, mean) + coef(m)["x"] * (mean(x) - tapply(x, g, mean)) 9 and
// 12, their difference -3), the t test does not: the page says why, and no
// F or t is printed for the coefficients.
TEST_F(KovaancvEdges, ExactFitSaysSo)
{
    std::vector<double> exact(10);
    for (size_t i = 0; i < 10; ++i) exact[i] = 2 * kX[i] + 3 * kGroup[i] + 1;
    run_on(1, {kGroup, kX, exact}, "key n\nkey n\nkey n\n");
    const std::vector<std::string> page = result_from("            平 均 値 :", 4);
    ASSERT_EQ(page.size(), 4u) << trace;
    EXPECT_EQ(page[0], "            平 均 値 :          9.000          12.000          -3.000");
    EXPECT_EQ(page[3], "          残差がありません（完全に当てはまります）：ｔ値、Ｆ値は計算できません");
    EXPECT_EQ(result_from("ｔ値 =", 1), std::vector<std::string>{}) << trace;
    EXPECT_EQ(result_from("Ｆ値 =", 1), std::vector<std::string>{}) << trace;
    EXPECT_EQ(result_from("β(  2)=", 1), std::vector<std::string>{"                 β(  2)=    2.000000    x"});
}

// The adjusted page is the same in reverse sample order (the groups by
// their codes).
TEST_F(KovaancvEdges, SameAdjustedComparisonInReverseOrder)
{
    run_on(1, {kGroup, kX, kY}, "key n\nkey n\nkey n\n");
    const std::vector<std::string> plain = result_from("◆ 共分散分析 ― 共変量", 20);
    ASSERT_GE(plain.size(), 10u);
    run_on(2, edge_test::reversed({kGroup, kX, kY}), "key n\nkey n\nkey n\n");
    EXPECT_EQ(result_from("◆ 共分散分析 ― 共変量", 20), plain);
}

}  // namespace
