// kovapair on data files: variables of one file as groups, the hand-off of
// repeated measurements, the same variable of several files.
#include "kovapair_fixture.h"

using namespace kovapair_test;

namespace {

const std::string kResultHeading = "KOVA V9.6  26/02/03  09:05:07";
const std::string kRule = "        --------------------------------------------------";

// One file, 5 variables: sample 1 has -99 in d, sample 6 -999 in b.
const std::vector<double> kFive = {1,   2,      3,  4,    5,  6,  9,  0.125, 2,  2.5, 1.5, -999, 1, 2, 3,
                                   4,   5,      6,  -99,  123456, 30, 40.5, 50, 60,  1,  2,    3, 4, 5, 6};

TEST_F(Kovapair, OneFileVariablesTwoAndFour)
{
    hand_over(1, {"a", "b", "c", "d", "e"}, 6, "/d/five", kFive);
    // One data file, no repeated measurements; b and d chosen.
    ASSERT_EQ(run("key 1\nkey ENTER\nkey n\nkey DOWN\nkey 1\nkey DOWN\nkey DOWN\nkey 1\nkey ESC\nkey n\n"), 0) << trace;
    // Samples 1 and 6 are dropped from both groups. From R, with
    // b <- c(0.125, 2, 2.5, 1.5) and d <- c(123456, 30, 40.5, 50):
    // mean(b) 1.53125, sd(b) 1.022532599; mean(d) 30894.125, sd(d) 61707.91721.
    const std::vector<std::string> expected = {
        kResultHeading,
        "Two-way analysis of variance",
        "",
        "File 1 - /d/five",
        "",
        "    新しい変数番号  1 ( 2)  b",
        "    新しい変数番号  2 ( 4)  d",
        "        ( )内は元の変数番号",
        "",
        "                    基本統計  (サンプル数＝ 4 )",
        kRule,
        "           ｸﾞﾙｰﾌﾟ    平  均  標準偏差   (最小値 ～ 最大値)",
        kRule,
        "             1        1.531     1.023      0.125       2.5",
        "             2    30894.125 61707.917         30    123456",
        kRule,
        "",
    };
    // The analyses follow (kovapair_analyses_test).
    EXPECT_EQ(work("kovatemp.tmp").substr(0, lines(expected).size()), lines(expected));
    EXPECT_TRUE(before("edit EDIT1 shown", "≫ この解析を続けますか ?")) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

// Every variable chosen: the list of names. Thirteen or one chosen: a beep
// and the selection again. None chosen ends the program.
TEST_F(Kovapair, OneFileChoices)
{
    hand_over(1, {"x", "y", "z"}, 3, "/d/three", {1, 2, 3, 2, 3, 5, 4, 4, 9});
    ASSERT_EQ(run("key 1\nkey ENTER\nkey n\nkey A\nkey ESC\nkey n\n"), 0) << trace;
    const std::string all = lines({"File 1 - /d/three", "", "         変数名", "   1  :  x", "   2  :  y", "   3  :  z", ""});
    EXPECT_NE(work("kovatemp.tmp").find(all), std::string::npos) << kova::from_sjis(work("kovatemp.tmp"));

    std::vector<std::string> names;
    std::vector<double> values;
    for (int v = 1; v <= 13; ++v) {
        names.push_back("v" + std::to_string(v));
        values.insert(values.end(), {1.0 * v, 2.0 * v, 3.0 * v});
    }
    hand_over(2, names, 3, "/d/thirteen", values);
    std::string script = "key 1\nkey ENTER\nkey n\nkey A\nkey ESC\n";
    for (int v = 1; v <= 12; ++v) script += "key 0\nkey DOWN\n";
    script += "key ESC\nkey 1\nkey ESC\nkey n\n";
    ASSERT_EQ(run(script), 0) << trace;
    EXPECT_EQ(count("beep"), 2u) << trace;
    EXPECT_NE(work("kovatemp.tmp").find(lines({"    新しい変数番号  1 ( 1)  v1", "    新しい変数番号  2 (13)  v13"})),
              std::string::npos);

    hand_over(3, {"x", "y", "z"}, 3, "/d/three", {1, 2, 3, 2, 3, 5, 4, 4, 9});
    ASSERT_EQ(run("key 1\nkey ENTER\nkey n\nkey ESC\n"), 0) << trace;
    EXPECT_FALSE(has("基本統計")) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

// Repeated measurements go to the multiple comparison among variables
// (a stand-in here): no data file is asked for; kova.kvb names it for the
// menu, also when kovapair was started without the menu (it then wrote its
// own code first, as the menu would have).
TEST_F(Kovapair, RepeatedMeasurementsHandOff)
{
    for (const bool code_file : {true, false}) {
        if (code_file) put("kova.kvb", " 9 \r\n");
        else std::filesystem::remove(home / "kova.kvb");
        ASSERT_EQ(run("key 1\nkey ENTER\nkey y\n"), 0) << trace;
        EXPECT_TRUE(has("chain kovamltc.exe")) << trace;
        EXPECT_FALSE(has("kovadatc")) << trace;
        EXPECT_EQ(work("kova.kvb"), " 18 \r\n");
    }
    // Without the program the run ends through the program end.
    uninstall("kovamltc");
    ASSERT_EQ(run("key 1\nkey ENTER\nkey y\n"), 0) << trace;
    EXPECT_TRUE(has("chain kova.exe")) << trace;
}

// Three data files of 3 variables and 4 samples: value = 100 g + 10 v + i
// for file g, variable v, sample i.
std::vector<double> file_values(int g, int samples = 4)
{
    std::vector<double> values;
    for (int v = 1; v <= 3; ++v)
        for (int i = 1; i <= samples; ++i) values.push_back(100 * g + 10 * v + i);
    return values;
}

class KovapairFiles : public Kovapair {
protected:
    void hand_over_three()
    {
        act("kovadore", 1, {{"kovatemp.tmp", sjis_line("TWO-WAY ANOVA: a.csv")}});
        hand_over(1, {"x", "y", "z"}, 4, "/d/a", file_values(1));
        hand_over(2, {"x", "y", "z"}, 4, "/d/sub/b", file_values(2));
        hand_over(3, {"x", "y", "z"}, 4, "/d/sub\\c", file_values(3));
    }
};

TEST_F(KovapairFiles, SecondFileOfAnotherLayout)
{
    hand_over(1, {"x", "y", "z"}, 4, "/d/a", file_values(1));
    hand_over(2, {"x", "y", "z"}, 3, "/d/b", file_values(2, 3));
    ASSERT_EQ(run("key 1\nkey 1\nkey ENTER\nline 3\nanswer OK\nanswer NO\n"), 0) << trace;
    EXPECT_EQ(count("start-wait kovadatc.exe"), 2u) << trace;
    // The refusal names the file and both layouts.
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"Group 2 のファイルは変数 3 ・サンプル 3 で、Group 1 の変数 3 ・サンプル 4 と異なります\" OK "
                    "exclamation -> OK"))
        << trace;
    EXPECT_TRUE(has("\"このプログラムを最初から実行しますか\" YES/NO stop -> NO")) << trace;
    EXPECT_FALSE(exists("kovatemp.tmp"));
}

// One variable chosen by number for each analysis.
TEST_F(KovapairFiles, VariableByNumber)
{
    hand_over_three();
    ASSERT_EQ(run("key 1\nkey 1\nkey ENTER\nline 3\nkey n\nkey ENTER\nkey y\nkey ENTER\nkey n\n"), 0) << trace;
    // The caption: the first file's caption line, " - " and the last file's name.
    EXPECT_TRUE(has("form MAINFORM \"TWO-WAY ANOVA: a.csv - c\"")) << trace;
    EXPECT_TRUE(has("|  計算する変数の番号は        1    x\n")) << trace;
    EXPECT_TRUE(has("|  計算する変数の番号は        2    y\n")) << trace;
    // sd(1:4) 1.290994449 in every group.
    const std::vector<std::string> expected = {
        kResultHeading,
        "Two-way analysis of variance",
        "",
        "File 1 - /d/a",
        "File 2 - /d/sub/b",
        "File 3 - /d/sub\\c",
        "",
        "● 変数番号   1 :  x",
        "",
        "                    基本統計  (サンプル数＝ 4 )",
        kRule,
        "           ｸﾞﾙｰﾌﾟ    平  均  標準偏差   (最小値 ～ 最大値)",
        kRule,
        "             1      112.500     1.291        111       114",
        "             2      212.500     1.291        211       214",
        "             3      312.500     1.291        311       314",
        kRule,
        "",
        // 100 g + 10 v + i is additive in groups and samples.
        "          残差平方和が０のため以下の解析ができません",
        "",
        "",
        "○●◇ ----------------------------------------",
        "",
        "● 変数番号   2 :  y",
        "",
    };
    const std::string result = work("kovatemp.tmp");
    EXPECT_EQ(result.substr(0, lines(expected).size()), lines(expected)) << kova::from_sjis(result);
    EXPECT_NE(result.find(sjis_line("             3      322.500     1.291        321       324")), std::string::npos);
}

// Continuous: variables 1 and 3 marked, analysed in turn without a question.
TEST_F(KovapairFiles, ContinuousSeries)
{
    hand_over_three();
    ASSERT_EQ(run("key 1\nkey 1\nkey ENTER\nline 3\nkey y\nkey 1\nkey DOWN\nkey DOWN\nkey 1\nkey ESC\n"), 0) << trace;
    EXPECT_TRUE(has("00|      使用する変数の指定 <0:未使用 1:使用 A:全変数>\n")) << trace;
    EXPECT_FALSE(has("この解析を続けますか")) << trace;
    EXPECT_FALSE(has("edit EDIT1 shown")) << trace;
    const std::string result = work("kovatemp.tmp");
    const std::string first = sjis_line("● 変数番号   1 :  x"), separator = sjis_line("○●◇ ----------------------------------------"),
                      second = sjis_line("● 変数番号   3 :  z");
    ASSERT_NE(result.find(first), std::string::npos) << kova::from_sjis(result);
    EXPECT_LT(result.find(first), result.find(separator));
    EXPECT_LT(result.find(separator), result.find(second));
    EXPECT_EQ(result.find(kova::to_sjis("● 変数番号   2")), std::string::npos);
    EXPECT_FALSE(exists("kovatemp.dax"));
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

}  // namespace
