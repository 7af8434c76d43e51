// Scripted runs of the data transform program with data files: the task
// files it leaves, the data-control question, the name check, the files it
// cannot read, its start-up and its close box.
#include "kovadatc_fixture.h"

using kovadatc_test::kDataControl;
using kovadatc_test::Transform;

namespace {

using Lines = std::vector<std::string>;

// Shift-JIS: 体重 91 CC 8F 64, 身長 90 67 92 B7.
const std::string kStudyHeaderNames = "ID\r\n\x91\xCC\x8F\x64\r\n\x90\x67\x92\xB7\r\n";
const char* const kStudyCsv = "ID,体重,身長\r\n1,62.5,170\r\n2,,165.5\r\n3,70,-999\r\n";
const Lines kStudyValues{"1", "2", "3", "62.5", "-999", "70", "170", "165.5", "-999"};

}  // namespace

TEST_F(Transform, ACsvFileIsHandedOverByteForByte)
{
    put("kova.kvb", " 4 \r\n");
    put("study1.csv", kStudyCsv);
    ASSERT_EQ(run("file " + path("study1.csv") + "\n"), 0) << stderr_text();
    EXPECT_EQ(work("kovatemp.tmp"), " 3 \r\n" + kStudyHeaderNames + " 3 \r\n" + path("study1") + "\r\n");
    EXPECT_EQ(work_lines("kovatemp.dat"), kStudyValues);
    // Data control off: no question.
    EXPECT_FALSE(has("数値変換またはサンプル制限")) << trace;
}

TEST_F(Transform, TheDataControlQuestion)
{
    struct Case {
        const char* code;
        std::string script;
        bool asked, handed_over;
    } cases[] = {
        {" 4 ", "key n\n", true, true},
        {" 2 ", "", false, true},
        // Cancel starts again at the clipboard: the dialog again, cancelled.
        {" 4 ", "key ESC\nfile-cancel\n", true, false},
    };
    for (const auto& c : cases) {
        put("kova.kvb", std::string(c.code) + "\r\n");
        put("kova.prn", kDataControl);
        put("study1.csv", kStudyCsv);
        ASSERT_EQ(run("file " + path("study1.csv") + "\n" + c.script), 0) << c.script << stderr_text();
        EXPECT_EQ(has("数値変換またはサンプル制限を行いますか ?"), c.asked) << c.script << trace;
        if (c.asked) {
            EXPECT_TRUE(has("|                           Variable number  :       3\n")) << trace;
        }
        EXPECT_EQ(exists("kovatemp.dat"), c.handed_over) << c.script;
        if (c.handed_over) {
            EXPECT_EQ(work("kovatemp.tmp"), " 3 \r\n" + kStudyHeaderNames + " 3 \r\n" + path("study1") + "\r\n");
            EXPECT_EQ(work_lines("kovatemp.dat"), kStudyValues);
        } else {
            EXPECT_EQ(count("open-dialog"), 2u) << trace;
            EXPECT_TRUE(no_task_files());
        }
    }
}

TEST_F(Transform, OneSampleAndOneVariableEndWithoutAsking)
{
    put("kova.kvb", " 4 \r\n");
    put("kova.prn", kDataControl);
    put("one.csv", "a\r\n5\r\n");
    ASSERT_EQ(run("file " + path("one.csv") + "\n"), 0) << stderr_text();
    EXPECT_FALSE(has("数値変換")) << trace;
    EXPECT_TRUE(no_task_files());
    put("two.csv", "a\r\n5\r\n6\r\n");
    ASSERT_EQ(run("file " + path("two.csv") + "\nkey n\n"), 0) << stderr_text();
    EXPECT_TRUE(has("数値変換またはサンプル制限を行いますか ?")) << trace;
    EXPECT_EQ(work_lines("kovatemp.dat"), (Lines{"5", "6"}));
}

TEST_F(Transform, WaysOutWithoutTaskFiles)
{
    // Task files of an earlier run are gone at start-up.
    put("kovatemp.tmp", "old\r\n");
    put("kovatemp.dat", "1\r\n");
    put("kova.kvb", " 4 \r\n");
    ASSERT_EQ(run("file-cancel\n"), 0) << stderr_text();
    EXPECT_TRUE(no_task_files());
    // Without kova.kvb nothing is offered and the caption stays.
    kova_test::fs::remove(home / "kova.kvb");
    ASSERT_EQ(run("clipboard 1\\t2\\t3\\n4\\t5\\t6\\n\n"), 0) << stderr_text();
    EXPECT_FALSE(has("open-dialog")) << trace;
    EXPECT_FALSE(has("msgbox")) << trace;
    EXPECT_TRUE(has("form MAINFORM \"KOVA - DATA TRANSFORM\"") || !has("form MAINFORM")) << trace;
    EXPECT_TRUE(no_task_files());
    // Closing the window: Cancel keeps the program running, OK ends it.
    put("kova.kvb", " 4 \r\n");
    put("kova.prn", kDataControl);
    put("study1.csv", kStudyCsv);
    ASSERT_EQ(run("file " + path("study1.csv") + "\nclose\nanswer CANCEL\nclose\nanswer OK\n"), 0) << stderr_text();
    EXPECT_EQ(count("ここで強制終了すると、データファイルに異常が発生することがあります"), 2u) << trace;
    EXPECT_TRUE(no_task_files());
}

TEST_F(Transform, WaitPictureByTheHour)
{
    struct Case {
        const char* clock;
        const char* picture;
    } cases[] = {
        {"2026-02-03 10:59:00", "kovawaic.kvb"},
        {"2026-02-03 11:00:00", "kovachok.kvb"},
        {"2026-02-03 15:00:00", "kovawait.kvb"},
        {"2026-02-03 19:00:00", "kovawaik.kvb"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(run("", c.clock), 0) << c.clock << stderr_text();
        EXPECT_TRUE(has(std::string("[kovadatc] draw ") + c.picture + " at 0 0\n")) << c.clock << "\n" << trace;
    }
}
