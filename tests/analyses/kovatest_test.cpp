// kovatest's comparisons from one data file: the result text byte for
// byte, the summary, the main screen and the refusals.
#include "kovatest_fixture.h"

using namespace kovatest_test;

namespace {

// Two variables of ten samples: x with 7 valid values, y with 9, values tied
// across the groups, unequal variances.
const std::vector<double> kTwoColumns = {12, 14.5, 10, 15, 11, 13.5, 12, -999, -999, -999,
                                         10, 30.5, 2,  3,  25, 13.5, 5.5, 1,   12,   -999};

// The unpaired t page's table rule lines.
const std::string kTableTop = "       ･----------･--------------------･---------------------･";
const std::string kTableMid = "       ･----------+--------------------+---------------------･";
const std::string kTableEnd = "       ･-----------------------------------------------------･";

// The result text of x against y. The numbers, with g1 and g2 the valid
// values of x and y, from R:
//   mean(g1) 12.5714, sd(g1) 1.8355, mean(g2) 11.3889, sd(g2) 10.3585,
//   median(g1) 12, median(g2) 10;
//   var.test(g2, g1): F 31.8484 on (8, 6), p 0.000462 -> P<0.001, unequal;
//   t.test(g1, g2, var.equal=TRUE): t 0.296, df 14, p 0.77142;
//   t.test(g1, g2): t 0.336, df 8.64 -> 8, 2*pt(-0.3357732, 8) 0.74568;
//   the median 12 of c(g1, g2): table (3, 3; 2, 5), chisq.test(matrix(c(3, 2, 3, 5), 2)) 0.04836, p 0.82594;
//   sum(rank(c(g1, g2))[1:7]) 69, [8:16] 67;
//   wilcox.test(g1, g2, exact=FALSE, correct=FALSE): (W - 31.5)/sqrt(V) 1.010, p 0.31247.
const std::vector<std::string> kUnpairedBlock = {
    "KOVA V9.6  26/02/03  09:05:07",
    "Comparison between two groups",
    "",
    "File1 - /d/set1",
    "File2 - /d/set1",
    "",
    "第１群の変数 (  1): x                      ",
    "第２群の変数 (  2): y                      ",
    "",
    "                            1 ｸﾞﾙ-ﾌﾟ      2 ｸﾞﾙ-ﾌﾟ",
    "            ------------------------------------------",
    "             平　　均        12.5714       11.3889 ",
    "             標準偏差         1.8355       10.3585 ",
    "             最 小 値　          10             1  ",
    "             最 大 値　          15          30.5  ",
    "             サンプル             7             9  ",
    "            ------------------------------------------",
    "",
    " [ 対応のないｔ検定 ]",
    "",
    "  分散の検定　F( 8 , 6 )= 31.8484    P<0.001 (両側検定)---> 「不等分散」",
    "",
    kTableTop,
    "       |          |  等分散 (Student)  |  不等分散 (Welch)   |",
    kTableMid,
    "       |   ｔ値   |        0.296       |        0.336        |",
    "       |  自由度  |           14       |            8        |",
    "       |  確  率  |      P=0.7714      |      P=0.7457       |",
    kTableTop,
    "       |       ＊ ＊　有意な差は認められません　＊ ＊        |",
    kTableEnd,
    "",
    " [ Median Test ]",
    "",
    "                   <中央値     12.000>",
    "          --------------------------------------",
    "                     1 ｸﾞﾙ-ﾌﾟ   2 ｸﾞﾙ-ﾌﾟ",
    "          --------------------------------------",
    "           Median <       3          3",
    "           Median >       2          5",
    "          --------------------------------------",
    "           χ2値 (Yates) =    0.0484   P=0.8259",
    "",
    " [ Wilcoxon の順位和検定 ]",
    "",
    "   [ Group 1 ]　（中央値          12  ）の順位和           69.0",
    "   [ Group 2 ]　（中央値          10  ）の順位和           67.0",
    "",
    "          Mann-Whitney Ｕ検定         Z =    1.010      P=0.3125",
    "",
};

TEST_F(Kovatest, OneFileTwoVariablesUnpaired)
{
    hand_over(1, {"x", "y"}, 10, "/d/set1", kTwoColumns);
    // Run, no division, variables 1 and 2 as proposed, no further comparison.
    ASSERT_EQ(run("key ENTER\nkey n\nkey ENTER\nkey ENTER\nkey n\nkey n\n"), 0) << trace;
    EXPECT_EQ(work("kovatemp.tmp"), lines(kUnpairedBlock));
    // The summary holds the short forms.
    for (const char* part : {"|◎ 解析結果 ― x   y\n", "|          F( 8 , 6 )= 31.8484    P<0.001 (両側検定)---> 「不等分散」\n",
                             "|          χ2値 (Yates) =    0.0484   P=0.8259\n",
                             "|          Z =     1.010       P=0.3125\n"})
        EXPECT_TRUE(has(part)) << part << trace;
    EXPECT_TRUE(before("edit EDIT1 shown", "≫ この解析を続けますか ?")) << trace;
    EXPECT_FALSE(exists("kovatemp.dax"));
}


// The same values in units of 1e-6: the means and SDs, which the mask
// "########.####" would show as 0, in exponent form; the t test unchanged.
// R: mean(g1 * 1e-6) 1.257143e-05, sd 1.835497e-06, mean(g2 * 1e-6)
// 1.138889e-05, sd 1.035850e-05; t.test(..., var.equal = TRUE) t 0.296.
TEST_F(Kovatest, SmallUnitMeansInExponentForm)
{
    std::vector<double> small = kTwoColumns;
    for (double& v : small)
        if (v != -999) v *= 1e-6;
    hand_over(1, {"x", "y"}, 10, "/d/set1", small);
    ASSERT_EQ(run("key ENTER\nkey n\nkey ENTER\nkey ENTER\nkey n\nkey n\n"), 0) << trace;
    const std::string result = work("kovatemp.tmp");
    for (const char* line : {"             平　　均    1.25714E-05   1.13889E-05 ",
                             "             標準偏差    1.83550E-06   1.03585E-05 ",
                             "       |   ｔ値   |        0.296       |        0.336        |"})
        EXPECT_NE(result.find(sjis_line(line)), std::string::npos) << line << "\n" << kova::from_sjis(result);
}

TEST_F(Kovatest, PairedTwoVariables)
{
    // Ten complete pairs and one with a missing first value.
    hand_over(1, {"before", "after"}, 11, "/d/pairs",
              {10, 12, 9, 15, 11, 14, 13, 8, 12.5, 16, -999, 9, 12, 10, 12, 9.5, 11, 13, 7, 10, 13, 5});
    ASSERT_EQ(run("key 1\nkey ENTER\nkey ENTER\nkey ENTER\nkey n\nkey n\n"), 0) << trace;
    // The pair with -999 is left out. R, with x and y the ten pairs:
    //   mean(x) 12.05, sd(x) 2.5868, mean(y) 10.65, sd(y) 1.9156;
    //   t.test(x, y, paired=TRUE): t 3.055, df 9, p 0.013681, mean of x - y 1.4, sd(x - y) 1.449;
    //   d <- (x - y)[x != y]: 7 positive with rank sum 34, 1 negative with 2;
    //   wilcox.test(x, y, paired=TRUE, exact=FALSE, correct=TRUE): z 2.192, p 0.028377;
    //   the table's row for 8 differences: 3 at 5 %, 0 at 1 % (S = 36).
    const std::vector<std::string> expected = {
        "KOVA V9.6  26/02/03  09:05:07",
        "Comparison between two groups",
        "",
        "File1 - /d/pairs",
        "File2 - /d/pairs",
        "",
        "第１群の変数 (  1): before                 ",
        "第２群の変数 (  2): after                  ",
        "",
        "                            1 ｸﾞﾙ-ﾌﾟ      2 ｸﾞﾙ-ﾌﾟ",
        "            ------------------------------------------",
        "             平　　均        12.0500       10.6500 ",
        "             標準偏差         2.5868        1.9156 ",
        "             最 小 値　           8             7  ",
        "             最 大 値　          16            13  ",
        "             サンプル            10            10  ",
        "            ------------------------------------------",
        "",
        " [ 対応のあるｔ検定 ]",
        "",
        "      t 値           3.055             -> 差の平均値     1.400",
        "     自由度            9               -> 標準偏差　     1.449",
        "      確率          P=0.0137",
        "",
        " [ Wilcoxon 符合付順位検定 ]",
        "",
        "   Number of sign ( + )      7 ;   sum of rank        34.0",
        "   Number of sign ( - )      1 ;   sum of rank         2.0",
        "",
        "              ＊ ＊　危険率５％で有意差があります　＊ ＊",
        "",
        "    基準値    P<0.05 :  ( 3 , 33 )         P<0.01 :  ( 0 , 36 )",
        "",
        "    正規分布近似による検定         Z =    2.192     P=0.0284",
        "",
    };
    EXPECT_EQ(work("kovatemp.tmp"), lines(expected));
    EXPECT_TRUE(has("|  ◆ 対応のあるｔ検定\n")) << trace;
    EXPECT_TRUE(has("|          正規分布近似による検定         Z =    2.192     P=0.0284\n")) << trace;
}

// A constant group: the "計算不能" page, after the data-file and group
// variable lines like every other comparison. A second comparison of the
// run writes its group variable lines but no file lines.
TEST_F(Kovatest, ConstantGroupAndASecondComparison)
{
    hand_over(1, {"x", "y", "z"}, 4, "/d/c", {5, 5, 5, 5, 1, 2, 3, 4, 2, 4, 6, 8});
    ASSERT_EQ(run("key ENTER\nkey n\nkey ENTER\nkey ENTER\nkey y\nkey ENTER\nkey ENTER\nkey n\n"), 0) << trace;
    const std::string result = work("kovatemp.tmp");
    const std::string first = lines({"File1 - /d/c", "File2 - /d/c", "", "第１群の変数 (  1): x                      ",
                                     "第２群の変数 (  2): y                      ", ""});
    EXPECT_NE(result.find(first), std::string::npos) << result;
    EXPECT_NE(result.find(lines({" [ 対応のないｔ検定 ]", "", "          計算不能（第１群の値にばらつきがありません）", ""})),
              std::string::npos);
    // Second comparison: the proposals follow the last numbers, 3 then 1.
    const std::string second = lines({"", "第１群の変数 (  3): z                      ",
                                      "第２群の変数 (  1): x                      ", ""});
    EXPECT_NE(result.find(second), std::string::npos) << result;
    EXPECT_EQ(result.find("File1"), result.rfind("File1"));
}


TEST_F(Kovatest, MainScreenOptions)
{
    ASSERT_EQ(run("key 2\nkey 2\nkey 3\nkey 3\nkey 3\nkey ESC\nkey x\nkey 1\nkey 2\nclick RADIO5\nclick BUTTON1\n"), 0)
        << trace;
    auto shown = [&](const std::string& after, int nth = 1) {
        size_t p = 0;
        for (int i = 0; i < nth; ++i) p = trace.find("< " + after + "\n", p) + 1;
        return trace.substr(p, trace.find("< ", p + 2) - p);
    };
    // "2": Keyboard, and the third group's captions for the kind of typed data.
    const std::string keyboard = shown("key 2");
    EXPECT_NE(keyboard.find("control TEXT3 label \"データの種類\""), std::string::npos) << keyboard;
    EXPECT_NE(keyboard.find("control RADIO5 radio \"平均・SD値は既存\" on"), std::string::npos) << keyboard;
    EXPECT_NE(keyboard.find("control RADIO6 radio \"データの作成\" off"), std::string::npos) << keyboard;
    // "2" again: Data file and the captions for the number of files.
    const std::string files = shown("key 2", 2);
    EXPECT_NE(files.find("control TEXT3 label \"データファイルの数\""), std::string::npos) << files;
    EXPECT_NE(files.find("control RADIO5 radio \"One datafile\" on"), std::string::npos) << files;
    // "3" three times: data option 2, 1, 2.
    EXPECT_NE(shown("key 3", 1).find("control RADIO6 radio \"Two datafiles\" on"), std::string::npos);
    EXPECT_NE(shown("key 3", 2).find("control RADIO5 radio \"One datafile\" on"), std::string::npos);
    EXPECT_NE(shown("key 3", 3).find("control RADIO6 radio \"Two datafiles\" on"), std::string::npos);
    // Esc and other keys change nothing.
    EXPECT_EQ(shown("key ESC").find("control "), std::string::npos) << shown("key ESC");
    EXPECT_EQ(shown("key x").find("control "), std::string::npos) << shown("key x");
    // Paired with Keyboard: typed values; a click on RADIO5 is undone.
    EXPECT_NE(shown("key 2", 3).find("control RADIO6 radio \"データの作成\" on"), std::string::npos) << shown("key 2", 3);
    EXPECT_EQ(shown("click RADIO5").find("control RADIO5 radio \"平均・SD値は既存\" on"), std::string::npos)
        << shown("click RADIO5");
    EXPECT_TRUE(has("chain kova")) << trace;
}


// Groups of two valid values are refused, three run.
TEST_F(Kovatest, SmallestGroups)
{
    hand_over(1, {"two", "three", "four"}, 4, "/d/small",
              {1, 2, -999, -999, 1, 2, 3, -999, 4, 5, 6, 7});
    ASSERT_EQ(run("key ENTER\nkey n\nkey ENTER\nanswer OK\nkey ENTER\nkey ENTER\nkey n\n"), 0) << trace;
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"サンプル数が少ないため解析を続けることができません\" OK none -> OK")) << trace;
    // A group of four values draws no figure and asks nothing about it.
    EXPECT_FALSE(has("上の図をプリントしますか")) << trace;
    const std::string result = work("kovatemp.tmp");
    EXPECT_NE(result.find(sjis_line("第１群の変数 (  2): three                  ")), std::string::npos) << result;
    EXPECT_NE(result.find(sjis_line("             サンプル             3             4  ")), std::string::npos)
        << result;
}


// Paired data with too few differences: the signed-rank block holds its
// message; three pairs give no criterion line.
TEST_F(Kovatest, PairedWithFewDifferences)
{
    struct Case {
        std::vector<double> values;
        bool message;
    } cases[] = {
        {{3, 5, 7, 3, 5, 8}, true},    // one non-zero difference
        {{3, 5, 7, 3, 5, 7}, true},    // none: t = 0, P 1
        {{3, 5, 7, 1, 2, 4}, false},   // three differences, no table
    };
    int start = 0;
    for (const Case& c : cases) {
        hand_over(++start, {"a", "b"}, 3, "/d/p", c.values);
        ASSERT_EQ(run("key 1\nkey ENTER\nkey ENTER\nkey ENTER\nkey n\n"), 0) << trace;
        const std::string result = work("kovatemp.tmp");
        EXPECT_EQ(result.find(sjis_line("　　サンプル数が少ないため、計算できません")) != std::string::npos, c.message)
            << result;
        EXPECT_EQ(result.find(kova::to_sjis("基準値")), std::string::npos);
        if (c.values[5] == 7) {
            EXPECT_NE(result.find(sjis_line("      t 値           0.000             -> 差の平均値     0.000")),
                      std::string::npos);
            EXPECT_NE(result.find(sjis_line("      確率          P=1.0000")), std::string::npos);
        }
    }
}

// A file of one variable is refused for paired data too: the second number
// could never differ from the first.
TEST_F(Kovatest, PairedDataOfOneVariableAreRefused)
{
    hand_over(1, {"only"}, 4, "/d/one", {1, 2, 3, 4});
    ASSERT_EQ(run("key 1\nkey ENTER\nkey ENTER\nanswer OK\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(before("\"１変数しか無いため解析を続けることができません\" OK none -> OK",
                       "\"このプログラムを最初から実行しますか\"")) << trace;
}


}  // namespace
