// Scripted runs of the saves from the data sheet: overwrite, save under a
// name as a data set pair, CSV or fixed-width file, a new data set without
// saving, the temporary save, and saves that fail.
#include "kovadata_fixture.h"
#include "text.h"

#include <unistd.h>

using kovadata_test::Editor;

namespace {

const char* const kChainToMenu = "[kovadata] chain kova.exe \"\" mode 1\n[kova] stand-in \"\"\n";
const char* const kEnd = "close\nanswer OK\n";
const char* const kSaveDialog =
    "[kovadata] save-dialog \"KOVA用ﾃﾞｰﾀﾌｧｲﾙの保存\" \"ｶﾝﾏ区切ﾌｧｲﾙ(*.csv);KOVA(*.doc);固定長ﾌｧｲﾙ(*.dat)\" \"";
const char* const kFailure = "msgbox \"KOVA V9.6\" \"データファイルの保存に失敗しました";
// The reason of a failure where a folder stands in the file's place.
const char* const kFolderInPlace = "\n同じ名前のフォルダがあります\" OK stop";
const char* const kCsv = "a,b\r\n1,2\r\n3,4\r\n";

}  // namespace

class Save : public Editor {
protected:
    // Opens a.csv (kCsv), types 9 into its first cell and runs the script.
    int edit(const std::string& script)
    {
        put("kova.kvb", " 2 \r\n");
        put("a.csv", kCsv);
        return run("file " + path("a.csv") + "\ntype 9\nkey ENTER\n" + script);
    }
};

TEST_F(Save, OverwriteACsvFile)
{
    ASSERT_EQ(edit("key n\n"), 0) << stderr_text();
    EXPECT_EQ(work("a.csv"), "a,b\r\n9,2\r\n3,4\r\n");
    EXPECT_FALSE(exists("kvtempo.doc"));
    EXPECT_FALSE(exists("kvtempo.txt"));
    EXPECT_TRUE(has(kChainToMenu)) << trace;
    EXPECT_FALSE(has("save-dialog"));
}

// A UTF-8 CSV file from a spreadsheet: a cell that is no number is told on
// opening and read as missing; saved over, the file stays UTF-8 with its
// names whole. The pair cannot hold "µ": refused with the character, the
// save dialog again, nothing written.
TEST_F(Save, UtfEightCsvKeptWhole)
{
    put("kova.kvb", " 2 \r\n");
    put("u.csv", "\"dose, mg\",µg/dL,体重\n1;6,2,3\n4,5,6\n");
    ASSERT_EQ(run("file " + path("u.csv") + "\nanswer OK\nkey n\n"), 0) << stderr_text();
    EXPECT_TRUE(has("\"2行1列の「1;6」は数値ではないため欠損値(-999)として読み込みました\" OK")) << trace;
    EXPECT_EQ(work("u.csv"), "\"dose, mg\",µg/dL,体重\r\n-999,2,3\r\n4,5,6\r\n");

    put("u.csv", "\"dose, mg\",µg/dL,体重\n1,2,3\n");
    ASSERT_EQ(run("file " + path("u.csv") + "\nkey t\nfile " + path("b.doc") + "\nanswer OK\nfile-cancel\n" +
                  kEnd),
              0)
        << stderr_text();
    EXPECT_TRUE(has("\"変数名の文字「µ」はKOVA(*.doc)ファイルに保存できません。変数名を変えて下さい\" OK stop")) << trace;
    EXPECT_EQ(count(kSaveDialog), 2u) << trace;
    EXPECT_FALSE(exists("b.doc"));
    EXPECT_FALSE(exists("b.txt"));
}

// A data set pair saved as CSV is UTF-8 (no mark), as R and the desktop's
// tools read it; a CSV read as Shift-JIS stays Shift-JIS.
TEST_F(Save, CsvFromAPairIsUtfEightAndShiftJisStaysShiftJis)
{
    put("kova.kvb", " 2 \r\n");
    put("w.doc", kova::to_sjis(" 1 \r\n体重\r\n 2 \r\n"));
    put("w.txt", "61.5\r\n-999\r\n");
    ASSERT_EQ(run("file " + path("w.doc") + "\nkey t\nfile " + path("w.csv") + "\n"), 0) << stderr_text();
    EXPECT_EQ(work("w.csv"), "体重\r\n61.5\r\n-999\r\n");

    put("s.csv", kova::to_sjis("体重,身長\r\n61.5,170\r\n"));
    ASSERT_EQ(run("file " + path("s.csv") + "\nkey n\n"), 0) << stderr_text();
    EXPECT_EQ(work("s.csv"), kova::to_sjis("体重,身長\r\n61.5,170\r\n"));
}

TEST_F(Save, SaveUnderANameByItsExtension)
{
    ASSERT_EQ(edit("key t\nfile " + path("b.doc") + "\n"), 0) << stderr_text();
    EXPECT_EQ(work("b.doc"), " 2 \r\na\r\nb\r\n 2 \r\n");
    EXPECT_EQ(work("b.txt"), "9\r\n3\r\n2\r\n4\r\n");
    EXPECT_EQ(work("a.csv"), kCsv);
    EXPECT_TRUE(has(std::string(kSaveDialog) + home.string() + "/*.csv\"\n")) << trace;
    EXPECT_TRUE(has(kChainToMenu));

    ASSERT_EQ(edit("menu MENU022\nfile " + path("b.dat") + "\n"), 0) << stderr_text();
    EXPECT_EQ(work("b.dat"), "  9  2\r\n  3  4\r\n");
    EXPECT_FALSE(exists("kvtempo.doc"));

    ASSERT_EQ(edit("key T\nfile " + path("c.CSV") + "\n"), 0) << stderr_text();
    EXPECT_EQ(work("c.CSV"), "a,b\r\n9,2\r\n3,4\r\n");
}

TEST_F(Save, ANameWithoutAKnownExtensionAsksAgain)
{
    ASSERT_EQ(edit("key t\nfile " + path("b") + "\nanswer OK\nfile " + path("b.Csv") + "\nanswer OK\nfile-cancel\n" +
                   kEnd),
              0)
        << stderr_text();
    EXPECT_EQ(count("msgbox \"KOVA V9.6\" \"拡張子(.csv .doc .dat)の記入漏れ！　再度保存ﾌｧｲﾙ名を記入して下さい\" OK "
                    "stop"),
              2u)
        << trace;
    EXPECT_EQ(count("save-dialog"), 3u);
    EXPECT_FALSE(exists("b"));
    EXPECT_EQ(work("a.csv"), kCsv);
}

TEST_F(Save, OverwriteAfterReadingTheWorkingCopyBack)
{
    // "一時fileの読込" keeps the data set's file: an upper-case A.CSV is
    // rewritten as it is named.
    put("kova.kvb", " 2 \r\n");
    put("A.CSV", kCsv);
    ASSERT_EQ(run("file " + path("A.CSV") + "\ntype 9\nkey ENTER\nmenu MENU023\nkey RIGHT\ntype 7\nkey ENTER\nkey n\n"), 0)
        << stderr_text();
    EXPECT_EQ(work("A.CSV"), "a,b\r\n1,7\r\n3,4\r\n");
    EXPECT_FALSE(exists("A.csv"));
    EXPECT_FALSE(exists(".doc"));
}

TEST_F(Save, ACancelledDialogKeepsTheOverwriteOfTheCsvFile)
{
    // The dialog cancelled: the sheet again, with the edit; "上書き保存"
    // then writes a.csv, not a.doc.
    ASSERT_EQ(edit("key t\nfile-cancel\nmenu MENU021\n"), 0) << stderr_text();
    EXPECT_EQ(work("a.csv"), "a,b\r\n9,2\r\n3,4\r\n");
    EXPECT_FALSE(exists("a.doc"));
    EXPECT_TRUE(has(kChainToMenu));
}

TEST_F(Save, ANewDataSetIsSavedThroughTheDialog)
{
    put("kova.kvb", " 2 \r\n");
    // "上書き保存" and "保存せず新規編集" on tempo both open the dialog; no
    // folder is remembered (the open dialog took it).
    ASSERT_EQ(run("file-cancel\nkey y\nline 2\nline 1\nkey n\nfile-cancel\nmenu MENU026\nfile " + path("t.csv") + "\n"),
              0)
        << stderr_text();
    EXPECT_EQ(count(std::string(kSaveDialog) + "tempo.csv\"\n"), 2u) << trace;
    EXPECT_EQ(work("t.csv"), "var 1\r\n-999\r\n-999\r\n");
    EXPECT_TRUE(has(kChainToMenu));
}

TEST_F(Save, NewEditingWithoutSavingLoadsAgain)
{
    ASSERT_EQ(edit("menu MENU026\nfile " + path("a.csv") + "\n" + kEnd), 0) << stderr_text();
    EXPECT_EQ(count("open-dialog"), 2u) << trace;
    EXPECT_EQ(work("a.csv"), kCsv);
    EXPECT_FALSE(has("save-dialog"));
    // The working copy holds the data set loaded again.
    EXPECT_EQ(work_lines("kvtempo.txt"), std::vector<std::string>({"1", "3", "2", "4"}));
}

TEST_F(Save, AFailedSaveReturnsToTheSheet)
{
    fs::create_directories(home / "x.csv");
    put("x.csv/keep", "x");
    ASSERT_EQ(edit("key t\nfile " + path("x.csv") + "\nanswer OK\nkey t\nfile " + path("y.csv") + "\n"), 0)
        << stderr_text();
    EXPECT_EQ(count(kFailure), 1u) << trace;
    EXPECT_TRUE(has(std::string(kFailure) + "\n" + path("x.csv") + kFolderInPlace)) << trace;
    EXPECT_TRUE(fs::is_directory(home / "x.csv"));
    // The sheet again with the edit, which the next save writes.
    EXPECT_EQ(work("y.csv"), "a,b\r\n9,2\r\n3,4\r\n");
    EXPECT_EQ(work("a.csv"), kCsv);
    EXPECT_TRUE(has(kChainToMenu));
}

TEST_F(Save, AFailedOverwriteLeavesTheDataAndTheWorkingCopy)
{
    put("kova.kvb", " 2 \r\n");
    // A clipboard table is overwritten as ｸﾘｯﾌﾟﾎﾞｰﾄﾞ.doc in the work folder,
    // where a folder stands.
    fs::create_directories(home / "ｸﾘｯﾌﾟﾎﾞｰﾄﾞ.doc");
    put("ｸﾘｯﾌﾟﾎﾞｰﾄﾞ.doc/keep", "x");
    ASSERT_EQ(run("clipboard 1\\t2\\n3\\t4\\n5\\t6\\n7\\t8\\n9\\t10\\n\nkey y\nkey ESC\ntype 9\nkey ENTER\nkey n\nanswer OK\n"
                  "key r\n" + std::string(kEnd)),
              0)
        << stderr_text();
    EXPECT_EQ(count(kFailure), 1u) << trace;
    EXPECT_TRUE(has(std::string(kFailure) + "\nｸﾘｯﾌﾟﾎﾞｰﾄﾞ.doc" + kFolderInPlace)) << trace;
    EXPECT_FALSE(exists("ｸﾘｯﾌﾟﾎﾞｰﾄﾞ.txt"));
    // The editor went on with the edit: the temporary save holds it.
    EXPECT_EQ(work_lines("kvtempo.txt").at(0), "9");
    EXPECT_FALSE(has("chain"));
}

TEST_F(Save, AFailedTemporarySaveIsReportedAndEditingGoesOn)
{
    put("kova.kvb", " 2 \r\n");
    put("a.csv", kCsv);
    // A folder that cannot be removed stands where the backup name goes:
    // the working copy is not written at the load, nor by "R".
    fs::create_directories(home / "kvtempo.tmp");
    put("kvtempo.tmp/x", "x");
    ASSERT_EQ(run("file " + path("a.csv") + "\nanswer OK\ntype 9\nkey ENTER\nkey r\nanswer OK\nkey n\n"), 0)
        << stderr_text();
    EXPECT_EQ(count("msgbox \"KOVA V9.6\" \"一時保存に失敗しました（前回の一時ファイルはそのまま残っています）\nkvtempo.tmp" +
                    std::string(kFolderInPlace)),
              1u)
        << trace;
    EXPECT_EQ(work("a.csv"), "a,b\r\n9,2\r\n3,4\r\n");
}

// The overwrite of a CSV file that another program holds (a spreadsheet's
// lock file beside it) asks to retry; Cancel gives up. In a folder that may
// not be written, the failure says so.
TEST_F(Save, AnOverwriteTellsAHeldFileFromAFolderThatMayNotBeWritten)
{
    put(".~lock.a.csv#", ",user,host,01.01.2026 10:00,user;");
    ASSERT_EQ(edit("key n\nanswer OK\nanswer RETRY\nanswer OK\nanswer CANCEL\nanswer OK\n" + std::string(kEnd)), 0)
        << stderr_text();
    EXPECT_EQ(count("\"EXCELなど別のプログラムが同名ファイルを使用しています\" OK exclamation"), 2u) << trace;
    EXPECT_TRUE(has(std::string(kFailure) + "\" OK stop")) << trace;
    EXPECT_EQ(work("a.csv"), kCsv);
    fs::remove(home / ".~lock.a.csv#");
    if (::geteuid() == 0) return;  // the owner of every folder may write it
    fs::create_directories(home / "ro");
    put("ro/b.csv", kCsv);
    fs::permissions(home / "ro", fs::perms(0555));
    put("kova.kvb", " 2 \r\n");
    const int code = run("file " + path("ro/b.csv") + "\ntype 9\nkey ENTER\nkey n\nanswer OK\n" + kEnd);
    fs::permissions(home / "ro", fs::perms(0755));
    ASSERT_EQ(code, 0) << stderr_text();
    EXPECT_TRUE(has(std::string(kFailure) + "\n" + path("ro/b.csv") + "\nフォルダに書き込む権限がありません\"")) << trace;
    EXPECT_FALSE(has("EXCELなど")) << trace;
    EXPECT_EQ(work("ro/b.csv"), kCsv);
}

TEST_F(Save, AnErrorOnTheSheetIsShownAndLeavesTheWorkingCopy)
{
    // Without kovapask the search cannot run: a run-time error on the sheet.
    uninstall("kovapask.so");
    ASSERT_EQ(edit("key r\nkey k\ninput 2\nanswer OK\n"), 0) << stderr_text();
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"エラーが発生しました (5:")) << trace;
    EXPECT_TRUE(has(kChainToMenu));
    // The menu offers the working copy, which holds the temporary save.
    EXPECT_EQ(work_lines("kvtempo.txt"), std::vector<std::string>({"9", "3", "2", "4"}));
    EXPECT_EQ(work("a.csv"), kCsv);
}
