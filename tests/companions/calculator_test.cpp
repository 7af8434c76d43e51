// Scripted runs of the probability calculator: its probabilities and
// critical values against R at the printed digits, the colour of a result
// below 0.05, the menu's keys, buttons and mouse, and the bounds of its
// inputs.
#include "installation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Text colours as the transcript shows them (the default colour tables):
// colour 0 black, 3 magenta, 6 yellow.
const char* const kColour0 = "000000";
const char* const kColour3 = "ff00ff";
const char* const kColour6 = "ffff00";

class Calculator : public ::testing::Test, public kova_test::Installation {
protected:
    Calculator()
        : Installation(std::string("calculator_") + ::testing::UnitTest::GetInstance()->current_test_info()->name())
    {
        program("kovacalc");
        link({"kova_dll.so", "kovavill.so"});
        stand_in({"kova"});
    }

    int run(const std::string& script) { return Installation::run("kovacalc", script); }

    // A row of the text screen as the transcript shows it.
    static std::string row(int r, const std::string& text)
    {
        char num[8];
        std::snprintf(num, sizeof num, "%02d|", r);
        return "[kovacalc] " + std::string(num) + text + "\n";
    }
    // The probability row: the label in colour 0 and the value in `colour`.
    static std::string probability_row(int r, const std::string& value, const char* colour)
    {
        // The value and the blank before it from column 14 on.
        const std::string last = std::to_string(14 + value.size());
        std::string colours = colour == std::string(kColour0) ? " 0-23:000000/-"
                                                              : " 0-13:000000/- 14-" + last + ":" + colour + "/-";
        return row(r, "   確率Ｐ   =  " + value) + "[kovacalc]   |colours" + colours + "\n";
    }
    // The menu as it is drawn anew: item 6 highlighted.
    static std::string fresh_menu()
    {
        return row(6, "   6. 終了") + "[kovacalc]   |colours 3-9:" + kColour6 + "/-\n";
    }
    // The transcript from the first `part` on ("" when it is missing).
    std::string from(const std::string& part) const
    {
        size_t at = trace.find(part);
        return at == std::string::npos ? "" : trace.substr(at);
    }
};

// Moves from item 6 to item n by Up keys.
std::string to_item(int n)
{
    std::string s;
    for (int i = n; i < 6; ++i) s += "key UP\n";
    return s;
}

TEST_F(Calculator, ProbabilitiesAgreeWithR)
{
    struct Case {
        const char* script;  // from the menu to the result
        std::string row;     // the probability row with its colours
    } cases[] = {
        // 2*pt(-2,10) = 0.0733880
        {"key DOWN\nkey ENTER\nline 2.0\nline 10\n", probability_row(4, "0.07339", kColour0)},
        {"key DOWN\nkey ENTER\nline -2.0\nline 10\n", probability_row(4, "0.07339", kColour0)},
        // 2*pt(-2,2) = 0.1835034: 2.9 degrees of freedom are 2
        {"key DOWN\nkey ENTER\nline 2\nline 2.9\n", probability_row(4, "0.18350", kColour0)},
        // pf(3,2,10,lower.tail=FALSE) = 0.0953674
        {"key UP\nkey UP\nkey UP\nkey UP\nkey ENTER\nline 3\nline 2\nline 10\n", probability_row(5, "0.09537", kColour0)},
        // 2*pt(-1.96,99999) = 0.0499986: shown as 0.05000, not below 0.05
        {"key UP\nkey UP\nkey UP\nkey ENTER\nline 1.96\n", probability_row(4, "0.05000", kColour0)},
        // 2*pt(-2,99999) = 0.0455030
        {"key UP\nkey UP\nkey UP\nkey ENTER\nline 2.0\n", probability_row(4, "0.04550", kColour3)},
        // 2*pt(-0.5*sqrt(10/0.75),10) = 0.0978546
        {"key UP\nkey UP\nkey ENTER\nline 0.5\nline 10\n", probability_row(5, "0.09785", kColour0)},
        // pchisq(10,4,lower.tail=FALSE) = 0.0404277
        {"key UP\nkey ENTER\nline 10\nline 4\n", probability_row(4, "0.04043", kColour3)},
        // Probabilities below 0.001 keep three significant digits, never 0.00000:
        // 2*pt(-6,10) = 0.0001321089, 2*pt(-8,10) = 1.177494e-05,
        // pchisq(40,2,lower.tail=FALSE) = 2.061154e-09
        {"key DOWN\nkey ENTER\nline 6\nline 10\n", probability_row(4, "1.32E-04", kColour3)},
        {"key DOWN\nkey ENTER\nline 8\nline 10\n", probability_row(4, "1.18E-05", kColour3)},
        {"key UP\nkey ENTER\nline 40\nline 2\n", probability_row(4, "2.06E-09", kColour3)},
        // pchisq(3,1,lower.tail=FALSE) = 0.0832645: 0.5 degrees of freedom are 1
        {"key UP\nkey ENTER\nline 3\nline 0.5\n", probability_row(4, "0.08326", kColour0)},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(run(std::string(c.script) + "key n\nkey ENTER\n"), 0) << c.script << stderr_text();
        EXPECT_TRUE(has(c.row)) << c.script << "\n" << trace;
        // "No" goes back to the menu with the end item highlighted.
        EXPECT_TRUE(has(fresh_menu() + "[kovacalc] < key ENTER\n")) << c.script;
    }
    // The chi-square line with the one degree of freedom taken.
    EXPECT_TRUE(has(row(2, "   自由度   =  1"))) << trace;
}

TEST_F(Calculator, CriticalValuesAgreeWithR)
{
    struct Case {
        const char* script;
        std::string row;
    } cases[] = {
        // qt(.975,10) = 2.228139: a double-click on item 1 opens the inverse t screen
        {"mouse double 40 27\nline 0.05\nline 10\n", row(5, "   ｔ　値   =     2.228")},
        // qf(.95,2,10) = 4.102821: a right-button press on item 2, the inverse F screen
        {"mouse right 40 45\nline .05\nline 2\nline 10\n", row(5, "   Ｆ　値   =     4.103")},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(run(std::string(c.script) + "key n\nkey ENTER\n"), 0) << c.script << stderr_text();
        EXPECT_TRUE(has(c.row)) << c.script << "\n" << trace;
        EXPECT_FALSE(has("確率Ｐ")) << c.script;
    }
    // The inverse t screen asks P on row 2, the inverse F screen on row 1.
    EXPECT_TRUE(has(row(1, "   Ｐ　値   =  .05")));
}

TEST_F(Calculator, MenuKeysButtonsAndMouse)
{
    // Enter on the first screen ends the calculator: "6. 終了" is highlighted.
    ASSERT_EQ(run("key ENTER\n"), 0) << stderr_text();
    EXPECT_TRUE(has(fresh_menu())) << trace;
    EXPECT_TRUE(has("[kovacalc]   control BUTTON1 button \"Run\"\n"));

    // Five times Up reaches item 1, Enter opens the t screen; the "↓" button
    // wraps from 6 to 1 and "Run" runs.
    ASSERT_EQ(run(to_item(1) + "key ENTER\nline\nclick BUTTON2\nclick BUTTON1\nline\nkey ENTER\n"), 0) << stderr_text();
    EXPECT_TRUE(has(row(1, "   1. ｔ分布の確率") + "[kovacalc]   |colours 3-17:" + kColour6 + "/-\n")) << trace;
    EXPECT_EQ(count(row(1, "   ｔ  値   =")), 2u) << trace;

    // A double-click on item 1 opens the inverse t screen, an empty input
    // goes back; a click on a row border does nothing; a left click on item 3
    // only highlights it (colour 3), Enter then runs it.
    ASSERT_EQ(run("mouse double 40 27\nline\nmouse left 40 36\nmouse left 40 63\nkey ENTER\nline\nkey ENTER\n"), 0)
        << stderr_text();
    EXPECT_TRUE(has(row(2, "   Ｐ　値   =")));
    EXPECT_TRUE(has("[kovacalc] < mouse left 40 36\n[kovacalc] < mouse left 40 63\n")) << trace;
    EXPECT_TRUE(from("< mouse left 40 63").find(std::string("3-19:") + kColour3) != std::string::npos) << trace;
    EXPECT_TRUE(has(row(1, "   正規分布値 =")));

    // "Yes" to the repeat question starts the same screen anew.
    ASSERT_EQ(run("key DOWN\nkey ENTER\nline 2\nline 10\nkey y\nline\nkey ENTER\n"), 0) << stderr_text();
    EXPECT_TRUE(from("< key y").find(row(1, "   ｔ  値   =")) != std::string::npos) << trace;

    // The window's close box ends the calculator at once.
    ASSERT_EQ(run("key DOWN\nkey ENTER\nclose\n"), 0) << stderr_text();
    EXPECT_FALSE(has("msgbox"));
}

TEST_F(Calculator, InputsOutsideTheirBounds)
{
    struct Case {
        const char* script;   // ends back on the menu
        int row;              // the screen's first prompt: its row and text
        const char* prompt;
        int screens;          // how often the screen starts
    } cases[] = {
        // Degrees of freedom below 1 or above 99999 clear the screen and ask again.
        {"key DOWN\nkey ENTER\nline 2\nline 0.5\nline\n", 1, "   ｔ  値   =", 2},
        {"key DOWN\nkey ENTER\nline 2\nline 100000\nline\n", 1, "   ｔ  値   =", 2},
        {"key UP\nkey UP\nkey UP\nkey UP\nkey ENTER\nline 3\nline 2\nline 100000\nline\n", 1, "   Ｆ  値   =", 2},
        {"key UP\nkey ENTER\nline 3\nline 100000\nline\n", 1, "   χ2値    =", 2},
        {"key UP\nkey UP\nkey ENTER\nline 0.5\nline 0\nline\n", 1, "   相関係数 =", 2},
        {"mouse double 40 27\nline 0.05\nline 100000\nline\n", 2, "   Ｐ　値   =", 2},
        // Statistics and probabilities outside their bounds go back to the menu.
        {"key UP\nkey UP\nkey UP\nkey UP\nkey ENTER\nline 0.0000009\n", 1, "   Ｆ  値   =", 1},
        {"key UP\nkey ENTER\nline 0.000009\n", 1, "   χ2値    =", 1},
        {"mouse double 40 27\nline 0.0009\n", 2, "   Ｐ　値   =", 1},
        {"mouse right 40 45\nline 1\n", 1, "   Ｐ　値   =", 1},
        // A number beyond the single range is an overflow: back to the menu.
        {"key DOWN\nkey ENTER\nline 1e999\n", 1, "   ｔ  値   =", 1},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(run(std::string(c.script) + "key ENTER\n"), 0) << c.script << stderr_text();
        EXPECT_EQ(count(row(c.row, c.prompt)), static_cast<size_t>(c.screens))
            << c.script << "\n" << trace;
        EXPECT_EQ(count(fresh_menu()), 2u) << c.script << "\n" << trace;
        EXPECT_FALSE(has("msgbox")) << c.script;
    }
    // The accepted bounds of P themselves.
    ASSERT_EQ(run("mouse right 40 45\nline 0.001\nline 1\nline 1\nkey n\nmouse right 40 45\nline 0.9999\nline 1\nline 1\n"
                  "key n\nkey ENTER\n"),
              0)
        << stderr_text();
    EXPECT_EQ(count("   Ｆ　値   ="), 2u) << trace;
}

TEST_F(Calculator, CorrelationOfOneIsRefusedWithAMessage)
{
    ASSERT_EQ(run("key UP\nkey UP\nkey ENTER\nline -1\nanswer OK\nline 1.5\nanswer OK\nline 0.5\nline 10\nkey n\nkey ENTER\n"),
              0)
        << stderr_text();
    EXPECT_EQ(count("msgbox"), 2u) << trace;
    EXPECT_TRUE(has("±１以上は算出不能")) << trace;
    EXPECT_TRUE(has("KOVA V9.6")) << trace;
    // The note on the degrees of freedom shows while they are asked.
    EXPECT_TRUE(has(row(3, "   (df＝ｻﾝﾌﾟﾙ数－2)"))) << trace;
    // 2*pt(-0.5*sqrt(10/0.75),10) = 0.0978546; nothing of "1.5" is left on row 1
    EXPECT_TRUE(has(row(1, "   相関係数 =  0.5"))) << trace;
    EXPECT_TRUE(has(probability_row(5, "0.09785", kColour0))) << trace;
}

TEST_F(Calculator, FailuresEndOrGoBackToTheMenu)
{
    // Without the program menu the calculator ends before showing its form.
    uninstall("kova");
    ASSERT_EQ(run(""), 0) << stderr_text();
    EXPECT_FALSE(has("show MAINFORM")) << trace;
    stand_in({"kova"});
    // A distribution library that cannot be loaded: back to the menu without
    // a message.
    uninstall("kova_dll.so");
    ASSERT_EQ(run("key DOWN\nkey ENTER\nline 2\nline 10\nkey ENTER\n"), 0) << stderr_text();
    EXPECT_EQ(count(fresh_menu()), 2u) << trace;
    EXPECT_FALSE(has("msgbox"));
    EXPECT_FALSE(has("確率Ｐ"));
}

}  // namespace
