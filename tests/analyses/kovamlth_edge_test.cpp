// kovamlth at the edges of its method, beyond the sizes and degenerate
// cases of kovamlth_sizes_test: a variable the sum of two others, a group
// of as many samples as variables (its covariance matrix singular), 5 and
// 3 samples against 30000; and the same statistics with the two files in the
// other order, the samples reversed and the variables permuted.
#include "edge_data.h"
#include "kovamlth_fixture.h"
#include "result_lines.h"
#include "result_numbers.h"

using namespace kovamlth_test;
using edge_test::column;

namespace {

const std::string kUnpaired = "key 1\nkey ENTER\nkey ENTER\nkey ENTER\nkey 2\nkey A\nkey ESC\n";

class KovamlthEdges : public Kovamlth {
protected:
    int start_ = 1;
    // Two files of these columns compared unpaired on every variable; the
    // result text's lines.
    std::vector<std::string> compare(const std::vector<std::string>& names, const std::vector<std::vector<double>>& a,
                                     const std::vector<std::vector<double>>& b, const std::string& after = "key n\n")
    {
        hand_over(start_++, names, static_cast<int>(a.front().size()), "/d/a", edge_test::joined(a));
        hand_over(start_++, names, static_cast<int>(b.front().size()), "/d/b", edge_test::joined(b));
        EXPECT_EQ(run(kUnpaired + after), 0) << trace;
        edge_test::expect_no_system_error(trace);
        return kova_test::result_text_lines(*this);
    }
    // The numbers of the Hotelling line.
    std::vector<double> hotelling(const std::vector<std::string>& lines)
    {
        return analyses_test::numbers_in(analyses_test::line_at(lines, "Hotelling T^2", 0));
    }
};

// In R, with A, B the groups' rows:
//   S <- ((n1 - 1) cov(A) + (n2 - 1) cov(B)) / (n - 2); d <- colMeans(A) - colMeans(B)
//   T2 <- n1 n2 / n t(d) solve(S) d; F <- (n - k - 1) / ((n - 2) k) T2 on (k, n - k - 1)
// i <- 1:5; A <- cbind(((i*37) %% 101)/4 + 9, ((i*53) %% 97)/4); j <- 1:30000; B alike without + 9:
//   T2 7.97831137, F 3.98902273 on (2, 30002), P 0.0185276245
// mk <- function(n, s) sapply(1:5, function(v) ((1:n)*(3+2*v)*(v+1) + v*v) %% (11+2*v) + s*v/4)
// A <- mk(5, 1); B <- mk(12, 0): T2 1.37392245, F 0.201508626 on (5, 11), P 0.955127511;
//   det(cov(A)) is 0 (5 samples, 5 variables): Box's test says why it is left out.
// Three samples in a group are refused with the reason.
TEST_F(KovamlthEdges, FewAgainstManyAndAGroupOfAsManySamplesAsVariables)
{
    const auto a = [](int n, double shift) {
        return std::vector<std::vector<double>>{column(n, [=](int i) { return ((i * 37) % 101) / 4.0 + shift; }),
                                                column(n, [](int i) { return ((i * 53) % 97) / 4.0; })};
    };
    std::vector<std::string> lines = compare({"a", "b"}, a(5, 9), a(30000, 0));
    EXPECT_TRUE(analyses_test::numbers_near(hotelling(lines), {2, 7.97831137, 2, 30002, 3.98902273, 0.0185}, 0.0011)) << trace;

    const auto mk = [](int n, double s) {
        std::vector<std::vector<double>> g;
        for (int v = 1; v <= 5; ++v)
            g.push_back(column(n, [=](int i) { return (i * (3 + 2 * v) * (v + 1) + v * v) % (11 + 2 * v) + s * v / 4; }));
        return g;
    };
    lines = compare({"a", "b", "c", "d", "e"}, mk(5, 1), mk(12, 0));
    EXPECT_TRUE(analyses_test::numbers_near(hotelling(lines), {2, 1.37392245, 5, 11, 0.201508626, 0.9551}, 0.0011)) << trace;
    EXPECT_EQ(kova_test::lines_holding(lines, "第１群の分散共分散行列が特異（行列式が０）のため検定できません"), 1u);

    compare({"a", "b"}, a(3, 9), a(30000, 0), "answer OK\nanswer NO\n");
    const std::vector<std::string> boxes = edge_test::message_boxes(trace);
    ASSERT_FALSE(boxes.empty()) << trace;
    EXPECT_EQ(boxes.front(), "サンプル数が５個未満のため解析を続けることができません");
}

// b is 8 in every sample of the first group and 5 in the second: no
// variance, so its Bonferroni row shows the difference 3 without limits
// (an interval of no width that no test stands behind) and its comparison
// line says why there is no test; a keeps its interval.
TEST_F(KovamlthEdges, VariableWithoutVarianceHasNoInterval)
{
    const auto group = [](int n, double shift) {
        return std::vector<std::vector<double>>{column(n, [=](int i) { return ((i * 37) % 101) / 4.0 + shift; }),
                                                std::vector<double>(static_cast<size_t>(n), 5 + shift)};
    };
    const std::vector<std::string> lines = compare({"a", "b"}, group(20, 3), group(24, 0), "answer OK\nanswer NO\n");
    kova_test::expect_texts(lines, {"        2      3.000   分散０：区間なし",
                                    "      2      8.000 ±     0.000       5.000 ±     0.000  分散０：検定不能"});
    EXPECT_NE(analyses_test::line_at(lines, {"Bonferroni Method", "        1 "}).find("≦μ≦"), std::string::npos);
}

// c = a + b in both groups: the pooled covariance is singular; the
// message names the three, and the blocks before the Hotelling part stay.
TEST_F(KovamlthEdges, SumOfTwoOthersIsNamed)
{
    const auto group = [](int n, int shift) {
        std::vector<std::vector<double>> g = {column(n, [=](int i) { return (i * 7) % 13 + shift; }),
                                              column(n, [](int i) { return (i * 5) % 11 / 2.0; })};
        g.push_back(column(n, [&](int i) { return g[0][static_cast<size_t>(i - 1)] + g[1][static_cast<size_t>(i - 1)]; }));
        return g;
    };
    const std::vector<std::string> lines = compare({"a", "b", "c"}, group(12, 0), group(10, 2), "answer OK\nanswer NO\n");
    const std::vector<std::string> boxes = edge_test::message_boxes(trace);
    ASSERT_FALSE(boxes.empty()) << trace;
    EXPECT_EQ(boxes.front(), "変数が一次従属（線形従属）のため逆行列を計算できません：X(1) a、X(2) b、X(3) c");
    EXPECT_EQ(kova_test::lines_holding(lines, "Bonferroni Method"), 1u);
}

// The same T², F and P with the files in the other order, with every
// sample reversed and with the variables permuted (R as above on
// i <- 1:12; A <- cbind((i*7) %% 13 + 1, (i*5) %% 11 / 2, (i*3) %% 7 + 0.25*i); j <- 1:10; B
// alike with + 3, + 1 and 0: T2 1503.29403, F 450.98821 on (3, 18)).
TEST_F(KovamlthEdges, SameStatisticsInAnyOrder)
{
    const std::vector<std::vector<double>> a = {column(12, [](int i) { return (i * 7) % 13 + 1.0; }),
                                                column(12, [](int i) { return (i * 5) % 11 / 2.0; }),
                                                column(12, [](int i) { return (i * 3) % 7 + 0.25 * i; })};
    const std::vector<std::vector<double>> b = {column(10, [](int j) { return (j * 7) % 13 + 3.0; }),
                                                column(10, [](int j) { return (j * 5) % 11 / 2.0 + 1; }),
                                                column(10, [](int j) { return (j * 3) % 7 + 0.25 * j; })};
    const std::vector<double> plain = hotelling(compare({"a", "b", "c"}, a, b));
    EXPECT_TRUE(analyses_test::numbers_near(plain, {2, 1503.29403, 3, 18, 450.98821}, 0.001)) << trace;
    EXPECT_EQ(hotelling(compare({"a", "b", "c"}, b, a)), plain);
    EXPECT_EQ(hotelling(compare({"a", "b", "c"}, edge_test::reversed(a), edge_test::reversed(b))), plain);
    EXPECT_EQ(hotelling(compare({"c", "a", "b"}, edge_test::permuted(a, {2, 0, 1}), edge_test::permuted(b, {2, 0, 1}))), plain);
}

}  // namespace
