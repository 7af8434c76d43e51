// Scripted runs of the data editor's start-up and its ways out.
#include "kovadata_fixture.h"

using kovadata_test::Editor;

namespace {

const char* const kChainToMenu = "[kovadata] chain kova.exe \"\" mode 1\n[kova] stand-in \"\"\n";
const char* const kChainToUtility = "[kovadata] chain kovaedit.exe \"\" mode 1\n[kovaedit] stand-in \"\"\n";

}  // namespace

TEST_F(Editor, WaitPictureByTheHour)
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
        // Without kova.kvb the editor shows the empty data set's summary
        // and returns to the menu.
        ASSERT_EQ(run("", c.clock), 0) << c.clock << stderr_text();
        EXPECT_TRUE(has(std::string("[kovadata] draw ") + c.picture + " at 0 0\n")) << c.clock << "\n" << trace;
        EXPECT_TRUE(has(kChainToMenu)) << trace;
    }
}

TEST_F(Editor, WithoutKovaKvbTheEmptySummaryLeadsBackToTheMenu)
{
    ASSERT_EQ(run(""), 0) << stderr_text();
    // The summary box of the label "Filename :  " (12 bytes: half-width
    // 4 x 12 + 10 = 58 pixels about x = 320).
    EXPECT_TRUE(has("[kovadata] draw MAINFORM fill c2: 261,156-379,185\n")) << trace;
    EXPECT_FALSE(has("open-dialog"));
    EXPECT_FALSE(has("msgbox"));
    EXPECT_TRUE(has(kChainToMenu));
}

TEST_F(Editor, MissingInstallationFiles)
{
    // Without the help document the editor ends at once, starting nothing.
    uninstall("kovahyou.pdf");
    ASSERT_EQ(run(""), 0) << stderr_text();
    EXPECT_FALSE(has("chain")) << trace;
    EXPECT_FALSE(has("msgbox"));
    // A missing wait picture returns to the menu without a message.
    link({"kovahyou.pdf"});
    uninstall("kovachok.kvb");
    put("kova.kvb", " 2 \r\n");
    ASSERT_EQ(run(""), 0) << stderr_text();
    EXPECT_TRUE(has(kChainToMenu)) << trace;
    EXPECT_FALSE(has("msgbox"));
    EXPECT_FALSE(has("open-dialog"));
    // Without the utility there is nowhere to return to: the editor ends.
    uninstall("kovaedit");
    ASSERT_EQ(run(""), 0) << stderr_text();
    EXPECT_FALSE(has("chain")) << trace;
}

TEST_F(Editor, AStaleWorkingCopyIsDeletedAndKovaKvbKept)
{
    put("kvtempo.doc", " 1 \r\nx\r\n 1 \r\n");
    put("kvtempo.txt", "1\r\n");
    put("kova.kvb", " 2 \r\n");
    // The dialog cancelled, no new data set: back to the menu.
    ASSERT_EQ(run("file-cancel\nkey n\n"), 0) << stderr_text();
    EXPECT_FALSE(exists("kvtempo.doc"));
    EXPECT_FALSE(exists("kvtempo.txt"));
    EXPECT_EQ(work("kova.kvb"), " 2 \r\n");
    // The caption is the title of program code 2 up to its first pair of blanks.
    EXPECT_TRUE(has("[kovadata] form MAINFORM \"KOVA - DATA TRANSFORM \"\n")) << trace;
    EXPECT_TRUE(has("[kovadata] open-dialog \"KOVA用ﾃﾞｰﾀﾌｧｲﾙのｵｰﾌﾟﾝ\" \"ﾃｷｽﾄ(*.csv);ﾃｷｽﾄ(*.doc);ｶﾝﾏ区切ﾌｧｲﾙ(*.*)\" \"*.csv\"\n"))
        << trace;
    EXPECT_TRUE(has(kChainToMenu)) << trace;
}

TEST_F(Editor, ProgramCodeOneReturnsToTheUtility)
{
    put("kova.kvb", " 1 \r\n");
    ASSERT_EQ(run("file-cancel\nkey N\n"), 0) << stderr_text();
    EXPECT_TRUE(has("[kovadata] form MAINFORM \"KOVA - DATA INPUT/EDIT \"\n")) << trace;
    EXPECT_TRUE(has("[kovadata] draw MAINFORM text c5: 40,389 \"≫ 新規データファイルを作成しますか ?\"\n")) << trace;
    EXPECT_TRUE(has(kChainToUtility)) << trace;
}

TEST_F(Editor, NewDataSet)
{
    put("kova.kvb", " 2 \r\n");
    // 32001 samples are asked again; 10 samples of 3 variables, all missing.
    ASSERT_EQ(run("file-cancel\nclick BUTTON2\nline 32001\nline 10\nline 3\nmenu MENU025\n"), 0) << stderr_text();
    EXPECT_EQ(count("|                         サンプル数は\n"), 2u) << trace;
    EXPECT_TRUE(has(kChainToMenu)) << trace;
    // The working copy was written and is gone after leaving.
    EXPECT_FALSE(exists("kvtempo.doc"));

    put("kova.kvb", " 2 \r\n");
    ASSERT_EQ(run("file-cancel\nkey y\nline 10\nline 3\nclose\nanswer OK\n"), 0) << stderr_text();
    EXPECT_EQ(work("kvtempo.doc"), " 3 \r\nvar 1\r\nvar 2\r\nvar 3\r\n 10 \r\n");
    EXPECT_EQ(work_lines("kvtempo.txt"), std::vector<std::string>(30, "-999"));
    EXPECT_TRUE(has("新規ファイル名は　　　　 tempo")) << trace;

    // A count of 0 ends the editor.
    put("kova.kvb", " 2 \r\n");
    ASSERT_EQ(run("file-cancel\nkey y\nline 0\n"), 0) << stderr_text();
    EXPECT_TRUE(has(kChainToMenu)) << trace;
    EXPECT_FALSE(exists("kvtempo.doc"));
}

TEST_F(Editor, CloseAsksFirst)
{
    put("kova.kvb", " 2 \r\n");
    // Cancel keeps the editor running; OK ends it and leaves the working copy.
    ASSERT_EQ(run("file-cancel\nkey y\nline 2\nline 2\nclose\nanswer CANCEL\nidle\nclose\nanswer OK\n"), 0)
        << stderr_text();
    EXPECT_EQ(count("[kovadata] msgbox \"KOVA Message\" \"ここで強制終了すると、データファイルに異常が発生します\" OK/CANCEL"),
              2u)
        << trace;
    EXPECT_TRUE(exists("kvtempo.doc"));
    EXPECT_TRUE(exists("kvtempo.txt"));
    EXPECT_FALSE(has("chain"));
}

TEST_F(Editor, QuestionDialogsTakeTheirKeysAndButtons)
{
    // With data control on, started by the utility: a clipboard table is
    // offered (two buttons, Esc ignored), then the start question (three).
    struct Case {
        const char* answers;
        const char* ending;  // "edit", "leave" or "again" (data input anew)
    } cases[] = {
        {"key y\n", "edit"},
        {"key Y\n", "edit"},
        {"click BUTTON3\n", "edit"},
        {"key ENTER\nkey RIGHT\nkey x\nkey n\n", "leave"},
        {"click BUTTON2\n", "leave"},
        {"key ESC\n", "again"},
        {"click BUTTON1\n", "again"},
    };
    for (const auto& c : cases) {
        put("kova.kvb", " 1 \r\n");
        put("kova.prn", "LPT1\r\nＭＳ ゴシック\r\n10\r\n75\r\n1\r\n");
        std::string ending = c.ending;
        std::string script = "clipboard 1\\t2\\t3\\n4\\t5\\t6\\n\nkey ESC\nkey y\n" + std::string(c.answers) +
                             (ending == "edit" ? "close\nanswer OK\n" : ending == "again" ? "file-cancel\nkey n\n" : "");
        ASSERT_EQ(run(script), 0) << c.answers << stderr_text() << trace;
        EXPECT_EQ(count("text c5: 40,389 \"≫ 上のデータをKOVA用Datafileとして編集しますか ?\""), 1u) << trace;
        EXPECT_EQ(count("text c5: 40,389 \"≫ 編集作業を開始しますか ?\""), 1u) << trace;
        EXPECT_TRUE(has("[kovadata]   control BUTTON1 button \"取消\"\n[kovadata]   control BUTTON2 button \"No\"\n"
                        "[kovadata]   control BUTTON3 button \"Yes\"\n")) << trace;
        EXPECT_EQ(exists("kvtempo.doc"), ending == "edit") << c.answers;
        EXPECT_EQ(has("open-dialog"), ending == "again") << c.answers << trace;
        EXPECT_EQ(has("chain kovaedit.exe"), ending != "edit") << c.answers << trace;
    }
}

TEST_F(Editor, FromTheMenuAndBack)
{
    // The real menu hands a clipboard table to the editor (program code 2);
    // the editor takes it, leaves the name screen at once, writes its working
    // copy and returns to the menu without saving. The clipboard belongs to each program's own process
    // here, so the script puts the table on the editor's clipboard too.
    uninstall("kova");
    program("kova");
    link({"kovawait.kmp", "kovawelc.wav", "kovaglas.wav", "kovadrum.wav", "kovagotm.wav", "kovagood.wav",
          "kovahelp.pdf", "kovachis.pdf"});
    stand_in({"kovastat", "kovachek"});
    put("kova.kvb", " 4 \r\n");
    std::string script = "kova: clipboard 1\\t2\\t3\\n4\\t5\\t6\\n\n";
    for (int i = 0; i < 19998; ++i) script += "kova: idle\n";
    script += "kova: menu CRP2\nkovadata: clipboard 1\\t2\\t3\\n4\\t5\\t6\\n\nkovadata: key y\nkovadata: key ESC\nkovadata: menu MENU025\n"
              "kova: close\n";
    ASSERT_EQ(Installation::run("kova", script), 0) << stderr_text();
    EXPECT_TRUE(has("[kova] chain kovadata.EXE \"\" mode 1\n")) << trace;
    EXPECT_TRUE(has("[kovadata] form MAINFORM \"KOVA - DATA TRANSFORM \"\n")) << trace;
    EXPECT_TRUE(has("[kovadata] chain kova.exe \"\" mode 1\n")) << trace;
    EXPECT_TRUE(has("[kova] start \"\"")) << trace;
    EXPECT_FALSE(exists("kvtempo.doc"));
    EXPECT_FALSE(exists("kova.kvb"));
}
