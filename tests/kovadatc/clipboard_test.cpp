// Scripted runs of the data transform program: a table on the clipboard,
// the kinds of data files, the name check, and the files it cannot read.
#include "kovadatc_fixture.h"

using kovadatc_test::kDataControl;
using kovadatc_test::Transform;

namespace {

using Lines = std::vector<std::string>;

// ｸﾘｯﾌﾟﾎﾞｰﾄﾞ in Shift-JIS: ten half-width katakana bytes.
const char* const kClipboardLine = "\xB8\xD8\xAF\xCC\xDF\xCE\xDE\xB0\xC4\xDE";

}  // namespace

TEST_F(Transform, AClipboardTableIsHandedOver)
{
    put("kova.kvb", " 4 \r\n");
    ASSERT_EQ(run("clipboard 1\\t2\\t3\\n4\\t\\t6\\n7\\t8\\n\nkey y\n"), 0) << stderr_text();
    EXPECT_TRUE(has("上のデータを解析に使用しますか ?")) << trace;
    EXPECT_EQ(count("clipboard cleared"), 1u) << trace;
    EXPECT_EQ(work_lines("kovatemp.tmp"), (Lines{" 3 ", "var 1", "var 2", "var 3", " 3 ", kClipboardLine}));
    EXPECT_EQ(work_lines("kovatemp.dat"), (Lines{"1", "4", "7", "2", "-999", "8", "3", "6", "-999"}));
}

TEST_F(Transform, TheMendedClipboardReader)
{
    struct Case {
        std::string text;
        Lines header;  // counts: variables, samples
        Lines values;
    } cases[] = {
        // Blank-separated numbers without a leading blank: three columns.
        {"1 2 3\\n4 5 6\\n7 8 9\\n", {" 3 ", " 3 "}, {"1", "4", "7", "2", "5", "8", "3", "6", "9"}},
        // An exponent keeps its letter; no final line end keeps the last row.
        {"1\\t2\\t3\\n1.5E3\\t5\\t6\\n7\\t8\\t9", {" 3 ", " 3 "}, {"1", "1500", "7", "2", "5", "8", "3", "6", "9"}},
        // Thirteen columns and a row of one field: -999 in all twelve.
        {"1\\t2\\t3\\t4\\t5\\t6\\t7\\t8\\t9\\t10\\t11\\t12\\t13\\n1\\n", {" 13 ", " 2 "}, {}},
    };
    put("kova.kvb", " 4 \r\n");
    for (const auto& c : cases) {
        ASSERT_EQ(run("clipboard " + c.text + "\nkey y\n"), 0) << c.text << stderr_text();
        Lines header = work_lines("kovatemp.tmp");
        ASSERT_GE(header.size(), 3u) << c.text << trace;
        EXPECT_EQ(header.front(), c.header[0]) << c.text;
        EXPECT_EQ(header[header.size() - 2], c.header[1]) << c.text;
        Lines values = work_lines("kovatemp.dat");
        if (!c.values.empty()) {
            EXPECT_EQ(values, c.values) << c.text;
        } else {
            ASSERT_EQ(values.size(), 26u);
            for (int v = 2; v <= 13; ++v) EXPECT_EQ(values[static_cast<size_t>(2 * v - 1)], "-999") << v;
        }
    }
}

TEST_F(Transform, TextThatIsNoTableStaysOnTheClipboard)
{
    put("kova.kvb", " 4 \r\n");
    ASSERT_EQ(run("clipboard 1e3\\t2\\t3\\n4\\t5\\t6\\n7\\t8\\t9\\n\nfile-cancel\n"), 0) << stderr_text();
    EXPECT_FALSE(has("上のデータを解析に使用しますか")) << trace;
    EXPECT_FALSE(has("clipboard cleared")) << trace;
    EXPECT_TRUE(has("open-dialog")) << trace;
    EXPECT_TRUE(no_task_files());
    // Declined: the file choice follows; the clipboard is emptied once.
    ASSERT_EQ(run("clipboard 1\\t2\\t3\\n\nkey n\nfile-cancel\n"), 0) << stderr_text();
    EXPECT_EQ(count("clipboard cleared"), 1u) << trace;
    EXPECT_TRUE(no_task_files());
}

TEST_F(Transform, KindsOfDataFiles)
{
    put("kova.kvb", " 4 \r\n");
    // A data set pair: A.DOC with its values in A.txt or A.TXT; the display
    // name is the path without its extension.
    for (const char* values : {"a.txt", "b.TXT"}) {
        std::string header = std::string(1, values[0]) + ".DOC";
        put(header, " 1 \r\nx\r\n 2 \r\n");
        put(values, "1.5\r\n-999\r\n");
        ASSERT_EQ(run("file " + path(header) + "\n"), 0) << values << stderr_text();
        EXPECT_EQ(work_lines("kovatemp.tmp"), (Lines{" 1 ", "x", " 2 ", path(std::string(1, values[0]))})) << values;
        EXPECT_EQ(work_lines("kovatemp.dat"), (Lines{"1.5", "-999"}));
    }
    // A name holding ":" arrives whole; NA reads -999; a named column of
    // zeros stays.
    put("n.csv", "a:b,c,z\r\n1,NA,0\r\n2,3,0\r\n");
    ASSERT_EQ(run("file " + path("n.csv") + "\nanswer OK\n"), 0) << stderr_text();
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"2行2列の「NA」は数値ではないため欠損値(-999)として読み込みました\" OK"))
        << trace;
    EXPECT_EQ(work_lines("kovatemp.tmp"), (Lines{" 3 ", "a:b", "c", "z", " 2 ", path("n")}));
    EXPECT_EQ(work_lines("kovatemp.dat"), (Lines{"1", "2", "-999", "3", "0", "0"}));
    // x.dat with commas in lines 1 and 2 is CSV; without them the dialog
    // comes back.
    put("x.dat", "p,q\r\n1,2\r\n");
    put("y.dat", "p q\r\n1 2\r\n");
    ASSERT_EQ(run("file " + path("y.dat") + "\nfile " + path("x.dat") + "\n"), 0) << stderr_text();
    EXPECT_EQ(count("open-dialog"), 2u) << trace;
    EXPECT_EQ(work_lines("kovatemp.tmp"), (Lines{" 2 ", "p", "q", " 1 ", path("x")}));
}

TEST_F(Transform, NumbersInTheNamesRowBecomeTheFirstSample)
{
    put("kova.kvb", " 4 \r\n");
    put("nums.csv", "12,15,18\r\n1,2,3\r\n4,5,6\r\n7,8,9\r\n10,11,12\r\n");
    // The sheet opens on the names made; N hands the data set over.
    ASSERT_EQ(run("file " + path("nums.csv") + "\nclick BUTTON2\nkey y\nkey N\n"), 0) << stderr_text();
    EXPECT_TRUE(has("変数名の確認")) << trace;
    EXPECT_EQ(work_lines("kovatemp.tmp"), (Lines{" 3 ", "var 1", "var 2", "var 3", " 5 ", path("nums")}));
    EXPECT_EQ(work_lines("kovatemp.dat"), (Lines{"12", "1", "4", "7", "10", "15", "2", "5", "8", "11", "18", "3", "6", "9",
                                            "12"}));
    // Names kept: the sheet with 5 samples or more, not with fewer.
    put("five.csv", "12,15\r\n1,2\r\n3,4\r\n5,6\r\n7,8\r\n9,10\r\n");
    ASSERT_EQ(run("file " + path("five.csv") + "\nclick BUTTON1\nkey N\n"), 0) << stderr_text();
    EXPECT_EQ(work_lines("kovatemp.tmp"), (Lines{" 2 ", "12", "15", " 5 ", path("five")}));
    put("four.csv", "12,15\r\n1,2\r\n3,4\r\n5,6\r\n7,8\r\n");
    ASSERT_EQ(run("file " + path("four.csv") + "\nclick BUTTON1\nanswer OK\n"), 0) << stderr_text();
    EXPECT_TRUE(has("データファイルを読み込めません")) << trace;
    EXPECT_TRUE(no_task_files());
    // 中止, then No: the dialog again.
    ASSERT_EQ(run("file " + path("four.csv") + "\nclick BUTTON2\nkey n\nfile-cancel\n"), 0) << stderr_text();
    EXPECT_EQ(count("open-dialog"), 2u) << trace;
    EXPECT_TRUE(no_task_files());
}

TEST_F(Transform, AFileThatCannotBeReadIsReportedAndNothingIsHandedOver)
{
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"zero.doc", " 0 \r\n 5 \r\n", "変数の数は1～999"},
        {"many.doc", " 1000 \r\n", "変数の数は1～999"},
        {"rows.doc", " 1 \r\na\r\n 32001 \r\n", "サンプル数は1～32000"},
        {"short.doc", " 1 \r\na\r\n 3 \r\n", "数値ファイルの数値が不足しています"},
        {"nopair.doc", " 1 \r\na\r\n 1 \r\n", "数値ファイル (.txt) がありません"},
        {"wide.csv", "a\r\n" + std::string(1000, ',') + "\r\n", "1000を超える項目"},
        {"empty.csv", "a,b\r\n\r\n1,2\r\n", "２行目"},
        {"x.csv.bak", "a,b\r\n1,2\r\n", "ファイル名が .csv で終わっていません"},
    };
    put("short.txt", "1\r\n2\r\n");
    for (const auto& c : cases) {
        put("kova.kvb", " 4 \r\n");
        put(c.name, c.bytes);
        ASSERT_EQ(run("file " + path(c.name) + "\nanswer OK\n"), 0) << c.name << stderr_text();
        EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"データファイルを読み込めません")) << c.name << trace;
        EXPECT_TRUE(has(c.reason)) << c.name << trace;
        EXPECT_EQ(count("open-dialog"), 1u) << c.name;
        EXPECT_TRUE(no_task_files()) << c.name;
    }
}

TEST_F(Transform, CsvRowsAndColumnsAsTheTransformProgramKeepsThem)
{
    put("kova.kvb", " 4 \r\n");
    // Rows ending in "," give -999; the unnamed column of nothing goes;
    // trailing rows of zeros stay, trailing rows of -999 go.
    put("t.csv", "a,b,\r\n1,2,\r\n3,,\r\n0,0,\r\n0,0,\r\n-999,,\r\n,,\r\n");
    ASSERT_EQ(run("file " + path("t.csv") + "\n"), 0) << stderr_text();
    EXPECT_EQ(work_lines("kovatemp.tmp"), (Lines{" 2 ", "a", "b", " 4 ", path("t")}));
    EXPECT_EQ(work_lines("kovatemp.dat"), (Lines{"1", "3", "0", "0", "2", "-999", "0", "0"}));
}

TEST_F(Transform, FileNameWarnings)
{
    put("kova.kvb", " 4 \r\n");
    // The folder's name is not judged: only the file name.
    kova_test::fs::create_directories(home / "my-dir");
    kova_test::Installation::put("my-dir/a b-1.csv", "x,y\r\n1,2\r\n");
    std::string file = (home / "my-dir" / "a b-1.csv").string();
    ASSERT_EQ(run("file " + file + "\nanswer OK\nanswer OK\n"), 0) << stderr_text();
    EXPECT_TRUE(before("msgbox \"ファイル読込エラーの警告\" \"ファイル名にスペースが含まれています\"",
                       "msgbox \"ファイル読込エラーの警告\" \"ファイル名にダッシュ記号が含まれています\""))
        << trace;
    EXPECT_EQ(count("msgbox"), 2u) << trace;
    // The warnings change nothing: the data set is handed over.
    EXPECT_EQ(work_lines("kovatemp.dat"), (Lines{"1", "2"}));
}
