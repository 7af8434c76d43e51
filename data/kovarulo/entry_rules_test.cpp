/*
 * Checks the entry rules through their public functions, without a window. The line editor is
 * driven one character at a time by type, which starts from an empty entry and adds up the beeps.
 * The other tests compare cell texts, clipboard answers, step sizes and task limits with tables of
 * expected results.
 */
#include "entry_rules.h"

#include <gtest/gtest.h>

namespace {

using kovarulo::edit_entry;

// Types the characters one by one; gives the entry and the beeps.
std::pair<std::string, int> type(const std::string& keys)
{
    std::string entry;
    int beeps = 0;
    // The sum hides which key beeped, so each case is kept to keys where the total tells enough:
    // "12345.67" gets its 2 from the last key alone.
    for (char c : keys) beeps += edit_entry(entry, c);
    return {entry, beeps};
}

TEST(LineEditor, LengthAndSignRules)
{
    struct Case {
        const char* keys;
        const char* entry;
        int beeps;
    } cases[] = {
        {"123456", "123456", 0},
        {"1234567", "", 1},         // a seventh integer digit clears
        {"-123456", "-123456", 0},
        {"-1234567", "", 1},
        {"12345.6", "12345.6", 0},
        {"12345.67", "12345.67", 2},  // kept beyond the field: beep, show, beep
        {"123456.7", "123456", 2},    // the point would be the seventh character
        {"1.2.", "1.2", 1},           // a second point
        {"5-", "5-", 0},              // a minus sign after one digit
        {"12-", "", 1},               // after two characters it clears
        {".5", ".5", 0},
    };
    for (const Case& c : cases) {
        auto [entry, beeps] = type(c.keys);
        EXPECT_EQ(entry, c.entry) << c.keys;
        EXPECT_EQ(beeps, c.beeps) << c.keys;
    }
}

TEST(LineEditor, CommitRule)
{
    for (const char* no : {"", "-", ".", "-.", "-0.", "0.", "STEP25"}) EXPECT_FALSE(kovarulo::committable(no)) << no;
    for (const char* yes : {"0", "1.", "-5", ".5", "5-"}) EXPECT_TRUE(kovarulo::committable(yes)) << yes;
    // The value comes from the 7 characters the field shows, so the second decimal is lost.
    EXPECT_FLOAT_EQ(kovarulo::entry_value("12345.67"), 12345.6f);
    EXPECT_FLOAT_EQ(kovarulo::entry_value("5-"), 5.0f);
    EXPECT_FLOAT_EQ(kovarulo::entry_value("-0.25"), -0.25f);
}

TEST(Cells, TextShownForAValue)
{
    // Expected texts are 8 characters wide. -12345.6 is cut to "-12345." and then loses its point,
    // so it prints without decimals; 0.00004 keeps five decimals in its text and prints through
    // the mask with three.
    struct Case {
        float value;
        const char* shown;
    } cases[] = {
        {0, "       0"},         {-999, "    -999"},     {0.5f, "     0.5"},    {2.25f, "    2.25"},
        {123.45678f, " 123.457"}, {12345678, "12345678"}, {-1234567, "-1234567"}, {-12345.6f, "  -12345"},
        {1e9f, "1.00E+09"},      {-2.5e9f, "-2.5E+09"},  {0.00004f, "   0.000"}, {3e-7f, "       0"},
    };
    for (const Case& c : cases) EXPECT_EQ(kovarulo::cell_print(c.value), c.shown) << c.value;
}

TEST(Clipboard, OnlyNumbersTheEntryHolds)
{
    std::string entry;
    EXPECT_TRUE(kovarulo::clipboard_entry(" 2.5\r\n", entry));
    EXPECT_EQ(entry, "2.5");
    EXPECT_TRUE(kovarulo::clipboard_entry("-123456", entry));
    // "12345.67" could be typed, but its last key beeps, and that is enough to refuse it here.
    for (const char* no : {"abc", "1,234", "12345678", "1234567", "2.5x", "", " \r\n", "1.2.3", "12345.67"})
        EXPECT_FALSE(kovarulo::clipboard_entry(no, entry)) << no;
}

TEST(Sheet, StepsAndTasks)
{
    struct Steps {
        // 219 and 240 lie on either side of the change: 219 / 20 = 10 is too small, 240 / 20 = 12
        // is not.
        int16_t n, small, large;
    } steps[] = {{150, 15, 0}, {400, 20, 40}, {219, 21, 0}, {109, 0, 0}, {110, 11, 0}, {240, 12, 24}};
    for (const Steps& s : steps) {
        EXPECT_EQ(kovarulo::smaller_step(s.n), s.small) << s.n;
        EXPECT_EQ(kovarulo::larger_step(s.n), s.large) << s.n;
    }
    EXPECT_TRUE(kovarulo::task_fits(999, 32000, 0));
    EXPECT_TRUE(kovarulo::task_fits(3, 3, 1));
    EXPECT_FALSE(kovarulo::task_fits(0, 5, 0));
    EXPECT_FALSE(kovarulo::task_fits(1000, 5, 0));
    EXPECT_FALSE(kovarulo::task_fits(5, 32001, 2));
    EXPECT_FALSE(kovarulo::task_fits(5, 0, 0));
    EXPECT_FALSE(kovarulo::task_fits(3, 4, 1));
}

}  // namespace
