// Data editor tests: the variable-name screen, from the menu and after a
// clipboard import.
#include "kovadata_fixture.h"

#include <string>
#include <vector>

using kovadata_test::Editor;

class NameScreen : public Editor {
protected:
    int open(const std::string& base, const std::string& script)
    {
        return open_file(base, script + "key r\nclose\nanswer OK\n");
    }
    // The transcript from the last `part` on.
    std::string last(const std::string& part) const
    {
        size_t p = trace.rfind(part);
        return p == std::string::npos ? std::string() : trace.substr(p);
    }
};

TEST_F(NameScreen, PagesAndTheirButtons)
{
    put_data_set("d", 20, 3);
    ASSERT_EQ(open("d", "menu MENU2002\nclick BUTTON4\nclick BUTTON5\nclick BUTTON1\n"), 0) << stderr_text();
    EXPECT_TRUE(has("00|変数名ファイルの作成･変更･確認 <1:修正無 2:要修正>          (S/N= 3 )\n")) << trace;
    // Page 1: variables 1 to 18 with "↓"; page 2: 16 to 20 with "↑".
    const std::string page2 = last("< click BUTTON4");
    const std::string page1 = trace.substr(0, trace.find("< click BUTTON4"));
    EXPECT_NE(page1.find("control BUTTON4 button \"↓\""), std::string::npos);
    EXPECT_NE(page1.find("02| ﾍﾝｽｳ    1  未入力   var 1\n"), std::string::npos);
    EXPECT_NE(page1.find("19| ﾍﾝｽｳ   18  未入力   var 18\n"), std::string::npos);
    EXPECT_NE(page2.find("control BUTTON5 button \"↑\""), std::string::npos);
    EXPECT_NE(page2.find("02| ﾍﾝｽｳ   16  未入力   var 16\n"), std::string::npos);
    EXPECT_NE(page2.find("06| ﾍﾝｽｳ   20  未入力   var 20\n"), std::string::npos);
    EXPECT_EQ(page2.substr(0, page2.find("< click BUTTON5")).find("07| ﾍﾝｽｳ"), std::string::npos);
    EXPECT_EQ(working_names().size(), 20u);

    // 18 variables make one page: down from variable 18 goes back to 1.
    put_data_set("d", 18, 3);
    std::string keys;
    for (int i = 0; i < 18; ++i) keys += "key 1\nkey DOWN\n";
    ASSERT_EQ(open("d", "menu MENU2002\n" + keys + "key ESC\n"), 0) << stderr_text();
    EXPECT_FALSE(has("control BUTTON4 button \"↓\"")) << trace;
    EXPECT_NE(last("< key DOWN").find("02| ﾍﾝｽｳ    1  修正無   var 1\n"), std::string::npos) << trace;
}

TEST_F(NameScreen, StatusesAndNameEntry)
{
    // Keys 2, 1 and 0 set statuses; right arrow opens the entry; ";" beeps
    // and asks again; an empty name becomes "var 1"; down on a row not yet
    // named opens its entry first; up from variable 1 beeps.
    put_data_set("d", 3, 2);
    ASSERT_EQ(open("d", "menu MENU2002\nkey 2\nkey RIGHT\ninput a;b\ninput \nkey DOWN\nkey DOWN\n"
                        "input b\nkey 1\nkey UP\nkey 0\nkey UP\ninput-cancel\nkey UP\nkey ESC\n"),
              0)
        << stderr_text();
    EXPECT_EQ(working_names(), std::vector<std::string>({"var 1", "b", "var 3"}));
    EXPECT_TRUE(has("inputbox \"変数番号 1\" \"変数名を入力して下さい\" \"var 1\" -> \"a;b\"")) << trace;
    EXPECT_TRUE(has("inputbox \"変数番号 1\" \"変数名を入力して下さい\" \"var 1\" -> \"\""));
    EXPECT_TRUE(before("-> \"a;b\"", "beep"));
    EXPECT_TRUE(has(" 要修正 "));
    // Variable 2, renamed and set back to 0, opens its entry on the way up.
    EXPECT_TRUE(has("inputbox \"変数番号 2\" \"変数名を入力して下さい\" \"b\" -> cancel"));
    EXPECT_NE(last("< key UP").find("beep"), std::string::npos);

    // An empty name for variable 7 names it "var 7"; a click on row 7.
    put_data_set("d", 8, 2);
    ASSERT_EQ(open("d", "menu MENU2002\nmouse left 100 " + std::to_string(36 + 18 * 6 + 5) +
                            "\ninput \nmouse left 40 50\nmouse left 100 54\nkey ESC\n"),
              0)
        << stderr_text();
    EXPECT_TRUE(has("inputbox \"変数番号 7\" \"変数名を入力して下さい\" \"var 7\" -> \"\"")) << trace;
    EXPECT_EQ(count("inputbox"), 1u);
    EXPECT_EQ(working_names()[6], "var 7");
}

TEST_F(NameScreen, NamesCleanedOnOpening)
{
    // A name holding ";" becomes "var 2", not yet named; 40 bytes are cut to
    // 34; a name without "var" is fine.
    put_data_set("d", 3, 2);
    put("d.doc", " 3 \r\nage\r\nx;y\r\n" + std::string(40, 'n') + "\r\n 2 \r\n");
    ASSERT_EQ(open("d", "menu MENU2002\nkey ESC\n"), 0) << stderr_text();
    EXPECT_TRUE(has("02| ﾍﾝｽｳ    1  修正無   age\n")) << trace;
    EXPECT_TRUE(has("03| ﾍﾝｽｳ    2  未入力   var 2\n"));
    EXPECT_EQ(working_names(), std::vector<std::string>({"age", "var 2", std::string(34, 'n')}));
}

TEST_F(NameScreen, AfterClipboardImport)
{
    put("kova.kvb", " 2 \r\n");
    ASSERT_EQ(run("clipboard 1\\t2\\n3\\t4\\n5\\t6\\n\nkey y\nkey ENTER\ninput a\nkey ENTER\ninput b\nkey ESC\nkey r\nclose\nanswer OK\n"), 0)
        << stderr_text();
    EXPECT_TRUE(has("20|       クリップボードデータへの変数名入力\n")) << trace;
    EXPECT_EQ(working_names(), std::vector<std::string>({"a", "b"}));
    // Once only: back on the sheet the screen does not come again.
    EXPECT_EQ(count("fill c10: 52,36-450,358"), 1u);
    // The frame leaves row 20 (from y 360) to the notice.
    EXPECT_TRUE(has("fill c0: 50,34-452,360")) << trace;
}
