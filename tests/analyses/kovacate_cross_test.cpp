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

// 29 samples (no selection question), two crossing values missing: the
// table without those samples and its note, chi-square on 4 degrees of freedom.
// Then the same variable (after the classified one, refused) with typed
// limits 1 and 10: the third column stays empty and the statistic cannot be
// computed.
TEST_F(Kovacate, MissingCrossingValueAndAnEmptyColumn)
{
    // Rows 5 2 1 / 2 4 3 / 1 3 6, a sample of groups 1 and 2 without an answer.
    data({"group", "answer"}, {runs({{1, 9}, {2, 10}, {3, 10}}), runs({{1, 5}, {2, 2}, {3, 1}, {-999, 1}, {1, 2}, {2, 4},
                                                                       {3, 3}, {-999, 1}, {1, 1}, {2, 3}, {3, 6}})});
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

// The column numbers of a block, 12 characters each ("  #####     " and
// "     ##     " alike).
std::string numbers(int first, int last)
{
    std::string line;
    for (int j = first; j <= last; ++j) {
        const std::string d = std::to_string(j);
        line += std::string(7 - d.size(), ' ') + d + "     ";
    }
    return line;
}

// Five and fourteen crossing categories: the result text in blocks of six
// (then the rest), the summary in blocks of four, six and the rest; only the
// first block has row labels.
TEST_F(Kovacate, LayoutsOfWideTables)
{
    std::vector<double> five, fourteen;
    for (int i = 0; i < 28; ++i) {
        five.push_back(i % 5 + 1);
        fourteen.push_back(i % 14 + 1);
    }
    data({"group", "five", "fourteen"}, {runs({{1, 14}, {2, 14}}), five, fourteen});
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey y\nkey ENTER\nkey y\nkey y\nkey ENTER\nkey y\nkey n\nkey n\nkey n\n"),
              0)
        << trace;
    const std::string r = result();
    const std::string head2 = "            変数番号  2 ";
    const std::string head3 = "            変数番号  3 ";
    // Five columns: one block in the result text, columns 1-4 and 5 in the box.
    EXPECT_NE(r.find(head2 + numbers(1, 5) + "\r\n"), std::string::npos) << r;
    EXPECT_TRUE(has("|" + head2 + numbers(1, 4) + "\n")) << trace;
    EXPECT_TRUE(has("|" + numbers(5, 5) + "\n")) << trace;
    // Fourteen: 1-6 and 7-14 in the result text, 1-4, 5-10 and 11-14 in the box.
    EXPECT_NE(r.find(head3 + numbers(1, 6) + "\r\n"), std::string::npos) << r;
    EXPECT_NE(r.find("\r\n" + numbers(7, 14) + "\r\n"), std::string::npos) << r;
    EXPECT_TRUE(has("|" + head3 + numbers(1, 4) + "\n")) << trace;
    EXPECT_TRUE(has("|" + numbers(5, 10) + "\n")) << trace;
    EXPECT_TRUE(has("|" + numbers(11, 14) + "\n")) << trace;
    // Each group holds each of the fourteen values once: rows without labels
    // in the later blocks, and the totals in the result text only.
    std::string ones, twos;
    for (int j = 7; j <= 14; ++j) {
        ones += "       1    ";
        twos += "       2    ";
    }
    EXPECT_NE(r.find("\r\n" + ones + "\r\n" + ones + "\r\n"), std::string::npos) << r;
    EXPECT_NE(r.find("\r\n" + twos + "\r\n"), std::string::npos) << r;
    EXPECT_TRUE(has("|" + ones.substr(0, 48) + "\n")) << trace;
    EXPECT_FALSE(has("|" + twos.substr(0, 48) + "\n")) << trace;
}

// 40 samples: the crossing variables marked on the selection screen (the
// classified variable barred); one with 20 distinct values is passed over.
// The tables go to the result text only, without a question between them.
TEST_F(Kovacate, CrossingVariablesMarkedOnTheSelectionScreen)
{
    std::vector<double> three, twenty;
    for (int i = 0; i < 40; ++i) {
        three.push_back(i % 3);
        twenty.push_back(i % 20);
    }
    data({"group", "three", "twenty", "two"}, {runs({{1, 20}, {2, 20}}), three, twenty, runs({{0, 10}, {1, 30}})});
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey y\nkey y\nkey 1\nkey DOWN\nkey 1\nkey DOWN\nkey 1\nkey DOWN\nkey 1\n"
                  "key ESC\nkey n\nkey n\n"),
              0)
        << trace;
    EXPECT_TRUE(has("02| ﾍﾝｽｳ    1  未使用   使用できません\n")) << trace;
    EXPECT_TRUE(has("05| ﾍﾝｽｳ    4   使用    two\n")) << trace;
    const std::string r = result();
    EXPECT_EQ(kovacate_test::count_of(r, " * *   ク ロ ス 集 計 表    * *"), 2u) << r;
    EXPECT_NE(r.find("  [注]  変数番号  2 = three"), std::string::npos) << r;
    EXPECT_EQ(r.find("  [注]  変数番号  3 = twenty"), std::string::npos) << r;
    EXPECT_NE(r.find("  [注]  変数番号  4 = two"), std::string::npos) << r;
    // Groups 1 and 2 over the last variable: 10 10 / 0 20.
    // chisq.test(matrix(c(10, 0, 10, 20), 2), correct = FALSE): 13.33333, p 0.0002607296
    EXPECT_NE(r.find("  χ2値  =     13.333 (自由度  1 )     危険率 P=0.0003"), std::string::npos) << r;
    EXPECT_TRUE(has("draw MAINFORM fill c15")) << trace;
    EXPECT_FALSE(has("edit EDIT1 text")) << trace;
    EXPECT_FALSE(has("再びクロス集計を行いますか")) << trace;
    EXPECT_TRUE(after("< key ESC", "分割したデ－タをファイルとして保存しますか ?")) << trace;
}

}  // namespace
