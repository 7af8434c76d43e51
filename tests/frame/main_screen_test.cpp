// The frame's main screen: options by keys and clicks, the help window,
// the execute key, and the File check with its last folder.
#include "analysis_fixture.h"

using frame_test::Analysis;

namespace {

const char* const kEnd = "click BUTTON1\n";

}  // namespace

TEST_F(Analysis, OptionsFollowTheirKeysAndClicks)
{
    ASSERT_EQ(run_main("key 1\nkey 1\nkey 1\nkey 2\nkey 2\nclick RADIO2\nclick CHECK1\nkey ESC\nkey x\nkey 3\n" +
                       std::string(kEnd)),
              0);
    // From the default 3 the first key gives 1.
    EXPECT_NE(at("key 1", 1).find("RADIO1 radio \"データファイル\" on"), std::string::npos) << trace;
    EXPECT_NE(at("key 1", 2).find("RADIO2 radio \"複数ファイル\" on"), std::string::npos) << trace;
    EXPECT_NE(at("key 1", 3).find("RADIO3 radio \"キーボード入力\" on"), std::string::npos) << trace;
    EXPECT_NE(at("key 2", 1).find("CHECK1 check \"Friedman検定\" off"), std::string::npos) << trace;
    EXPECT_NE(at("key 2", 2).find("CHECK1 check \"Friedman検定\" on"), std::string::npos) << trace;
    // A click redraws the options without waiting for a key.
    EXPECT_NE(at("click RADIO2").find("RADIO2 radio \"複数ファイル\" on"), std::string::npos) << trace;
    EXPECT_NE(at("click CHECK1").find("CHECK1 check \"Friedman検定\" off"), std::string::npos) << trace;
    for (const char* key : {"key ESC", "key x", "key 3"}) {
        EXPECT_EQ(at(key), std::string("< ") + key + "\n") << trace;
    }
    EXPECT_TRUE(has("chain kova.exe")) << trace;
}

TEST_F(Analysis, HTwiceOpensAndClosesTheHelpWindow)
{
    // No data handed over: the restart question follows.
    ASSERT_EQ(run_main("key h\nkey h\nclick RADIO4\nkey ENTER\nanswer NO\n"), 0);
    std::string open = at("key h", 1);
    EXPECT_NE(open.find("show FORM2\n[kovatfrm] form FORM2 \"KOVA V9.6 - TWO-WAY ANOVA\"\n"), std::string::npos) << trace;
    EXPECT_NE(open.find("00|二元配置分散分析"), std::string::npos) << open;
    EXPECT_NE(open.find("RADIO4 radio \"Help\" on"), std::string::npos) << open;
    std::string closed = at("key h", 2);
    EXPECT_NE(closed.find("RADIO4 radio \"Help\" off"), std::string::npos) << closed;
    EXPECT_EQ(closed.find("FORM2"), std::string::npos) << closed;
    // The help button opens it again; Enter closes it before the acquisition.
    EXPECT_NE(at("click RADIO4").find("show FORM2"), std::string::npos) << trace;
    EXPECT_FALSE(has("help window open")) << trace;
    EXPECT_TRUE(has("start-wait kovadatc.exe")) << trace;
}

TEST_F(Analysis, TheFileCheckListsTheChosenFileAndKeepsItsFolder)
{
    put("kovafile.kvb", "/w/d/\r\n");
    // Back on the main screen: its buttons take clicks again.
    ASSERT_EQ(run_main("click BUTTON3\nfile /data/set1.doc\nclick BUTTON3\nfile-cancel\n" + std::string(kEnd)), 0);
    EXPECT_TRUE(has("open-dialog \"データ確認するファイルの指定\" \"ﾃｷｽﾄ(*.csv);ﾃｷｽﾄ(*.doc)\" \"/w/d/*.csv\"")) << trace;
    EXPECT_TRUE(has("[kovatfrm] start-wait kovaspec.exe \"/data/set1.doc\" mode 1\n")) << trace;
    // The folder written after the dialog seeds the next one, which reads
    // and deletes it again.
    EXPECT_TRUE(has("open-dialog \"データ確認するファイルの指定\" \"ﾃｷｽﾄ(*.csv);ﾃｷｽﾄ(*.doc)\" \"/data/*.csv\"")) << trace;
    EXPECT_FALSE(exists("kovafile.kvb"));
}

TEST_F(Analysis, TheFileCheckCancelledOrWithARelativePath)
{
    struct Case {
        const char* answer;
        const char* started;  // nullptr: no data list
    } cases[] = {{"file-cancel", nullptr}, {"file set1.csv", "start-wait kovaspec.exe \"set1.csv\""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        put("kovafile.kvb", "/w/d/\r\n");
        ASSERT_EQ(run_main("click BUTTON3\n" + std::string(c.answer) + "\nclick BUTTON2\nanswer NO\n"), 0);
        // Read and deleted before the dialog; a relative path writes none.
        EXPECT_FALSE(exists("kovafile.kvb"));
        EXPECT_EQ(has("kovaspec"), c.started != nullptr) << trace;
        if (c.started) {
            EXPECT_TRUE(has(c.started)) << trace;
        }
    }
}

TEST_F(Analysis, AMissingDataListProgramReturnsToTheMainScreen)
{
    uninstall("kovaspec");
    ASSERT_EQ(run_main("click BUTTON3\nfile /data/set1.doc\nclick BUTTON3\nfile-cancel\n" + std::string(kEnd)), 0);
    EXPECT_FALSE(has("msgbox")) << trace;
    EXPECT_EQ(count("start-wait kovaspec.exe"), 1u) << trace;
    EXPECT_TRUE(has("chain kova.exe")) << trace;
}
