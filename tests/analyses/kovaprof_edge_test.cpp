// kovaprof at the edges of its method: samples whose values always add up
// to one total and standardised profiles (the test of identity has no
// statistic), a variable that is the mean of two others (the differences'
// covariance is singular), the fewest samples the tests take and one
// fewer, 3 samples against 30000; and the same statistics with the samples
// reversed (which swaps the groups of a split by sample number) and with
// the variables permuted; paired differences that vary by rounding alone.
#include "edge_data.h"
#include "kovaprof_fixture.h"
#include "result_lines.h"
#include "result_numbers.h"

#include <cmath>

using namespace kovaprof_test;
using analyses_test::line_at;
using edge_test::column;

namespace {

class KovaprofEdges : public Kovaprof {
protected:
    // The columns split after sample `first`, every variable; the result
    // text's lines.
    std::vector<std::string> run_split(int start, const std::vector<std::string>& names,
                                       const std::vector<std::vector<double>>& columns, int first,
                                       const std::string& after = "key n\nkey n\n")
    {
        hand_over(start, frame_test::task_header(names, static_cast<int>(columns.front().size()), "/d/edge"),
                  kova_test::values_text(edge_test::joined(columns)));
        EXPECT_EQ(run("key 1\nkey ENTER\nkey 1\nline " + std::to_string(first) + "\nkey A\nkey ESC\n" + after), 0) << trace;
        edge_test::expect_no_system_error(trace);
        return exists("kovatemp.tmp") ? kova_test::result_text_lines(*this) : std::vector<std::string>{};
    }
    // Two files of these columns, unpaired, every variable chosen.
    std::vector<std::string> run_two_files(int start, const std::vector<std::vector<double>>& a,
                                           const std::vector<std::vector<double>>& b,
                                           const std::string& after = "key n\nkey n\n")
    {
        const std::vector<std::string> names = {"a", "b", "c"};
        hand_over(start, frame_test::task_header(names, static_cast<int>(a.front().size()), "/d/a"),
                  kova_test::values_text(edge_test::joined(a)));
        hand_over(start + 1, frame_test::task_header(names, static_cast<int>(b.front().size()), "/d/b"),
                  kova_test::values_text(edge_test::joined(b)));
        EXPECT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nkey n\nkey A\nkey ESC\n" + after), 0) << trace;
        edge_test::expect_no_system_error(trace);
        return exists("kovatemp.tmp") ? kova_test::result_text_lines(*this) : std::vector<std::string>{};
    }
};

const std::string kIdentity = "２．両プロフィ－ルの同一性";

// Every sample's three values add up to 100: the sums do not vary (R's
// t.test(rowSums(A), rowSums(B)) stops with "data are essentially
// constant"), and the test of identity says so; parallelism and flatness
// exist. Standardised profiles (two files, the standardisation asked) have
// sums of 0 but for their rounding: the test says why, and the result says
// that the profiles were standardised.
TEST_F(KovaprofEdges, IdentityWithoutSpreadOfTheSums)
{
    const std::vector<std::vector<double>> shares = {
        column(20, [](int i) { return 20.0 + (i * 7) % 13 + (i > 10 ? 5 : 0); }),
        column(20, [](int i) { return 30.0 + (i * 5) % 11; }),
        column(20, [](int i) { return 100 - (20.0 + (i * 7) % 13 + (i > 10 ? 5 : 0)) - (30.0 + (i * 5) % 11); })};
    const std::vector<std::string> lines = run_split(1, {"a", "b", "c"}, shares, 10);
    EXPECT_EQ(line_at(lines, kIdentity, 2), std::string(9, ' ') + "計算できません。");
    EXPECT_EQ(line_at(lines, kIdentity, 3), std::string(9, ' ') + "（どのサンプルも変数の総和が等しく、総和にばらつきがありません）");
    EXPECT_EQ(kova_test::lines_holding(lines, "Ｆ ("), 2u);

    hand_over_rows(2, {"a", "b", "c"}, "/d/a", {{1, 2, 4}, {2, 3, 7}, {5, 6, 6}, {3, 4, 9}, {0, 1, 5}});
    hand_over_rows(3, {"a", "b", "c"}, "/d/b", {{1, 3, 2}, {2, 5, 9}, {4, 4, 7}, {1, 2, 3}, {6, 1, 2}, {3, 5, 4}});
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nkey y\nkey y\nkey n\nkey ENTER\n"), 0) << trace;
    edge_test::expect_no_system_error(trace);
    const std::vector<std::string> standardised = kova_test::result_text_lines(*this);
    EXPECT_EQ(line_at(standardised, kIdentity, 2), std::string(9, ' ') + "計算できません。");
    EXPECT_EQ(line_at(standardised, kIdentity, 3),
              std::string(9, ' ') + "（基準化したプロフィ－ルの総和はどのサンプルも０です）");
    EXPECT_EQ(kova_test::lines_holding(standardised, "基準化（平均０、標準偏差１）して解析しました"), 1u);
    EXPECT_EQ(kova_test::lines_holding(standardised, "同一性が支持されました"), 0u);
}

// Refusals with their reasons: c the mean of a and b makes the
// covariance of the successive differences singular (a + b - 2c = 0);
// two samples in each group (4 in all) are too few for 3 variables, and
// one in group 1 is too few for its statistics; a split of one
// file by sample number says why it asks again for fewer than 4 in a group.
TEST_F(KovaprofEdges, RefusalsSayWhy)
{
    const std::vector<double> a = column(20, [](int i) { return (i * 7) % 13 + (i > 10 ? 2.0 : 0.0); });
    const std::vector<double> b = column(20, [](int i) { return (i * 5) % 11 + 1.0; });
    std::vector<double> mean(20);
    for (size_t i = 0; i < 20; ++i) mean[i] = (a[i] + b[i]) / 2;
    run_split(1, {"a", "b", "c"}, {a, b, mean}, 10, "answer OK\nanswer NO\n");
    std::vector<std::string> boxes = edge_test::message_boxes(trace);
    ASSERT_FALSE(boxes.empty()) << trace;
    EXPECT_EQ(boxes.front(), "変数が一次従属（線形従属）のため逆行列を計算できません：X(1) a、X(2) b、X(3) c");

    run_two_files(2, {{1, 2}, {3, 5}, {2, 4}}, {{4, 1}, {4, 2}, {7, 6}}, "answer OK\nanswer NO\n");
    boxes = edge_test::message_boxes(trace);
    ASSERT_FALSE(boxes.empty()) << trace;
    EXPECT_EQ(boxes.front(), "サンプル数が少ないため解析できません（第１群2、第２群2：３変数には合計５以上が必要です）");
    run_two_files(4, {{1}, {3}, {2}}, {{4, 1, 3, 2}, {4, 2, 1, 5}, {7, 6, 2, 4}}, "answer OK\nanswer NO\n");
    boxes = edge_test::message_boxes(trace);
    ASSERT_FALSE(boxes.empty()) << trace;
    EXPECT_EQ(boxes.front(), "サンプル数が少ないため解析できません（第１群1、第２群4：各群２以上が必要です）");

    hand_over(6, frame_test::task_header({"a", "b", "c"}, 20, "/d/edge"), kova_test::values_text(edge_test::joined({a, b, mean})));
    ASSERT_EQ(run("key 1\nkey ENTER\nkey 1\nline 3\nline 10\nkey A\nkey ESC\nanswer OK\nanswer NO\n"), 0) << trace;
    EXPECT_NE(trace.find("各群４サンプル以上が必要です（4 から 16 までの番号）"), std::string::npos) << trace;
}

// The fewest samples (2 + 3 for 3 variables) and 3 against 30000, against
// R: with C the successive differences, S the pooled covariance, d the
// mean difference and w the weighted means,
//   T2 <- n1 n2 / n t(C d) solve(C S C') (C d); F <- (n - k) / ((n - 2)(k - 1)) T2
//   t.test(rowSums(A), rowSums(B), var.equal = TRUE); F3 <- n t(C w) solve(C S C') (C w) (n - k) / ((n - 2)(k - 1))
// A (1,3,2), (2,5,4); B (4,4,7), (1,2,6), (3,1,2): F 104.8571429 on (2, 2),
//   P 0.009446694; t -0.3855176 on 3, P 0.7255653
// i <- 1:30003; X <- cbind(((i*37) %% 101)/4 + 2*(i<=3), ((i*53) %% 97)/4, ((i*71) %% 89)/4 + (i<=3)),
//   first 3 against the rest: F 0.4416992 on (2, 30001), P 0.6429472; t 0.1687066 on 30001, P 0.8660285
TEST_F(KovaprofEdges, FewestAndFewAgainstMany)
{
    std::vector<std::string> lines = run_two_files(1, {{1, 2}, {3, 5}, {2, 4}}, {{4, 1, 3}, {4, 2, 1}, {7, 6, 2}});
    EXPECT_TRUE(analyses_test::printed_near(line_at(lines, "１．両プロフィ－ルの並行性", 2), {2, 2, 104.8571429, 0.009446694}))
        << trace;
    EXPECT_TRUE(analyses_test::printed_near(line_at(lines, kIdentity, 2), {3, -0.3855176, 0.7255653}));

    const int n = 30003;
    const std::vector<std::vector<double>> many = {
        column(n, [](int i) { return ((i * 37) % 101) / 4.0 + (i <= 3 ? 2 : 0); }),
        column(n, [](int i) { return ((i * 53) % 97) / 4.0; }),
        column(n, [](int i) { return ((i * 71) % 89) / 4.0 + (i <= 3 ? 1 : 0); })};
    std::vector<std::vector<double>> first(3), rest(3);
    for (size_t j = 0; j < 3; ++j) {
        first[j].assign(many[j].begin(), many[j].begin() + 3);
        rest[j].assign(many[j].begin() + 3, many[j].end());
    }
    lines = run_two_files(3, first, rest);
    EXPECT_TRUE(analyses_test::printed_near(line_at(lines, "１．両プロフィ－ルの並行性", 2), {2, 30001, 0.4416992, 0.6429472}));
    EXPECT_TRUE(analyses_test::printed_near(line_at(lines, kIdentity, 2), {30001, 0.1687066, 0.8660285}));
}

// Reversed, the samples of the split after 15 of 30 swap their groups: the
// tests print alike, t of identity up to its sign (R: F 6.451560 on (2, 27),
// t -0.03867041, F3 37.81822); the variables permuted leave the tests as
// they are (the successive differences of any order span the same
// contrasts).
TEST_F(KovaprofEdges, SameTestsInAnyOrder)
{
    const std::vector<std::vector<double>> base = {
        column(30, [](int i) { return ((i * 37) % 29) / 4.0 + (i > 15 ? 2 : 0); }),
        column(30, [](int i) { return ((i * 11) % 23) / 2.0; }),
        column(30, [](int i) { return ((i * 13) % 31) / 8.0 - (i > 15 ? 1 : 0); })};
    const auto tests = [](const std::vector<std::string>& lines) {
        std::vector<double> out;
        for (const char* anchor : {"１．両プロフィ－ルの並行性", "２．両プロフィ－ルの同一性", "３．荷重平均値"})
            for (double v : analyses_test::numbers_in(line_at(lines, anchor, 2))) out.push_back(std::fabs(v));
        return out;
    };
    const std::vector<double> plain = tests(run_split(1, {"a", "b", "c"}, base, 15));
    ASSERT_GE(plain.size(), 10u);
    EXPECT_TRUE(analyses_test::numbers_near(plain, {2, 27, 6.451560, 0.0051}, 0.001));
    EXPECT_EQ(tests(run_split(2, {"a", "b", "c"}, edge_test::reversed(base), 15)), plain);
    EXPECT_EQ(tests(run_split(3, {"c", "a", "b"}, edge_test::permuted(base, {2, 0, 1}), 15)), plain);
}

// Paired files whose first variable was typed 0.1 lower in the second
// (at 1e5): the pairs' differences vary by the rounding of the singles
// alone, so that variable has no t (it would be 32.8 from the rounding);
// the others' t against R (f32 as in scaled_data.h):
//   t.test(f32(a2), f32(b2), paired = TRUE) 4.3148802, P 0.76073826 %;
//   t.test(f32(a3), f32(b3), paired = TRUE) -3.2391029, P 2.2972145 %.
TEST_F(KovaprofEdges, PairedDifferencesThatVaryByRoundingOnly)
{
    const std::vector<double> x = {100000.3, 200000.7, 150000.1, 120000.9, 180000.4, 160000.2},
                              a2 = {12.5, 14.1, 13.3, 15.8, 11.9, 14.6}, b2 = {11.1, 13.9, 12.0, 14.2, 11.5, 13.1},
                              a3 = {7.2, 8.1, 6.5, 9.3, 7.7, 8.8}, b3 = {7.9, 8.0, 7.4, 9.9, 8.6, 9.0};
    const auto less = [](std::vector<double> v, double by) {
        for (double& e : v) e -= by;
        return v;
    };
    hand_over(1, frame_test::task_header({"a", "b", "c"}, 6, "/d/a"), kova_test::values_text(edge_test::joined({x, a2, a3})));
    hand_over(2, frame_test::task_header({"a", "b", "c"}, 6, "/d/b"),
              kova_test::values_text(edge_test::joined({less(x, 0.1), b2, b3})));
    ASSERT_EQ(run("key 2\nkey ENTER\nkey ENTER\nkey ENTER\nkey n\nkey A\nkey ESC\nkey n\nkey n\n"), 0) << trace;
    edge_test::expect_no_system_error(trace);
    const std::vector<std::string> lines = kova_test::result_text_lines(*this);
    std::vector<std::string> means;
    for (const std::string& l : lines)
        if (l.find("平　　均") != std::string::npos) means.push_back(l);
    ASSERT_EQ(means.size(), 3u) << ::testing::PrintToString(lines);
    EXPECT_EQ(means[0].find("t="), std::string::npos) << means[0];
    EXPECT_TRUE(analyses_test::printed_near(means[1].substr(means[1].find("t=")), {4.3148802})) << means[1];
    EXPECT_TRUE(analyses_test::printed_near(means[2].substr(means[2].find("t=")), {-3.2391029})) << means[2];
}

}  // namespace
