// Scripted runs of the frame's test program: start-up, printer settings,
// questions on the form, the print job, the endings and the settings
// variants.
#include "frame_fixture.h"

#include "text.h"

#include <initializer_list>
#include <vector>

using frame_test::Frame;
namespace fs = kova_test::fs;

namespace {

const char* const kResultText = "KOVA V9.6  26/02/03  09:05:07\r\nresult\r\n";

// Consecutive transcript lines of the test program.
std::string block(std::initializer_list<const char*> lines)
{
    std::string out;
    for (const char* l : lines) out += std::string("[kovatfrm] ") + l + "\n";
    return out;
}

}  // namespace

TEST_F(Frame, EachMissingRequiredFileEndsTheProgramSilently)
{
    for (const char* missing : {"kovawaik.kvb", "kovawaic.kvb", "kovachok.kvb", "kovawait.kmp", "kovawait.kvb", "kova"}) {
        SCOPED_TRACE(missing);
        put("kovatemp.tmp", kResultText);
        fs::rename(inst / missing, root / missing);
        EXPECT_EQ(run(""), 0);
        fs::rename(root / missing, inst / missing);
        EXPECT_FALSE(has("show MAINFORM")) << trace;
        EXPECT_FALSE(has("msgbox")) << trace;
        EXPECT_FALSE(has("chain")) << trace;
        // The stale result text is deleted only once the pictures are there.
        EXPECT_EQ(exists("kovatemp.tmp"), std::string(missing) != "kova") << trace;
    }
}

TEST_F(Frame, WaitPictureByTheHour)
{
    struct Case {
        const char* clock;
        const char* picture;
    } cases[] = {
        {"2026-02-03 00:30:00", "kovawaic.kvb"}, {"2026-02-03 10:59:59", "kovawaic.kvb"},
        {"2026-02-03 11:00:00", "kovachok.kvb"}, {"2026-02-03 14:59:59", "kovachok.kvb"},
        {"2026-02-03 15:00:00", "kovawait.kvb"}, {"2026-02-03 18:59:59", "kovawait.kvb"},
        {"2026-02-03 19:00:00", "kovawaik.kvb"}, {"2026-02-03 23:59:59", "kovawaik.kvb"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(run("key q\n", "", c.clock), 0) << c.clock;
        EXPECT_TRUE(has(std::string("[kovatfrm] draw ") + c.picture + " at 0 0\n")) << c.clock << "\n" << trace;
        EXPECT_EQ(count("[kovatfrm] draw kova"), count(std::string("[kovatfrm] draw ") + c.picture)) << c.clock << trace;
    }
}

TEST_F(Frame, PrinterSettingsFromKovaPrn)
{
    struct Case {
        const char* prn;  // nullptr: no kova.prn
        const char* shown;
    } cases[] = {
        {nullptr, "location [LPT1:] font [ＭＳ ゴシック] size 10 lines 75 control []"},
        {"LPT2\r\nＭＳ 明朝\r\n12\r\n60\r\n1\r\n", "location [LPT2:] font [ＭＳ 明朝] size 12 lines 60 control [1]"},
        // A location with its colon keeps one colon.
        {"LPT1:\r\nＭＳ ゴシック\r\n10\r\n75\r\n\r\n", "location [LPT1:] font [ＭＳ ゴシック] size 10 lines 75 control []"},
        {"Office Laser\r\nＭＳ ゴシック\r\n10\r\n75\r\n\r\n",
         "location [Office Laser] font [ＭＳ ゴシック] size 10 lines 75 control []"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        fs::remove(home / "kova.prn");
        if (c.prn) put("kova.prn", kova::to_sjis(c.prn));
        ASSERT_EQ(run("key s\nkey q\n"), 0);
        EXPECT_TRUE(has(std::string("00|") + c.shown + "\n")) << trace;
    }
}

// A kova.prn that cannot be read (it ends early, a number out of range, no
// page length) is told with its reason, and the defaults are used.
TEST_F(Frame, AnUnreadablePrinterSettingsFileIsToldAndGivesTheDefaults)
{
    struct Case {
        const char* prn;
        const char* reason;
    } cases[] = {
        {"LPT2\r\nＭＳ 明朝\r\n", "Input past end of file"},
        {"LPT2\r\nＭＳ 明朝\r\n99999\r\n60\r\n1\r\n", "Overflow"},
        {"LPT2\r\nＭＳ 明朝\r\n12\r\nx\r\n1\r\n", "フォントの大きさまたは１ページの行数が正しくありません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prn);
        put("kova.prn", kova::to_sjis(c.prn));
        ASSERT_EQ(run("answer OK\nkey s\nkey q\n"), 0) << trace;
        EXPECT_TRUE(has(std::string("プリンタの設定ファイル kova.prn を読み込めません (") + c.reason +
                        ")\n既定の設定を使います\""))
            << trace;
        EXPECT_TRUE(has("00|location [LPT1:] font [ＭＳ ゴシック] size 10 lines 75 control []\n")) << trace;
    }
}

TEST_F(Frame, PortLocationsPrintToTheDefaultQueue)
{
    // This machine has no printer: the default queue is a PDF file named after
    // the document in the work folder.
    for (const char* location : {"LPT2", "LPT1:"}) {
        put("kova.prn", kova::to_sjis(std::string(location) + "\r\nＭＳ ゴシック\r\n10\r\n75\r\n\r\n"));
        ASSERT_EQ(run("key k\nkey q\n"), 0) << location;
        EXPECT_TRUE(has("print job \"PAIR-data\" to " + (home / "PAIR-data.pdf").string() + "\n")) << location << trace;
        EXPECT_TRUE(has("print end \"PAIR-data\", 1 page(s)")) << location << trace;
        EXPECT_FALSE(has("msgbox")) << location << trace;
    }
}

TEST_F(Frame, ALocationNamingNoQueueShowsThePrinterMessageAndEndsWithoutTheRestartQuestion)
{
    put("kova.prn", kova::to_sjis("No Such Queue\r\nＭＳ ゴシック\r\n10\r\n75\r\n\r\n"));
    ASSERT_EQ(run("key r\nkey l\nanswer OK\n"), 0);
    EXPECT_TRUE(has("msgbox \"Printerの設定場所が間違っています\" "
                    "\"｢ｺﾏﾝﾄﾞﾒﾆｭｰ｣､｢ﾌﾟﾘﾝﾀｰ設定用ﾌｧｲﾙの作成｣で｢場所｣を変更して下さい\" OK none -> OK\n"))
        << trace;
    EXPECT_EQ(count("msgbox"), 1u) << trace;
    EXPECT_TRUE(has("[kovatfrm] chain kovaprin.exe \"\" mode 1\n[kovaprin] stand-in \"\"\n")) << trace;
    EXPECT_TRUE(exists("kovatemp.tmp"));
}

TEST_F(Frame, ThePrinterMessageStandsOnTheFormAsItWas)
{
    put("kova.prn", kova::to_sjis("No Such Queue\r\nＭＳ ゴシック\r\n10\r\n75\r\n\r\n"));
    ASSERT_EQ(run("key s\nkey l\nanswer OK\n"), 0);
    // Nothing cleared the form between the failure and the message.
    EXPECT_TRUE(has("00|location [No Such Queue]")) << trace;
    const size_t error = trace.find("run-time error:"), box = trace.find("msgbox \"Printerの");
    ASSERT_NE(box, std::string::npos) << trace;
    EXPECT_EQ(trace.substr(error, box - error).find("clear"), std::string::npos) << trace;
}

TEST_F(Frame, AnErrorAfterPrintingIsASystemErrorWithTheRestartQuestion)
{
    // The job opened and printed; a later division by zero has nothing to do
    // with the printer.
    ASSERT_EQ(run("key k\nkey x\nanswer OK\nanswer NO\n"), 0);
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"システムエラーのためプログラムを中断します\" OK none -> OK\n")) << trace;
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"このプログラムを最初から実行しますか\" YES/NO stop -> NO\n")) << trace;
    EXPECT_FALSE(has("Printerの設定場所が間違っています")) << trace;
}

TEST_F(Frame, AMessageStaysUntilSeenBeforeTheRestartQuestion)
{
    // Printed just before the question: the question waits for a key first,
    // and the screen at that wait shows the message.
    ASSERT_EQ(run("key u\nkey z\nanswer NO\n"), 0);
    const size_t shown = trace.find("|refused"), key = trace.find("< key z"), box = trace.find("最初から実行しますか");
    ASSERT_NE(shown, std::string::npos) << trace;
    ASSERT_NE(key, std::string::npos) << trace;
    EXPECT_TRUE(shown < key && key < box) << trace;
    EXPECT_TRUE(has("\"≫ いずれかのキーを押して下さい\"")) << trace;
    // A screen the user has already seen goes straight to the question.
    ASSERT_EQ(run("key t\nanswer NO\n"), 0);
    EXPECT_FALSE(has("いずれかのキー")) << trace;
}

TEST_F(Frame, PrintJobPagesHoldTheLinesPerPageAndOneTitle)
{
    // 160 counted lines, then a second opening of the job and one line more.
    ASSERT_EQ(run("key l\nkey k\nkey q\n", "KOVA_PRINT_TO='" + (root / "out.pdf").string() + "'"), 0);
    EXPECT_EQ(count("print job \"PAIR-data\" to file"), 1u) << trace;
    auto pages = printed_pages("kovatfrm");
    ASSERT_EQ(pages.size(), 3u) << trace;
    // Page 1: the title, an empty line and lines 1 to 73: 75 lines.
    ASSERT_EQ(pages[0].size(), 75u);
    EXPECT_EQ(pages[0][0], "Two-way analysis of variance");
    EXPECT_EQ(pages[0][1], "");
    EXPECT_EQ(pages[0][2], "line 1");
    EXPECT_EQ(pages[0][74], "line 73");
    ASSERT_EQ(pages[1].size(), 75u);
    EXPECT_EQ(pages[1][0], "line 74");
    EXPECT_EQ(pages[1][74], "line 148");
    // Lines 149 to 160, then the second opening's line without a title.
    ASSERT_EQ(pages[2].size(), 13u);
    EXPECT_EQ(pages[2][11], "line 160");
    EXPECT_EQ(pages[2][12], "line 1");
    EXPECT_EQ(count("Two-way analysis of variance"), 1u);
    EXPECT_TRUE(has("print end \"PAIR-data\", 3 page(s)")) << trace;
    EXPECT_TRUE(fs::exists(root / "out.pdf"));
}

TEST_F(Frame, AJobEndingOnAFullPageHasNoEmptyLastPage)
{
    // The title, the empty line and 148 lines fill two pages of 75.
    ASSERT_EQ(run("key f\nkey q\n", "KOVA_PRINT_TO='" + (root / "out.pdf").string() + "'"), 0);
    auto pages = printed_pages("kovatfrm");
    ASSERT_EQ(pages.size(), 2u) << trace;
    EXPECT_EQ(pages[1].size(), 75u);
    EXPECT_TRUE(has("print end \"PAIR-data\", 2 page(s)")) << trace;
}

TEST_F(Frame, ARunThatNeverPrintsOpensNoJob)
{
    ASSERT_EQ(run("key y\nkey n\nkey q\n", "KOVA_PRINT_TO='" + (root / "out.pdf").string() + "'"), 0);
    EXPECT_FALSE(has("print job")) << trace;
    EXPECT_FALSE(fs::exists(root / "out.pdf"));
}

TEST_F(Frame, QuestionsTakeTheirKeysAndButtons)
{
    struct Case {
        const char* script;  // keys after the one that opens the question
        const char* shown;
    } cases[] = {
        // ask_yes_no ignores "p" and other keys.
        {"key y\nkey p\nkey x\nkey Y\n", "reply y"},
        {"key y\nkey y\n", "reply y"},
        {"key y\nkey N\n", "reply n"},
        {"key y\nkey n\n", "reply n"},
        {"key y\nclick BUTTON2\n", "reply y"},
        {"key y\nclick BUTTON1\n", "reply n"},
        {"key p\nkey P\n", "reply p"},
        {"key p\nkey q\nkey n\n", "reply n"},
        {"key p\nclick BUTTON1\n", "reply p"},
        {"key p\nclick BUTTON2\n", "reply n"},
        {"key p\nclick BUTTON3\n", "reply y"},
        {"key o\nclick BUTTON1\n", "choice 2"},
        {"key o\nclick BUTTON2\n", "choice 1"},
        // Esc is no answer in the reference settings.
        {"key o\nkey ESC\nkey 1\n", "choice 1"},
        {"key o\nkey 2\n", "choice 2"},
        {"key e\nkey z\n", "end key [z]"},
        {"key e\nclick BUTTON1\n", "end key []"},
        // A click on an option control left visible ends the notice too.
        {"key e\nclick RADIO2\n", "end key []"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        ASSERT_EQ(run("key s\n" + std::string(c.script) + "key q\n"), 0) << trace;
        // The answer below the text printed before the question, which stays.
        EXPECT_TRUE(has(std::string("01|") + c.shown + "\n")) << trace;
        EXPECT_TRUE(before("00|location [LPT1:]", std::string("01|") + c.shown)) << trace;
    }
}

TEST_F(Frame, QuestionsShowTheirButtonsAndMessageAndLeaveTheTextScreen)
{
    ASSERT_EQ(run("key s\nkey y\nkey y\nkey p\nkey p\nkey o\nkey 1\nkey e\nkey z\nkey q\n"), 0);
    const char* form = "form MAINFORM \"KOVA V9.6 - Two-way ANOVA\"";
    // The message after "≫ " on the strip, the answers on the buttons.
    EXPECT_TRUE(has(block({"< key y", "draw MAINFORM font \"ＭＳ ゴシック\" 12",
                           "draw MAINFORM text c5: 40,406 \"≫ yes or no\"", form, "  control BUTTON1 button \"No\"",
                           "  control BUTTON2 button \"Yes\""})))
        << trace;
    // Answered: the drawing is cleared, the buttons are gone, the text stays.
    EXPECT_TRUE(has(block({"< key y", "draw MAINFORM clear", form, "  control BUTTON3 button \"File確認\""}))) << trace;
    EXPECT_TRUE(has(block({"01|reply y"}))) << trace;
    EXPECT_TRUE(has(block({"draw MAINFORM text c5: 40,406 \"≫ paint, no or yes\"", form,
                           "  control BUTTON1 button \"Paint\"", "  control BUTTON2 button \"No\"",
                           "  control BUTTON3 button \"Yes\""})))
        << trace;
    EXPECT_TRUE(has(block({"draw MAINFORM text c5: 40,406 \"≫ one or two\"", form, "  control BUTTON1 button \"２\"",
                           "  control BUTTON2 button \"１\""})))
        << trace;
    // The notice draws the strip itself and shows the end key alone.
    EXPECT_TRUE(has(block({"< key e", "draw MAINFORM line c15 solid1: 0,395-646,395", "draw MAINFORM fill c0: 0,396-646,397",
                           "draw MAINFORM fill c14: 0,397-646,457", "draw MAINFORM font \"ＭＳ ゴシック\" 12",
                           "draw MAINFORM text c5: 40,406 \"≫ notice\"", form, "  control BUTTON1 button \"終了\"",
                           "  control RADIO1 radio \"データファイル\" off"})))
        << trace;
    // The paint question took BUTTON3 away with its own buttons.
    EXPECT_TRUE(has(block({"< key z", "draw MAINFORM clear", form, "  control RADIO1 radio \"データファイル\" off"})))
        << trace;
    EXPECT_TRUE(has(block({"04|end key [z]"}))) << trace;
    // The start-up hid the summary box and the page buttons.
    EXPECT_FALSE(has("control EDIT1")) << trace;
    EXPECT_FALSE(has("control BUTTON4")) << trace;
    EXPECT_FALSE(has("control BUTTON5")) << trace;
}

TEST_F(Frame, CursorHelpersMoveToColumnZeroOfEarlierRows)
{
    // Five lines; the fifth erased and written again; two rows up over "d".
    ASSERT_EQ(run("key w\nkey q\n"), 0);
    EXPECT_TRUE(has("[kovatfrm] 02|c\n[kovatfrm]   |colours 0-79:00ff00/-\n[kovatfrm] 03|up\n"
                    "[kovatfrm]   |colours 0-79:00ff00/-\n[kovatfrm] 04|erased\n"))
        << trace;
}

TEST_F(Frame, TheEscVariantOfOneOrTwoAnswersZero)
{
    ASSERT_EQ(run("key o\nkey ESC\nkey q\n", "KOVA_FRAME_VARIANT=esc"), 0);
    EXPECT_TRUE(has("00|choice 0\n")) << trace;
}

TEST_F(Frame, ASystemErrorShowsItsBoxThenTheRestartQuestion)
{
    struct Case {
        const char* before_error;
        const char* answer;
        const char* uninstalled;
        const char* chain;
    } cases[] = {
        {"key r\n", "YES", nullptr, "chain kovatfrm.exe"},
        {"", "NO", nullptr, "chain kova.exe"},
        {"key r\n", "NO", nullptr, "chain kovaprin.exe"},
        {"key r\n", "NO", "kovaprin", "chain kova.exe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before_error) + c.answer);
        fs::remove(home / "kovatemp.tmp");
        if (c.uninstalled) uninstall(c.uninstalled);
        // After Yes the program starts anew and is ended with its end key.
        std::string after = std::string(c.answer) == "YES" ? "kovatfrm: key q\n" : "";
        ASSERT_EQ(run(std::string(c.before_error) + "key x\nanswer OK\nanswer " + c.answer + "\n" + after), 0) << trace;
        // The form filled with colour 5 behind the box; then the screen cleared.
        EXPECT_TRUE(has(block({"run-time error: Division by zero (11)", "draw MAINFORM clear",
                               "draw MAINFORM fill c5: 0,0-647,457"})))
            << trace;
        EXPECT_TRUE(has(block({"msgbox \"KOVA V9.6\" \"システムエラーのためプログラムを中断します\" OK none -> OK",
                               "draw MAINFORM clear", "draw kovawait.kvb at 0 0"})))
            << trace;
        EXPECT_TRUE(has(std::string("msgbox \"KOVA V9.6\" \"このプログラムを最初から実行しますか\" YES/NO stop -> ") +
                        c.answer + "\n"))
            << trace;
        EXPECT_TRUE(has(std::string("[kovatfrm] ") + c.chain + " \"\" mode 1\n")) << trace;
        if (std::string(c.answer) == "YES") {
            // The new start deleted the result text of the first run.
            EXPECT_EQ(count("[kovatfrm] start \"\""), 2u) << trace;
            EXPECT_FALSE(exists("kovatemp.tmp"));
        }
    }
}

TEST_F(Frame, TheCloseBoxAsksFirst)
{
    // Cancel keeps the question open where it was; OK ends without a chain.
    ASSERT_EQ(run("key y\nclose\nanswer CANCEL\nkey y\nclose\nanswer OK\n"), 0);
    EXPECT_EQ(count("msgbox \"KOVA Message\" \"ここで終了すると解析結果が消失することがあります\" OK/CANCEL question"), 2u)
        << trace;
    EXPECT_TRUE(has("00|reply y\n")) << trace;
    EXPECT_FALSE(has("chain")) << trace;
}

TEST_F(Frame, AFailedHandOffEndsTheProgram)
{
    ASSERT_EQ(run("key c\n"), 0);
    EXPECT_TRUE(has("[kovatfrm] chain kovanone.exe")) << trace;
    EXPECT_FALSE(has("msgbox")) << trace;
    EXPECT_TRUE(has("[kovatfrm] chain kova.exe \"\" mode 1\n[kova] stand-in \"\"\n")) << trace;
}

TEST_F(Frame, SettingsVariants)
{
    struct Case {
        const char* variant;
        const char* script;
        const char* expected;
        const char* absent;
    } cases[] = {
        // A program without print job prints nothing and never opens one.
        {"no-print", "key l\nkey q\n", "chain kova.exe", "print job"},
        {"wording", "key t\nanswer NO\n", "msgbox \"KOVA V9.6\" \"このプログラムを最初から行いますか\" YES/NO question -> NO",
         "実行しますか"},
        // The result text deleted before the question: No leads to the menu.
        {"delete-result", "key r\nkey t\nanswer NO\n", "chain kova.exe", "kovaprin"},
        // Questions that draw the strip themselves.
        {"strip", "key y\nkey y\nkey q\n",
         "< key y\n[kovatfrm] draw MAINFORM line c15 solid1: 0,395-646,395\n[kovatfrm] draw MAINFORM fill c0: 0,396-646,397\n"
         "[kovatfrm] draw MAINFORM fill c14: 0,397-646,457\n",
         nullptr},
        // The end key "続行" with its own prompt in place of the message.
        {"continue", "key e\nkey z\nkey q\n",
         "draw MAINFORM text c5: 40,406 \"≫ いずれかのキーを押して下さい\"\n[kovatfrm] form MAINFORM \"KOVA V9.6 - Two-way "
         "ANOVA\"\n[kovatfrm]   control BUTTON1 button \"続行\"\n",
         "≫ notice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant);
        ASSERT_EQ(run(c.script, std::string("KOVA_FRAME_VARIANT=") + c.variant), 0);
        EXPECT_TRUE(has(c.expected)) << trace;
        if (c.absent) {
            EXPECT_FALSE(has(c.absent)) << trace;
        }
    }
    EXPECT_FALSE(exists("kovatemp.tmp"));
}
