// The variable selection screen: pages and the wrapping cursor, marks by
// keys, buttons and clicks, names as shown, and the chosen count checked.
#include "analysis_fixture.h"

using frame_test::Analysis;
using namespace frame_test;

namespace {

// Writes a script line n times, mostly to walk the cursor down a known number of rows.
std::string repeat(const std::string& line, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) out += line;
    return out;
}

// n variables "v1".."vn" of 2 samples.
class Selection : public Analysis {
protected:
    // Without names the variables are numbered from "v1". The counter is raised on each call, so a
    // test that runs the program twice hands over to the next start.
    void hand_over_variables(int n, std::vector<std::string> names = {})
    {
        if (names.empty())
            for (int i = 1; i <= n; ++i) names.push_back("v" + std::to_string(i));
        // All values are equal because these tests look at the marks and the screen, not at
        // figures computed from the data.
        std::vector<double> values(static_cast<size_t>(2 * n), 1.0);
        hand_over(++starts_, task_header(names, 2, "/d/s"), task_values(values));
    }

    // The marks the method got, as its result block shows them.
    std::string marks() const
    {
        // Reads the first result block only: from "chosen 2 marks 101" it returns "101", the
        // digits between the 7 characters of " marks " and the line end. "none" means that no
        // analysis wrote a block.
        std::string result = work("kovatemp.tmp");
        size_t p = result.find(" marks ");
        return p == std::string::npos ? "none" : result.substr(p + 7, result.find('\r', p) - p - 7);
    }

    int starts_ = 0;
};

// Esc ends the selection, and "n" declines another analysis.
const char* const kEnd = "key ESC\nkey n\n";

}  // namespace

TEST_F(Selection, EighteenVariablesShowOnOnePageAndTheCursorWrapsToTheTop)
{
    hand_over_variables(18);
    // 17 steps down lead from variable 1 to 18, which is marked; one more wraps to variable 1,
    // which is marked too.
    ASSERT_EQ(run_main("key ENTER\n" + repeat("key DOWN\n", 17) + "key RIGHT\n" + repeat("key DOWN\n", 1) + "key RIGHT\n" + kEnd), 0);
    EXPECT_EQ(marks(), "100000000000000001");
    EXPECT_TRUE(has("19| ﾍﾝｽｳ   18  未使用   v18")) << trace;
    EXPECT_FALSE(has("\"↓\"")) << trace;
}

TEST_F(Selection, NineteenVariablesTurnToPageTwoAndBack)
{
    hand_over_variables(19);
    // Although page 1 shows 18 rows, the 15th step down already turns to page 2, which starts at
    // variable 16. Up from there returns to variable 15.
    ASSERT_EQ(run_main("key ENTER\n" + repeat("key DOWN\n", 15) + "key RIGHT\nkey UP\nkey RIGHT\n" + kEnd), 0);
    EXPECT_EQ(marks(), "0000000000000011000");  // 16 on page 2, then 15 on page 1
    // Page 1 shows 18 rows and the next-page button.
    EXPECT_TRUE(has("19| ﾍﾝｽｳ   18  未使用   v18")) << trace;
    EXPECT_TRUE(has("control BUTTON4 button \"↓\"")) << trace;
    // Page 2: variables 16 to 19 from row 2, the previous-page button.
    std::string page2 = at("key DOWN", 15);
    // Pages advance by 15 variables, so 16 to 18 appear on both pages.
    EXPECT_NE(page2.find("02| ﾍﾝｽｳ   16  未使用   v16"), std::string::npos) << page2;
    EXPECT_NE(page2.find("05| ﾍﾝｽｳ   19  未使用   v19"), std::string::npos) << page2;
    EXPECT_NE(page2.find("control BUTTON5 button \"↑\""), std::string::npos) << page2;
    EXPECT_EQ(page2.find("\"↓\""), std::string::npos) << page2;
}

TEST_F(Selection, ThirtyThreeVariablesShowEighteenRowsOnPageTwoWithoutANextPage)
{
    hand_over_variables(33);
    // The button puts the cursor on variable 16. As no third page exists, 17 steps down stay on
    // page 2 and reach 33, so 16 and 33 are marked.
    ASSERT_EQ(run_main("key ENTER\nclick BUTTON4\nkey RIGHT\n" + repeat("key DOWN\n", 17) + "key RIGHT\n" + kEnd), 0);
    std::string page2 = at("click BUTTON4");
    EXPECT_NE(page2.find("19| ﾍﾝｽｳ   33  未使用   v33"), std::string::npos) << page2;
    EXPECT_EQ(page2.find("\"↓\""), std::string::npos) << page2;
    EXPECT_EQ(marks(), "000000000000000100000000000000001");
}

TEST_F(Selection, AMarksEveryVariableOnEveryPageAndReturnsToPageOne)
{
    hand_over_variables(19);
    // 19 marked are more than 12: a beep and the screen again with the marks.
    ASSERT_EQ(run_main("key ENTER\nclick BUTTON4\nkey A\nkey ESC\n" + repeat("key 0\nkey DOWN\n", 7) + kEnd), 0);
    std::string all = at("key A");
    EXPECT_NE(all.find("02| ﾍﾝｽｳ    1   使用    v1"), std::string::npos) << all;
    EXPECT_EQ(count("beep"), 1u) << trace;
    std::string again = at("key ESC");
    EXPECT_NE(again.find("02| ﾍﾝｽｳ    1   使用    v1"), std::string::npos) << again;
    EXPECT_EQ(marks(), "0000000111111111111");
}

TEST_F(Selection, TheAllVariablesButtonMarksAll)
{
    hand_over_variables(3);
    // BUTTON2 marks everything and BUTTON1 ends the selection as Esc does, so the script goes
    // straight to the question.
    ASSERT_EQ(run_main("key ENTER\nclick BUTTON2\nclick BUTTON1\nkey n\n"), 0);
    EXPECT_EQ(marks(), "111");
}

TEST_F(Selection, KeysSetAndToggleTheMarkUnderTheCursor)
{
    hand_over_variables(4);
    // Variable 1 is set by "1". On variable 2 the arrows toggle on, off and on again, so left
    // works like right. Variable 3 is set and cleared, "x" changes nothing, and variable 4 is set.
    // Three of the four steps up reach row 1 and the last cannot move.
    ASSERT_EQ(run_main("key ENTER\nkey 1\nkey DOWN\nkey RIGHT\nkey RIGHT\nkey LEFT\nkey DOWN\nkey 1\nkey 0\nkey DOWN\nkey x\n"
                       "key 1\nkey UP\nkey UP\nkey UP\nkey UP\n" + std::string(kEnd)),
              0);
    EXPECT_EQ(marks(), "1101");
    // Down wraps at the end of the list, but up on the first row does not.
    EXPECT_EQ(count("beep"), 1u) << trace;  // the up arrow on row 1 of page 1
}

TEST_F(Selection, AClickOnARowTogglesItAndAClickBesideTheRowsDoesNothing)
{
    hand_over_variables(3);
    // The clicks at 52,40 and 300,80 hit rows 1 and 3. Those at x 51 and 451 lie just beside the
    // rows, and the one at y 95 lies below the last.
    ASSERT_EQ(run_main("key ENTER\nmouse left 52 40\nidle\nmouse left 300 80\nidle\nmouse left 51 58\nidle\n"
                       "mouse left 451 58\nidle\nmouse left 300 95\nidle\n" + std::string(kEnd)),
              0);
    EXPECT_EQ(marks(), "101");
}

TEST_F(Selection, EmptyAndLongNamesAsShown)
{
    std::vector<std::string> names{"a", "b", "c", "d", "e", "f", "", "h"};
    // Each character takes 2 bytes in Shift-JIS, so "h" and 16 of them fill 33 bytes; the 17th
    // would need bytes 34 and 35. The empty name before it is shown as "var 7", after its number.
    names[7] = "h" + std::string("体重体重体重体重体重体重体重体重体重体重");  // 1 + 40 bytes
    hand_over_variables(8, names);
    ASSERT_EQ(run_main("key ENTER\n" + std::string(kEnd)), 0);
    EXPECT_TRUE(has("08| ﾍﾝｽｳ    7  未使用   var 7\n")) << trace;
    // Cut at 34 bytes: the character that would be split is left out.
    EXPECT_TRUE(has("09| ﾍﾝｽｳ    8  未使用   h体重体重体重体重体重体重体重体重\n")) << trace;
}

TEST_F(Selection, NothingChosenEndsTheProgramOrAsksTheRestartQuestion)
{
    hand_over_variables(3);
    // An empty selection is no error: without a message or a question the program goes on to
    // kovaprin.exe.
    ASSERT_EQ(run_main("key ENTER\nkey ESC\n"), 0);
    EXPECT_FALSE(has("msgbox")) << trace;
    EXPECT_FALSE(has("この解析を続けますか")) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;

    hand_over_variables(3);
    // The same keys under this variant bring up the restart question, which needs its own answer.
    ASSERT_EQ(run_main("key ENTER\nkey ESC\nanswer NO\n", "empty-restart"), 0);
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"このプログラムを最初から実行しますか\"")) << trace;
}

TEST_F(Selection, BarredRowsShowTheirTextAndNeverCount)
{
    hand_over_variables(3);
    // "A" marks variables 1 and 2 and skips the barred third; then "0", the arrow and "1" are
    // tried on that row itself.
    ASSERT_EQ(run_main("key ENTER\nkey A\nkey DOWN\nkey DOWN\nkey 0\nkey RIGHT\nkey 1\n" + std::string(kEnd), "barred"),
              0);
    EXPECT_TRUE(has("04| ﾍﾝｽｳ    3 使用不可  v3")) << trace;
    // A barred variable keeps the mark 2, and the chosen count takes in only the marks that are 1.
    EXPECT_NE(work("kovatemp.tmp").find("chosen 2 marks 112"), std::string::npos) << work("kovatemp.tmp");
}

TEST_F(Selection, TheProgramsOwnEndOrASampleMarginInPlaceOfTheBounds)
{
    // The program's own end takes 19 marked, above the upper bound 12.
    hand_over_variables(19);
    ASSERT_EQ(run_main("key ENTER\nkey A\nkey ESC\n", "own-end"), 0);
    EXPECT_NE(work("kovatemp.tmp").find("own end 19"), std::string::npos);
    EXPECT_FALSE(has("beep")) << trace;

    // Two samples and a margin of 2: one chosen variable leaves too few.
    hand_over_variables(3);
    // The refused choice stays marked and the cursor stays on it, so "0" clears it; the second Esc
    // then finds nothing chosen and ends the program.
    ASSERT_EQ(run_main("key ENTER\nkey 1\nkey ESC\nanswer OK\nkey 0\nkey ESC\n", "margin"), 0);
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"選択する変数がサンプル数に比べて多すぎます\" OK stop -> OK")) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

TEST_F(Selection, WithoutTheAllVariablesButtonAMarksNothing)
{
    hand_over_variables(3);
    // Both cases of the letter are tried. The "1" after one step down marks variable 2 alone,
    // which shows that neither letter set a mark or moved the cursor.
    ASSERT_EQ(run_main("key ENTER\nkey A\nkey a\nkey DOWN\nkey 1\n" + std::string(kEnd), "no-all"), 0);
    EXPECT_FALSE(has("全変数\"")) << trace;
    EXPECT_EQ(marks(), "010");
}
