// Scripted runs of the text file printer: the hand-over from the result
// viewer, opening, saving, deleting, printing, help and the ending.
#include "result_fixture.h"

#include <chrono>

using result_test::ResultPrograms;
using result_test::result_text;

TEST_F(ResultPrograms, TextFilePrinterShowsTheHandOverAndDeletesItAtTheEnd)
{
    put("kovatemp.txt", result_text(7));
    // Shown under the plain title: printing is available at once and prints the hand-over.
    ASSERT_EQ(run("kovaword", "menu MENU5\nprint OK\nmenu MENU1\n"), 0) << stderr_text();
    EXPECT_TRUE(has("[kovaword] form MAINFORM \"KOVA - TEXTFILE<.txt> PRINTER\"\n[kovaword]   control EDIT1 edit 56 bytes\n"))
        << trace;
    auto printed = pages("kovaword");
    ASSERT_EQ(printed.size(), 1u) << trace;
    EXPECT_EQ(printed[0][3], "         line 1");
    EXPECT_EQ(printed[0][9], "         line 7");
    EXPECT_FALSE(exists("kovatemp.txt"));
    EXPECT_FALSE(has("chain")) << trace;
    EXPECT_FALSE(has("start kova"));
}

TEST_F(ResultPrograms, TextFilePrinterDropsAShortHandOver)
{
    put("kovatemp.txt", result_text(6));
    EXPECT_EQ(run("kovaword", "menu MENU5\n"), 3);
    EXPECT_TRUE(has("menu item MENU5 is disabled")) << trace;
    EXPECT_TRUE(has("[kovaword] sound kovaglas.wav")) << trace;
    EXPECT_FALSE(has("edit EDIT1 shown")) << trace;
    EXPECT_FALSE(exists("kovatemp.txt"));
}

TEST_F(ResultPrograms, TextFilePrinterEndsSilentlyWithoutItsFiles)
{
    for (const char* file : {"kova", "kovahelp.pdf", "kovaglas.wav", "kovavill.so", "kovadrum.wav"}) {
        put("kovatemp.txt", result_text(7));
        fs::rename(inst / file, root / file);
        ASSERT_EQ(run("kovaword", ""), 0) << file << stderr_text();
        EXPECT_FALSE(has("show MAINFORM")) << file;
        EXPECT_FALSE(exists("kovatemp.txt")) << file;
        fs::rename(root / file, inst / file);
    }
}

TEST_F(ResultPrograms, TextFilePrinterOpensTextFilesAndRemembersTheFolder)
{
    fs::create_directories(root / "res");
    const std::string dir = (root / "res").string() + "/";
    put_at(dir + "a.txt", result_text(9));
    put_at(dir + "RESULT.TXT", result_text(9));
    ASSERT_EQ(run("kovaword", "menu MENU4\nfile " + dir + "RESULT.TXT\nanswer OK\nfile-cancel\nmenu MENU4\nfile " + dir +
                                  "a.txt\nmenu MENU5\nprint OK\nmenu MENU1\n"),
              0)
        << stderr_text();
    // The first dialog starts in the home folder, the later ones in the chosen folder.
    EXPECT_TRUE(has("[kovaword] open-dialog \"KOVA解析結果ﾌｧｲﾙの表示\" \"ﾃｷｽﾄ(*.txt);ﾃｷｽﾄ(*.csv)\" \"" + home.string() +
                    "/*.txt\"")) << trace;
    EXPECT_EQ(count("open-dialog \"KOVA解析結果ﾌｧｲﾙの表示\" \"ﾃｷｽﾄ(*.txt);ﾃｷｽﾄ(*.csv)\" \"" + dir + "*.txt\""), 2u);
    EXPECT_TRUE(has("[kovaword] msgbox \"KOVA V9.6\" \"このプログラムはテキストファイルしか開けません\" OK information"));
    EXPECT_EQ(work("kovaprin.kvb"), dir + "\r\n");
    EXPECT_TRUE(has("[kovaword] form MAINFORM \"KOVA - TEXTFILE<.txt> PRINTER: a.txt\"\n")) << trace;
    auto printed = pages("kovaword");
    ASSERT_EQ(printed.size(), 1u) << trace;
    EXPECT_EQ(printed[0][11], "         line 9");
    // The user's file stays; only a hand-over is deleted at the end.
    EXPECT_EQ(read(dir + "a.txt"), result_text(9));
}

TEST_F(ResultPrograms, TextFilePrinterOverwriteLeavesAnUnchangedFileUntouched)
{
    const fs::path file = root / "a.txt";
    const std::string text = fixture("result79.txt");
    put_at(file, text);
    auto old_time = fs::file_time_type::clock::now() - std::chrono::hours(24);
    fs::last_write_time(file, old_time);
    ASSERT_EQ(run("kovaword", "menu MENU4\nfile " + file.string() + "\nmenu MENU7\nkey s\nmenu MENU1\n"), 0)
        << stderr_text();
    EXPECT_EQ(fs::last_write_time(file), old_time);
    EXPECT_EQ(read(file), text);
}

TEST_F(ResultPrograms, TextFilePrinterSavesUnderANewName)
{
    const std::string text = fixture("result79.txt");
    put_at(root / "a.txt", text);
    const std::string copy = (root / "copy.txt").string();
    ASSERT_EQ(run("kovaword", "menu MENU4\nfile " + (root / "a.txt").string() + "\nmenu MENU6\nfile " + root.string() +
                                  "/*.txt\nanswer OK\nfile " + copy + "\nmenu MENU1\n"),
              0)
        << stderr_text();
    EXPECT_TRUE(has("\"ファイル名の中に「＊」を入れてはなりません！\" OK exclamation")) << trace;
    EXPECT_EQ(read(copy), text);
    EXPECT_EQ(read(root / "a.txt"), text);
}

TEST_F(ResultPrograms, TextFilePrinterDeletesOtherFilesOnlyAfterAsking)
{
    const std::string shown = (root / "a.txt").string(), other = (root / "b.txt").string();
    put_at(shown, result_text(7));
    put_at(other, result_text(7));
    ASSERT_EQ(run("kovaword", "menu MENU4\nfile " + shown + "\nmenu MENU8\nfile " + shown + "\nanswer OK\nmenu MENU8\nfile " +
                                  other + "\nanswer NO\nkey k\nfile " + other + "\nanswer YES\nmenu MENU1\n"),
              0)
        << stderr_text();
    EXPECT_TRUE(has("[kovaword] msgbox \"KOVA V9.6\" \"現在画面に表示しているﾌｧｲﾙを削除することはできません\" OK stop"))
        << trace;
    EXPECT_TRUE(fs::exists(shown));
    EXPECT_FALSE(fs::exists(other));
    const std::string question = "\"｢はい｣をｸﾘｯｸすると、ﾌｫﾙﾀﾞｰから選択したﾌｧｲﾙが消滅します。宜しいですね ?\" YES/NO question";
    EXPECT_EQ(count(question), 2u);
    // No: the drum alone; Yes: the drum, then the glass.
    EXPECT_TRUE(has(question + " -> NO\n[kovaword] sound kovadrum.wav\n[kovaword] < key k")) << trace;
    EXPECT_TRUE(has(question + " -> YES\n[kovaword] sound kovadrum.wav\n[kovaword] sound kovaglas.wav\n")) << trace;
}

TEST_F(ResultPrograms, TextFilePrinterHelpStartsOnceUntilTheScreenIsCleared)
{
    put_at(root / "a.txt", result_text(7));
    ASSERT_EQ(run("kovaword", "menu MENU3\nkey h\nmenu MENU4\nfile " + (root / "a.txt").string() +
                                  "\nkey h\nmenu MENU2\nkey h\nkey h\nmenu MENU1\n"),
              0)
        << stderr_text();
    const std::string start = "[kovaword] start AcroRd32.exe \"" + (inst / "kovahelp.pdf").string() + "\" mode 1\n";
    EXPECT_EQ(count(start), 2u) << trace;
    EXPECT_TRUE(before("event MENU2_ON", "sound kovaglas.wav"));
    // Without a PDF viewer nothing happens.
    env += " KOVA_PDF_VIEWER=/nonexistent";
    ASSERT_EQ(run("kovaword", "menu MENU3\nmenu MENU1\n"), 0) << stderr_text();
    EXPECT_TRUE(has("start Acrobat.exe")) << trace;
    EXPECT_FALSE(has("msgbox"));
}

TEST_F(ResultPrograms, TextFilePrinterPrintsAnEditWithoutWritingTheUsersFile)
{
    const fs::path file = root / "a.txt";
    put_at(file, result_text(8));
    // Line 5 edited: "編集" is 95 D2 8F 57 in Shift-JIS (Python: "編集".encode("cp932")).
    const std::string edited = "line 1\r\nline 2\r\nline 3\r\nline 4\r\nline 5 \x95\xd2\x8f\x57\r\nline 6\r\nline 7\r\nline 8\r\n";
    const std::string edit = "edit EDIT1 line 1\\nline 2\\nline 3\\nline 4\\nline 5 編集\\nline 6\\nline 7\\nline 8\\n\n";
    const std::string open = "menu MENU4\nfile " + file.string() + "\n";
    ASSERT_EQ(run("kovaword", open + edit + "menu MENU5\nprint OK\nmenu MENU5\nprint OK\nmenu MENU1\n"), 0) << stderr_text();
    auto printed = pages("kovaword");
    ASSERT_EQ(printed.size(), 2u) << trace;
    EXPECT_EQ(printed[0][7], "         line 5 編集");
    EXPECT_EQ(printed[1][7], "         line 5 編集");
    EXPECT_EQ(read(file), result_text(8));
    // Overwrite writes the edit into the file.
    ASSERT_EQ(run("kovaword", open + edit + "menu MENU7\nmenu MENU1\n"), 0) << stderr_text();
    EXPECT_EQ(read(file), edited);
    // A hand-over takes the edit before it is printed, and goes at the end.
    put("kovatemp.txt", result_text(8));
    ASSERT_EQ(run("kovaword", edit + "menu MENU5\nprint OK\nclose\nanswer OK\n"), 0) << stderr_text();
    EXPECT_EQ(work("kovatemp.txt"), edited);
    EXPECT_EQ(pages("kovaword")[0][7], "         line 5 編集");
}

// A printer that cannot print: the failure is shown, the window keeps the
// edited text, and the edit can be printed again or saved. (A failed delete
// takes the same way; as the test runs it cannot be made to fail.)
TEST_F(ResultPrograms, TextFilePrinterKeepsTheEditsWhenAPrintFails)
{
    const fs::path file = root / "a.txt";
    put_at(file, result_text(8));
    const std::string edited = "line 1\r\nline 2\r\nline 3\r\nline 4\r\nline 5 x\r\nline 6\r\nline 7\r\nline 8\r\n";
    const std::string edit = "edit EDIT1 line 1\\nline 2\\nline 3\\nline 4\\nline 5 x\\nline 6\\nline 7\\nline 8\\n\n";
    env += " KOVA_PRINT_TO=/nonexistent/folder/out.pdf";
    ASSERT_EQ(run("kovaword", "menu MENU4\nfile " + file.string() + "\n" + edit +
                                  "menu MENU5\nprint OK\nanswer OK\nkey p\nprint OK\nanswer OK\nmenu MENU7\nmenu MENU1\n"),
              0)
        << stderr_text();
    EXPECT_EQ(count("[kovaword] msgbox \"KOVA V9.6\" \"印刷できませんでした。プリンターを確認して下さい\" OK exclamation -> OK"),
              2u)
        << trace;
    // The edit survived both failures and was saved by the overwrite.
    EXPECT_EQ(read(file), edited);
}
