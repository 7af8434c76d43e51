// Scripted runs of the data transform program on the working copy of the
// data input and edit utility: the File menu's finishes and the temporary
// save, the items each tag allows, and what is left after failures.
#include "kovadatc_fixture.h"

#include <string>
#include <vector>

using kovadatc_test::Transform;

namespace {

using Lines = std::vector<std::string>;

const std::string kDoc = " 2 \r\na\r\nb\r\n 3 \r\n";
const std::string kValues = "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n";
// 9 typed on cell (1, 1).
const char* const kEntry = "type 9\nkey ENTER\n";
const Lines kEdited{"9", "2", "3", "4", "5", "6"};

}  // namespace

class WorkingCopy : public Transform {
protected:
    void put_copy(const std::string& tag, const std::string& values = kValues)
    {
        put("kvtempo.doc", kDoc + (tag.empty() ? "" : tag + "\r\n"));
        put("kvtempo.txt", values);
    }
    bool copy_unchanged(const std::string& tag, const std::string& values = kValues) const
    {
        return work("kvtempo.doc") == kDoc + tag + "\r\n" && work("kvtempo.txt") == values;
    }
};

TEST_F(WorkingCopy, TheFileMenuKeepsRewritesOrDropsTheCopy)
{
    // The temporary save rewrites the values only, and 無変換終了 then
    // leaves the pair as it is.
    put_copy("Q");
    ASSERT_EQ(run(std::string(kEntry) + "menu MENU024\nmenu MENU023\n"), 0) << stderr_text();
    EXPECT_TRUE(has("00| ｻﾝﾌﾟﾙ a       b\n")) << trace;
    EXPECT_EQ(work("kvtempo.doc"), kDoc + "Q\r\n");
    EXPECT_EQ(work_lines("kvtempo.txt"), kEdited);
    EXPECT_FALSE(exists("kvtempo.tmp"));
    EXPECT_TRUE(no_task_files());

    put_copy("Q");
    ASSERT_EQ(run(std::string(kEntry) + "menu MENU023\n"), 0) << stderr_text();
    EXPECT_TRUE(copy_unchanged("Q"));
    EXPECT_TRUE(no_task_files());

    // 変換終了: the header without its tag, the values as edited.
    put_copy("Q");
    ASSERT_EQ(run(std::string(kEntry) + "menu MENU021\n"), 0) << stderr_text();
    EXPECT_EQ(work("kvtempo.doc"), kDoc);
    EXPECT_EQ(work_lines("kvtempo.txt"), kEdited);
    EXPECT_TRUE(no_task_files());

    for (const char* drop : {"menu MENU022\n", "key T\n"}) {
        put_copy("Q");
        ASSERT_EQ(run(std::string(kEntry) + drop), 0) << drop << stderr_text();
        EXPECT_FALSE(exists("kvtempo.doc")) << drop;
        EXPECT_FALSE(exists("kvtempo.txt")) << drop;
        EXPECT_TRUE(no_task_files()) << drop;
    }
}

TEST_F(WorkingCopy, TheTagDecidesTheItems)
{
    struct Case {
        const char* tag;
        const char* item;
        bool enabled;
    } cases[] = {
        {"A", "MENU023", false}, {"A", "MENU024", false}, {"A", "MENU031", true},
        {"X", "MENU023", true},  {"X", "MENU024", false}, {"Q", "MENU031", false},
    };
    for (const Case& c : cases) {
        put_copy(c.tag);
        // An enabled deletion item does nothing yet; the close box ends.
        const int code = run(std::string("menu ") + c.item + "\nclose\nanswer OK\n");
        EXPECT_EQ(code, c.enabled ? 0 : 3) << c.tag << " " << c.item << trace;
        EXPECT_TRUE(copy_unchanged(c.tag)) << c.tag << " " << c.item;
        EXPECT_TRUE(no_task_files());
    }
}

TEST_F(WorkingCopy, ACopyThatCannotBeReadIsKept)
{
    put_copy("Q", "1\r\n2\r\n3\r\n4\r\n5\r\n");
    ASSERT_EQ(run("answer OK\n"), 0) << stderr_text();
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"データファイルを読み込めません")) << trace;
    EXPECT_TRUE(copy_unchanged("Q", "1\r\n2\r\n3\r\n4\r\n5\r\n"));
    EXPECT_TRUE(no_task_files());
}

TEST_F(WorkingCopy, ASaveAfterARestrictionRewritesTheHeaderWithItsTag)
{
    put_copy("Q");
    // Samples 2 and 3 kept (variable 1 from 2 to 3).
    ASSERT_EQ(run("key X\nkey 1\nline 2\nline 3\nmenu MENU024\nmenu MENU023\n"), 0) << stderr_text();
    EXPECT_EQ(work("kvtempo.doc"), " 2 \r\na\r\nb\r\n 2 \r\nQ\r\n");
    EXPECT_EQ(work_lines("kvtempo.txt"), (Lines{"2", "3", "5", "6"}));
}

TEST_F(WorkingCopy, AStaleTemporaryFileDoesNotStopTheSave)
{
    put_copy("Q");
    put("kvtempo.tmp", "old\r\n");
    ASSERT_EQ(run(std::string(kEntry) + "menu MENU024\nmenu MENU023\n"), 0) << stderr_text();
    EXPECT_FALSE(has("msgbox")) << trace;
    EXPECT_EQ(work_lines("kvtempo.txt"), kEdited);
    EXPECT_EQ(work("kvtempo.doc"), kDoc + "Q\r\n");
    EXPECT_FALSE(exists("kvtempo.tmp"));
}

// Writes larger than 48 KB fail (SIGXFSZ ignored, so the write reports
// EFBIG, as root too); the copy of 1 x 20000 values is about 120 KB, the
// transcript stays below the limit.
TEST_F(WorkingCopy, AFailedWriteKeepsTheOldPair)
{
    std::string values;
    for (int r = 1; r <= 20000; ++r) values += std::to_string(100000 + r) + "\r\n";
    const std::string doc = " 1 \r\na\r\n 20000 \r\nQ\r\n";
    for (const char* script : {"type 9\nkey ENTER\nmenu MENU024\nanswer OK\nmenu MENU023\n",
                               "type 9\nkey ENTER\nmenu MENU021\nanswer OK\n"}) {
        put("kvtempo.doc", doc);
        put("kvtempo.txt", values);
        ASSERT_EQ(run_with_files_limited(script, 48 * 1024), 0) << script << stderr_text();
        EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"一時ファイルを書き込めません")) << script << trace;
        EXPECT_EQ(work("kvtempo.doc"), doc) << script;
        EXPECT_EQ(work("kvtempo.txt"), values) << script;
        EXPECT_TRUE(no_task_files());
    }
}
