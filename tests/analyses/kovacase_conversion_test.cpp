// kovacase's conversion of continuous variables into categories (item 1)
// and the save of the new data set.
#include "kovacase_fixture.h"

#include "csv_columns.h"
#include "data_set_files.h"
#include "unwritable_folders.h"

namespace {

using kovacase_test::Kovacase;

// Item 1 on age, weight (a missing value) and code (1, 2, 5).
class Conversion : public Kovacase {
protected:
    Conversion()
    {
        hand_over(1, {"age", "weight", "code"}, 6, "/d/study",
                  {30, 40, 50, 60, 70, 80, 5, 10, 15, 20, 25, -999, 1, 2, 5, 1, 2, 5});
    }
};

// Item 1, then variable `row` marked on the selection screen.
std::string mark_row(int row)
{
    std::string s = "key DOWN\nkey ENTER\n";
    for (int i = 1; i < row; ++i) s += "key DOWN\n";
    return s + "key 1\nkey ESC\n";
}

// Far from 0 the range shown before the limits are typed keeps every digit
// of the singles (R: range(f32(c(100000.5, 100001.25, 100004.5))) is
// 100000.5 100004.5; the six digits of the print form showed 100000 and 100004).
TEST_F(Kovacase, ConversionRangeFarFromZero)
{
    hand_over(1, frame_test::task_header({"age", "weight", "code"}, 3, "/d/study"),
              "30\n40\n50\n100000.5\n100001.25\n100004.5\n1\n2\n5\n");
    EXPECT_EQ(run(mark_row(2)), 3) << trace;
    EXPECT_TRUE(has("[最小値 100000.5 - 最大値 100004.5 ]")) << trace;
}

// Weight cut at 10 and 20 (a second limit of 5 refused first), shifted by
// one, appended; Esc on the name screen; saved as "mydata".
TEST_F(Conversion, CategoriesAppendedAndSaved)
{
    ASSERT_EQ(run(mark_row(2) + "line 3\nline 10\nline 5\nline 20\nkey n\nkey y\nkey y\nkey ESC\nkey ENTER\n"
                                "file mydata\nkey ENTER\n"),
              0)
        << trace;
    EXPECT_TRUE(has("[最小値 5 - 最大値 25 ]")) << trace;
    EXPECT_TRUE(after("< line 5", "< line 20")) << trace;
    // 5 and 10 in category 0, 15 and 20 in 1, 25 in 2 (the counts before the shift).
    EXPECT_TRUE(has("第 0カテゴリ－の数        2")) << trace;
    EXPECT_TRUE(has("第 2カテゴリ－の数        1")) << trace;
    // The new name's leading blank is kept.
    EXPECT_EQ(kova_test::csv_names((home / "mydata.csv").string()),
              (std::vector<std::string>{"age", "weight", "code", " 2番の変数のカテゴリー変換値"}));
    const std::vector<std::string> values = kova_test::csv_values_by_variable(work("mydata.csv"));
    ASSERT_EQ(values.size(), 24u);
    EXPECT_EQ(std::vector<std::string>(values.begin() + 18, values.end()),
              (std::vector<std::string>{"1", "1", "2", "2", "3", "-999"}));
    EXPECT_FALSE(exists("mydata.doc"));
    EXPECT_TRUE(has("start-wait kovatran.exe \"./.mydata.csv~")) << trace;
    EXPECT_TRUE(after("start-wait kovatran.exe", "８．")) << trace;
}

// Code recoded (only 1, 2 and 5 asked; 10 asked again), the replace layout.
TEST_F(Conversion, RecodeInPlace)
{
    ASSERT_EQ(run(mark_row(3) + "key y\nline 10\nline 3\nline 4\nline 0\nkey n\nkey ENTER\nfile recoded\nkey ENTER\n"), 0)
        << trace;
    EXPECT_TRUE(after("< line 10", std::string(11, ' ') + "  1  ------->")) << trace;
    EXPECT_TRUE(has(std::string(11, ' ') + "  5  ------->")) << trace;
    EXPECT_FALSE(has(std::string(11, ' ') + "  3  ------->")) << trace;
    EXPECT_EQ(kova_test::csv_names((home / "recoded.csv").string()),
              (std::vector<std::string>{"age", "weight", "code [カテゴリー化]"}));
    const std::vector<std::string> values = kova_test::csv_values_by_variable(work("recoded.csv"));
    ASSERT_EQ(values.size(), 18u);
    EXPECT_EQ(std::vector<std::string>(values.begin() + 12, values.end()),
              (std::vector<std::string>{"3", "4", "0", "3", "4", "0"}));
    EXPECT_TRUE(has("ファイル名は既存の名前を使用しないで下さい")) << trace;
}

// A recoded variable in the append layout is appended, not lost.
TEST_F(Conversion, RecodeAppended)
{
    ASSERT_EQ(run(mark_row(3) + "key y\nline 3\nline 4\nline 0\nkey y\nkey ESC\nkey ENTER\nfile recoded\nkey ENTER\n"), 0)
        << trace;
    EXPECT_EQ(kova_test::csv_names((home / "recoded.csv").string()),
              (std::vector<std::string>{"age", "weight", "code", " 3番の変数のカテゴリー変換値"}));
    const std::vector<std::string> values = kova_test::csv_values_by_variable(work("recoded.csv"));
    ASSERT_EQ(values.size(), 24u);
    EXPECT_EQ(values[18], "3");
}

// Names typed on the name screen: a point beeps and asks again; a comma and
// a double quote are kept, and the saved data set reads back with them; a
// semicolon is taken there and replaced at the end with the message.
TEST_F(Conversion, NamesCheckedBeforeTheSave)
{
    ASSERT_EQ(run(mark_row(2) + "line 2\nline 10\nkey n\nkey n\nkey y\nkey 2\ninput x.y\ninput dose, \"mg\"\n"
                                "key DOWN\nkey 2\ninput a;b\nkey ESC\nanswer OK\nkey ESC\nkey ENTER\nfile named\nkey ENTER\n"),
              0)
        << trace;
    EXPECT_TRUE(after("< input x.y", "beep")) << trace;
    EXPECT_TRUE(has("変数名として使用が禁止されている記号が 1 個発見されました")) << trace;
    kova::data::DataSet back;
    ASSERT_TRUE(kova::data::read_csv_file((home / "named.csv").string(), back).ok());
    EXPECT_EQ(back.names[0], "dose, \"mg\"");
    EXPECT_EQ(back.names[1], "var 2");
}

// The save dialog cancelled, or an existing file not replaced: back to the
// menu with nothing written and no message.
TEST_F(Conversion, SaveCancelledOrDeclined)
{
    ASSERT_EQ(run(mark_row(2) + "line 2\nline 10\nkey n\nkey n\nkey n\nkey ENTER\nfile-cancel\nkey ENTER\n"), 0) << trace;
    EXPECT_FALSE(has("失敗しました")) << trace;
    EXPECT_FALSE(has("kovatran")) << trace;
    EXPECT_TRUE(after("file-cancel", "８．")) << trace;

    hand_over(2, {"age", "weight", "code"}, 6, "/d/study", {30, 40, 50, 60, 70, 80, 5, 10, 15, 20, 25, -999, 1, 2, 5, 1, 2, 5});
    put("mydata.doc", "old");
    ASSERT_EQ(run(mark_row(2) + "line 2\nline 10\nkey n\nkey n\nkey n\nkey ENTER\nfile mydata\nanswer NO\nkey ENTER\n"), 0)
        << trace;
    EXPECT_TRUE(has("次のファイルは既に存在します。置き換えますか ?\nmydata.doc\" YES/NO question -> NO")) << trace;
    EXPECT_EQ(work("mydata.doc"), "old");
    EXPECT_FALSE(exists("mydata.txt"));
}

// A save into a missing folder or one that may not be written: the failure
// names the file and the reason; nothing is written.
TEST_F(Conversion, SaveFailureNamesItsReason)
{
    const kova_test::UnwritableFolders folders(home);
    int start = 0;
    for (const auto& [name, reason] : folders.cases) {
        if (start++ > 0)
            hand_over(start, {"age", "weight", "code"}, 6, "/d/study",
                      {30, 40, 50, 60, 70, 80, 5, 10, 15, 20, 25, -999, 1, 2, 5, 1, 2, 5});
        ASSERT_EQ(run(mark_row(2) + "line 2\nline 10\nkey n\nkey n\nkey n\nkey ENTER\nfile " + name +
                      "/mydata\nanswer OK\nanswer NO\n"),
                  0)
            << trace;
        EXPECT_TRUE(has("\"新しいデータファイルの保存は失敗しました\n" + name + "/mydata.csv\n" + reason + "\"")) << trace;
        EXPECT_FALSE(exists(name + "/mydata.doc"));
        EXPECT_FALSE(has("kovatran")) << trace;
    }
}

// Eleven variables all marked: the message and a fresh selection; none
// marked returns to the menu. A count of 0 gives the restart question.
TEST_F(Kovacase, ConversionRefusals)
{
    std::vector<double> values(11 * 5);
    for (size_t i = 0; i < values.size(); ++i) values[i] = static_cast<double>(i % 7) + 0.5;
    hand_over(1, {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"}, 5, "/d/wide", values);
    ASSERT_EQ(run("key DOWN\nkey ENTER\nkey A\nkey ESC\nanswer OK\nkey ESC\nkey ENTER\n"), 0) << trace;
    EXPECT_TRUE(has("変換できる変数は10個までです")) << trace;
    EXPECT_TRUE(after("変換できる変数は10個までです", "８．")) << trace;

    hand_over(2, {"a"}, 5, "/d/one", {1.5, 2.5, 3.5, 4.5, 5.5});
    ASSERT_EQ(run("key DOWN\nkey ENTER\nkey 1\nkey ESC\nline 0\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(has("このプログラムを最初から実行しますか")) << trace;
}

}  // namespace
