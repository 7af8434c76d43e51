// Scripted runs of the data editor's data input: data files, the clipboard,
// the name-line check and the data-control question.
#include "kovadata_fixture.h"

#include <sys/stat.h>

using kovadata_test::Editor;
using namespace std::string_literals;

namespace {

const char* const kChainToMenu = "[kovadata] chain kova.exe \"\" mode 1\n[kova] stand-in \"\"\n";
const char* const kEndEditing = "close\nanswer OK\n";
// Data control on: the summary stays on the screen while the start question
// waits (started by the utility).
const char* const kDataControl = "LPT1\r\nＭＳ ゴシック\r\n10\r\n75\r\n1\r\n";

std::vector<std::string> numbers(std::initializer_list<const char*> values) { return {values.begin(), values.end()}; }

}  // namespace

TEST_F(Editor, CsvFileIntoTheWorkingCopy)
{
    put("kova.kvb", " 1 \r\n");
    put("kova.prn", kDataControl);
    put("six.csv", "a,b,c,d,e,f\r\n1,,2, ,.,3\r\n4,5,6,7,8,9\r\n");
    ASSERT_EQ(run("file " + path("six.csv") + "\nkey y\n" + kEndEditing), 0) << stderr_text();
    EXPECT_EQ(work("kvtempo.doc"), " 6 \r\na\r\nb\r\nc\r\nd\r\ne\r\nf\r\n 2 \r\n");
    EXPECT_EQ(work_lines("kvtempo.txt"), numbers({"1", "4", "-999", "5", "2", "6", "-999", "7", "-999", "8", "3", "9"}));
    EXPECT_TRUE(has("|                           Variable number  :       6\n")) << trace;
    EXPECT_TRUE(has("|                           Sample number    :       2\n")) << trace;
    // The chosen folder is remembered for the next dialog.
    EXPECT_EQ(work("kovafile.kvb"), home.string() + "/\r\n");
}

TEST_F(Editor, ALongNameIsShortenedInTheSummary)
{
    put("kova.kvb", " 1 \r\n");
    put("kova.prn", kDataControl);
    // A display name (the path without ".csv") of 70 bytes.
    std::string file = home.string() + "/" + std::string(70 - home.string().size() - 1, 'x') + ".csv";
    std::ofstream(file, std::ios::binary) << "a,b\r\n1,2\r\n";
    ASSERT_EQ(run("file " + file + "\nkey y\n" + kEndEditing), 0) << stderr_text();
    std::string display = file.substr(0, file.size() - 4);
    std::string label = "Filename :  " + display;
    std::string shown = label.substr(0, 16) + " … " + display.substr(display.size() - 40);
    EXPECT_TRUE(has(shown + "\n")) << shown << "\n" << trace;
}

TEST_F(Editor, DataSetPairIntoAByteIdenticalWorkingCopy)
{
    put("kova.kvb", " 2 \r\n");
    // Shift-JIS: 体重 91 CC 8F 64, 身長 90 67 92 B7.
    const std::string header = " 3 \r\nID\r\n\x91\xCC\x8F\x64\r\n\x90\x67\x92\xB7\r\n 2 \r\n";
    const std::string values = "1\r\n2\r\n62.5\r\n-999\r\n170\r\n1.23457e+006\r\n";
    put("s.doc", header);
    put("s.txt", values);
    ASSERT_EQ(run("file " + path("s.doc") + "\n" + kEndEditing), 0) << stderr_text();
    EXPECT_EQ(work("kvtempo.doc"), header);
    EXPECT_EQ(work("kvtempo.txt"), values);
}

TEST_F(Editor, AFileThatCannotBeReadIsReportedAndTheDialogOpensAgain)
{
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"zero.doc", " 0 \r\n 5 \r\n", "変数の数は1～999"},
        {"word.doc", " x \r\n", "数値ではありません"},
        {"many.doc", " 1000 \r\n", "変数の数は1～999"},
        {"short.doc", " 1 \r\na\r\n 3 \r\n", "数値ファイルの数値が不足しています"},
        {"text.doc", " 1 \r\na\r\n 3 \r\n", "数値ファイルの2行目が数値ではありません (abc)"},
        {"long.doc", " 1 \r\na\r\n 1 \r\n", "数値ファイルの数値が多すぎます (変数の数×サンプル数 1 個に対して 2 個)"},
        {"nopair.doc", " 1 \r\na\r\n 1 \r\n", "数値ファイル (.txt) がありません"},
        {"wide.csv", "a\r\n" + std::string(1000, ',') + "\r\n", "1000を超える項目"},
        {"empty.csv", "a,b\r\n\r\n1,2\r\n", "２行目"},
        {"x.csv.bak", "a,b\r\n1,2\r\n", "ファイル名が .csv で終わっていません"},
        {"plain.dat", "1 2\r\n3 4\r\n", "データファイル (.doc) でもカンマ区切りファイル (.csv) でもありません"},
        {"zeros.csv", ",\r\n-999,-999\r\n", "有効なデータがありません"},
        {"huge.csv", "a,b\r\n1,2\r\n3,1e39\r\n", "3行2列の「1e39」は扱えない大きさの数値です"},
        {"nul.csv", "a,b\0c\r\n1,2\r\n"s, "2番目の変数名に制御文字 (0x00) が含まれています"},
        {"esc.doc", " 1 \r\na\x1b\r\n 1 \r\n", "1番目の変数名に制御文字 (0x1B) が含まれています"},
    };
    put("short.txt", "1\r\n2\r\n");
    put("text.txt", "1\r\nabc\r\n3\r\n");
    put("long.txt", "1\r\n2\r\n");
    for (const auto& c : cases) {
        put("kova.kvb", " 2 \r\n");
        put(c.name, c.bytes);
        ASSERT_EQ(run("file " + path(c.name) + "\nanswer OK\nfile-cancel\nkey n\n"), 0) << c.name << stderr_text();
        EXPECT_EQ(count("[kovadata] msgbox \"KOVA V9.6\" \"データファイルを読み込めません\n"), 1u) << c.name << trace;
        EXPECT_TRUE(has(c.reason)) << c.name << trace;
        EXPECT_EQ(count("open-dialog"), 2u) << c.name;
        EXPECT_FALSE(exists("kvtempo.doc")) << c.name;
    }
}

// A folder, a named pipe or a loop of symbolic links in the place of the
// chosen file is named in the message, and the dialog opens again.
TEST_F(Editor, WhatStandsInTheChosenFilesPlaceIsNamed)
{
    std::filesystem::create_directories(path("folder.csv"));
    ASSERT_EQ(::mkfifo(path("pipe.csv").c_str(), 0600), 0);
    std::filesystem::create_symlink("loop2.csv", path("loop.csv"));
    std::filesystem::create_symlink("loop.csv", path("loop2.csv"));
    const std::pair<const char*, const char*> cases[] = {
        {"folder.csv", "同じ名前のフォルダがあります"},
        {"pipe.csv", "ファイルではなく名前付きパイプ (FIFO) です"},
        {"loop.csv", "シンボリックリンクが循環しています"},
    };
    for (const auto& [name, reason] : cases) {
        put("kova.kvb", " 2 \r\n");
        ASSERT_EQ(run("file " + path(name) + "\nanswer OK\nfile-cancel\nkey n\n"), 0) << name << stderr_text();
        EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"データファイルを読み込めません\n" + path(name) + "\n" + reason + "\"")) << trace;
        EXPECT_EQ(count("open-dialog"), 2u) << name;
    }
}

// Rows longer and shorter than the variables are counted in a message on
// opening; the fields a short row lacks are missing, and named.
TEST_F(Editor, RaggedCsvRowsAreReported)
{
    put("kova.kvb", " 1 \r\n");
    put("kova.prn", kDataControl);
    put("rag.csv", "a,b,c\r\n1,2,3\r\n4,5,6,7\r\n8\r\n");
    ASSERT_EQ(run("file " + path("rag.csv") + "\nanswer OK\nkey y\n" + kEndEditing), 0) << stderr_text();
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"項目が変数の数(3)より多い行が1行あり、余分な項目は読み込みませんでした\n"
                    "項目が変数の数(3)より少ない行が1行あり、足りない項目は欠損値(-999)として読み込みました"
                    "（2列「b」1個、3列「c」1個）\" OK"))
        << trace;
    EXPECT_EQ(work_lines("kvtempo.txt"), numbers({"1", "4", "8", "2", "5", "-999", "3", "6", "-999"}));
}

TEST_F(Editor, ClipboardTables)
{
    struct Case {
        std::string text;
        bool offered;
        std::string header;                // kvtempo.doc
        std::vector<std::string> values;   // kvtempo.txt
    } cases[] = {
        {"1\\t6\\n2\\t7\\n3\\t8\\n4\\t9\\n5\\t10\\n", true, " 2 \r\nvar 1\r\nvar 2\r\n 5 \r\n",
         numbers({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"})},
        {"1.5 2.5 3.5\\n4 5 6\\n", true, " 3 \r\nvar 1\r\nvar 2\r\nvar 3\r\n 2 \r\n",
         numbers({"1.5", "4", "2.5", "5", "3.5", "6"})},
        // An exponent keeps its letter; the last line needs no line break.
        {"1\\t2\\t3\\n1E+03\\t\\t6", true, " 3 \r\nvar 1\r\nvar 2\r\nvar 3\r\n 2 \r\n",
         numbers({"1", "1000", "2", "-999", "3", "6"})},
        {"1\\t2\\n3\\t4\\n", false, "", {}},
        {"1\\tx\\t3\\n4\\t5\\t6\\n7\\t8\\t9\\n", false, "", {}},
    };
    for (const auto& c : cases) {
        put("kova.kvb", " 2 \r\n");
        fs::remove(home / "kvtempo.doc");
        std::string script = "clipboard " + c.text + "\n" + (c.offered ? "key y\n" + std::string(kEndEditing) : "file-cancel\nkey n\n");
        ASSERT_EQ(run(script), 0) << c.text << stderr_text() << trace;
        if (c.offered) {
            EXPECT_EQ(work("kvtempo.doc"), c.header) << c.text;
            EXPECT_EQ(work_lines("kvtempo.txt"), c.values) << c.text;
            EXPECT_TRUE(has("Filename :  ｸﾘｯﾌﾟﾎﾞｰﾄﾞ")) << trace;
            EXPECT_TRUE(has("[kovadata] draw MAINFORM text c5: 40,389 \"≫ 上のデータをKOVA用Datafileとして編集しますか ?\"\n"))
                << trace;
            EXPECT_EQ(count("clipboard cleared"), 1u) << trace;
        } else {
            // Text that is no table stays on the clipboard.
            EXPECT_FALSE(has("clipboard cleared")) << c.text << trace;
            EXPECT_TRUE(has("open-dialog")) << c.text;
        }
    }
    // Declined: the table is cleared all the same, and the dialog follows.
    put("kova.kvb", " 2 \r\n");
    ASSERT_EQ(run("clipboard 1\\t2\\t3\\n\nkey n\nfile-cancel\nkey n\n"), 0) << stderr_text();
    EXPECT_EQ(count("clipboard cleared"), 1u) << trace;
    EXPECT_TRUE(has("open-dialog"));
}

TEST_F(Editor, NamesThatLookLikeDataAreChecked)
{
    put("kova.kvb", " 2 \r\n");
    put("n.csv", "12,15,18\r\n1,2,3\r\n4,5,6\r\n7,8,9\r\n10,11,12\r\n");
    // 中止, then Yes: the names row becomes the first sample.
    ASSERT_EQ(run("file " + path("n.csv") + "\nclick BUTTON2\nkey y\n" + kEndEditing), 0) << stderr_text();
    EXPECT_TRUE(has("|　変数名の確認                              Samples = 4\n")) << trace;
    EXPECT_TRUE(has("| ﾍﾝｽｳ    1  12")) << trace;
    EXPECT_TRUE(has("[kovadata]   control BUTTON1 button \"実行\"\n[kovadata]   control BUTTON2 button \"中止\"\n")) << trace;
    EXPECT_TRUE(has("≫ 変数名の数字をデータファイルに加えますか ?")) << trace;
    EXPECT_EQ(work("kvtempo.doc"), " 3 \r\nvar 1\r\nvar 2\r\nvar 3\r\n 5 \r\n");
    EXPECT_EQ(work_lines("kvtempo.txt"),
              numbers({"12", "1", "4", "7", "10", "15", "2", "5", "8", "11", "18", "3", "6", "9", "12"}));

    // 中止, then No: the dialog again.
    ASSERT_EQ(run("file " + path("n.csv") + "\nclick BUTTON2\nkey n\nfile-cancel\nkey n\n"), 0) << stderr_text();
    EXPECT_EQ(count("open-dialog"), 2u);
    EXPECT_FALSE(exists("kvtempo.doc"));

    // 実行 on a file of six samples: the working copy is written all the same.
    put("six.csv", "12,15,18\r\n1,2,3\r\n4,5,6\r\n7,8,9\r\n10,11,12\r\n13,14,15\r\n16,17,18\r\n");
    ASSERT_EQ(run("file " + path("six.csv") + "\nclick BUTTON1\n" + kEndEditing), 0) << stderr_text();
    EXPECT_EQ(work("kvtempo.doc"), " 3 \r\n12\r\n15\r\n18\r\n 6 \r\n");
}

TEST_F(Editor, NameCheckPages)
{
    put("kova.kvb", " 2 \r\n");
    std::string names, row;
    for (int i = 1; i <= 40; ++i) {
        names += std::to_string(i) + (i < 40 ? "," : "\r\n");
        row += std::string("1") + (i < 40 ? "," : "\r\n");
    }
    put("wide.csv", names + row + row);
    // Page 1 shows variables 1 to 18; the down item shows 16 to 33, then 31
    // to 40; down on the last variable returns to page 1; up on its first
    // row beeps.
    std::string script = "file " + path("wide.csv") + "\nidle\nmenu MENU13\nidle\nmenu MENU13\nidle\n";
    for (int i = 0; i < 10; ++i) script += "key DOWN\n";
    script += "idle\nkey UP\nclick BUTTON1\n" + std::string(kEndEditing);
    ASSERT_EQ(run(script), 0) << stderr_text() << trace;
    for (const char* shown : {"| ﾍﾝｽｳ    1  1\n", "| ﾍﾝｽｳ   18  18\n", "| ﾍﾝｽｳ   16  16\n", "| ﾍﾝｽｳ   33  33\n",
                              "| ﾍﾝｽｳ   31  31\n", "| ﾍﾝｽｳ   40  40\n"})
        EXPECT_TRUE(has(shown)) << shown << trace;
    EXPECT_EQ(count("[kovadata] beep"), 1u) << trace;
}

TEST_F(Editor, DataControlAsksBeforeEditing)
{
    put("kova.prn", kDataControl);
    put("a.csv", "a,b\r\n1,2\r\n3,4\r\n");
    // Started by the utility: "n" returns there, the working copy gone.
    put("kova.kvb", " 1 \r\n");
    ASSERT_EQ(run("file " + path("a.csv") + "\nkey n\n"), 0) << stderr_text();
    EXPECT_TRUE(has("[kovadata] chain kovaedit.exe \"\" mode 1\n")) << trace;
    EXPECT_FALSE(exists("kvtempo.doc"));
    EXPECT_FALSE(exists("kvtempo.txt"));
    // Esc ("s"): data input again.
    ASSERT_EQ(run("file " + path("a.csv") + "\nkey ESC\nfile " + path("a.csv") + "\nkey y\n" + kEndEditing), 0)
        << stderr_text();
    EXPECT_EQ(count("open-dialog"), 2u) << trace;
    EXPECT_TRUE(exists("kvtempo.doc"));
    // One sample of one variable is not worth editing: the editor leaves.
    put("one.csv", "a\r\n1\r\n");
    ASSERT_EQ(run("file " + path("one.csv") + "\n"), 0) << stderr_text();
    EXPECT_TRUE(has("[kovadata] chain kovaedit.exe \"\" mode 1\n")) << trace;
    EXPECT_FALSE(has("≫ 編集作業を開始しますか ?"));
    // Started by the menu: no question.
    put("kova.kvb", " 2 \r\n");
    ASSERT_EQ(run("file " + path("a.csv") + "\n" + kEndEditing), 0) << stderr_text() << trace;
    EXPECT_TRUE(exists("kvtempo.doc"));
}

TEST_F(Editor, AWorkingCopyThatCannotBeWrittenIsReportedAndEditingGoesOn)
{
    put("kova.kvb", " 2 \r\n");
    put("a.csv", "a,b\r\n1,2\r\n3,4\r\n");
    // A folder that cannot be removed stands where the backup name goes.
    fs::create_directories(home / "kvtempo.tmp");
    put("kvtempo.tmp/x", "x");
    ASSERT_EQ(run("file " + path("a.csv") + "\nanswer OK\n" + kEndEditing), 0) << stderr_text();
    EXPECT_TRUE(has("[kovadata] msgbox \"KOVA V9.6\" \"作業用の一時ファイル (kvtempo.doc, kvtempo.txt) を書き込めません")) << trace;
    EXPECT_TRUE(has("[kovadata] msgbox \"KOVA Message\"")) << trace;
    EXPECT_FALSE(exists("kvtempo.doc"));
}

TEST_F(Editor, ReadingTheWorkingCopyBack)
{
    put("kova.kvb", " 2 \r\n");
    put("a.csv", "a,b\r\n1,2\r\n3,4\r\n");
    // Right after loading, "一時fileの読込" gives the data set as loaded: the
    // sheet opens anew on it and the working copy stays as it was.
    ASSERT_EQ(run("file " + path("a.csv") + "\nmenu MENU023\nidle\n" + kEndEditing), 0) << stderr_text();
    EXPECT_EQ(count("[kovadata] menu-item MENU02 enabled"), 2u) << trace;
    EXPECT_EQ(work("kvtempo.doc"), " 2 \r\na\r\nb\r\n 2 \r\n");
    EXPECT_EQ(work_lines("kvtempo.txt"), numbers({"1", "3", "2", "4"}));
    // Without a working copy the command does nothing.
    fs::create_directories(home / "kvtempo.tmp");
    put("kvtempo.tmp/x", "x");
    ASSERT_EQ(run("file " + path("a.csv") + "\nanswer OK\nmenu MENU023\nidle\n" + kEndEditing), 0) << stderr_text();
    EXPECT_EQ(count("[kovadata] menu-item MENU02 enabled"), 1u) << trace;
}
