// kovamltc at the edges of its methods: a data set of 4 samples, Morrison's
// method asked for at n < k + 2, and two variables that differ by a
// constant (the differences' covariance matrix is singular), also when the
// constant is lost in the rounding of singles: each says why in one line,
// and the rest of the analysis stands, against R's aov.
#include "edge_checks.h"
#include "kovamltc_fixture.h"
#include "result_lines.h"
#include "result_numbers.h"
#include "scaled_data.h"
#include "text.h"

using namespace kovamltc_test;

namespace {

std::vector<std::string> result_text(const kova_test::Installation& i)
{
    std::vector<std::string> lines;
    for (const std::string& l : i.work_lines("kovatemp.tmp")) lines.push_back(kova::from_sjis(l));
    return lines;
}

}  // namespace

// Four samples of three variables: the box with the counts before the
// restart question, where the question stood alone before.
TEST_F(Kovamltc, FourSamplesAreRefusedWithTheirCount)
{
    hand_over(1, {"a", "b", "c"}, {{10, 12, 15}, {11, 13, 14}, {9, 12, 16}, {12, 14, 15}});
    ASSERT_EQ(run("key ENTER\nanswer OK\nanswer NO\n"), 0) << trace;
    analyses_test::expect_edge_run_sound(trace);
    EXPECT_TRUE(before("変数 3 個、サンプル 4 個では解析できません", "このプログラムを最初から実行しますか")) << trace;
}

// Morrison's method on (Morrison, Bonferroni and Glantz chosen): with k = 4
// and n = 5 it is left out with the line that says why; with b = a + 2
// (n = 6, k = 3) its matrix is singular and the line names a and b, and
// Bonferroni's pair of a and b, whose difference has no variance, shows the
// difference without limits or level (R's t.test(a, b, paired = TRUE):
// "data are essentially constant"); the pair of a and c has its interval,
// mean(d) -/+ sqrt(var(d) qf(1 - 0.1 / 6, 1, 5) / 6) for d = a - c, and
// 0.02 for the 99 % one: -7.1687 0.5021, -9.0281 2.3615. The
// Glantz table stands: summary(aov(v ~ var + id)) with
//   a <- c(10, 11, 9, 12, 10, 13); b <- a + 2; c <- c(15, 14, 16, 15, 13, 12)
// treatments 33.77778 on 2 (16.8889), residual 23.55556 on 10 (2.3556),
// F 7.16981, P 0.011707.
TEST_F(Kovamltc, MorrisonLeftOutWithItsReason)
{
    hand_over(1, {"a", "b", "c", "d"}, {{1, 3, 2, 5}, {2, 2, 4, 4}, {3, 5, 3, 7}, {2, 4, 4, 6}, {4, 4, 6, 5}});
    EXPECT_EQ(run("key 2\nkey ENTER\nkey A\nkey ESC\n"), 3) << trace;
    analyses_test::expect_edge_run_sound(trace);
    kova_test::expect_texts(result_text(*this),
                            {"   ● Morrison の方法は行いません：サンプル数 5 が変数の数 4 ＋ 2 に足りません"});

    hand_over(2, {"a", "b", "c"}, {{10, 12, 15}, {11, 13, 14}, {9, 11, 16}, {12, 14, 15}, {10, 12, 13}, {13, 15, 12}});
    EXPECT_EQ(run("key 2\nkey ENTER\nkey A\nkey ESC\n"), 3) << trace;
    analyses_test::expect_edge_run_sound(trace);
    const std::vector<std::string> text = result_text(*this);
    kova_test::expect_texts(text, {"   ● Morrison の方法は行いません：変数の差が一定か一次従属です：X(1) a、X(2) b",
                                   "         1 -  2     -2.000   差が一定：区間と有意性なし"});
    analyses_test::expect_numbers(text, {{{"Glantz Method", "Treatments"}, {33.77778, 2, 16.8889}},
                                         {{"Glantz Method", "Residual"}, {23.55556, 10, 2.3556}},
                                         {{"Glantz Method", "F-value"}, {7.170, 0.0117}},
                                         {{"Bonferroni Method", "1 -  3"}, {1, 3, -7.1687, 0.5021, -9.0281, 2.3615}}});
}

// b typed 0.1 below a at 1e5: held as singles their differences vary by
// the rounding of the values alone (0.09375 to 0.109375), so Morrison's
// matrix is singular in them as if they differed by a constant, where T2
// was formed by dividing by the rounding.
TEST_F(Kovamltc, DifferencesThatVaryByRoundingOnlyAreConstant)
{
    const std::vector<double> a = {100000.3, 200000.7, 150000.1, 120000.9, 180000.4, 160000.2},
                              noise = {3.1, 1.2, 5.7, 2.2, 4.9, 0.8};
    std::vector<std::vector<double>> rows;
    for (size_t i = 0; i < a.size(); ++i) rows.push_back({a[i], a[i] - 0.1, a[i] + noise[i]});
    AnalysisProgram::hand_over(1, frame_test::task_header({"a", "b", "c"}, 6, "/d/study"),
                               kova_test::values_text(by_columns(rows)));
    EXPECT_EQ(run("key 2\nkey ENTER\nkey A\nkey ESC\n"), 3) << trace;
    analyses_test::expect_edge_run_sound(trace);
    const std::vector<std::string> text = result_text(*this);
    EXPECT_EQ(kova_test::lines_holding(text, "   ● Morrison の方法は行いません：変数の差が一定か一次従属です"), 1u)
        << ::testing::PrintToString(text);
}
