// kovatest on typed data: the groups typed in the matrix entry program (a
// stand-in that keeps its task and leaves prepared values, or none), and
// typed counts, means and standard deviations.
#include "kovatest_fixture.h"

using namespace kovatest_test;

namespace {

class Keyboard : public Kovatest {
protected:
    Keyboard() { stand_in({"kovarulo"}); }

    // The n-th start of the matrix entry program keeps a matrix: its values
    // column by column.
    void type_matrix(int start, const std::vector<double>& values)
    {
        act("kovarulo", start, {{"kovatemp.dat", task_values(values)}}, {"kovatemp.dat"});
    }

    bool in_result(const std::vector<std::string>& block) const
    {
        return work("kovatemp.tmp").find(lines(block)) != std::string::npos;
    }
};

// Keyboard and typed values on the main screen, Enter.
const std::string kTyped = "key 2\nkey 3\nkey ENTER\n";
// Keyboard and the paired test.
const std::string kTypedPaired = "key 1\nkey 2\nkey ENTER\n";
// Keyboard with known means and standard deviations.
const std::string kKnown = "key 2\nkey ENTER\n";

// Counts 5 and 7: the notice, the task, the listing by each column's
// decimals, and the tests on the typed values.
TEST_F(Keyboard, UnequalCountsListedAndCompared)
{
    type_matrix(1, {1.5, 2.25, 3, 4, 5, -999, -999, 2, 4, 6, 7, 8, 9, 10});
    ASSERT_EQ(run(kTyped + "line 5\nline 7\nkey ENTER\nkey n\nkey n\n"), 0) << trace;
    EXPECT_TRUE(before("≫ 指定個数以外の数値を表中に書き込んでも無視されます", "start-wait kovarulo.exe \"kovatemp.dat\""))
        << trace;
    EXPECT_EQ(got("kovarulo", 1), " 2 \r\n 7 \r\n \r\n");
    EXPECT_FALSE(exists("kovatemp.dat"));
    // Typed data have no file lines. R, with a <- c(1.5, 2.25, 3, 4, 5) and
    // b <- c(2, 4, 6, 7, 8, 9, 10): t.test(a, b, var.equal=TRUE) t -2.482,
    // df 10, p 0.03242; t.test(a, b) t -2.774, 2*pt(-2.774183, 9) 0.02161;
    // var.test(b, a) F 4.13111, p 0.191; wilcox.test(a, b, exact=FALSE,
    // correct=FALSE) p 0.05091; sum(rank(c(a, b))[1:5]) 20.5.
    EXPECT_EQ(work("kovatemp.tmp").substr(0, 200),
              lines({"KOVA V9.6  26/02/03  09:05:07", "Comparison between two groups", "",
                     "               No.            var 1          var 2",
                     "             --------------------------------------",
                     "                 1             1.50              2",
                     "                 2             2.25              4",
                     "                 3             3.00              6"})
                  .substr(0, 200));
    EXPECT_TRUE(in_result({"                 5             5.00              8",
                           "                 6                               9",
                           "                 7                              10", "",
                           "第１群の変数 (  1): var 1                  ", "第２群の変数 (  2): var 2                  ",
                           ""}));
    EXPECT_TRUE(in_result({"  分散の検定　F( 6 , 4 )= 4.13111    P=0.191 (両側検定)---> 「等分散」"}));
    EXPECT_TRUE(in_result({"       |   ｔ値   |       -2.482       |       -2.774        |",
                           "       |  自由度  |           10       |            9        |",
                           "       |  確  率  |      P=0.0324      |      P=0.0216       |"}));
    EXPECT_TRUE(in_result({"   [ Group 1 ]　（中央値           3  ）の順位和           20.5"}));
    EXPECT_TRUE(in_result({"          Mann-Whitney Ｕ検定         Z =   -1.952      P=0.0509"}));
    EXPECT_TRUE(has("|◎ 解析結果\n")) << trace;
}

// A cell left empty is listed as -999 and left out of the comparison (a
// group below 5 values has no figure); continuing asks the counts again and
// writes the header no second time.
TEST_F(Keyboard, EmptyCellListedButNotCompared)
{
    type_matrix(1, {1.5, 2.25, -999, 4, 5, -999, -999, 2, 4, 6, 7, 8, 9, 10});
    type_matrix(2, {1, 2, 3, 4, 2, 3, 4, 5});
    ASSERT_EQ(run(kTyped + "line 5\nline 7\nkey ENTER\nkey y\nline 4\nline 4\nkey n\n"), 0) << trace;
    EXPECT_TRUE(in_result({"                 3          -999.00              6"}));
    // R, with a <- c(1.5, 2.25, 4, 5): t.test(a, b, var.equal=TRUE) t
    // -2.176, df 9, p 0.05752; t.test(a, b) t -2.540, 2*pt(-2.539662, 8)
    // 0.03473.
    EXPECT_TRUE(in_result({"       |   ｔ値   |       -2.176       |       -2.540        |",
                           "       |  自由度  |            9       |            8        |",
                           "       |  確  率  |      P=0.0575      |      P=0.0347       |"}));
    EXPECT_TRUE(in_result({"             サンプル             4             7  "}));
    EXPECT_EQ(got("kovarulo", 2), " 2 \r\n 4 \r\n \r\n") << trace;
    const std::string result = work("kovatemp.tmp");
    size_t headers = 0;
    for (size_t at = result.find("Comparison between two groups"); at != std::string::npos;
         at = result.find("Comparison between two groups", at + 1))
        ++headers;
    EXPECT_EQ(headers, 1u);
    EXPECT_NE(result.find("                 4                4              5"), std::string::npos) << result;
}

// Paired: the pair with an empty cell is lost; a group left with 2 values
// is refused and the counts are asked again.
TEST_F(Keyboard, PairedCompletePairsAndTooFew)
{
    type_matrix(1, {10, -999, 9, -999, -999, 9, 10, 10, 12, 8});
    type_matrix(2, {10, 12, 9, 15, 11, 9, 10, -999, 12, 8});
    ASSERT_EQ(run(kTypedPaired + "line 5\nanswer OK\nline 5\nkey n\n"), 0) << trace;
    EXPECT_TRUE(has("\"サンプル数が少ないため解析を続けることができません\" OK")) << trace;
    EXPECT_EQ(count("|   両群のサンプル数は\n"), 2u) << trace;
    EXPECT_TRUE(in_result({"                 3                9           -999",
                           "                 4               15             12"}));
    // R, with x <- c(10, 12, 9, 15, 11) and y <- c(9, 10, 10, 12, 8) without
    // pair 3: t.test(x[-3], y[-3], paired=TRUE) t 4.700, df 3, p 0.01822,
    // mean difference 2.25, sd 0.957.
    EXPECT_TRUE(in_result({"      t 値           4.700             -> 差の平均値     2.250",
                           "     自由度            3               -> 標準偏差　     0.957",
                           "      確率          P=0.0182"}));
}

// Counts below 4 are erased and asked again (3.9 rounds down to 3); an
// empty count, an entry left without a file and a short file give the
// restart question.
TEST_F(Keyboard, RefusedCountsAndCancelledEntries)
{
    struct Case {
        const char* name;
        std::string script;
        std::map<std::string, std::string> left;  // what the matrix entry leaves
        size_t prompts;
    } cases[] = {
        {"empty count", kTyped + "line 3\nline 3.9\nkey ENTER\nanswer NO\n", {}, 3},
        {"no file", kTyped + "line 4\nline 4\nanswer NO\n", {}, 1},
        {"short file", kTyped + "line 4\nline 4\nanswer NO\n", {{"kovatemp.dat", task_values({1, 2, 3, 4, 5, 6, 7})}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        act("kovarulo", 1, c.left, {"kovatemp.dat"});
        ASSERT_EQ(run(c.script), 0) << trace;
        EXPECT_EQ(count("|  １群のサンプル数は\n"), c.prompts) << trace;
        EXPECT_TRUE(has("\"このプログラムを最初から実行しますか\" YES/NO stop -> NO")) << trace;
        EXPECT_FALSE(exists("kovatemp.dat"));
        EXPECT_FALSE(exists("kovatemp.tmp"));
    }
}

// Typed counts, means and standard deviations: a count of 10.5 used as
// typed; a negative standard deviation refused; a count of 2 ends the entry
// at once. One header, the star line between the runs.
TEST_F(Keyboard, KnownMeansAndStandardDeviations)
{
    ASSERT_EQ(run(kKnown + "line 10.5\nline 5.2\nline 1.1\nline 12\nline 4.1\nline 1.9\nkey y\n"
                           "line 10\nline 5.2\nline 1.1\nline 12\nline 4.1\nline -1\nkey y\nline 2\nkey n\n"),
              0)
        << trace;
    EXPECT_TRUE(has("標準偏差が０のため計算できません")) << trace;
    EXPECT_EQ(count("≫ この解析を続けますか ?"), 3u) << trace;
    // With d1 = 10.5 - 1 and d2 = 11, in R: t <- (5.2 - 4.1) /
    // sqrt((d1 * 1.1^2 + d2 * 1.9^2) * (1/10.5 + 1/12) / 20.5) 1.647, its
    // P from whole degrees of freedom 2*pt(-t, 20) 0.1152; Welch tw 1.705 on trunc(17.9) = 17 df,
    // 2*pt(-tw, 17) 0.1063; F (1.9/1.1)^2 2.98347 on (11, 9.5),
    // 2*pf(F, 11, 9.5, lower.tail=FALSE) 0.103.
    const std::string stars = "        " + [] {
        std::string s;
        for (int i = 0; i < 25; ++i) s += "* ";
        return s;
    }();
    const std::vector<std::string> expected = {
        "KOVA V9.6  26/02/03  09:05:07",
        "Comparison between two groups",
        "",
        "                            1 ｸﾞﾙ-ﾌﾟ      2 ｸﾞﾙ-ﾌﾟ",
        "            ------------------------------------------",
        "             平　　均         5.2000        4.1000 ",
        "             標準偏差         1.1000        1.9000 ",
        "             サンプル            11            12  ",
        "            ------------------------------------------",
        "",
        " [ 対応のないｔ検定 ]",
        "",
        "  分散の検定　F( 11 , 9.5 )= 2.98347    P=0.103 (両側検定)---> 「等分散」",
        "",
        "       ･----------･--------------------･---------------------･",
        "       |          |  等分散 (Student)  |  不等分散 (Welch)   |",
        "       ･----------+--------------------+---------------------･",
        "       |   ｔ値   |        1.647       |        1.705        |",
        "       |  自由度  |           21       |           17        |",
        "       |  確  率  |      P=0.1152      |      P=0.1063       |",
        "       ･----------･--------------------･---------------------･",
        "       |       ＊ ＊　有意な差は認められません　＊ ＊        |",
        "       ･-----------------------------------------------------･",
        "",
        "",
        stars,
        "",
        "",
        "",
        stars,
        "",
        "",
    };
    EXPECT_EQ(work("kovatemp.tmp"), lines(expected));
    EXPECT_TRUE(has("|◎ 解析結果\n")) << trace;
}

}  // namespace
