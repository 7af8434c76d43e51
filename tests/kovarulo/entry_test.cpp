// Scripted runs of the matrix entry program: the task, the result, typing
// and committing, the finishing check of a correlation matrix, the preload,
// the clipboard, the close box, the calculator and the tasks refused.
#include "kovarulo_fixture.h"

using kovarulo_test::Entry;

namespace {

const char* const kSystemError =
    "msgbox \"KOVA V9.6\" \"システムエラーのためプログラムを中断します\" OK stop -> OK";
const char* const kRangeBox = "msgbox \"KOVA V9.6\" \"絶対値１以上の異常データが含まれています\" RETRY/CANCEL question";

std::vector<std::string> missing(size_t n) { return std::vector<std::string>(n, "-999"); }

}  // namespace

TEST_F(Entry, NothingTypedGivesMissingValuesAndTheTaskIsGone)
{
    ASSERT_EQ(run_task(3, 4, " ", "key ESC\n"), 0) << stderr_text();
    EXPECT_EQ(result(), missing(12)) << trace;
    // Started on another task file: the task goes, the result is kovatemp.dat.
    std::filesystem::remove(home / "kovatemp.dat");
    ASSERT_EQ(run_task(3, 4, "3", "key ESC\n", "task.dat"), 0) << stderr_text();
    EXPECT_FALSE(exists("task.dat"));
    EXPECT_EQ(result(), missing(12)) << trace;
}

TEST_F(Entry, TypedValuesAreCommittedByEnterOrAMove)
{
    // 2 variables of 3 samples: 12 at (1, 1), 3.5 at sample 1 of variable 2.
    ASSERT_EQ(run_task(2, 3, " ", "type 12\nkey ENTER\nkey RIGHT\ntype 3.5\nkey ENTER\nkey ESC\n"), 0) << stderr_text();
    EXPECT_EQ(result(), (std::vector<std::string>{"12", "-999", "-999", "3.5", "-999", "-999"})) << trace;
    // Without Enter, Esc leaves the typed 3.5 uncommitted; a move commits.
    ASSERT_EQ(run_task(2, 3, " ", "type 12\nkey DOWN\ntype 3.5\nkey ESC\n"), 0) << stderr_text();
    EXPECT_EQ(result(), (std::vector<std::string>{"12", "-999", "-999", "-999", "-999", "-999"})) << trace;
}

TEST_F(Entry, LineEditorOnTheSheet)
{
    // 12345.6 and 7: beep, shown, beep; the cell takes 12345.6. "0." and
    // "-0." are not committed; a second point beeps and is dropped.
    ASSERT_EQ(run_task(1, 4, " ",
                       "type 12345.67\nkey ENTER\nkey DOWN\ntype 0.\nkey ENTER\nkey DOWN\ntype -0.\nkey ENTER\n"
                       "key DOWN\ntype 1.2.5\nkey BS\nkey ENTER\nkey ESC\n"),
              0)
        << stderr_text();
    EXPECT_EQ(result(), (std::vector<std::string>{"12345.6", "-999", "-999", "1.2"})) << trace;
    EXPECT_EQ(count("beep"), 3u) << trace;
}

TEST_F(Entry, CorrelationMatrix)
{
    // 0.5 on the diagonal gives 1; a typed cell is mirrored; -1 passes.
    ASSERT_EQ(run_task(3, 3, "1",
                       "type .5\nkey ENTER\nkey RIGHT\ntype .5\nkey RIGHT\ntype -1\nkey DOWN\ntype .3\nkey ENTER\n"
                       "key ESC\n"),
              0)
        << stderr_text();
    EXPECT_EQ(result(), (std::vector<std::string>{"1", "0.5", "-1", "0.5", "1", "0.3", "-1", "0.3", "1"})) << trace;
    EXPECT_FALSE(has("msgbox"));
    // Cells never typed are -999: the box; Cancel leaves no result.
    std::filesystem::remove(home / "kovatemp.dat");
    ASSERT_EQ(run_task(3, 3, "1", "key ESC\nanswer CANCEL\n"), 0) << stderr_text();
    EXPECT_TRUE(has(kRangeBox)) << trace;
    EXPECT_FALSE(exists("kovatemp.dat"));
    // Retry: back on the sheet at sample 1, variable 1; 1.001 brings the box.
    ASSERT_EQ(run_task(2, 2, "1", "key RIGHT\ntype 1.001\nkey ENTER\nkey ESC\nanswer RETRY\n"
                                  "key RIGHT\ntype -.25\nkey ENTER\nkey ESC\n"),
              0)
        << stderr_text();
    EXPECT_EQ(count(kRangeBox), 1u) << trace;
    EXPECT_EQ(result(), (std::vector<std::string>{"1", "-0.25", "-0.25", "1"})) << trace;
}

TEST_F(Entry, APreloadComesBackUnchanged)
{
    // Values as foup writes them; drawing the cells (the cursor passes over
    // each) changes none of them.
    const std::string preload = "123.457\r\n1.23457e+007\r\n4e-005\r\n-999\r\n0\r\n-12345.6\r\n";
    put("kovatevi.tmp", preload);
    ASSERT_EQ(run_task(2, 3, "2", "key DOWN\nkey DOWN\nkey RIGHT\nkey UP\nkey UP\nkey ESC\n"), 0) << stderr_text();
    EXPECT_EQ(work("kovatemp.dat"), preload);
    EXPECT_FALSE(exists("kovatevi.tmp"));
    // The cells show shortened texts.
    EXPECT_TRUE(has("01|     1  123.457 -999\n") || has("01|     1  123.457    -999\n")) << trace;
    // A short preload: no result, and the preload gone.
    std::filesystem::remove(home / "kovatemp.dat");
    put("kovatevi.tmp", "1\r\n2\r\n");
    ASSERT_EQ(run_task(2, 3, "2", ""), 0) << stderr_text();
    EXPECT_FALSE(exists("kovatemp.dat"));
    EXPECT_FALSE(exists("kovatevi.tmp"));
}

TEST_F(Entry, ClipboardNumbers)
{
    // Text on the clipboard at the start is not entered; 2.5 copied while
    // the sheet runs is; letters, "1,234" and 12345678 beep.
    ASSERT_EQ(run_task(1, 4, " ",
                       "clipboard 7\nkey ENTER\nclipboard 2.5\nkey ENTER\nkey DOWN\nclipboard abc\nkey ENTER\n"
                       "clipboard 1,234\nkey ENTER\nclipboard 12345678\nkey ENTER\nkey ESC\n"),
              0)
        << stderr_text();
    EXPECT_EQ(result(), (std::vector<std::string>{"2.5", "-999", "-999", "-999"})) << trace;
    EXPECT_EQ(count("beep"), 3u) << trace;
    EXPECT_EQ(count("clipboard cleared"), 4u) << trace;
    // 2.5 stood in the entry field before Enter committed it.
    EXPECT_TRUE(has("21|        入力データ＝ 2.5  ")) << trace;
}

TEST_F(Entry, CloseBoxAndCalculator)
{
    ASSERT_EQ(run_task(1, 2, " ", "type 4\nkey ENTER\nclose\nanswer CANCEL\nkey ESC\n"), 0) << stderr_text();
    EXPECT_TRUE(has("msgbox \"KOVA Message\" \"ここで強制終了すると、プログラムに不都合が発生します\" OK/CANCEL question "
                    "-> CANCEL"))
        << trace;
    EXPECT_EQ(result(), (std::vector<std::string>{"4", "-999"}));
    std::filesystem::remove(home / "kovatemp.dat");
    ASSERT_EQ(run_task(1, 2, " ", "type 4\nkey ENTER\nclose\nanswer OK\n"), 0) << stderr_text();
    EXPECT_FALSE(exists("kovatemp.dat"));
    // A calculator that cannot be started: a beep, and the typing goes on.
    env = "KOVA_CALCULATOR=" + (root / "no-such-calculator").string();
    ASSERT_EQ(run_task(1, 2, " ", "type 4\nkey ENTER\nclick BUTTON2\nkey DOWN\ntype 5\nkey ENTER\nkey ESC\n"), 0)
        << stderr_text();
    EXPECT_TRUE(before("< click BUTTON2", "beep")) << trace;
    EXPECT_EQ(count("beep"), 1u) << trace;
    EXPECT_FALSE(has("msgbox"));
    EXPECT_EQ(result(), (std::vector<std::string>{"4", "5"}));
}

TEST_F(Entry, TasksTheSheetCannotHold)
{
    struct Case {
        int variables, samples;
        const char* mode;
    } cases[] = {{0, 5, " "}, {1000, 5, " "}, {3, 32001, " "}, {3, 4, "1"}, {3, 0, "2"}};
    for (const Case& c : cases) {
        ASSERT_EQ(run_task(c.variables, c.samples, c.mode, "answer OK\n"), 0) << stderr_text();
        EXPECT_TRUE(has(kSystemError)) << c.variables << " " << c.samples << "\n" << trace;
        EXPECT_FALSE(exists("kovatemp.dat"));
    }
}

TEST_F(Entry, AResultThatCannotBeWrittenLeavesNoFile)
{
    // kovatemp.dat cannot replace a folder of that name: the error box,
    // and no partial result.
    put("task.dat", " 1 \r\n 2 \r\n \r\n");
    std::filesystem::create_directory(home / "kovatemp.dat");
    ASSERT_EQ(run("kovarulo", "type 4\nkey ENTER\nkey ESC\nanswer OK\n", "2026-02-03 09:05:07", "task.dat"), 0) << stderr_text();
    EXPECT_TRUE(has(kSystemError)) << trace;
    EXPECT_TRUE(std::filesystem::is_directory(home / "kovatemp.dat"));
}

TEST_F(Entry, StartUpByProgramCodeAndRequiredFiles)
{
    // Started for program code 4: its title as the caption, and no basic
    // statistics button for a program other than code 1.
    put("kova.kvb", " 4 \r\n");
    ASSERT_EQ(run_task(1, 2, " ", "key ESC\n"), 0) << stderr_text();
    EXPECT_TRUE(has("form MAINFORM \"KOVA - COMPARISON BETWEEN TWO GROUPS \"")) << trace;
    EXPECT_FALSE(has("BUTTON15"));
    put("kova.kvb", " 1 \r\n");
    ASSERT_EQ(run_task(1, 2, " ", "key ESC\n"), 0) << stderr_text();
    EXPECT_TRUE(has("control BUTTON15 button \"基本統計\"")) << trace;
    // Without an installed picture the program ends at once, silently; the
    // task goes too, so that the caller never reads it as the values.
    uninstall("kovaview.kmp");
    ASSERT_EQ(run_task(1, 2, " ", ""), 0) << stderr_text();
    EXPECT_FALSE(has("msgbox"));
    EXPECT_FALSE(has("screen"));
    EXPECT_FALSE(exists("kovatemp.dat"));
}
