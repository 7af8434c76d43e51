// Start-up files, the data check of the renaming choice, and counts out of
// the package's limits in headers and task files.
#include "kovaedit_fixture.h"

using kovaedit_test::kChoice2;
using kovaedit_test::kChoice4;
using kovaedit_test::Utility;

TEST_F(Utility, AMissingFileAtStartEndsWithoutAMessage)
{
    for (const char* gone : {"kovaview.kmp", "kovachok.kvb", "kova"}) {
        uninstall(gone);
        ASSERT_EQ(run(""), 0) << gone << stderr_text();
        EXPECT_FALSE(has("screen MAINFORM")) << gone << trace;
        EXPECT_FALSE(has("msgbox")) << gone << trace;
        if (std::string(gone) == "kova") stand_in({"kova"});
        else link({gone});
    }
}

TEST_F(Utility, TheWaitPictureFollowsTheHour)
{
    struct Case {
        const char* clock;
        const char* picture;
    } cases[] = {{"2026-02-03 19:00:00", "kovawaik.kvb"},
                 {"2026-02-03 10:59:59", "kovawaic.kvb"},
                 {"2026-02-03 11:00:00", "kovachok.kvb"},
                 {"2026-02-03 14:59:59", "kovachok.kvb"},
                 {"2026-02-03 15:00:00", "kovawait.kvb"}};
    for (const Case& c : cases) {
        ASSERT_EQ(run("key ENTER\n", c.clock), 0) << c.clock << stderr_text();
        EXPECT_TRUE(has(std::string("[kovaedit] draw ") + c.picture + " at 0 0")) << c.clock << trace;
    }
}

TEST_F(Utility, TheRenamingChoiceOffersTheDataListFirst)
{
    put_data_set("set", {"a", "b"}, 2, {1, 2, 3, 4});
    // "y": the data list on the header, waited for; "n" to the renaming
    // question keeps the work files and shows the choices again.
    act("kovaspec", 1, {{"kovatevi.tmp", "x"}});
    ASSERT_EQ(run(std::string(kChoice4) + "file " + path("set") + "\nkey y\nkey n\nkey ENTER\n"), 0) << stderr_text();
    EXPECT_TRUE(has("データを確認しますか ?")) << trace;
    EXPECT_TRUE(has("[kovaedit] start-wait kovaspec.exe \"" + path("set.doc") + "\"")) << trace;
    EXPECT_TRUE(before("[kovaspec] stand-in", "変数名を変更しますか ?")) << trace;
    EXPECT_TRUE(has("[kovaedit] chain kova.exe")) << trace;
    EXPECT_TRUE(exists("kovatevi.tmp"));
    // A cancelled dialog asks for a restart.
    ASSERT_EQ(run(std::string(kChoice4) + "file-cancel\nanswer NO\n"), 0) << stderr_text();
    EXPECT_TRUE(has("このプログラムを最初から実行しますか")) << trace;
}

TEST_F(Utility, CountsOutsideTheLimitsAreNeverUsed)
{
    // Task headers: the restart question.
    for (const std::string& header : {std::string(" 1000 \r\n"), std::string(" 1 \r\na\r\n 32001 \r\n/x\r\n"),
                                      std::string(" 0 \r\n 1 \r\n/x\r\n"), std::string(" 1 \r\na\r\n -3 \r\n/x\r\n")}) {
        act("kovadatc", ++transform_starts, {{"kovatemp.tmp", header}, {"kovatemp.dat", "1\r\n"}});
        ASSERT_EQ(run(std::string(kChoice2) + "key ENTER\nanswer NO\n"), 0) << header << stderr_text();
        EXPECT_TRUE(has("このプログラムを最初から実行しますか")) << header << trace;
        EXPECT_FALSE(has("save-dialog")) << header << trace;
    }
    // Headers of a data set to convert: not loaded, back to the choices.
    for (const std::string& header : {std::string(" 0 \r\n 1 \r\n"), std::string(" 1000 \r\na\r\n 1 \r\n"),
                                      std::string(" 1 \r\na\r\n 32001 \r\n")}) {
        put("bad.doc", header);
        put("bad.txt", "1\r\n");
        ASSERT_EQ(run(std::string(kChoice2) + "key 1\nkey ENTER\nfile " + path("bad.doc") + "\nkey ENTER\n"), 0)
            << header << stderr_text();
        EXPECT_FALSE(has("save-dialog")) << header << trace;
        EXPECT_TRUE(has("[kovaedit] chain kova.exe")) << header << trace;
    }
}
