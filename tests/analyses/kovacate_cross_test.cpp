// kovacate's cross tables: typed crossing variables, the layouts of the two
// texts, missing crossing values, empty columns and the selection screen.
#include "kovacate_fixture.h"

#include <vector>

namespace {

using kovacate_test::Kovacate;
using kovacate_test::runs;

std::vector<std::string> utf8_lines(const std::vector<std::string>& sjis)
{
    std::vector<std::string> out;
    for (const std::string& l : sjis) out.push_back(kova::from_sjis(l));
    return out;
}

// 60 samples: group 1 with answers 1 and 2 ten and twenty times, group 2
// twenty and ten times. The whole result text, the result box and the
// question that follows.
TEST_F(Kovacate, TwoByTwoTable)
{
    data({"group", "answer"}, {runs({{1, 30}, {2, 30}}), runs({{1, 10}, {2, 20}, {1, 20}, {2, 10}})});
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey y\nkey n\nkey ENTER\nkey n\nkey n\nkey n\n"), 0) << trace;
    const std::string rule(48, '-');
    EXPECT_EQ(utf8_lines(work_lines("kovatemp.tmp")),
              (std::vector<std::string>{
                  "KOVA V9.6  26/02/03  09:05:07",
                  "Stratification of Data",
                  "File - /d/survey",
                  "",
                  "  変数番号 1 による分類    -----  group",
                  "",
                  "             区分   1       30       区分値       1.000",
                  "             区分   2       30       区分値       2.000",
                  "                 総計       60",
                  "",
                  " * *   ク ロ ス 集 計 表    * *",
                  "",
                  rule,
                  "            変数番号  2       1           2     ",
                  " 変数番号  1             (      1  ) (      2  )",
                  rule,
                  " 第 1区分　(      1  )        10          20    ",
                  " 第 2区分　(      2  )        20          10    ",
                  rule,
                  " 縦列の総計　                 30          30    ",
                  rule,
                  "  [注]  (  )内は各区間の上限値を示す",
                  "  [注]  変数番号  2 = answer",
                  "  [注]  変数番号  1 = group",
                  // chisq.test(matrix(c(10, 20, 20, 10), 2), correct = FALSE): 6.666667, p 0.009823275
                  "  χ2値  =      6.667 (自由度  1 )     危険率 P=0.0098",
                  "",
                  "",
              }));
    EXPECT_TRUE(has("選択したカテゴリー変数で行いますか ?")) << trace;
    EXPECT_TRUE(has("|  χ2値  =      6.667 (自由度  1 )     危険率 P=0.0098\n")) << trace;
    EXPECT_TRUE(has("| 第 2区分　(      2  )        20          10    \n")) << trace;
    EXPECT_TRUE(after("|  χ2値  =      6.667", "変数 1で再びクロス集計を行いますか ?")) << trace;
    EXPECT_TRUE(has("edit EDIT1 hidden")) << trace;
    EXPECT_FALSE(exists("kovatemp.dax"));
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

// 28 samples (no selection question), a crossing value missing: the table
// without that sample and its note, chi-square on 4 degrees of freedom.
// Then the same variable (after the classified one, refused) with typed
// limits 1 and 10: the third column stays empty and the statistic cannot be
// computed.
TEST_F(Kovacate, MissingCrossingValueAndAnEmptyColumn)
{
    // Rows 5 2 1 / 2 4 3 / 1 3 6 and one sample of group 1 without an answer.
    data({"group", "answer"}, {runs({{1, 9}, {2, 9}, {3, 10}}),
                               runs({{1, 5}, {2, 2}, {3, 1}, {-999, 1}, {1, 2}, {2, 4}, {3, 3}, {1, 1}, {2, 3}, {3, 6}})});
    // The second crossing variable proposed is the classified one: asked again.
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey y\nkey y\nkey ENTER\nkey y\nkey y\nkey ENTER\nkey ENTER\nkey n\nline 3\n"
                  "line 1\nline 10\nkey n\nkey n\nkey n\n"),
              0)
        << trace;
    EXPECT_FALSE(has("選択したカテゴリー変数で行いますか ?")) << trace;
    const std::string r = result();
    EXPECT_NE(r.find(" * *   ク ロ ス 集 計 表    * *          <<欠損値は除外>>"), std::string::npos) << r;
    EXPECT_NE(r.find(" 第 1区分　(      1  )         5           2           1    "), std::string::npos) << r;
    EXPECT_NE(r.find(" 縦列の総計　                  8           9          10    "), std::string::npos) << r;
    // chisq.test(matrix(c(5, 2, 1, 2, 4, 3, 1, 3, 6), 3, byrow = TRUE), correct = FALSE): 7.675208, p 0.1042269
    EXPECT_NE(r.find("  χ2値  =      7.675 (自由度  4 )     危険率 P=0.1042"), std::string::npos) << r;
    // Typed limits: 1 and 10, the largest value 3 closing the last column.
    EXPECT_NE(r.find(" 変数番号  1             (      1  ) (     10  ) (      3  )"), std::string::npos) << r;
    EXPECT_NE(r.find(" 縦列の総計　                  8          19           0    "), std::string::npos) << r;
    const std::string uncomputed = "  χ2値  = 計算できません (度数０の行または列があります)";
    EXPECT_NE(r.find(uncomputed), std::string::npos) << r;
    EXPECT_TRUE(has("|" + uncomputed + "\n")) << trace;
    EXPECT_EQ(count("変数 1で再びクロス集計を行いますか ?"), 2u) << trace;
}

}  // namespace
