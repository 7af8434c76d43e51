// kovacase's case and control groups: one file split by a variable, two
// columns of one file, two files, and the refusals.
#include "kovacase_fixture.h"

namespace {

using kovacase_test::Kovacase;

const std::string kRule = std::string(10, ' ') + std::string(50, '-');
const std::string kHeading = "           カテゴリ－番号         対照群         患者群";
const std::string kCohort1 = "              Cohort studyの場合       <対照群＝「非曝露群」、患者群＝「曝露群」>";
const std::string kCohort2 = "              Cohort studyの場合       < (-)＝「非曝露群」、(+)＝「曝露群」>";

bool starts_with(const std::string& text, const std::string& head) { return text.starts_with(head); }

// Column `v` of n samples from the counts of its codes, in order.
std::vector<double> codes(const std::vector<std::pair<double, int>>& runs)
{
    std::vector<double> out;
    for (auto [code, n] : runs) out.insert(out.end(), n, code);
    return out;
}

template <class... C>
std::vector<double> columns(const C&... c)
{
    std::vector<double> out;
    (out.insert(out.end(), c.begin(), c.end()), ...);
    return out;
}

// 30 controls (10 unexposed, 20 exposed), then 30 cases (20 and 10): the
// exposure, a second variable, the group code.
std::vector<double> split_file()
{
    return columns(codes({{0, 10}, {1, 20}, {0, 20}, {1, 10}}), codes({{2, 60}}), codes({{0, 30}, {1, 30}}));
}

// Item 2, one file split by a variable holding 0 and 1 only (30 times each):
// no boundary question, the header with the split line, the pair lines.
TEST_F(Kovacase, SplitByTwoCodes)
{
    hand_over(1, {"exposure", "other", "group"}, 60, "/d/cc", split_file());
    ASSERT_EQ(run("key DOWN\nkey DOWN\nkey ENTER\nkey 1\nkey y\nkey DOWN\nkey DOWN\nkey ENTER\nkey ENTER\n"
                  "key ENTER\nkey ENTER\nkey n\n"),
              0)
        << trace;
    EXPECT_FALSE(has("で良いですか")) << trace;
    EXPECT_TRUE(has("境界値以下のデータは第１群(対照群)に割振られました  (   30 個)")) << trace;
    EXPECT_TRUE(has("境界値以上のデータは第２群(患者群)に割振られました  (   30 個)")) << trace;
    EXPECT_EQ(work("kovatemp.tmp"), frame_test::sjis_lines({"KOVA V9.6  26/02/03  09:05:07", "Case-Control Study", "File - /d/cc",
                                                   "", std::string(50, ' ') + "２群に分割した変数は 3 番です", "",
                                                   "     第１の変数番号（対照群) :    1  exposure",
                                                   "     第２の変数番号（患者群) :    1  exposure", "",
                                                   std::string(16, ' ') + "患者対照研究 [ (-) = 0, (+) = 1 or over ]", kRule,
                                                   kHeading, kRule,
                                                   "             ( - )                  10             20",
                                                   "             ( + )                  20             10", kRule,
                                                   // m <- matrix(c(10, 20, 20, 10), 2); chisq.test(m, correct = FALSE):
                                                   // 6.666667, p 0.009823275; chisq.test(m): 5.4, p 0.02013675
                                                   "              χ2値       =       6.667    P=0.0098",
                                                   "              χ2値(Yates)=       5.400    P=0.0201",
                                                   "              自由度　     =           1", "",
                                                   // 0.25 * exp(c(-1, 1) * 1.96 * sqrt(1/10 + 1/20 + 1/20 + 1/10)):
                                                   // 0.085449427 0.73142679
                                                   "              Odds 比      =        0.25          [ 95% 信頼区間     0.0854 ～    0.731 ]",
                                                   "", kCohort1, "",
                                                   // 0.5 * exp(c(-1, 1) * 1.96 * sqrt(1/10 - 1/30 + 1/20 - 1/30)):
                                                   // 0.2839519 0.8804308
                                                   "                    相対危険(RR)  =     0.50      [ 95%信頼区間     0.284 ～     0.880 ]",
                                                   "", kCohort2, "",
                                                   "                    相対危険(RR)  =     0.50      [ 95%信頼区間     0.284 ～     0.880 ]",
                                                   "", ""}));
    // With a result text the end goes to the viewer.
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

// More than two codes: the middle boundary declined, a typed boundary equal
// to the maximum refused, one equal to the minimum accepted; samples whose
// split value is missing go to no group.
TEST_F(Kovacase, TypedBoundary)
{
    std::vector<double> group = columns(codes({{1, 6}, {2, 6}, {-99, 2}, {3, 6}, {4, 6}}));
    std::vector<double> exposure;
    for (int i = 0; i < 26; ++i) exposure.push_back(i % 2);
    hand_over(1, {"exposure", "other", "group"}, 26, "/d/cc", columns(exposure, codes({{1, 26}}), group));
    ASSERT_EQ(run("key DOWN\nkey DOWN\nkey ENTER\nkey 1\nkey y\nkey DOWN\nkey DOWN\nkey ENTER\nkey n\n"
                  "line 4\nline 1\nkey ENTER\nkey ENTER\nkey ENTER\nkey n\n"),
              0)
        << trace;
    EXPECT_TRUE(has("２群の境界値は 2.5 で良いですか ?")) << trace;
    EXPECT_TRUE(has("(最小値 1   ～ 最大値 4 )")) << trace;
    EXPECT_TRUE(has("境界値以下のデータは第１群(対照群)に割振られました  (    6 個)")) << trace;
    EXPECT_TRUE(has("境界値以上のデータは第２群(患者群)に割振られました  (   18 個)")) << trace;
    EXPECT_TRUE(after("< line 4", "< line 1")) << trace;
}

// Two codes of which one occurs only 4 times: the restart question at once.
TEST_F(Kovacase, TwoCodesWithTooFewOfOne)
{
    hand_over(1, {"exposure", "group"}, 20, "/d/cc", columns(codes({{0, 10}, {1, 10}}), codes({{1, 16}, {2, 4}})));
    ASSERT_EQ(run("key DOWN\nkey DOWN\nkey ENTER\nkey 1\nkey y\nkey DOWN\nkey ENTER\nkey z\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(has("このプログラムを最初から実行しますか")) << trace;
    EXPECT_FALSE(has("割振られました")) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe") || has("chain kova.exe")) << trace;
}

// Two columns of one file: a variable with a code above 8 and the control
// variable itself are refused as the case variable.
TEST_F(Kovacase, PairInOneDataSet)
{
    hand_over(1, {"smoking", "score", "drinking"}, 10, "/d/one",
              columns(codes({{0, 5}, {1, 5}}), codes({{0, 5}, {9, 5}}), codes({{1, 4}, {0, 6}})));
    ASSERT_EQ(run("key DOWN\nkey DOWN\nkey ENTER\nkey 1\nkey n\nkey ENTER\nkey ENTER\nkey UP\nkey UP\nkey ENTER\n"
                  "key DOWN\nkey ENTER\nkey n\n"),
              0)
        << trace;
    EXPECT_PRED2(starts_with, work("kovatemp.tmp"), frame_test::sjis_lines({"KOVA V9.6  26/02/03  09:05:07", "Case-Control Study",
                                                            "File - /d/one", "",
                                                            "     第１の変数番号（対照群) ：  1  smoking",
                                                            "     第２の変数番号（患者群) ：  3  drinking", ""}));
}

// Two files: the control file's names, the same variable allowed in both
// groups; files of different variable counts end in the box and the menu.
TEST_F(Kovacase, TwoFiles)
{
    hand_over(1, {"smoking", "age"}, 6, "/d/controls", columns(codes({{0, 3}, {1, 3}}), codes({{40, 6}})));
    hand_over(2, {"s", "a"}, 8, "/d/cases", columns(codes({{0, 2}, {1, 6}}), codes({{50, 8}})));
    ASSERT_EQ(run("key DOWN\nkey DOWN\nkey ENTER\nkey 2\nkey ENTER\nkey ENTER\nkey ENTER\nkey ENTER\nkey n\n"),
              0)
        << trace;
    EXPECT_PRED2(starts_with, work("kovatemp.tmp"), frame_test::sjis_lines({"KOVA V9.6  26/02/03  09:05:07", "Case-Control Study",
                                                            "File1 - /d/controls", "File2 - /d/cases", "",
                                                            "     第１の変数番号（対照群) :    1  smoking",
                                                            "     第２の変数番号（患者群) :    1  smoking", ""}));

    // The data transform program's starts count on through the runs.
    hand_over(3, {"smoking", "age"}, 6, "/d/controls", columns(codes({{0, 3}, {1, 3}}), codes({{40, 6}})));
    hand_over(4, {"s"}, 8, "/d/cases", codes({{0, 2}, {1, 6}}));
    ASSERT_EQ(run("key DOWN\nkey DOWN\nkey ENTER\nkey 2\nkey ENTER\nkey ENTER\nanswer OK\nkey ENTER\n"), 0) << trace;
    EXPECT_TRUE(has("第１群と第２群の変数構造が異なっているため解析できません")) << trace;
    EXPECT_TRUE(after("第１群と第２群の変数構造が異なっているため解析できません", "８．メインメニュー")) << trace;
    EXPECT_TRUE(has("chain kova.exe")) << trace;
}

}  // namespace
