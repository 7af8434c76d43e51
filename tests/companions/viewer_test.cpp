// Scripted runs of the result viewer: start-ups, printing in the result page
// layout, saving a copy, running the analysis again, the hand-over to the
// text file printer, and the endings.
#include "result_fixture.h"

#include <chrono>
#include <cstdio>

using result_test::ResultPrograms;
using result_test::result_text;

namespace {

// Line `i` of the fixture result79.txt, as it reads in UTF-8.
std::string fixture_line(int i)
{
    if (i == 1) return "KOVA V9.6   26/02/03 09:05:07";
    if (i == 2) return "線形回帰分析 (ｾﾝｹｲ ｶｲｷ)";
    char s[64];
    std::snprintf(s, sizeof s, "%3d 行目 ｶｲｷ係数 b = %d.%02d", i, i / 10, i % 100);
    return s;
}

// About 40000 bytes of Japanese text: 1000 lines of 38 Shift-JIS bytes and CR LF.
std::string long_japanese_text()
{
    std::string s;
    // "結果" and half-width "ｹｯｶ" in Shift-JIS, then digits.
    const std::string kekka = "\x8C\x8B\x89\xCA", kana = "\xB9\xAF\xB6";
    for (int i = 0; i < 1000; ++i) {
        char n[8];
        // Four digits with leading zeros cover 0 to 999, so the lines have one length and each can
        // still be told from its neighbours.
        std::snprintf(n, sizeof n, "%04d", i);
        s += kekka + kana + " " + n + std::string(25, 'x') + "\r\n";
    }
    return s;
}

}  // namespace

TEST_F(ResultPrograms, ViewerStartUps)
{
    struct Case {
        const char* what;
        std::string text;     // kovatemp.tmp, "" for none
        bool with_code;       // kova.kvb " 5 "
        const char* missing;  // an installed file taken away, or ""
        // shown: the window opens with the whole text. kept: kovatemp.tmp is still there after the
        // run. chained: kova is started at the end. They vary independently: without the wait
        // picture nothing is shown, yet the text stays and the menu comes back.
        bool shown, kept, chained;
    } cases[] = {
        {"6 lines, from an analysis", result_text(6), true, "", false, false, true},
        {"6 lines, from the menu", result_text(6), false, "", false, false, false},
        {"7 lines", result_text(7), true, "", true, true, true},
        {"40000 bytes", long_japanese_text(), true, "", true, true, true},
        {"no help document", result_text(7), true, "kovahelp.pdf", false, true, false},
        {"no wait picture", result_text(7), true, "kovawait.kmp", false, true, true},
        {"no result text", "", true, "", false, false, true},
    };
    for (const auto& c : cases) {
        if (!c.text.empty()) put("kovatemp.tmp", c.text);
        if (c.with_code) put("kova.kvb", " 5 \r\n");
        // Moved out of the installation rather than deleted, so that the end of the loop can put
        // the same file back for the next case.
        if (*c.missing) fs::rename(inst / c.missing, root / c.missing);
        // A window that opens waits for a command, so the script must end it with MENU1. In the
        // other cases the program has to end by itself, and an empty script is enough.
        ASSERT_EQ(run("kovaprin", c.shown ? "menu MENU1\n" : ""), 0) << c.what << stderr_text();
        EXPECT_EQ(has("[kovaprin] show MAINFORM"), c.shown) << c.what << "\n" << trace;
        // The size in the transcript is that of the whole text, so the 1000-line case also shows
        // that a long text reaches the box uncut.
        EXPECT_EQ(has("[kovaprin]   control EDIT1 edit " + std::to_string(c.text.size()) + " bytes\n"), c.shown) << c.what;
        EXPECT_EQ(exists("kovatemp.tmp"), c.kept) << c.what;
        if (c.kept) {
            EXPECT_EQ(work("kovatemp.tmp"), c.text) << c.what;
        }
        EXPECT_EQ(has("[kovaprin] chain kova.exe \"\" mode 1\n[kova] stand-in \"\"\n"), c.chained) << c.what << "\n" << trace;
        EXPECT_FALSE(has("msgbox")) << c.what;
        if (*c.missing) fs::rename(root / c.missing, inst / c.missing);
        // Both files go before the next case. A kova.kvb left over would give a case without a
        // code the code of the case before. Removing a file that is not there is no error.
        fs::remove(home / "kovatemp.tmp");
        fs::remove(home / "kova.kvb");
    }
}

// With no kova.kvb the window has the plain RESULT caption and MENU4 is disabled. The two ways to
// the command differ: the key is accepted and does nothing, while choosing the disabled menu item
// stops the scripted run with exit code 3.
TEST_F(ResultPrograms, ViewerWithoutAProgramCodeCannotRunAgainAndEndsWithoutTheMenu)
{
    // The analysis program is present, so a missing chain comes from the unknown code and not from
    // a program that could not be found.
    stand_in({"kovasimp"});
    put("kovatemp.tmp", result_text(7));
    // The r key reaches the command, which knows no program.
    ASSERT_EQ(run("kovaprin", "key r\nmenu MENU1\n"), 0) << stderr_text();
    EXPECT_TRUE(has("[kovaprin] menu-item MENU4 disabled\n")) << trace;
    EXPECT_TRUE(has("[kovaprin] form MAINFORM \"KOVA - RESULT\"\n"));
    EXPECT_FALSE(has("chain")) << trace;
    EXPECT_TRUE(exists("kovatemp.tmp"));
    // This run uses the result text that the first one left behind, as the check above makes sure.
    EXPECT_EQ(run("kovaprin", "menu MENU4\n"), 3);
    EXPECT_TRUE(has("menu item MENU4 is disabled")) << trace;
}

TEST_F(ResultPrograms, ViewerPrintsEveryLineInTheResultPageLayout)
{
    const std::string text = fixture("result79.txt");
    put("kovatemp.tmp", text);
    put("kova.kvb", " 5 \r\n");
    // Only the first request is followed by a print answer. MENU5 and the p key after it get none,
    // because no second dialog opens in the same run.
    ASSERT_EQ(run("kovaprin", "menu MENU5\nprint OK\nmenu MENU5\nkey p\nmenu MENU1\n"), 0) << stderr_text();
    EXPECT_TRUE(has("[kovaprin] form MAINFORM \"KOVA - LINEAR REGRESSION \"\n")) << trace;
    auto printed = pages("kovaprin");
    ASSERT_EQ(printed.size(), 2u) << trace;
    const std::string indent(9, ' '), footer_indent(58, ' ');
    for (int page = 1; page <= 2; ++page) {
        const auto& lines = printed[static_cast<size_t>(page - 1)];
        ASSERT_EQ(lines.size(), 84u) << page;
        int text_lines = page == 1 ? 77 : 2;
        // A page has 84 lines. Indexes 0 to 2 are blank, the text starts at 3 and on a full page
        // ends at 79, 80 to 82 are blank and 83 holds the page number. Unused text lines are
        // expected as empty strings.
        for (int i = 0; i < 84; ++i) {
            std::string want;
            // On page 2 index 3 gives 77 + 3 - 2 = 78 and index 4 gives 79, so the text goes on
            // where page 1 stopped.
            if (i >= 3 && i < 3 + text_lines) want = indent + fixture_line((page - 1) * 77 + i - 2);
            if (i == 83) want = footer_indent + "Page    " + std::to_string(page);
            EXPECT_EQ(lines[static_cast<size_t>(i)], want) << "page " << page << " line " << i + 1;
        }
    }
    EXPECT_TRUE(has("[kovaprin] print job \"Results\" to file\n"));
    EXPECT_TRUE(fs::file_size(home / "printed.pdf") > 0);
    // One print dialog a run: the second request prints nothing.
    EXPECT_EQ(count("print-dialog"), 1u);
    EXPECT_EQ(work("kovatemp.tmp"), text);
}

// The line counts lie on both sides of the page limit: 77 and 154 fill their last page exactly and
// must not bring out an empty one, while 78 and 155 put a single line on a new page.
TEST_F(ResultPrograms, ViewerPrintsTheLastLineOnAPageOfItsOwnWhenItIsThe78th)
{
    struct Case {
        int lines;
        size_t pages;
    } cases[] = {{7, 1}, {77, 1}, {78, 2}, {154, 2}, {155, 3}};
    for (const auto& c : cases) {
        put("kovatemp.tmp", result_text(c.lines));
        ASSERT_EQ(run("kovaprin", "menu MENU5\nprint OK\nmenu MENU1\n"), 0) << c.lines << stderr_text();
        auto printed = pages("kovaprin");
        ASSERT_EQ(printed.size(), c.pages) << c.lines;
        const auto& last = printed.back();
        // Lines on the last page: 155 lines on 3 pages leave 155 - 154 = 1, found at index 3, and
        // 154 on 2 pages leave 77, found at index 79. The index after it must be empty.
        int on_last = c.lines - 77 * static_cast<int>(c.pages - 1);
        EXPECT_EQ(last[static_cast<size_t>(2 + on_last)], "         line " + std::to_string(c.lines)) << c.lines;
        EXPECT_EQ(last[static_cast<size_t>(3 + on_last)], "") << c.lines;
        EXPECT_EQ(last.size(), 84u);
        EXPECT_EQ(last[83], std::string(58, ' ') + "Page    " + std::to_string(c.pages)) << c.lines;
    }
}

TEST_F(ResultPrograms, ViewerPrintsThePagesChosenInTheDialog)
{
    put("kovatemp.tmp", result_text(160));
    ASSERT_EQ(run("kovaprin", "menu MENU5\nprint OK 2 2\nmenu MENU1\n"), 0) << stderr_text();
    EXPECT_TRUE(has("[kovaprin] print-dialog -> OK pages 2-2\n")) << trace;
    auto printed = pages("kovaprin");
    ASSERT_EQ(printed.size(), 1u) << trace;
    EXPECT_EQ(printed[0][3], "         line 78");
    EXPECT_EQ(printed[0][79], "         line 154");
    EXPECT_EQ(printed[0][83], std::string(58, ' ') + "Page    2");
    // A new run may open its dialog again, since the limit of one dialog holds within a run. Page
    // 1 is left out, so printed[1] is page 3.
    ASSERT_EQ(run("kovaprin", "menu MENU5\nprint OK 2 3\nmenu MENU1\n"), 0) << stderr_text();
    printed = pages("kovaprin");
    ASSERT_EQ(printed.size(), 2u) << trace;
    EXPECT_EQ(printed[1][3], "         line 155");
    EXPECT_EQ(printed[1][83], std::string(58, ' ') + "Page    3");
}

TEST_F(ResultPrograms, ViewerPrintsAndSavesTheEditedText)
{
    put("kovatemp.tmp", result_text(8));
    // Line 5 edited: "編集" is 95 D2 8F 57 in Shift-JIS (Python: "編集".encode("cp932")).
    const std::string edited = "line 1\r\nline 2\r\nline 3\r\nline 4\r\nline 5 \x95\xd2\x8f\x57\r\nline 6\r\nline 7\r\nline 8\r\n";
    // The doubled backslashes reach the script as a backslash and n, which stand for line ends
    // within the edit. The real line end at the close finishes the command.
    const std::string edit = "edit EDIT1 line 1\\nline 2\\nline 3\\nline 4\\nline 5 編集\\nline 6\\nline 7\\nline 8\\n\n";
    // A copy saved after the edit holds it; the result text does not, until printed.
    const std::string copy = (root / "copy.txt").string();
    // The run ends through the close box and without printing, so the edit is in the copy while
    // the result text keeps its old content.
    ASSERT_EQ(run("kovaprin", edit + "menu MENU2\nfile " + copy + "\nclose\nanswer OK\n"), 0) << stderr_text();
    EXPECT_EQ(read(copy), edited);
    EXPECT_EQ(work("kovatemp.tmp"), result_text(8));
    // The edit is typed again because the run before did not store it. Printing writes it to
    // kovatemp.tmp, with CR LF line ends and in Shift-JIS.
    ASSERT_EQ(run("kovaprin", edit + "menu MENU5\nprint OK\nmenu MENU1\n"), 0) << stderr_text();
    EXPECT_EQ(work("kovatemp.tmp"), edited);
    auto printed = pages("kovaprin");
    ASSERT_EQ(printed.size(), 1u) << trace;
    EXPECT_EQ(printed[0][7], "         line 5 編集");
    // The hand-over takes the edit too.
    stand_in({"kovaword"});
    // Printing has just stored the edit, so the plain text is put back. Otherwise the last check
    // would pass on the file of the earlier run.
    put("kovatemp.tmp", result_text(8));
    ASSERT_EQ(run("kovaprin", edit + "menu MENU0\n"), 0) << stderr_text();
    EXPECT_EQ(work("kovatemp.txt"), edited);
    EXPECT_EQ(work("kovatemp.tmp"), edited);
}

// A cancelled dialog uses up the one dialog of the run as well: the second MENU5 has no answer in
// the script and opens nothing.
TEST_F(ResultPrograms, ViewerPrintsNothingAfterACancelledDialog)
{
    put("kovatemp.tmp", result_text(8));
    ASSERT_EQ(run("kovaprin", "menu MENU5\nprint CANCEL\nmenu MENU5\nmenu MENU1\n"), 0) << stderr_text();
    EXPECT_EQ(count("print-dialog"), 1u);
    EXPECT_FALSE(has("print job"));
    EXPECT_FALSE(exists("printed.pdf"));
}

// A name with .txt or .TXT is saved at once, one with .rtf or .RTF after the question about that
// format, and any other after the question about the extension. "/results.Txt" counts as other
// because of its mixed case, and "/d.txt.RTF" gets the .rtf question although .txt is in it too.
TEST_F(ResultPrograms, ViewerSavesACopyOfTheShownText)
{
    const std::string text = fixture("result79.txt");
    put("kovatemp.tmp", text);
    fs::create_directories(root / "out");
    const std::string out = (root / "out").string();
    struct Case {
        const char* name;
        const char* answers;  // the questions asked and their answers
        bool saved;
    } cases[] = {
        {"/a.txt", "", true},
        {"/b.TXT", "", true},
        {"/c.rtf", "answer YES\n", true},
        {"/d.txt.RTF", "answer YES\n", true},
        {"/results.Txt", "answer YES\n", true},
        {"/e", "answer NO\nfile-cancel\n", false},
        {"/f.rtf", "answer NO\nfile-cancel\n", false},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(run("kovaprin", "menu MENU2\nfile " + out + c.name + "\n" + c.answers + "menu MENU1\n"), 0)
            << c.name << stderr_text();
        EXPECT_TRUE(has("[kovaprin] save-dialog \"KOVA解析結果の保存\" \"ﾃｷｽﾄﾌｧｲﾙ(*.txt);ﾘｯﾁﾃｷｽﾄﾌｧｲﾙ(*.rtf)\" \"*.txt\""))
            << trace;
        std::string name = c.name;
        bool rtf = name.find(".rtf") != std::string::npos || name.find(".RTF") != std::string::npos;
        // Compared in both directions: the question must come for these names and must stay away
        // for the others.
        EXPECT_EQ(has("\"リッチテキストファイル形式で宜しいですね ?\" YES/NO question"), rtf) << c.name;
        EXPECT_EQ(has("\"拡張子<.txt>の指定なしで宜しいですね ?\" YES/NO question"), name == "/results.Txt" || name == "/e")
            << c.name;
        EXPECT_EQ(fs::exists(out + c.name), c.saved) << c.name;
        // The copy is the shown text byte for byte, whatever its extension.
        if (c.saved) {
            EXPECT_EQ(read(out + c.name), text) << c.name;
        }
    }
    EXPECT_EQ(work("kovatemp.tmp"), text);
}

TEST_F(ResultPrograms, ViewerKeepsAnUneditedTextByteForByte)
{
    // Texts that the edit box cannot hold as they stand: mixed and lone line
    // ends, bytes that are no Shift-JIS, a zero byte, a half-width kana, no
    // line end after the last line.
    const std::string lines = "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n";
    // Six plain lines come before the odd ones because a text of six lines or fewer is dropped
    // without being shown. The third text has eight lines that end with LF alone, and nothing
    // after the last.
    const std::string texts[] = {
        lines + "LF alone\nCR alone\rend\r\n",
        lines + "\x82\r\nbad \xff\xfe\r\nzero \x00 byte\r\n\xb1\xb2",
        "a\nb\nc\nd\ne\nf\ng\nh",
    };
    const std::string copy = (root / "copy.txt").string();
    for (const std::string& text : texts) {
        put("kovatemp.tmp", text);
        stand_in({"kovaword"});
        // One run takes the text through printing, saving and the hand-over. After an edit,
        // printing and the hand-over write the box's text to the file. Here nothing was edited, so
        // the three files must hold the original bytes and not a text converted back from the box.
        // MENU0 ends the run, so no MENU1 follows.
        ASSERT_EQ(run("kovaprin", "menu MENU5\nprint OK\nmenu MENU2\nfile " + copy + "\nmenu MENU0\n"), 0) << stderr_text();
        EXPECT_EQ(work("kovatemp.tmp"), text);
        EXPECT_EQ(read(copy), text);
        EXPECT_EQ(work("kovatemp.txt"), text);
    }
    // An edit undone by hand leaves the file untouched.
    put("kovatemp.tmp", result_text(7));
    // The text typed back equals the old one, so the bytes could not show a rewrite. A time stamp
    // a day old does, as writing the file would set it to the present.
    auto old_time = fs::file_time_type::clock::now() - std::chrono::hours(24);
    fs::last_write_time(home / "kovatemp.tmp", old_time);
    ASSERT_EQ(run("kovaprin", "edit EDIT1 changed\nedit EDIT1 line 1\\nline 2\\nline 3\\nline 4\\nline 5\\nline 6\\nline 7\\n\n"
                              "menu MENU5\nprint CANCEL\nmenu MENU1\n"),
              0)
        << stderr_text();
    EXPECT_EQ(fs::last_write_time(home / "kovatemp.tmp"), old_time);
}

TEST_F(ResultPrograms, ViewerKeepsTheOldFileWhenTheCopyCannotBeWritten)
{
    put("kovatemp.tmp", result_text(7));
    // A name in a missing folder, and a name that an old folder of files holds.
    fs::create_directories(root / "out" / "old.txt");
    put_at(root / "out" / "old.txt" / "kept.txt", "old\r\n");
    for (const std::string name : {"missing/a.txt", "old.txt"}) {
        const std::string path = (root / "out" / name).string();
        // The same path is given twice: RETRY leads to a second dialog and a second failure, and
        // CANCEL then returns to the window, where MENU1 still works.
        ASSERT_EQ(run("kovaprin", "menu MENU2\nfile " + path + "\nanswer RETRY\nfile " + path +
                                      "\nanswer CANCEL\nmenu MENU1\n"),
                  0)
            << name << stderr_text();
        EXPECT_EQ(count("\"KOVA V9.6\" \"このフォルダーには書き込みができません !\" RETRY/CANCEL exclamation"), 2u)
            << name << trace;
        // Retry shows the dialog again; Cancel goes back to the commands.
        EXPECT_EQ(count("save-dialog"), 2u) << name;
        EXPECT_TRUE(has("event MENU1_ON")) << name;
    }
    EXPECT_EQ(read(root / "out" / "old.txt" / "kept.txt"), "old\r\n");
    // The failed writes left nothing behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(root / "out"), fs::directory_iterator()), 1);
    // A folder that cannot be written keeps its old file.
    fs::create_directories(root / "locked");
    const std::string old_copy = (root / "locked" / "a.txt").string();
    put_at(old_copy, "old\r\n");
    fs::permissions(root / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    // The permissions do not stop a superuser, for whom the write would succeed. The run is
    // therefore made only where the folder really refuses writing.
    bool writable = ::access((root / "locked").c_str(), W_OK) == 0;
    if (!writable) {
        ASSERT_EQ(run("kovaprin", "menu MENU2\nfile " + old_copy + "\nanswer CANCEL\nmenu MENU1\n"), 0) << stderr_text();
        EXPECT_TRUE(has("このフォルダーには書き込みができません !")) << trace;
    }
    // Files in a folder without write permission cannot be deleted, so the permissions are given
    // back before the test ends.
    fs::permissions(root / "locked", fs::perms::owner_all);
    EXPECT_EQ(read(old_copy), "old\r\n");
}

TEST_F(ResultPrograms, ViewerRunsTheAnalysisAgain)
{
    put("kovatemp.tmp", result_text(7));
    put("kova.kvb", " 5 \r\n");
    // Without the analysis program the command does nothing.
    ASSERT_EQ(run("kovaprin", "menu MENU4\nkey r\nmenu MENU1\n"), 0) << stderr_text();
    EXPECT_FALSE(has("kovasimp")) << trace;
    EXPECT_TRUE(exists("kovatemp.tmp"));
    stand_in({"kovasimp"});
    ASSERT_EQ(run("kovaprin", "menu MENU4\n"), 0) << stderr_text();
    EXPECT_TRUE(has("[kovaprin] chain kovasimp.EXE \"\" mode 1\n[kovasimp] stand-in \"\"\n")) << trace;
    EXPECT_FALSE(exists("kovatemp.tmp"));
    EXPECT_EQ(work("kova.kvb"), " 5 \r\n");
}

// The text goes over in a second file, kovatemp.txt, and the viewer's own kovatemp.tmp stays.
// Without kovaword not even the second file is written.
TEST_F(ResultPrograms, ViewerHandsTheTextToTheTextFilePrinter)
{
    const std::string text = fixture("result79.txt");
    put("kovatemp.tmp", text);
    put("kova.kvb", " 5 \r\n");
    // Without the text file printer the command does nothing.
    ASSERT_EQ(run("kovaprin", "menu MENU0\nkey e\nmenu MENU1\n"), 0) << stderr_text();
    EXPECT_FALSE(has("kovaword")) << trace;
    EXPECT_FALSE(exists("kovatemp.txt"));
    stand_in({"kovaword"});
    ASSERT_EQ(run("kovaprin", "menu MENU0\n"), 0) << stderr_text();
    EXPECT_EQ(work("kovatemp.txt"), text);
    EXPECT_EQ(work("kovatemp.tmp"), text);
    // The menu comes back beneath the text file printer.
    EXPECT_TRUE(before("[kovaprin] start kovaword.exe \"\" mode 4\n", "[kovaprin] chain kova.exe \"\" mode 6\n")) << trace;
}

// CANCEL keeps the window open, so the second close asks again. OK ends the viewer without
// starting the menu, although a program code is there, and leaves the result text in place.
TEST_F(ResultPrograms, ViewerCloseBox)
{
    put("kovatemp.tmp", result_text(7));
    put("kova.kvb", " 5 \r\n");
    ASSERT_EQ(run("kovaprin", "close\nanswer CANCEL\nclose\nanswer OK\n"), 0) << stderr_text();
    EXPECT_EQ(count("[kovaprin] msgbox \"KOVA Message\" \"ここで終了すると、コンピュータが不正動作する可能性があります\" "
                    "OK/CANCEL exclamation"),
              2u)
        << trace;
    EXPECT_FALSE(has("chain")) << trace;
    EXPECT_TRUE(exists("kovatemp.tmp"));
}

TEST_F(ResultPrograms, AnAnalysisEndsInTheViewerWhichReturnsToTheMenu)
{
    // The frame's test program writes a result text and ends in the viewer,
    // which shows it (or drops a text of its header alone) and returns to the menu.
    program("kovatfrm");
    link({"kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb"});
    put("kova.kvb", " 5 \r\n");
    // Installed by hand because the fixture's run, which installs a program at its first run, is
    // passed over here and the viewer is started by another program.
    program("kovaprin");
    // The base class's run is called directly, since it takes a clock time and the fixture's does
    // not. One script serves both programs: the line with the prefix "kovaprin: " is the viewer's,
    // and the two keys before it go to kovatfrm.
    ASSERT_EQ(Installation::run("kovatfrm", "key r\nkey q\nkovaprin: menu MENU1\n", "2026-02-03 16:05:07"), 0)
        << stderr_text();
    EXPECT_TRUE(has("[kovatfrm] chain kovaprin.exe \"\" mode 1\n[kovaprin] start \"\"\n")) << trace;
    EXPECT_TRUE(before("[kovaprin] start", "[kovaprin] chain kova.exe \"\" mode 1\n[kova] stand-in \"\"\n")) << trace;
}
