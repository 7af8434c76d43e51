// Scripted runs of the sheet's layout and moves, read from the screen rows
// and from the values that land where the cursor went.
#include "kovarulo_fixture.h"

using kovarulo_test::Entry;

namespace {

// The line of kovatemp.dat that holds (sample, variable) of N samples.
size_t line_of(int sample, int variable, int samples) { return static_cast<size_t>((variable - 1) * samples + sample - 1); }

}  // namespace

TEST_F(Entry, SmallMatrixLayoutAndWrapping)
{
    // N = 5, K = 3: no page buttons; rows 6 to 19 and columns 4 to 8 blank.
    // Right on variable 3 of sample 3 wraps to sample 4, variable 1 with
    // two beeps.
    ASSERT_EQ(run_task(3, 5, " ", "key DOWN\nkey DOWN\nkey RIGHT\nkey RIGHT\nkey RIGHT\ntype 7\nkey ENTER\nkey ESC\n"),
              0)
        << stderr_text();
    EXPECT_FALSE(has("BUTTON10")) << trace;
    EXPECT_FALSE(has("BUTTON11"));
    std::string header = screen_row(0);
    EXPECT_EQ(header.substr(0, header.find_last_not_of(' ') + 1), " ｻﾝﾌﾟﾙ ﾍﾝｽｳ  1 ﾍﾝｽｳ  2 ﾍﾝｽｳ  3") << trace;
    EXPECT_EQ(screen_row(6).find_first_not_of(' '), std::string::npos) << trace;
    EXPECT_EQ(count("beep"), 2u) << trace;
    auto values = result();
    ASSERT_EQ(values.size(), 15u);
    EXPECT_EQ(values[line_of(4, 1, 5)], "7") << trace;
    // At the last cell a move returns to sample 1, variable 1 with a beep.
    ASSERT_EQ(run_task(2, 2, " ", "key DOWN\nkey RIGHT\nkey RIGHT\ntype 3\nkey ENTER\nkey ESC\n"), 0) << stderr_text();
    EXPECT_EQ(result(), (std::vector<std::string>{"3", "-999", "-999", "-999"})) << trace;
    // Down on the last sample of variable 1 goes to sample 1 of variable 2.
    ASSERT_EQ(run_task(2, 2, " ", "key DOWN\nkey DOWN\ntype 4\nkey ENTER\nkey LEFT\nkey LEFT\nkey ESC\n"), 0)
        << stderr_text();
    EXPECT_EQ(result(), (std::vector<std::string>{"-999", "-999", "4", "-999"})) << trace;
}

TEST_F(Entry, StepZoneHints)
{
    // N = 150: only the smaller step 15; N = 400: 20 and 40.
    ASSERT_EQ(run_task(1, 150, " ", "mouse move 4 80\nidle\nmouse move 4 98\nidle\nkey ESC\n"), 0) << stderr_text();
    EXPECT_TRUE(has("control TEXT1 label \"カーソルを15上移動\"")) << trace;
    // Row 5 has no step zone for N = 150: the label empties.
    EXPECT_NE(trace.find("control TEXT1 label \"\"", trace.find("カーソルを15上移動")), std::string::npos);
    ASSERT_EQ(run_task(1, 400, " ", "mouse move 4 80\nidle\nmouse move 4 98\nidle\nmouse move 4 290\nidle\nkey ESC\n"),
              0)
        << stderr_text();
    EXPECT_TRUE(has("control TEXT1 label \"カーソルを20上移動\"")) << trace;
    EXPECT_TRUE(has("control TEXT1 label \"カーソルを40上移動\""));
    EXPECT_TRUE(has("control TEXT1 label \"カーソルを20下移動\""));
    // The page buttons of a tall matrix.
    EXPECT_TRUE(has("control BUTTON10 button \"▼\""));
    EXPECT_FALSE(has("BUTTON12"));
}

TEST_F(Entry, JumpAndPages)
{
    // Jump 25 then Down: sample 26; a count of 1000 is asked again.
    ASSERT_EQ(run_task(1, 400, " ", "click BUTTON3\ninput 1000\ninput 25\nkey DOWN\ntype 9\nkey ENTER\nkey ESC\n"), 0)
        << stderr_text();
    EXPECT_EQ(count("inputbox \"KOVA V9.6\" \"ジャンプする個数を入力。その後矢印キー\""), 2u) << trace;
    EXPECT_EQ(result()[line_of(26, 1, 400)], "9") << trace;
    // The middle button pages 19 samples down; the page-down button too.
    // Up from the view's top row scrolls the view back by one sample.
    ASSERT_EQ(run_task(1, 40, " ",
                       "mouse middle 300 100\ntype 5\nkey ENTER\nkey UP\ntype 8\nkey DOWN\nclick BUTTON10\ntype 6\n"
                       "key ENTER\nkey ESC\n"),
              0)
        << stderr_text();
    EXPECT_EQ(result()[line_of(19, 1, 40)], "8") << trace;
    EXPECT_EQ(result()[line_of(20, 1, 40)], "5") << trace;
    EXPECT_EQ(result()[line_of(39, 1, 40)], "6") << trace;
    // The right button pages 8 variables right: with K <= 8 it beeps.
    ASSERT_EQ(run_task(3, 2, " ", "mouse right 300 100\ntype 1\nkey ENTER\nkey ESC\n"), 0) << stderr_text();
    EXPECT_EQ(count("beep"), 1u) << trace;
    EXPECT_EQ(result()[0], "1");
    // K = 20: ">>" shows variables 9 to 16 in the header.
    ASSERT_EQ(run_task(20, 2, " ", "click BUTTON12\ntype 2\nkey ENTER\nkey ESC\n"), 0) << stderr_text();
    EXPECT_EQ(result()[line_of(1, 9, 2)], "2") << trace;
    EXPECT_EQ(screen_row(0).find(" ｻﾝﾌﾟﾙ ﾍﾝｽｳ  9 ﾍﾝｽｳ 10 "), 0u) << trace;
    // Left from the view's first column scrolls back by one variable.
    ASSERT_EQ(run_task(20, 2, " ", "click BUTTON12\nkey LEFT\ntype 3\nkey ENTER\nkey ESC\n"), 0) << stderr_text();
    EXPECT_EQ(result()[line_of(1, 8, 2)], "3") << trace;
    EXPECT_EQ(screen_row(0).find(" ｻﾝﾌﾟﾙ ﾍﾝｽｳ  8 ﾍﾝｽｳ  9 "), 0u) << trace;
}

TEST_F(Entry, LeftClicks)
{
    // Header column 7: two variables right; a grid cell: the cursor there.
    ASSERT_EQ(run_task(10, 3, " ", "mouse left 440 5\ntype 4\nkey ENTER\nmouse left 128 40\ntype 6\nkey ENTER\nkey ESC\n"),
              0)
        << stderr_text();
    auto values = result();
    EXPECT_EQ(values[line_of(1, 3, 3)], "4") << trace;
    EXPECT_EQ(values[line_of(2, 2, 3)], "6") << trace;
    // Label column: row 19 goes to sample N, row 1 back to sample 1, row 18
    // down by 4.
    ASSERT_EQ(run_task(1, 40, " ",
                       "mouse left 4 345\ntype 7\nkey ENTER\nmouse left 4 20\ntype 2\nkey ENTER\nmouse left 4 330\n"
                       "type 3\nkey ENTER\nkey ESC\n"),
              0)
        << stderr_text();
    values = result();
    EXPECT_EQ(values[line_of(40, 1, 40)], "7") << trace;
    EXPECT_EQ(values[line_of(1, 1, 40)], "2") << trace;
    EXPECT_EQ(values[line_of(5, 1, 40)], "3") << trace;
    // A click while a jump step is pending drops the step: nothing stored.
    ASSERT_EQ(run_task(2, 3, " ", "click BUTTON3\ninput 2\nmouse left 128 40\nkey ENTER\nkey ESC\n"), 0)
        << stderr_text();
    EXPECT_EQ(result(), std::vector<std::string>(6, "-999")) << trace;
    // Enter with a pending step drops it as well.
    ASSERT_EQ(run_task(2, 3, " ", "click BUTTON3\ninput 2\nkey ENTER\nkey DOWN\ntype 1\nkey ENTER\nkey ESC\n"), 0)
        << stderr_text();
    EXPECT_EQ(result()[line_of(2, 1, 3)], "1") << trace;
}
