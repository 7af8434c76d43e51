// Choice 1, a new data set typed in the matrix entry program, and choice
// 4, the renaming of variables.
#include "kovaedit_fixture.h"

using kovaedit_test::kChoice4;
using kovaedit_test::Lines;
using kovaedit_test::Utility;
using kovaedit_test::values_text;

namespace {

const std::string kChoice1 = "key DOWN\nkey ENTER\n";

}  // namespace

TEST_F(Utility, ANewDataSetIsTypedNamedAndSaved)
{
    stand_in({"kovarulo"});
    act("kovarulo", 1, {{"kovatemp.dat", values_text({1, 2, 3, 4, 5, 6})}});
    ASSERT_EQ(run(kChoice1 + "line 2\nline 3\n" + "key ENTER\ninput height\nkey ENTER\ninput weight\nkey ESC\n" +
                  "file " + path("new.doc") + "\nkey n\nkey ENTER\n"),
              0)
        << stderr_text();
    // The task: the counts in print form and mode 2.
    EXPECT_EQ(got("kovarulo", 1), " 2 \r\n 3 \r\n2\r\n");
    EXPECT_TRUE(before("[kovaedit] start-wait kovarulo.exe \"kovatemp.dat\"", "変数名ファイルの作成")) << trace;
    EXPECT_EQ(work("new.doc"), " 2 \r\nheight\r\nweight\r\n 3 \r\n");
    EXPECT_EQ(work_lines("new.txt"), (Lines{"1", "2", "3", "4", "5", "6"}));
    EXPECT_TRUE(has("基本統計量を算出しますか ?")) << trace;
    EXPECT_FALSE(exists("kovatemp.dat"));
}

TEST_F(Utility, TheCountsOfANewDataSetAreCheckedAndRounded)
{
    stand_in({"kovarulo"});
    // The screens shown at a wait for a reply that hold each question: the
    // variable question stays on screen while the sample count is asked;
    // asking again clears both rows.
    struct Case {
        const char* replies;
        size_t variable_screens, sample_screens;
        const char* task;  // what kovarulo got; "" when it did not start
    } cases[] = {
        {"line 0\n", 1, 0, ""},
        {"line\n", 1, 0, ""},
        {"line abc\n", 1, 0, ""},
        {"line 1000\nline 0\n", 2, 0, ""},
        {"line -3\nline 0\n", 2, 0, ""},
        {"line 2\nline 1\nline 0\n", 3, 1, ""},
        {"line 2.5\nline 3\n", 2, 1, " 2 \r\n 3 \r\n2\r\n"},
        {"line 3.5\nline 2.5\n", 2, 1, " 4 \r\n 2 \r\n2\r\n"},
    };
    int starts = 0;
    for (const Case& c : cases) {
        const bool entry = *c.task != 0;
        // kovarulo ends without a finished entry: the program path ends.
        if (entry) act("kovarulo", ++starts, {}, {"kovatemp.dat"});
        const std::string end = entry ? "answer OK\nanswer NO\n" : "key ENTER\n";
        ASSERT_EQ(run(kChoice1 + c.replies + end), 0) << c.replies << stderr_text();
        EXPECT_EQ(count("データの変数の数は"), c.variable_screens) << c.replies << trace;
        EXPECT_EQ(count("データのサンプル数は"), c.sample_screens) << c.replies << trace;
        if (entry) {
            EXPECT_EQ(got("kovarulo", starts), c.task) << c.replies;
            EXPECT_TRUE(has("入力作業が終了していませんが、強制終了します")) << trace;
            EXPECT_TRUE(has("このプログラムを最初から実行しますか")) << trace;
        } else {
            EXPECT_FALSE(has("kovarulo")) << c.replies << trace;
            EXPECT_FALSE(has("msgbox")) << c.replies << trace;
            EXPECT_TRUE(has("[kovaedit] chain kova.exe")) << c.replies << trace;
        }
    }
}

TEST_F(Utility, RenamingRewritesTheHeaderOrMakesAWholeNewDataSet)
{
    const std::vector<float> values{1.5f, 2, -999, 4};
    // "n" to another data set and to a new name: the header in place.
    put_data_set("set", {"a", "b"}, 2, values);
    const std::string old_values = work("set.txt");
    const std::string rename_a = "file " + path("set.doc") + "\nkey n\nkey n\nkey RIGHT\ninput x\nkey ESC\n";
    ASSERT_EQ(run(std::string(kChoice4) + rename_a + "key n\nkey ENTER\n"), 0) << stderr_text();
    EXPECT_TRUE(has("Datafile：/")) << trace;
    EXPECT_EQ(work("set.doc"), " 2 \r\nx\r\nb\r\n 2 \r\n");
    EXPECT_EQ(work("set.txt"), old_values);
    // "y" to a new name: a header and a copy of the values.
    ASSERT_EQ(run(std::string(kChoice4) + rename_a + "key y\nfile " + path("new.doc") + "\nkey ENTER\n"), 0)
        << stderr_text();
    EXPECT_EQ(work("new.doc"), " 2 \r\nx\r\nb\r\n 2 \r\n");
    EXPECT_EQ(work("new.txt"), old_values);
}

TEST_F(Utility, RenamingCarriesTheNamesToADataSetOfTheSameCount)
{
    put_data_set("set", {"a", "b"}, 2, {1, 2, 3, 4});
    put_data_set("other", {"p", "q"}, 3, {9, 8, 7, 6, 5, 4});
    const std::string other_values = work("other.txt");
    const std::string carry = "file " + path("set.doc") + "\nkey n\nkey y\nkey SPACE\nfile ";
    ASSERT_EQ(run(std::string(kChoice4) + carry + path("other.doc") + "\nkey ESC\nkey n\nkey ENTER\n"), 0)
        << stderr_text();
    EXPECT_EQ(work("other.doc"), " 2 \r\na\r\nb\r\n 3 \r\n");
    EXPECT_EQ(work("other.txt"), other_values);
    // Another count: a beep and the refusal; nothing is written.
    put_data_set("three", {"u", "v", "w"}, 2, {1, 2, 3, 4, 5, 6});
    const std::string three = work("three.doc");
    ASSERT_EQ(run(std::string(kChoice4) + carry + path("three.doc") + "\nanswer OK\nkey ENTER\n"), 0)
        << stderr_text();
    EXPECT_TRUE(before("beep", "変数の数が違うので変更できません")) << trace;
    EXPECT_EQ(work("three.doc"), three);
}
