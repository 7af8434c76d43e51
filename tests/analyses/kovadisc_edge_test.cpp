// kovadisc at the edges of its method: groups so far apart that every
// variable's P underflows a single (and a double), a variable without
// spread in both groups or in one, a variable the sum of two others, the
// fewest samples a model takes and one fewer, 3 samples against 30000,
// groups that the data separate completely; and the same statistics in
// any order of the samples, of the groups and of the variables.
#include "edge_data.h"
#include "kovadisc_fixture.h"
#include "result_numbers.h"

#include <cmath>

using namespace kovadisc_test;
using edge_test::column;

namespace {

const std::string kFixed = "key 3\n", kIncreaseDecrease = "key 2\n";
// Split by the last variable at its proposed boundary, every variable chosen.
const std::string kSplit = "key ENTER\nkey ENTER\nkey UP\nkey ENTER\n";
const std::string kSplitAndChooseAll = kSplit + "key A\nkey ESC\n";

class KovadiscEdges : public Kovadisc {
protected:
    // The columns (the group code last) handed over at the n-th start and
    // analysed by `method`; the result text's lines.
    std::vector<std::string> run_on(int start, const std::vector<std::string>& names,
                                    const std::vector<std::vector<double>>& columns, const std::string& method,
                                    const std::string& after = "key n\n", bool refused_at_split = false)
    {
        hand_over(start, frame_test::task_header(names, static_cast<int>(columns.front().size()), "/d/edge"),
                  kova_test::values_text(edge_test::joined(columns)));
        EXPECT_EQ(run(method + (refused_at_split ? kSplit : kSplitAndChooseAll) + after), 0) << trace;
        edge_test::expect_no_system_error(trace);
        return exists("kovatemp.tmp") ? edge_test::utf8_lines(result()) : std::vector<std::string>{};
    }
};

// Three variables of 150 and 100 samples (like biopsy's benign and
// malignant groups), each group shifted by its own amount. In R:
//   f32 <- function(x) readBin(writeBin(x, raw(), size = 4), "double", size = 4, n = length(x))
//   i <- 1:250; g <- ifelse(i <= 150, 1, 2); G <- g == 2
//   X <- cbind(f32(((i*37 + 11) %% 53)/4 + s1*G), f32(((i*29 + 5) %% 61)/4 + s2*G),
//              f32(((i*41 + 3) %% 47)/4 + s3*G))
std::vector<std::vector<double>> separated_groups(double s1, double s2, double s3)
{
    const auto g2 = [](int i) { return i > 150 ? 1.0 : 0.0; };
    return {column(250, [&](int i) { return ((i * 37 + 11) % 53) / 4.0 + s1 * g2(i); }),
            column(250, [&](int i) { return ((i * 29 + 5) % 61) / 4.0 + s2 * g2(i); }),
            column(250, [&](int i) { return ((i * 41 + 3) % 47) / 4.0 + s3 * g2(i); }),
            column(250, [&](int i) { return 1 + g2(i); })};
}

// STEP 1 of the increase-decrease method takes the variable of the smallest
// P, which is the largest |t|: variable 3 in both forms, although variable
// 1 comes first and every P is below a single's smallest value (and, at
// the larger shifts, P of 1 and 3 below a double's). With var.test's P
// above 5 % Student's t for each; then with j <- 3, A, B the groups' x3:
//   S <- (149 * var(A) + 99 * var(B)) / 248; d <- mean(A) - mean(B)
//   -solve(S, d), D2 <- d * solve(S, d), sqrt(248 * 150 * 100 * D2 / (250 * 248))
// shifts 10, 11, 12: t -19.97499, -19.10931, -27.25389 (log10 P -52.8, -49.9,
//   -75.8); coefficient 1.035803013, D2 12.37957234, t 27.25388671
// shifts 250, 100, 300: t -503.119, -174.5334, -683.9924 (log10 P -374.5,
//   -260.8, -407.5); coefficient 25.99560787, D2 7797.425908, t 683.9923643
TEST_F(KovadiscEdges, FirstVariableByItsStatisticWhereEveryPUnderflows)
{
    const struct {
        double s1, s2, s3;
        std::vector<double> step1;
    } cases[] = {{10, 11, 12, {1.035803013, 3, 12.37957234, 27.25388671}},
                 {250, 100, 300, {25.99560787, 3, 7797.425908, 683.9923643}}};
    int start = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.s1);
        const std::vector<std::string> lines =
            run_on(start++, {"x1", "x2", "x3", "g"}, separated_groups(c.s1, c.s2, c.s3), kIncreaseDecrease);
        EXPECT_TRUE(analyses_test::printed_near(analyses_test::line_at(lines, {"STEP 1", "x Ｘ("}), c.step1)) << trace;
    }
}

// A variable without spread is refused back to the selection; the one
// that is left, chosen, is analysed.
const std::string kBackToSelection = "answer OK\nkey 1\nkey ESC\nkey n\n";

// Refusals name what stops the analysis. Groups of 20: x varies; y is
// constant (in both groups), or constant in group 2 only; z = x + y'
// (y' varying), a combination of the two before it.
TEST_F(KovadiscEdges, RefusalsSayWhy)
{
    const std::vector<double> x = column(40, [](int i) { return (i * 7) % 11 + 0.5 * (i > 20); });
    const std::vector<double> y = column(40, [](int i) { return (i * 5) % 13 + 1.0; });
    const std::vector<double> g = column(40, [](int i) { return i > 20 ? 2.0 : 1.0; });
    const std::vector<double> sum = edge_test::sum_of(x, y);
    const struct {
        const char* condition;
        std::vector<std::vector<double>> columns;
        std::string message, after;
    } cases[] = {
        {"constant", {x, std::vector<double>(40, 3.0), g}, "標準偏差が０の変数( 2 )があるので、その変数を削除して下さい", kBackToSelection},
        {"constant in group 2",
         {x, column(40, [&](int i) { return i > 20 ? 4.0 : y[static_cast<size_t>(i - 1)]; }), g},
         "標準偏差が０の変数( 2 )があるので、その変数を削除して下さい", kBackToSelection},
        {"sum of two others", {x, y, sum, g}, "変数が一次従属（線形従属）のため逆行列を計算できません：X(1) a、X(2) b、X(3) c",
         "answer OK\nanswer NO\n"},
    };
    int start = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition);
        const std::vector<std::string> names =
            c.columns.size() == 4 ? std::vector<std::string>{"a", "b", "c", "g"} : std::vector<std::string>{"a", "b", "g"};
        run_on(start++, names, c.columns, kFixed, c.after);
        const std::vector<std::string> boxes = edge_test::message_boxes(trace);
        ASSERT_FALSE(boxes.empty()) << trace;
        EXPECT_EQ(boxes.front(), c.message) << trace;
    }
}

// The fewest samples: 15 in all (6 and 9 analysed; R: t <- t.test(c(1, 2,
// 4, 3, 8, 5), c(7, 9, 6, 10, 12, 8, 11, 13, 9), var.equal = TRUE)$statistic
// -4.49102188, D2 = t^2 (1/6 + 1/9) 5.6025771, F = 13 * 54 * D2 / (15 * 13)
// = t^2 20.1692776 on (1, 13)), 14 refused, and a two-valued classifying
// variable needs 6 samples at each value: 3 against 30000 are refused with
// the counts.
TEST_F(KovadiscEdges, FewestSamples)
{
    const std::vector<double> x = {1, 2, 4, 3, 8, 5, 7, 9, 6, 10, 12, 8, 11, 13, 9};
    run_on(1, {"x", "g"}, {x, column(15, [](int i) { return i > 6 ? 2.0 : 1.0; })}, kFixed);
    EXPECT_TRUE(analyses_test::printed_near(analyses_test::line_at(edge_test::utf8_lines(result()), {"Ｄ^2　＝"}),
                                            {2, 5.6025771, 1, 13, 20.1692776}))
        << trace;

    run_on(2, {"x", "g"}, {std::vector<double>(x.begin(), x.end() - 1), column(14, [](int i) { return i > 6 ? 2.0 : 1.0; })},
           kFixed, "answer OK\nkey ESC\nanswer NO\n");
    std::vector<std::string> boxes = edge_test::message_boxes(trace);
    ASSERT_FALSE(boxes.empty()) << trace;
    EXPECT_EQ(boxes.front(), "サンプル数が15未満のため、解析不能です") << trace;

    run_on(3, {"x", "g"}, {column(30003, [](int i) { return i % 7; }), column(30003, [](int i) { return i > 3 ? 2.0 : 1.0; })},
           kFixed, "answer OK\nanswer NO\n", true);
    boxes = edge_test::message_boxes(trace);
    ASSERT_FALSE(boxes.empty()) << trace;
    EXPECT_EQ(boxes.front(), "２群のサンプル数（3 個と 30000 個）のいずれかが 6 個未満のため解析できません") << trace;
}

// Six samples against 30000, and two groups that x1 separates completely:
// the fixed method's function against R's.
//   n <- 30006; i <- 1:n; g <- ifelse(i <= 6, 1, 2)
//   x <- ((i*7919) %% 1000)/10 + 30*(g==2); y <- ((i*104729) %% 997)/10
//   S <- (5 * cov(A) + 29999 * cov(B)) / 30004; b <- -solve(S, d); D2 <- sum(d * solve(S, d))
//   b 0.00992869206 0.0415241505, D2 1.51078355, F (n-3) 6 30000 D2 / (2 n (n-2)) 4.53129335
//   i <- 1:40; g <- ifelse(i <= 20, 1, 2); X <- cbind(i + 40*(g==2), (i*7) %% 11)
//   S <- (19 * cov(A) + 19 * cov(B)) / 38: b 1.71817788 -0.164335795, D2 103.131757,
//   F 37 * 400 * D2 / (2 * 40 * 38) 502.088815
TEST_F(KovadiscEdges, FewAgainstManyAndCompleteSeparation)
{
    const int n = 30006;
    const std::vector<std::vector<double>> big = {
        column(n, [](int i) { return ((i * 7919LL) % 1000) / 10.0 + (i > 6 ? 30 : 0); }),
        column(n, [](int i) { return ((i * 104729LL) % 997) / 10.0; }), column(n, [](int i) { return i > 6 ? 2.0 : 1.0; })};
    std::vector<std::string> lines = run_on(1, {"x", "y", "g"}, big, "key 2\nkey 2\n");
    EXPECT_TRUE(analyses_test::printed_near(analyses_test::line_at(lines, {"STEP 1", "Ｚ＝"}), {0.00992869206, 1})) << trace;
    EXPECT_TRUE(analyses_test::printed_near(analyses_test::line_at(lines, {"STEP 1", "Ｄ^2　＝"}), {2, 1.51078355, 2, 30003, 4.53129335}))
        << trace;

    const std::vector<std::vector<double>> apart = {column(40, [](int i) { return i + (i > 20 ? 40.0 : 0.0); }),
                                                    column(40, [](int i) { return (i * 7) % 11; }),
                                                    column(40, [](int i) { return i > 20 ? 2.0 : 1.0; })};
    lines = run_on(2, {"x", "y", "g"}, apart, kFixed);
    EXPECT_TRUE(analyses_test::printed_near(analyses_test::line_at(lines, {"Ｚ＝"}), {1.71817788, 1})) << trace;
    EXPECT_TRUE(analyses_test::printed_near(analyses_test::line_at(lines, {"Ｄ^2　＝"}), {2, 103.131757, 2, 37, 502.088815}))
        << trace;
}

// The same data in reverse sample order, with the groups' codes swapped
// and with the variables permuted print the same D², F, T², t (up to its
// sign) and P: the fixed method on the scale test's four variables.
TEST_F(KovadiscEdges, SameStatisticsInAnyOrder)
{
    const std::vector<std::vector<double>> base = {
        column(30, [](int i) { return ((i * 37) % 29) / 4.0 + (i > 15 ? 2 : 0); }),
        column(30, [](int i) { return ((i * 11) % 23) / 2.0; }),
        column(30, [](int i) { return ((i * 13) % 31) / 8.0 - (i > 15 ? 1 : 0); }),
        column(30, [](int i) { return i > 15 ? 2.0 : 1.0; })};
    std::vector<std::vector<double>> swapped = base;
    for (double& v : swapped[3]) v = 3 - v;
    const std::vector<std::string> labels = {"Ｄ^2　＝", "Hotelling", "Ｐ ＝"};
    // The D² and t of each variable's line, by its number, with |t|.
    const auto function_of = [&](const std::vector<std::string>& lines, const std::vector<int>& number_of) {
        std::vector<std::string> kept = edge_test::statistic_tails(lines, labels);
        std::vector<std::vector<double>> per_variable(3);
        for (const std::string& l : lines) {
            const size_t at = l.find("x Ｘ(");
            if (at == std::string::npos) continue;
            std::vector<double> v = analyses_test::numbers_in(l.substr(at));
            if (v.size() < 3) continue;
            per_variable[static_cast<size_t>(number_of[static_cast<size_t>(v[0]) - 1])] = {v[1], std::fabs(v[2])};
        }
        for (const std::vector<double>& v : per_variable)
            for (double x : v) kept.push_back(std::to_string(x));
        return kept;
    };
    const std::vector<int> same = {0, 1, 2};
    const std::vector<std::string> plain = function_of(run_on(1, {"a", "b", "c", "g"}, base, kFixed), same);
    ASSERT_GE(plain.size(), 9u);
    EXPECT_EQ(function_of(run_on(2, {"a", "b", "c", "g"}, edge_test::reversed(base), kFixed), same), plain);
    EXPECT_EQ(function_of(run_on(3, {"a", "b", "c", "g"}, swapped, kFixed), same), plain);
    // Variables in the order c, a, b: file number 1 is c (original 2), 2 is a (0), 3 is b (1).
    EXPECT_EQ(function_of(run_on(4, {"c", "a", "b", "g"}, edge_test::permuted(base, {2, 0, 1, 3}), kFixed), {2, 0, 1}),
              plain);
}

}  // namespace
