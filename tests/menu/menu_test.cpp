// Scripted runs of the program menu: start-up, main screen, program launch,
// menu bar, endings and the clipboard watch.
#include "menu_fixture.h"

using menu_test::Menu;
using menu_test::kResultText;

TEST_F(Menu, FirstStartShowsTheSplashPlaysTheWelcomeAndDrawsTheItems)
{
    ASSERT_EQ(run("key e\n"), 0) << stderr_text();
    EXPECT_TRUE(has("[kova] start-wait kovastat.exe \"\" mode 5\n[kovastat] stand-in \"\"\n[kova] sound kovawelc.wav\n"))
        << trace;
    // The sixteen items in two columns; item 16 carries the cursor (colour 2:
    // red), the others the plain colour 7 (white).
    for (const char* row : {
             "[kova] 04|        1. データ作成と編集                 9. 生存分析\n"
             "[kova]   |colours 7-26:ffffff/- 43-62:ffffff/-\n",
             "[kova] 10|        4. 基本統計量                      12. 重回帰分析\n",
             "[kova] 16|        7. 各種検定・分析                  15. プロフィール分析\n",
             "[kova] 18|        8. 相関分析                        16. KOVA 終了\n"
             "[kova]   |colours 7-26:ffffff/- 43-62:ff0000/-\n"})
        EXPECT_TRUE(has(row)) << row << trace;
    EXPECT_FALSE(has("msgbox"));
}

TEST_F(Menu, ReturningStartSkipsTheSplashAndKeepsTheResultText)
{
    // Neither the splash nor the welcome sound is needed on a return.
    uninstall("kovastat");
    uninstall("kovawelc.wav");
    put("kova.kvb", " 9 \r\n");
    put("kovatemp.tmp", kResultText);
    for (const char* stale : {"kovatemp.dax", "datakova.tmp", "kovatemp.dat", "kovaprin.tmp", "kovatemp.bmp", "kovastop.tmp"})
        put(stale, "x\r\n");
    // The result text enables the results entry and plays its sound once.
    ASSERT_EQ(run("menu WR1\nclose\n"), 0) << stderr_text();
    EXPECT_FALSE(has("kovastat"));
    EXPECT_FALSE(has("kovawelc"));
    EXPECT_EQ(count("[kova] sound kovagotm.wav"), 1u) << trace;
    EXPECT_TRUE(has("[kova] event WR1_ON"));
    EXPECT_FALSE(exists("kova.kvb"));
    for (const char* stale : {"kovatemp.dax", "datakova.tmp", "kovatemp.dat", "kovaprin.tmp", "kovatemp.bmp", "kovastop.tmp"})
        EXPECT_FALSE(exists(stale)) << stale;
    // The window close deleted the result text.
    EXPECT_FALSE(exists("kovatemp.tmp"));
}

TEST_F(Menu, AShortResultTextIsDroppedAtAReturn)
{
    put("kova.kvb", " 9 \r\n");
    put("kovatemp.tmp", "KOVA V9.6\r\nonly\r\nfive\r\nlines\r\nhere\r\n");
    // Without a result the results entry stays disabled.
    EXPECT_EQ(run("menu WR1\n"), 3);
    EXPECT_TRUE(has("menu item WR1 is disabled")) << trace;
    EXPECT_FALSE(exists("kovatemp.tmp"));
    EXPECT_FALSE(has("kovagotm"));
}

TEST_F(Menu, WaitPictureByTheHour)
{
    struct Case {
        const char* clock;
        const char* picture;
    } cases[] = {
        {"2026-02-03 00:00:00", "kovawaic.kvb"}, {"2026-02-03 11:59:59", "kovawaic.kvb"},
        {"2026-02-03 12:00:00", "kovachok.kvb"}, {"2026-02-03 15:59:59", "kovachok.kvb"},
        {"2026-02-03 16:00:00", "kovawait.kvb"}, {"2026-02-03 18:59:59", "kovawait.kvb"},
        {"2026-02-03 19:00:00", "kovawaik.kvb"}, {"2026-02-03 23:59:59", "kovawaik.kvb"},
    };
    for (const auto& c : cases) {
        put("kova.kvb", " 4 \r\n");
        ASSERT_EQ(run("close\n", c.clock), 0) << c.clock << stderr_text();
        EXPECT_TRUE(has(std::string("[kova] draw ") + c.picture + " at 0 0\n")) << c.clock << "\n" << trace;
    }
    // The afternoon picture is required only when the hour chooses it.
    uninstall("kovawait.kvb");
    put("kova.kvb", " 4 \r\n");
    ASSERT_EQ(run("close\n", "2026-02-03 12:00:00"), 0);
    EXPECT_TRUE(has("[kova] draw kovachok.kvb at 0 0\n")) << trace;
    put("kova.kvb", " 4 \r\n");
    ASSERT_EQ(run("close\n", "2026-02-03 16:00:00"), 0);
    EXPECT_TRUE(has("[kova] chain kovachek.exe")) << trace;
}

TEST_F(Menu, AMissingRequiredFileStartsTheInstallationCheckWithoutAMessage)
{
    for (const char* file : {"kovavill.so", "kovawaik.kvb", "kovawaic.kvb", "kovachok.kvb", "kovaglas.wav",
                             "kovawait.kmp", "kovadrum.wav", "kovastat", "kovawelc.wav"}) {
        fs::rename(inst / file, root / file);
        ASSERT_EQ(run(""), 0) << file << stderr_text();
        EXPECT_TRUE(has("[kova] chain kovachek.exe \"\" mode 1\n[kovachek] stand-in \"\"\n")) << file << "\n" << trace;
        EXPECT_FALSE(has("msgbox")) << file;
        EXPECT_FALSE(has("show MAINFORM")) << file;
        fs::rename(root / file, inst / file);
    }
    // Without the installation check the menu just ends.
    uninstall("kovachek");
    uninstall("kovaglas.wav");
    ASSERT_EQ(run(""), 0) << stderr_text();
    EXPECT_FALSE(has("chain")) << trace;
    EXPECT_FALSE(has("show MAINFORM"));
}

TEST_F(Menu, LaunchByKeysMouseAndMenuBarWritesTheCodeAndChains)
{
    stand_in({"kovaedit", "kovacate", "kovastrg", "kovaprof", "kovapair", "kovahock"});
    struct Case {
        const char* script;
        const char* code;      // kova.kvb as written
        const char* program;   // the file chained to
        const char* ran;       // the program that ran
    } cases[] = {
        // Down from item 16 wraps to item 1; Enter picks it.
        {"key DOWN\nkey ENTER\n", " 1 \r\n", "kovaedit.EXE", "kovaedit"},
        // Up from item 1 wraps to 16, up again is 15; "d" picks.
        {"key DOWN\nkey UP\nkey UP\nkey d\n", " 15 \r\n", "kovaprof.EXE", "kovaprof"},
        // Right from item 2 is item 10: cross tabulation, code 9.
        {"key DOWN\nkey DOWN\nkey RIGHT\nkey D\n", " 9 \r\n", "kovacate.EXE", "kovacate"},
        // Left from item 3 is item 11 (code 10, not installed here).
        {"key DOWN\nkey DOWN\nkey DOWN\nkey LEFT\nkey ENTER\n", " 10 \r\n", "kovacase.EXE", "kovachek"},
        // Right from item 12 is item 4: basic statistics, code 3, never delivered.
        {"key UP\nkey UP\nkey UP\nkey UP\nkey RIGHT\nkey ENTER\n", " 3 \r\n", "kovanorm.EXE", "kovachek"},
        // A single left click only highlights; a double or a right click picks.
        {"mouse left 400 117\nmouse double 400 117\n", " 9 \r\n", "kovacate.EXE", "kovacate"},
        {"mouse right 400 117\n", " 9 \r\n", "kovacate.EXE", "kovacate"},
        {"mouse right 56 81\n", " 1 \r\n", "kovaedit.EXE", "kovaedit"},
        {"mouse right 250 89\n", " 1 \r\n", "kovaedit.EXE", "kovaedit"},
        {"mouse right 530 297\n", " 15 \r\n", "kovaprof.EXE", "kovaprof"},
        // Menu bar: main items act as picked items, program entries start at once.
        {"menu DO112\n", " 11 \r\n", "kovastrg.EXE", "kovastrg"},
        {"menu DO405\n", " 17 \r\n", "kovapair.EXE", "kovapair"},
        {"menu DO117\n", " 40 \r\n", "kovahock.EXE", "kovahock"},
        {"menu DO209\n", " 24 \r\n", "kovalife.EXE", "kovachek"},
        {"menu DO309\n", " 24 \r\n", "kovalife.EXE", "kovachek"},
        {"menu DO104\n", " 3 \r\n", "kovanorm.EXE", "kovachek"},
        {"menu CRP2\n", " 2 \r\n", "kovadata.EXE", "kovachek"},
    };
    for (const auto& c : cases) {
        put("kova.kvb", " 4 \r\n");
        put("kovatemp.tmp", kResultText);
        // CRP2 is only there while the clipboard holds a table.
        std::string script = c.script;
        if (script == "menu CRP2\n") script = "clipboard 1\\t2\\t3\\n4\\t5\\t6\\n\n" + idle(19998) + script;
        ASSERT_EQ(run(script), 0) << c.script << stderr_text();
        EXPECT_EQ(work("kova.kvb"), c.code) << c.script;
        EXPECT_FALSE(exists("kovatemp.tmp")) << c.script;
        bool installed = std::string(c.ran) != "kovachek";
        EXPECT_EQ(has(std::string("[kova] chain ") + c.program + " \"\" mode 1\n"), installed) << c.script << trace;
        EXPECT_TRUE(has(std::string("[") + c.ran + "] stand-in \"\"\n")) << c.script << "\n" << trace;
        EXPECT_TRUE(before("[kova] show FORM2", "stand-in")) << c.script;
    }
}

TEST_F(Menu, TheLaunchOfAMissingProgramEndsTheMenuWhenTheCheckIsMissingToo)
{
    uninstall("kovachek");
    put("kova.kvb", " 4 \r\n");
    ASSERT_EQ(run("menu DO104\n"), 0) << stderr_text();
    EXPECT_EQ(work("kova.kvb"), " 3 \r\n");
    EXPECT_FALSE(has("chain")) << trace;
}

TEST_F(Menu, MouseClicksOutsideTheItemsMissAndItem16Exits)
{
    stand_in({"kovaedit"});
    // Item 1 spans x 56 to 250 and y 73 to 89; a miss leaves the menu in
    // its loop, and "e" then ends it.
    struct Case {
        const char* click;
        bool hit;
    } cases[] = {
        {"mouse right 250 81", true}, {"mouse right 251 81", false}, {"mouse right 55 81", false},
        {"mouse right 100 72", false}, {"mouse right 100 90", false}, {"mouse right 100 73", true},
        {"mouse right 300 81", false}, {"mouse right 531 117", false},
    };
    for (const auto& c : cases) {
        put("kova.kvb", " 4 \r\n");
        ASSERT_EQ(run(std::string(c.click) + "\nkey e\n"), 0) << c.click << stderr_text();
        EXPECT_EQ(has("[kovaedit] stand-in"), c.hit) << c.click << "\n" << trace;
        EXPECT_EQ(has("[kova] sound kovagood.wav"), !c.hit) << c.click;
    }
    // A left click on item 16 ends the menu at once.
    put("kova.kvb", " 4 \r\n");
    ASSERT_EQ(run("mouse left 400 333\n"), 0) << stderr_text();
    EXPECT_TRUE(has("[kova] sound kovagood.wav")) << trace;
    // A single left click highlights item 10 in colour 3 (magenta) and picks nothing.
    put("kova.kvb", " 4 \r\n");
    ASSERT_EQ(run("mouse left 400 117\nidle\nkey e\n"), 0) << stderr_text();
    EXPECT_TRUE(has("[kova] 06|        2. データ変換・加工                10. クロス集計\n"
                    "[kova]   |colours 7-26:ffffff/- 43-62:ff00ff/-\n"))
        << trace;
    EXPECT_FALSE(exists("kova.kvb"));
}

TEST_F(Menu, ExitsAndWindowCloseDeleteTheirFiles)
{
    const std::vector<std::string> settings = {"kovaclip.kvb", "kova.prn", "kovasoft.prn", "kovafile.kvb"};
    const std::vector<std::string> kept = {"mydata.doc", "mydata.txt", "kvtempo.doc"};
    auto prepare = [&] {
        for (const auto& f : settings) put(f, "x\r\n");
        for (const auto& f : kept) put(f, "1\r\n");
        put("kova.kvb", " 4 \r\n");
        put("kovatemp.tmp", kResultText);
        put("kovatemp.cb", "1\t2\r\n");
    };
    struct Case {
        const char* script;
        bool settings_kept, scratch_kept, farewell;
    } cases[] = {
        {"key e\n", true, false, true},
        {"menu OWA\n", true, false, true},
        {"menu DO116\n", true, false, true},
        {"key ENTER\n", true, false, true},  // the cursor starts on item 16
        {"menu OWA1\n", false, false, true},
        {"close\n", true, true, false},
    };
    for (const auto& c : cases) {
        prepare();
        ASSERT_EQ(run(c.script), 0) << c.script << stderr_text();
        for (const auto& f : settings) EXPECT_EQ(exists(f), c.settings_kept) << c.script << f;
        for (const auto& f : kept) EXPECT_TRUE(exists(f)) << c.script << f;
        EXPECT_FALSE(exists("kovatemp.tmp")) << c.script;
        EXPECT_EQ(exists("kovatemp.cb"), c.scratch_kept) << c.script;
        EXPECT_EQ(has("[kova] draw kovawait.kmp at 203 60\n[kova] sound kovagood.wav\n"), c.farewell) << c.script << trace;
        EXPECT_FALSE(has("msgbox")) << c.script;
    }
    // Without the farewell sound the exit cleans up and starts the installation check.
    uninstall("kovagood.wav");
    prepare();
    ASSERT_EQ(run("key e\n"), 0) << stderr_text();
    EXPECT_FALSE(exists("kovatemp.tmp"));
    EXPECT_FALSE(exists("kovatemp.cb"));
    EXPECT_TRUE(has("[kova] chain kovachek.exe")) << trace;
}

TEST_F(Menu, ClipboardWatchFindsATableEvery20000Passes)
{
    put("kova.kvb", " 4 \r\n");
    // The clipboard line is pass 1; the watch looks at pass 20000, so the
    // Clipboard popup is there for the line after 19998 idle passes. "p"
    // returns to the main screen, which disables the popup again; the table
    // found once more plays no second sound.
    std::string table = "clipboard 1\\t2\\t3\\n4\\t5\\t6\\n7\\t8\\t9\\n\n";
    ASSERT_EQ(run(table + idle(19998) + "key p\n" + idle(19999) + "menu CRP3\nkey e\n"), 0) << stderr_text();
    EXPECT_EQ(count("[kova] sound kovadrum.wav"), 1u);
    EXPECT_TRUE(has("[kova] event CRP3_ON\n")) << stderr_text();
    EXPECT_EQ(count("[kova] clipboard cleared"), 1u);
    EXPECT_FALSE(exists("kovatemp.cb"));

    // One pass fewer: the popup is not there yet.
    put("kova.kvb", " 4 \r\n");
    EXPECT_EQ(run(table + idle(19997) + "menu CRP3\n"), 3);
    EXPECT_TRUE(has("menu item CRP3 is disabled"));
}

TEST_F(Menu, ClipboardWatchLeavesOtherTextAlone)
{
    put("kova.kvb", " 4 \r\n");
    ASSERT_EQ(run("clipboard 会議は10時から Room 3\\n\n" + idle(19999) + "key e\n"), 0) << stderr_text();
    EXPECT_FALSE(has("clipboard cleared")) << stderr_text();
    EXPECT_FALSE(has("kovadrum"));
    EXPECT_FALSE(exists("kovatemp.cb"));
}

TEST_F(Menu, ClipboardWatchSwitch)
{
    // Switched off from the menu: kovaclip.kvb holds the one line "clipboard".
    put("kova.kvb", " 4 \r\n");
    ASSERT_EQ(run("menu CLIP2\nclose\n"), 0) << stderr_text();
    EXPECT_EQ(work("kovaclip.kvb"), "clipboard\r\n");
    put("kova.kvb", " 4 \r\n");
    ASSERT_EQ(run("menu CLIP1\nclose\n"), 0) << stderr_text();
    EXPECT_FALSE(exists("kovaclip.kvb"));

    // A setting file that cannot be written (here a link into a missing
    // folder) or deleted (here a folder) leaves the menu running.
    fs::create_symlink(root / "missing" / "kovaclip.kvb", home / "kovaclip.kvb");
    put("kova.kvb", " 4 \r\n");
    ASSERT_EQ(run("menu CLIP2\nmenu CLIP1\nclose\n"), 0) << stderr_text();
    EXPECT_TRUE(has("< menu CLIP1")) << trace;
    EXPECT_TRUE(has("< close")) << trace;
    fs::remove(home / "kovaclip.kvb");
    fs::create_directories(home / "kovaclip.kvb" / "inside");
    put("kova.kvb", " 4 \r\n");
    ASSERT_EQ(run("menu CLIP1\nclose\n"), 0) << stderr_text();
    EXPECT_TRUE(has("< close")) << trace;
    fs::remove_all(home / "kovaclip.kvb");

    // A kovatemp.txt of the text file printer starts the watch switched
    // off: a table on the clipboard goes unnoticed.
    put("kova.kvb", " 4 \r\n");
    put("kovatemp.txt", "text\r\n");
    ASSERT_EQ(run("clipboard 1\\t2\\t3\\n4\\t5\\t6\\n7\\t8\\t9\\n\n" + idle(19999) + "key e\n"), 0) << stderr_text();
    EXPECT_FALSE(has("kovadrum")) << stderr_text();
}
