// kovatest at the edges of its method: a division that leaves 3 and 2
// samples of the compared variable (refused, then the compared variable
// proposed again, never the classifying one), a group without spread, 3
// samples against 30000, pairs whose differences are all alike; and the
// same test in reverse sample order.
#include "edge_data.h"
#include "kovatest_fixture.h"
#include "result_lines.h"
#include "result_numbers.h"
#include "scaled_data.h"

using namespace kovatest_test;
using edge_test::column;

namespace {

// Divided by variable 1 (two-valued), variable 2 compared.
const std::string kDivided = "key ENTER\nkey y\nkey ENTER\nkey ENTER\n";

class KovatestEdges : public Kovatest {
protected:
    std::vector<std::string> run_on(int start, const std::vector<std::vector<double>>& columns, const std::string& after)
    {
        hand_over(start, {"class", "v"}, static_cast<int>(columns.front().size()), "/d/edge", edge_test::joined(columns));
        EXPECT_EQ(run(kDivided + after), 0) << trace;
        edge_test::expect_no_system_error(trace);
        return exists("kovatemp.tmp") ? kova_test::result_text_lines(*this) : std::vector<std::string>{};
    }
};

// 3 and 2 values of v in the groups: refused with the reason. With a
// third variable w before v, the number entry then proposes w (the next
// number after v wraps round to the classifying variable, which it passes
// over); with none, the restart question follows, since no other variable
// could be compared.
TEST_F(KovatestEdges, RefusalProposesAnotherVariableNeverTheClassifyingOne)
{
    const std::vector<double> klass = {1, 1, 1, 1, 2, 2, 2, 2}, v = {5, 6, 7, -999, 8, 9, -999, -999};
    hand_over(1, {"class", "w", "v"}, 8, "/d/edge", edge_test::joined({klass, {1, 2, 3, 4, 5, 6, 7, 8}, v}));
    ASSERT_EQ(run("key ENTER\nkey y\nkey ENTER\nkey n\nkey n\nkey BS\nkey 3\nkey ENTER\nanswer OK\nkey ENTER\nkey n\nkey n\n"), 0)
        << trace;
    edge_test::expect_no_system_error(trace);
    std::vector<std::string> boxes = edge_test::message_boxes(trace);
    ASSERT_FALSE(boxes.empty()) << trace;
    EXPECT_EQ(boxes.front(), "サンプル数が少ないため解析を続けることができません");
    const std::string after = trace.substr(trace.find("-> OK"));
    EXPECT_NE(after.find("比較する変数番号は          2    w"), std::string::npos) << after;
    EXPECT_EQ(after.find("1    class"), std::string::npos) << after;

    run_on(2, {klass, v}, "answer OK\nanswer NO\n");
    boxes = edge_test::message_boxes(trace);
    ASSERT_EQ(boxes.size(), 2u) << trace;
    EXPECT_EQ(boxes.front(), "サンプル数が少ないため解析を続けることができません");
    EXPECT_EQ(boxes.back(), "このプログラムを最初から実行しますか");
}

// Group 1 constant: the t test says which group has no spread.
TEST_F(KovatestEdges, GroupWithoutSpreadSaysSo)
{
    const std::vector<std::string> lines =
        run_on(1, {{1, 1, 1, 1, 2, 2, 2, 2}, {5, 5, 5, 5, 8, 9, 7, 6}}, "key n\nkey n\n");
    EXPECT_EQ(kova_test::lines_holding(lines, "計算不能（第１群の値にばらつきがありません）"), 1u) << trace;
}

// Three samples against 30000, against R: i <- 1:30003; g <- ifelse(i <= 3, 1, 2);
// v <- ((i*7919) %% 1000)/10 + 30*(g==2): means 83.8 and 79.95, sds 8.1 and
// 28.8679802; var.test P 0.151: Student's t 0.23099181 on 30001, P 0.81732274;
// Welch's t (t.test(v[g == 1], v[g == 2])) 0.82273637 on 2.0050839 degrees
// of freedom, which the program truncates to 2: 2 * pt(-0.82273637, 2)
// 0.4971424. The same t in reverse sample order.
TEST_F(KovatestEdges, FewAgainstManyInAnyOrder)
{
    const int n = 30003;
    const std::vector<std::vector<double>> data = {column(n, [](int i) { return i <= 3 ? 1.0 : 2.0; }),
                                                   column(n, [](int i) { return ((i * 7919LL) % 1000) / 10.0 + (i > 3 ? 30 : 0); })};
    const std::vector<std::string> lines = run_on(1, data, "key n\nkey n\n");
    EXPECT_TRUE(analyses_test::printed_near(analyses_test::line_at(lines, {"平　　均"}), {83.8, 79.95})) << trace;
    EXPECT_TRUE(analyses_test::printed_near(analyses_test::line_at(lines, {"標準偏差"}), {8.1, 28.8679802})) << trace;
    EXPECT_TRUE(analyses_test::printed_near(analyses_test::line_at(lines, {"ｔ値"}), {0.23099181, 0.82273637})) << trace;
    EXPECT_TRUE(analyses_test::printed_near(analyses_test::line_at(lines, {"自由度"}), {30001, 2})) << trace;
    EXPECT_TRUE(analyses_test::printed_near(analyses_test::line_at(lines, {"確  率"}), {0.81732274, 0.4971424})) << trace;
    const std::vector<std::string> t_lines = edge_test::statistic_tails(lines, {"t 値", "ｔ値", "P="});
    ASSERT_FALSE(t_lines.empty()) << trace;
    EXPECT_EQ(edge_test::statistic_tails(run_on(2, edge_test::reversed(data), "key n\nkey n\n"), {"t 値", "ｔ値", "P="}), t_lines);
}

// Paired differences alike leave t without a denominator, so neither t
// nor its P is printed; the mean difference and SD are real. Typed alike
// at 1e5 (y = x - 0.1) they vary by the rounding of the singles alone (t
// would be 32.8, P < 0.0001, from the rounding); exactly alike (y = x - 5)
// the SD is 0, where t 0 and P=1.0000 said that the pairs do not differ.
// In R (f32 as in scaled_data.h): x <- c(100000.3, 200000.7, 150000.1,
// 120000.9, 180000.4, 160000.2); d <- f32(x) - f32(x - 0.1): mean(d)
// 0.102864583, sd(d) 0.00768118813.
TEST_F(KovatestEdges, PairedDifferencesAlikeHaveNoT)
{
    const struct {
        std::vector<double> x;
        double difference, mean, sd;
    } cases[] = {
        {{100000.3, 200000.7, 150000.1, 120000.9, 180000.4, 160000.2}, 0.1, 0.102864583, 0.00768118813},
        {{3, 5, 7, 9, 11, 13}, 5, 5, 0},
    };
    int start = 0;
    for (const auto& c : cases) {
        std::vector<double> y;
        for (double v : c.x) y.push_back(v - c.difference);
        hand_over(++start, frame_test::task_header({"x", "y"}, 6, "/d/edge"),
                  kova_test::values_text(edge_test::joined({c.x, y})));
        ASSERT_EQ(run("key 1\nkey ENTER\nkey ENTER\nkey ENTER\nkey n\nkey n\n"), 0) << trace;
        edge_test::expect_no_system_error(trace);
        const std::vector<std::string> lines = kova_test::result_text_lines(*this);
        EXPECT_EQ(kova_test::lines_holding(lines, "      確率         計算不能（差にばらつきがありません）"), 1u)
            << ::testing::PrintToString(lines);
        const std::string t_line = analyses_test::line_at(lines, {"t 値"});
        EXPECT_NE(t_line.find("計算不能"), std::string::npos) << t_line;
        EXPECT_TRUE(analyses_test::printed_near(t_line, {c.mean})) << t_line;
        EXPECT_TRUE(analyses_test::printed_near(analyses_test::line_at(lines, {"自由度"}), {5, c.sd}))
            << ::testing::PrintToString(lines);
    }
}

}  // namespace
