// Scripted runs of the single-variable mover: block moves by keys and by
// the menu, the block grown upwards, the navigation buttons by sample
// count, the column written back, the close box and the starts refused.
#include "kovamove_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace kovamove_test;

namespace {

class Mover : public ::testing::Test, public kova_test::Installation {
protected:
    Mover() : Installation(std::string("move_") + ::testing::UnitTest::GetInstance()->current_test_info()->name())
    {
        install_mover(*this);
    }

    // Runs kovamove on `column` with the command line; gives the exit code.
    int run_mover(const std::string& column, const std::string& command, const std::string& script)
    {
        put("kovastop.tmp", column);
        return run("kovamove", script, "2026-02-03 09:05:07", command);
    }

    // A row of the last screen shown, and its colour runs.
    std::string screen_line(int row, bool colours = false) const
    {
        char head[16];
        std::snprintf(head, sizeof head, "] %02d|", row);
        size_t at = trace.rfind(head);
        if (at == std::string::npos) return "";
        size_t end = trace.find('\n', at);
        if (!colours) return trace.substr(at + 5, end - at - 5);
        size_t next = trace.find('\n', end + 1);
        return trace.substr(end + 1, next - end - 1);
    }
};

// Samples 5 to 7 marked: four downs to sample 5, the start, two downs, the end.
const std::string kMarkFiveToSeven = times(4, "key DOWN") + "key s\n" + times(2, "key DOWN") + "key e\n";

}  // namespace

TEST_F(Mover, MovesTheMarkedBlock)
{
    struct Case {
        const char* name;
        std::string after_mark;  // from the cursor on sample 7
        std::string expected;
        size_t beeps;
    } cases[] = {
        {"insert at 2", times(5, "key UP") + "key i\n", "1 5 6 7 2 3 4 8 9", 0},
        {"insert at 9", times(2, "key DOWN") + "key i\n", "1 2 3 4 8 5 6 7 9", 0},
        {"insert at 8, right after the block", "key DOWN\nkey i\n", "1 2 3 4 5 6 7 8 9", 1},
        {"inside the block, then at 2", "key UP\nkey i\n" + times(4, "key UP") + "key i\n", "1 5 6 7 2 3 4 8 9", 2},
        {"released, then insert", "key r\nkey i\n", "1 2 3 4 5 6 7 8 9", 0},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(run_mover(counting(9), " 9= 3", kMarkFiveToSeven + c.after_mark + "key ESC\n"), 0)
            << c.name << stderr_text();
        EXPECT_EQ(work("kovastop.tmp"), values(c.expected)) << c.name << trace;
        EXPECT_EQ(count("beep"), c.beeps) << c.name << trace;
    }
    // The heading (the transcript drops the row's trailing blank).
    EXPECT_EQ(screen_line(0), " ｻﾝﾌﾟﾙ ﾍﾝｽｳ  3") << trace;
    // The same through the menu items and the end button.
    ASSERT_EQ(run_mover(counting(9), " 9= 3",
                        times(4, "menu MENU001") + "menu MENU010\n" + times(2, "menu MENU001") + "menu MENU011\n" +
                            times(5, "menu MENU002") + "menu MENU021\nclick BUTTON7\n"),
              0)
        << stderr_text();
    EXPECT_EQ(work("kovastop.tmp"), values("1 5 6 7 2 3 4 8 9")) << trace;
    // The items follow the state: insert and release only with a range.
    EXPECT_EQ(count("menu-item MENU021 enabled"), 1u) << trace;
    EXPECT_GT(trace.rfind("menu-item MENU021 disabled"), trace.rfind("menu-item MENU021 enabled")) << trace;
}

TEST_F(Mover, MovingUpFromTheStartGrowsTheBlockUpwards)
{
    ASSERT_EQ(run_mover(counting(9), " 9= 1", times(4, "key DOWN") + "key s\n" + times(2, "key UP") + "key e\nidle\n" +
                                                 times(2, "key UP") + "key i\nkey ESC\n"),
              0)
        << stderr_text();
    EXPECT_EQ(work("kovastop.tmp"), values("3 4 5 1 2 6 7 8 9")) << trace;
    // On the screen before the insert: the cursor on sample 3, samples 4 and
    // 5 marked, sample 6 plain.
    size_t insert = trace.find("< key i");
    ASSERT_NE(insert, std::string::npos);
    std::string before_insert = trace.substr(0, trace.rfind("< idle"));
    trace = before_insert;
    EXPECT_EQ(screen_line(4, true), screen_line(5, true)) << trace;
    EXPECT_NE(screen_line(5, true), screen_line(6, true)) << trace;
    EXPECT_NE(screen_line(3, true), screen_line(4, true)) << trace;
}

TEST_F(Mover, NavigationButtonsBySampleCount)
{
    struct Case {
        int n;
        std::vector<const char*> shown;
    } cases[] = {
        {19, {}},
        {20, {"上端↑", "下端↓"}},
        {37, {"上端↑", "下端↓"}},
        {38, {"上端↑", "下端↓", "Page↓"}},
        {200, {"上端↑", "下端↓", "Page↓", "Jump↓"}},
    };
    for (const Case& c : cases) {
        const std::string command = " " + std::to_string(c.n) + "= 1";
        ASSERT_EQ(run_mover(counting(c.n), command, "key ESC\n"), 0) << c.n << stderr_text();
        for (const char* caption : {"上端↑", "下端↓", "Page↓", "Page↑", "Jump↓", "Jump↑"}) {
            bool expected = std::find(c.shown.begin(), c.shown.end(), std::string(caption)) != c.shown.end();
            EXPECT_EQ(has(std::string("\"") + caption + "\""), expected) << c.n << " " << caption << trace;
        }
        // The sample-number column always shows 19 numbers.
        EXPECT_EQ(screen_line(19).substr(0, 7), "    19 ") << c.n;
    }
    // Jump↓ moves the view by the whole part of n / 10.
    ASSERT_EQ(run_mover(counting(200), " 200= 1", "click BUTTON6\nkey ESC\n"), 0) << stderr_text();
    EXPECT_EQ(screen_line(1).substr(0, 15), "    21       21") << trace;
    EXPECT_EQ(work("kovastop.tmp"), counting(200));
}

TEST_F(Mover, EndingWritesTheColumnBackAndTheCloseBoxWritesNothing)
{
    // Ending without a move: the values in the values-file form, with the
    // digits each single needs (R: sprintf("%.7g", 1.2345670461654663)).
    ASSERT_EQ(run_mover("1.234567\r\n-999\r\n3e-7\r\n", " 3= 2", "key ESC\n"), 0) << stderr_text();
    EXPECT_EQ(work("kovastop.tmp"), "1.234567\r\n-999\r\n3e-007\r\n");
    const char* box = "msgbox \"KOVA Message\" \"ここで強制終了すると、データファイルに異常が発生します\" OK/CANCEL question";
    ASSERT_EQ(run_mover(counting(5), " 5= 1", "close\nanswer CANCEL\nkey ESC\n"), 0) << stderr_text();
    EXPECT_TRUE(has(box)) << trace;
    EXPECT_EQ(work("kovastop.tmp"), counting(5));
    ASSERT_EQ(run_mover(counting(5), " 5= 1", "key DOWN\nkey s\nkey e\nclose\nanswer OK\n"), 0) << stderr_text();
    EXPECT_FALSE(exists("kovastop.tmp"));
}

TEST_F(Mover, StartsThatEndAtOnceLeaveTheCallersFile)
{
    struct Case {
        const char* name;
        std::string command, column, missing;
    } cases[] = {
        {"no help document", " 3= 1", counting(3), "kovahyou.pdf"},
        {"no data editor", " 3= 1", counting(3), "kovadata"},
        {"empty command line", "", counting(3), ""},
        {"no sample", "0= 1", counting(3), ""},
        {"too many samples", "40000= 1", counting(3), ""},
        {"no equals sign", "abc", counting(3), ""},
        {"short file", " 5= 1", counting(3), ""},
    };
    for (const Case& c : cases) {
        if (!c.missing.empty()) uninstall(c.missing);
        ASSERT_EQ(run_mover(c.column, c.command, ""), 0) << c.name << stderr_text();
        EXPECT_EQ(work("kovastop.tmp"), c.column) << c.name;
        if (c.missing == "kovadata") stand_in({"kovadata"});
        if (c.missing == "kovahyou.pdf") link({"kovahyou.pdf"});
    }
}
