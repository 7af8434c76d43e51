// kovapart at the edges of its method: a confounder that is the sum of the
// row and the column variable, or the row variable itself shifted (the
// correlations to invert singular), a variable that never varies, the
// fewest samples a partial correlation has a degree of freedom for, and
// the same correlations in reverse sample order.
#include "edge_data.h"
#include "kovapart_fixture.h"
#include "result_lines.h"
#include "result_numbers.h"

using namespace kovapart_test;
using edge_test::column;

namespace {

// Row x, column y, confounder z; one confounder.
const std::string kRoles = "key 1\nkey DOWN\nkey 2\nkey DOWN\nkey 3\nkey ESC\nline 1\n";

class KovapartEdges : public Kovapart {
protected:
    std::vector<std::string> run_on(int start, const std::vector<std::string>& names,
                                    const std::vector<std::vector<double>>& columns, const std::string& after = "key n\nkey n\n")
    {
        hand_over(start, names, static_cast<int>(columns.front().size()), "C:\\data\\edge", edge_test::joined(columns));
        EXPECT_EQ(run("key ENTER\n" + kRoles + after), 0) << trace;
        edge_test::expect_no_system_error(trace);
        return exists("kovatemp.tmp") ? kova_test::result_text_lines(*this) : std::vector<std::string>{};
    }
};

const std::vector<double> kX = column(12, [](int i) { return (i * 7) % 13 + 0.5 * i; });
const std::vector<double> kY = column(12, [](int i) { return (i * 5) % 11 + 0.25 * i * i / 4; });
const std::vector<double> kZ = column(12, [](int i) { return (i * 3) % 7 + i; });

// The inverse of the correlations of x, y and z cannot be made: the
// message names the variables that are linear combinations of which.
TEST_F(KovapartEdges, SingularCorrelationsAreNamed)
{
    std::vector<double> sum(12), shifted(12);
    for (size_t i = 0; i < 12; ++i) {
        sum[i] = kX[i] + kY[i];
        shifted[i] = kX[i] + 5;
    }
    const struct {
        const char* condition;
        std::vector<double> z;
        std::string message;
    } cases[] = {
        {"z = x + y", sum, "変数が一次従属（線形従属）のため逆行列を計算できません：X(1) x、X(2) y、X(3) z"},
        {"z = x + 5", shifted, "変数が一次従属（線形従属）のため逆行列を計算できません：X(1) x、X(3) z"},
    };
    int start = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition);
        run_on(start++, {"x", "y", "z"}, {kX, kY, c.z}, "answer OK\nanswer NO\n");
        const std::vector<std::string> boxes = edge_test::message_boxes(trace);
        ASSERT_FALSE(boxes.empty()) << trace;
        EXPECT_EQ(boxes.front(), c.message);
    }
}

// A variable that never varies has no correlation: no number is printed
// for it, and the program names it (the key that ends the message is the
// script's "line 1"), back on the role screen.
TEST_F(KovapartEdges, ConstantVariableHasNoCorrelation)
{
    const std::vector<std::string> lines =
        run_on(1, {"x", "y", "z"}, {kX, std::vector<double>(12, 4.0), kZ}, "key ESC\nkey n\n");
    EXPECT_TRUE(has("≫ 標準偏差が０の変数(X(2) y)があり、解析を続けられません")) << trace;
    EXPECT_EQ(kova_test::lines_holding(lines, "偏相関係数"), 0u);
}

// The correlations against R, and the fewest samples: four leave one
// degree of freedom to the partial correlation with one confounder.
//   i <- 1:12; x <- (i*7) %% 13 + 0.5*i; y <- (i*5) %% 11 + 0.25*i*i/4; z <- (i*3) %% 7 + i
//   cor(x, y) -0.313119; S <- solve(cor(cbind(x, y, z))); -S[1,2]/sqrt(S[1,1]*S[2,2]) -0.750805481,
//   2 * pt(-abs(r) * sqrt(9 / (1 - r^2)), 9) 0.00774902681
//   x4 <- c(1,3,2,5); y4 <- c(2,1,4,3); z4 <- c(1,2,2,4): partial -0.954792075, P on 1 df 0.192155256
TEST_F(KovapartEdges, CorrelationsAndTheFewestSamples)
{
    std::vector<std::string> lines = run_on(1, {"x", "y", "z"}, {kX, kY, kZ});
    EXPECT_TRUE(analyses_test::printed_near(analyses_test::line_at(lines, {"● 単相関係数", "V002"}), {2, -0.313})) << trace;
    EXPECT_TRUE(analyses_test::printed_near(analyses_test::line_at(lines, {"● 偏相関係数", "V002"}), {2, -0.751})) << trace;
    EXPECT_TRUE(analyses_test::printed_near(analyses_test::line_at(lines, {"偏相関係数の確率値", "V002"}), {2, 0.00775})) << trace;

    lines = run_on(2, {"x", "y", "z"}, {{1, 3, 2, 5}, {2, 1, 4, 3}, {1, 2, 2, 4}});
    EXPECT_TRUE(analyses_test::printed_near(analyses_test::line_at(lines, {"● 偏相関係数", "V002"}), {2, -0.955})) << trace;
    EXPECT_TRUE(analyses_test::printed_near(analyses_test::line_at(lines, {"偏相関係数の確率値", "V002"}), {2, 0.1922})) << trace;
}

// The same simple and partial tables in reverse sample order.
TEST_F(KovapartEdges, SameCorrelationsInAnyOrder)
{
    const auto tables = [](const std::vector<std::string>& lines) {
        std::vector<double> out;
        for (const char* table : {"● 単相関係数", "● 偏相関係数", "偏相関係数の確率値"})
            for (double v : analyses_test::numbers_in(analyses_test::line_at(lines, {table, "V002"}))) out.push_back(v);
        return out;
    };
    const std::vector<double> plain = tables(run_on(1, {"x", "y", "z"}, {kX, kY, kZ}));
    ASSERT_EQ(plain.size(), 6u);
    EXPECT_EQ(tables(run_on(2, {"x", "y", "z"}, edge_test::reversed({kX, kY, kZ}))), plain);
}

}  // namespace
