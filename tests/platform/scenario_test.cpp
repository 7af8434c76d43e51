// Whole-program runs of the two test programs under scripts: every kind of
// script line, the transcript, the saved picture, the printed PDF, a waited
// start and a chain, and the stops of a script that does not fit.
#include "installation.h"

#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The two test programs in a test installation folder; printing goes to a
// PDF file in the work folder.
class Scenario : public ::testing::Test, public kova_test::Installation {
protected:
    Scenario()
        : Installation(std::string("scenario_") + ::testing::UnitTest::GetInstance()->current_test_info()->name())
    {
        program("kovatgui");
        program("kovatgu2");
        env = "KOVA_PRINT_TO='" + (home / "print.pdf").string() + "'";
    }
    std::string read(const std::string& name) { return work(name); }
    bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

}  // namespace

TEST_F(Scenario, EveryKindOfInputReachesTheProgram)
{
    ASSERT_EQ(run("kovatgui", R"(# each line is one input event
key d
click BUTTON1
answer YES
menu MENU011
input 体重
menu MENU011
input-cancel
click RADIO2
click CHECK1
key m
mouse left 16 36
mouse double 40 54
key l
type 12.5
key BS
line 0
key c
key e
key 2
click FORM2.BUTTON1
key j
key p
print OK
key h
key RIGHT
key b
close
answer CANCEL
key w
kovatgu2: key z
kovatgu2: answer OK
key q
)"),
              0)
        << stderr_text();
    const std::string& t = trace;
    // Screens at each wait for input, with their rows and colours.
    EXPECT_TRUE(has(t, "[kovatgui] 00|KOVA テスト ｶﾀｶﾅ")) << t;
    EXPECT_TRUE(has(t, "[kovatgui]   |colours 0-79:ffffff/-")) << t;       // text 7 on 2, function 4
    EXPECT_TRUE(has(t, " 0-8:ffffff/ff00ff")) << t;                        // 3 on 15, function 5: white on magenta
    for (const char* line : {"図のテストyes", "|name 体重", "|cancel", "|radio -2 check on",
                             "|left 16 36", "|double 40 54", "|値? 12.0", "|[12.0]", "|clip yes 7", "|clip no", "|edit same", "|form2",
                             "|printed", "|menu checked", "|key 28", "|back"})
        EXPECT_TRUE(has(t, line)) << line << "\n" << t;
    EXPECT_TRUE(has(t, "msgbox \"KOVA V9.6\" \"ボタン1\" YES/NO question -> YES"));
    EXPECT_TRUE(has(t, "inputbox \"KOVA V9.6 - 変数番号 3\" \"変数名を入力して下さい\" \"x1\" -> \"体重\""));
    EXPECT_TRUE(has(t, "inputbox \"KOVA V9.6 - 変数番号 3\" \"変数名を入力して下さい\" \"x1\" -> cancel"));
    EXPECT_TRUE(has(t, "msgbox \"KOVA Message\" \"ここで終了すると解析結果が消失することがあります\" OK/CANCEL question -> CANCEL"));
    EXPECT_TRUE(has(t, "[kovatgui] beep"));
    EXPECT_TRUE(has(t, "[kovatgui] sound kovagood.wav"));
    EXPECT_TRUE(has(t, "[kovatgui] picture kovatemp.bmp 640x394"));
    EXPECT_TRUE(has(t, "[kovatgui] printed page 1 of \"PAIR-data\""));
    EXPECT_TRUE(has(t, "[kovatgui]   |KOVA V9.6  26/02/03  09:05:07"));
    EXPECT_TRUE(has(t, "[kovatgui]   |二元配置分散分析"));
    EXPECT_TRUE(has(t, "[kovatgui] printed page 2 of \"Results\""));
    EXPECT_TRUE(has(t, "[kovatgui] print-dialog -> OK"));
    // The waited-for program took its own lines and showed its argument text.
    EXPECT_TRUE(has(t, "[kovatgui] start-wait kovatgu2.exe \"a b c\" mode 1"));
    EXPECT_TRUE(has(t, "[kovatgu2] 00|second: a b c"));
    EXPECT_TRUE(has(t, "[kovatgu2] msgbox \"KOVA V9.6\" \"おわり\" OK information -> OK"));

    // The saved picture: 640 x 394, the figure's colours where they were drawn.
    QImage bmp((home / "kovatemp.bmp").string().c_str(), "BMP");
    ASSERT_FALSE(bmp.isNull());
    EXPECT_EQ(bmp.width(), 640);
    EXPECT_EQ(bmp.height(), 394);
    EXPECT_EQ(bmp.pixelColor(150, 40), QColor(0, 0, 255));    // filled box in colour 3
    EXPECT_EQ(bmp.pixelColor(20, 50), QColor(255, 0, 0));     // box outline in colour 5
    EXPECT_EQ(bmp.pixelColor(300, 50), QColor(128, 0, 0));    // filled circle in colour 4
    EXPECT_EQ(bmp.pixelColor(600, 300), QColor(255, 255, 255));

    // The PDF of the last job: two pages.
    std::string pdf = read("print.pdf");
    ASSERT_EQ(pdf.substr(0, 5), "%PDF-");
    size_t pages = 0;
    for (size_t p = pdf.find("/Type /Page"); p != std::string::npos; p = pdf.find("/Type /Page", p + 1))
        if (pdf.compare(p, 12, "/Type /Pages") != 0) ++pages;
    EXPECT_EQ(pages, 2u);
}

TEST_F(Scenario, ChainHandsTheScriptToTheNextProgram)
{
    ASSERT_EQ(run("kovatgui", "key x\nkovatgu2: key z\nanswer OK\n"), 0) << stderr_text();
    const std::string& t = trace;
    EXPECT_TRUE(has(t, "[kovatgui] chain kovatgu2.exe \"chained\""));
    EXPECT_TRUE(has(t, "[kovatgu2] 00|second: chained"));
    EXPECT_TRUE(has(t, "[kovatgu2] < answer OK"));
}

TEST_F(Scenario, AScriptThatDoesNotFitStopsTheProgram)
{
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"key a\n", "the script ran out while kovatgui waits for a key or an event"},
        {"answer YES\n", "line 1 \"answer YES\" does not fit: kovatgui waits for a key or an event"},
        {"click BUTTON1\nkey q\n", "does not fit: kovatgui waits for a message box answer (YES/NO)"},
        {"click BUTTON2\n", "line 1: BUTTON2 is hidden or disabled"},
        {"menu MENU012\n", "line 1: menu item MENU012 is disabled"},
        {"mouse left 1 1\n", "line 1: no mouse trap is on for left"},
        {"click NOSUCH\n", "line 1: no control NOSUCH"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run("kovatgui", c.script), 3) << c.script;
        EXPECT_TRUE(has(stderr_text(), c.message)) << c.script << stderr_text();
    }
}
