// kovacate's main screen, the classification of a variable and the split
// data files.
#include "kovacate_fixture.h"
#include "number_text.h"

namespace {

using kovacate_test::Kovacate;

// "1" three times leaves the stratification checked (1, 0, 1); "2" and a
// click on CHECK2 turn the analysis of variance on and off; the end button
// ends at once, and without a result text the program menu follows.
TEST_F(Kovacate, OptionsAndTheEndButton)
{
    ASSERT_EQ(run("key 1\nkey 1\nkey 1\nkey 2\nclick CHECK2\nclick BUTTON1\n"), 0) << trace;
    EXPECT_TRUE(has("form MAINFORM \"KOVA - CROSS TABULATION\"")) << trace;
    const std::string check1 = "control CHECK1 check \"３個目の変数による層別化\" ";
    const std::string check2 = "control CHECK2 check \"繰り返しのある２元配置分散分析\" ";
    EXPECT_NE(at("key 1", 1).find(check1 + "on"), std::string::npos) << trace;
    EXPECT_NE(at("key 1", 2).find(check1 + "off"), std::string::npos) << trace;
    EXPECT_NE(at("key 1", 3).find(check1 + "on"), std::string::npos) << trace;
    EXPECT_NE(at("key 2").find(check2 + "on"), std::string::npos) << trace;
    EXPECT_NE(at("click CHECK2").find(check2 + "off"), std::string::npos) << trace;
    EXPECT_NE(at("click CHECK2").find(check1 + "on"), std::string::npos) << trace;
    EXPECT_TRUE(has("chain kova.exe")) << trace;
    EXPECT_FALSE(has("start-wait kovadatc")) << trace;
}

}  // namespace

namespace {

using kovacate_test::Kovacate;

// Variable 1: 1 five times, 2 four times, 3 once and two missing values;
// variable 2 holds .25, 0, -3 and one missing value.
class Classification : public Kovacate {
protected:
    void SetUp() override
    {
        data({"class", "value"}, {{1, 2, -999, 1, 3, 2, 1, -999, 2, 1, 2, 1},
                                  {.25, 0, -3, 0, .25, -3, -3, 0, .25, 0, 0, -999}});
    }
};

// The three values offered as categories; no cross tabulation; the files of
// categories 1 and 2 saved under "result" and "my.data" (category 3, of one
// sample, is not offered); then the same variable again: my.csv keeps
// category 2 when the user declines to replace it with category 1, and a
// cancelled dialog saves nothing.
TEST_F(Classification, SplitFilesOfTheCategories)
{
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey y\nkey n\nkey y\nkey y\nfile result\nkey y\nfile my.data\n"
                  "key y\nkey UP\nkey ENTER\nkey y\nkey n\nkey y\nkey y\nfile my.csv\nanswer NO\nanswer OK\n"
                  "key y\nfile-cancel\nanswer OK\nkey n\n"),
              0)
        << trace;
    EXPECT_TRUE(has("区分（カテゴリー）は 3個で良いですか ?")) << trace;
    EXPECT_TRUE(has("区分 1のデータファイル(N = 5)を保存する ?")) << trace;
    EXPECT_TRUE(has("区分 2のデータファイル(N = 4)を保存する ?")) << trace;
    EXPECT_FALSE(has("区分 3のデータファイル")) << trace;
    EXPECT_EQ(work("result.csv"), "class,value\r\n1,.25\r\n1,0\r\n1,-3\r\n1,0\r\n1,-999\r\n");
    EXPECT_EQ(work("my.csv"), "class,value\r\n2,0\r\n2,-3\r\n2,.25\r\n2,0\r\n");
    EXPECT_FALSE(exists("my..csv"));
    EXPECT_TRUE(has("次のファイルは既に存在します。置き換えますか ?\nmy.csv\" YES/NO question -> NO")) << trace;
    EXPECT_EQ(count("このファイルは保存できませんでした"), 2u) << trace;
    EXPECT_TRUE(has("chain kova.exe")) << trace;
    EXPECT_FALSE(exists("kovatemp.tmp"));
}

// The category files go through the one CSV writer: a name with a comma or
// a double quote is quoted (so it reads back as one name, unchanged), and a
// name beyond Shift-JIS makes the file UTF-8 with its mark rather than lose
// a character.
TEST_F(Kovacate, SplitFilesKeepEveryName)
{
    const std::string names = "dose,mg\r\nsay \"hi\"\r\n\u00b5g/dL \U00020bb7\u7530\r\n";
    std::string values;
    for (double v : std::initializer_list<double>{1, 2, -999, 1, 3, 2, 1, -999, 2, 1, 2, 1, .25, 0, -3, 0, .25, -3, -3, 0, .25, 0, 0, -999, 1, 2, 3, 4,
                     5, 6, 7, 8, 9, 10, 11, 12})
        values += kova::csv_form(static_cast<float>(v)) + "\r\n";
    hand_over(1, "\xEF\xBB\xBF 3 \r\n" + names + " 12 \r\n/d/survey\r\n", values);
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey y\nkey n\nkey y\nkey y\nfile one\nkey y\nfile two\nkey n\n"), 0) << trace;
    const std::string row = "\xEF\xBB\xBF\"dose,mg\",\"say \"\"hi\"\"\",\u00b5g/dL \U00020bb7\u7530\r\n";
    EXPECT_EQ(work("one.csv"), row + "1,.25,1\r\n1,0,4\r\n1,-3,7\r\n1,0,10\r\n1,-999,12\r\n");
    EXPECT_EQ(work("two.csv"), row + "2,0,2\r\n2,-3,6\r\n2,.25,9\r\n2,0,11\r\n");
    EXPECT_FALSE(has("このファイルは保存できませんでした")) << trace;
}

// A category file that cannot be written is told with its name and the
// reason.
TEST_F(Classification, AFailedSplitFileNamesTheFileAndTheReason)
{
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey y\nkey n\nkey y\nkey y\nfile nowhere/result\nanswer OK\nkey n\nkey n\n"), 0)
        << trace;
    EXPECT_TRUE(has("このファイルは保存できませんでした\nnowhere/result.csv\n保存先のフォルダがありません")) << trace;
}

}  // namespace

namespace {

using kovacate_test::Kovacate;

// Ten samples of 10 distinct values, more than 10 - 5 can be offered: the
// number of categories is typed; 8 and 1 lie outside 2..7 and are asked
// again; limits 20 then 10 are asked again from the first; limits 10 and 10
// leave category 2 empty. Then, for another item, an empty count ends the
// program (no result text: the program menu follows).
TEST_F(Kovacate, TypedLimitsOfTheClassifiedVariable)
{
    const std::vector<double> v{3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    data({"dose", "copy"}, {v, v});
    ASSERT_EQ(run("key ENTER\nkey ENTER\nline 8\nline 1\nline 3\nline 20\nline 10\nline 10\nline 10\nkey n\nkey n\n"
                  "key y\nkey ENTER\nline\n"),
              0)
        << trace;
    EXPECT_EQ(at("line 8").find("境界値の数は"), std::string::npos) << trace;
    EXPECT_EQ(at("line 1").find("境界値の数は"), std::string::npos) << trace;
    EXPECT_NE(at("line 3").find("境界値の数は 2 です｡"), std::string::npos) << trace;
    // After 20 and 10 the screen starts again with the instructions.
    EXPECT_NE(at("line 10", 1).find("00|      境界値の数は 2 です｡"), std::string::npos) << trace;
    EXPECT_TRUE(has("|             区分   1        8       上限値      10.000\n")) << trace;
    EXPECT_TRUE(has("|             区分   2        0       上限値      10.000\n")) << trace;
    EXPECT_TRUE(has("|             区分   3        2       上限値      12.000\n")) << trace;
    EXPECT_TRUE(has("chain kova.exe")) << trace;
}

// Far from 0 the range of the chosen variable keeps every digit of its
// singles (R: range(f32(100000.5 + 0:9)) is 100000.5 100009.5; the six
// digits of the print form showed 100000 and 100010), and the name follows it.
TEST_F(Kovacate, RangeFarFromZero)
{
    std::string values;
    for (int copy = 0; copy < 2; ++copy)
        for (int i = 0; i < 10; ++i) values += std::to_string(100000.5 + i) + "\n";
    hand_over(1, frame_test::task_header({"dose", "copy"}, 10, "/d/survey"), values);
    EXPECT_EQ(run("key ENTER\nkey ENTER\n"), 3) << trace;
    EXPECT_TRUE(has("最小値 100000.5 ～ 最大値 100009.5 》 dose")) << trace;
}

// Nine known values of the chosen variable: refused, and the next variable
// is asked on the same row.
TEST_F(Kovacate, TooFewKnownValues)
{
    data({"sparse", "full"}, {{1, 2, -999, 1, 2, -99, 1, 2, 1, 2, -999, 1},
                              {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}});
    ASSERT_EQ(run("key ENTER\nkey ENTER\nanswer OK\nkey ENTER\nline\n"), 0) << trace;
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"サンプル数が少ないので解析できません\"")) << trace;
    EXPECT_NE(at("answer OK").find("02|      分類する変数の番号は         2    full"), std::string::npos) << trace;
    EXPECT_TRUE(has("chain kova.exe")) << trace;
}

}  // namespace
