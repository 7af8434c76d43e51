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
    put("kovatemp.bmp.part", "a file of the user's own");  // the saved picture leaves it alone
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

    EXPECT_EQ(read("kovatemp.bmp.part"), "a file of the user's own");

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

// An exception that no error exit takes ends the program with its text on
// stderr and in the transcript and a code that is not success.
TEST_F(Scenario, AnUnexpectedErrorIsReportedAndEndsWithAFailureCode)
{
    EXPECT_EQ(run("kovatgui", "key u\n"), 70);
    EXPECT_TRUE(has(stderr_text(), "kovatgui: unexpected error: a fault of the program")) << stderr_text();
    EXPECT_TRUE(has(trace, "[kovatgui] unexpected error: a fault of the program")) << trace;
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
        {"edit EDIT1 x\n", "line 1: EDIT1 is hidden, disabled or read-only"},
        {"edit TEXT1 x\n", "line 1: no edit box TEXT1"},
        {"key p\nprint OK 2 3\n", "line 2: the dialog offers pages 1 to 2"},
        {"key p\nprint CANCEL 1 1\n", "line 2: a print dialog takes OK, CANCEL or OK FROM TO"},
        {"key a\nkovatgu2:   \n", "line 2 names the program kovatgu2 but no input"},
        {"kovatgui:\n", "line 1 names the program kovatgui but no input"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run("kovatgui", c.script), 3) << c.script;
        EXPECT_TRUE(has(stderr_text(), c.message)) << c.script << stderr_text();
    }
}

TEST_F(Scenario, CaptionsControlsEditBoxesDrawingsAndPagesReachTheTranscript)
{
    // The image viewer starts slowly; the text viewer is missing.
    program("kovatview");
    env += " KOVA_IMAGE_VIEWER='" + (inst / "kovatview").string() + "' KOVA_TEXT_VIEWER='" +
           (home / "no-viewer").string() + "'";
    ASSERT_EQ(run("kovatgui", R"(click RADIO2
key d
key h
mouse move 100 50
key E
edit EDIT1 typed\nsecond
key H
key p
print OK 2 2
key p
print OK PAGES 1 2
key v
key n
answer OK
key k
key q
)"),
              0)
        << stderr_text();
    // The program's own lines: the viewer it starts writes to the same
    // transcript at its own pace, between any two of them.
    std::string t;
    for (size_t at = 0, end; at < trace.size(); at = end + 1) {
        end = trace.find('\n', at);
        if (end == std::string::npos) end = trace.size();
        if (trace.compare(at, 11, "[kovatgui] ") == 0) t += trace.substr(at, end - at) + "\n";
    }
    auto block = [](std::initializer_list<const char*> lines) {
        std::string out;
        for (const char* l : lines) out += std::string("[kovatgui] ") + l + "\n";
        return out;
    };
    // The caption and the visible controls at a wait, after each change.
    EXPECT_TRUE(has(t, block({"event RADIO2_ON", "form MAINFORM \"KOVA - GUI TEST\"", "  control BUTTON1 button \"OK\"",
                              "  control RADIO1 radio \"一\" off", "  control RADIO2 radio \"二\" on",
                              "  control CHECK1 check \"check\" off", "  control TEXT1 label \"ラベル\""})))
        << t;
    // Menu items as they change; BUTTON1 hidden is gone from the controls.
    EXPECT_TRUE(has(t, block({"< key h", "menu-item MENU012 enabled", "menu-item MENU011 checked",
                              "form MAINFORM \"KOVA - GUI TEST\"", "  control RADIO1 radio \"一\" off"})))
        << t;
    // Every kind of drawing, the dots of a figure sharing lines.
    EXPECT_TRUE(has(t, block({"< key d", "draw MAINFORM fill c15: 0,0-639,393", "draw MAINFORM line c0 solid1: 10,10-200,10",
                              "draw MAINFORM box c5 solid1: 20,20-120,80",
                              "draw MAINFORM fill c3 border c0 solid1: 130,20-170,60",
                              "draw MAINFORM circle c8 solid1 r20: 250,50",
                              "draw MAINFORM circle c4 solid1 r3 filled: 300,50",
                              "draw MAINFORM line c2 dot1: 10,100-300,100",
                              "draw MAINFORM arc c0 solid1 r30 0-3.142: 400,60",
                              "draw MAINFORM font \"ＭＳ ゴシック\" 9", "draw MAINFORM text c0: 20,200 \"生\"",
                              "draw MAINFORM text c0 turn1: 20,300 \"Vertical\"",
                              "draw MAINFORM circle c0 solid1 r2 filled: 350,200 360,200 370,200 380,200 390,200 400,200 "
                              "410,200 420,200 430,200 440,200 450,200 460,200 470,200 480,200 490,200 500,200",
                              "draw MAINFORM circle c0 solid1 r2 filled: 510,200 520,200 530,200 540,200",
                              "picture kovatemp.bmp 640x394"})))
        << t;
    // A screen clear takes the drawing with it.
    EXPECT_TRUE(has(t, block({"< key k", "draw MAINFORM clear", "draw MAINFORM fill c0: 200,0-260,17"}))) << t;
    // The pointer moved with no button; the loop saw where it is.
    EXPECT_TRUE(has(t, "[kovatgui] < mouse move 100 50\n")) << t;
    EXPECT_TRUE(has(t, "[kovatgui] 13|pointer 100 50\n")) << t;
    // The program's text of an edit box, whole; shown and hidden with its bytes;
    // a user's edit through the script, with its change event.
    EXPECT_TRUE(has(t, block({"< key E", "edit EDIT1 text 7 bytes", "  |first", "edit EDIT1 shown 7 bytes"}))) << t;
    EXPECT_TRUE(has(t, block({"< edit EDIT1 typed\\nsecond", "event EDIT1_CHANGE"}))) << t;
    EXPECT_TRUE(has(t, "[kovatgui]   control EDIT1 edit 13 bytes\n")) << t;
    EXPECT_TRUE(has(t, "[kovatgui] 14|edited [typed\n[kovatgui]   |colours 0-79:ffffff/-\n[kovatgui] 15|second]\n")) << t;
    EXPECT_TRUE(has(t, block({"< key H", "edit EDIT1 hidden"}))) << t;
    // The chosen page range reaches the program: page 2 alone, then both
    // pages, the first with its figure.
    EXPECT_TRUE(has(t, block({"print-dialog -> OK pages 2-2", "print job \"Results\" to file",
                              "printed page 1 of \"Results\"", "  |page two", "print end \"Results\", 1 page(s)"})))
        << t;
    EXPECT_TRUE(has(t, block({"print-dialog -> OK pages 1-2", "print job \"Results\" to file",
                              "printed page 1 of \"Results\"", "  |KOVA V9.6  26/02/03  09:05:07", "  |二元配置分散分析",
                              "  draw box c0 solid2 0.01in: 50,100-300,250",
                              "  draw circle c0 solid2 r3 filled 0.01in: 100,150 110,150",
                              "  draw line c5 dot1 0.01in: 50,175-300,175",
                              "  draw text c0 \"ＭＳ ゴシック\" 10 0.01in: 60,260 \"x\"", "printed page 2 of \"Results\"",
                              "  |page two"})))
        << t;
    // A missing viewer is a message, and the program goes on.
    EXPECT_TRUE(has(t, "[kovatgui] msgbox \"KOVA V9.6\" \"Write.exe を起動できません\" OK stop -> OK\n")) << t;
    EXPECT_TRUE(has(t, "|went on\n")) << t;

    // The viewer started after the program had deleted kovatemp.bmp and read
    // its private copy: 640 x 394 pixels of 3 bytes and a 54-byte header.
    EXPECT_FALSE(fs::exists(home / "kovatemp.bmp"));
    fs::path copies = root / ("kova-" + std::to_string(::getuid()));
    for (int i = 0; i < 1500 && !has(t, "[kovatview] viewer"); ++i) {
        ::usleep(20000);
        t = kova_test::read_file(root / "trace.txt");
    }
    EXPECT_TRUE(has(t, "[kovatview] viewer " + copies.string() + "/view")) << t;
    EXPECT_TRUE(has(t, "/kovatemp.bmp 756534 bytes\n")) << t;
    EXPECT_EQ(fs::status(copies).permissions() & fs::perms::all, fs::perms::owner_all);
    // Once the viewer has ended (and, in tests, no time is to be kept) the copy
    // goes. Both waits allow 30 s, for a machine busy with a parallel run.
    bool gone = false;
    for (int i = 0; i < 1500 && !gone; ++i) {
        gone = fs::is_empty(copies);
        if (!gone) ::usleep(20000);
    }
    EXPECT_TRUE(gone);
}
