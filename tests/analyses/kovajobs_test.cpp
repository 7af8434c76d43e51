// kovajobs's text menu: the items, the keys and the mouse, the hand-overs,
// the calculator, the help document and the close box.
#include "kovajobs_fixture.h"

namespace {

using kovajobs_test::Kovajobs;

constexpr const char* kWhite = "ffffff";  // colour 7
constexpr const char* kRed = "ff0000";    // colour 2
constexpr const char* kGreen = "00ff00";  // colour 4

// The ten items on rows 5 to 14, item 10 highlighted; Enter at once ends the
// program, and a result text of an earlier run is gone, so the end goes to
// the program menu.
TEST_F(Kovajobs, MenuDrawnAndEnterEnds)
{
    put("kovatemp.tmp", "earlier\r\n");
    ASSERT_EQ(run("key ENTER\n"), 0) << trace;
    EXPECT_TRUE(row_in(5, "１．対応のない２×２分割表の検定", kWhite)) << trace;
    EXPECT_TRUE(row_in(7, "３．Ｍ x Ｎ χ２乗検定", kWhite)) << trace;
    EXPECT_TRUE(row_in(14, "10．メインメニュー", kRed)) << trace;
    EXPECT_TRUE(has("menu-item MENU5 disabled")) << trace;
    EXPECT_TRUE(has("chain kova.exe")) << trace;
    EXPECT_FALSE(has("kovaprin")) << trace;
}

// The arrows wrap both ways and colour the item green; item 7 starts the
// calculator without waiting and comes back with item 10 highlighted.
TEST_F(Kovajobs, ArrowsWrapAndTheCalculatorComesBackToTheEnd)
{
    ASSERT_EQ(run("key DOWN\nkey UP\nkey UP\nkey UP\nkey UP\nkey ENTER\nkey ENTER\n"), 0) << trace;
    EXPECT_TRUE(row_in(5, "１．対応のない２×２分割表の検定", kGreen)) << trace;
    EXPECT_TRUE(row_in(11, "７．ｔ分布、Ｆ分布、χ２乗分布", kGreen)) << trace;
    EXPECT_TRUE(before("start kovacalc.exe", "chain kova.exe")) << trace;
    EXPECT_FALSE(has("start-wait kovacalc.exe")) << trace;
    // Highlighted at the start and again after the calculator.
    EXPECT_EQ(count("14|                     10．メインメニュー\n[kovajobs]   |colours 21-52:ff0000/-"), 2u) << trace;
}

// A left press only highlights the item under it; a double-click outside
// the rows of items 1 to 9 picks item 10 and ends the program.
TEST_F(Kovajobs, MouseSelectsAndDoubleClickOutsideEnds)
{
    ASSERT_EQ(run("mouse left 100 130\nmouse double 100 400\n"), 0) << trace;
    EXPECT_TRUE(row_in(7, "３．Ｍ x Ｎ χ２乗検定", kRed)) << trace;
    EXPECT_TRUE(has("chain kova.exe")) << trace;
}

// Items 5 and 6 chain to cross tabulation and the case-control program,
// writing their code into kova.kvb for the menu. Started without the menu,
// kovajobs has written its own code there first, as the menu would have.
TEST_F(Kovajobs, HandOversWriteTheCodeForTheMenu)
{
    put("kova.kvb", " 1 \r\n");
    ASSERT_EQ(run("menu MEN26\n"), 0) << trace;
    EXPECT_TRUE(has("chain kovacate.exe")) << trace;
    EXPECT_EQ(work("kova.kvb"), " 9 \r\n");

    put("kova.kvb", " 1 \r\n");
    ASSERT_EQ(run("key UP\nkey UP\nkey UP\nkey UP\nkey d\n"), 0) << trace;
    EXPECT_TRUE(has("chain kovacase.exe")) << trace;
    EXPECT_EQ(work("kova.kvb"), " 10 \r\n");

    std::remove((home / "kova.kvb").c_str());
    ASSERT_EQ(run("key ENTER\n"), 0) << trace;
    EXPECT_EQ(work("kova.kvb"), " 6 \r\n");
    std::remove((home / "kova.kvb").c_str());
    ASSERT_EQ(run("menu MEN27\n"), 0) << trace;
    EXPECT_TRUE(has("chain kovacase.exe")) << trace;
    EXPECT_EQ(work("kova.kvb"), " 10 \r\n");
}

// "H" opens the help document beside the program; the close box asks first
// and Cancel keeps the program running.
TEST_F(Kovajobs, HelpAndTheCloseBox)
{
    ASSERT_EQ(run("key h\nclose\nanswer CANCEL\nkey n\n"), 0) << trace;
    EXPECT_TRUE(has("kovachis.pdf")) << trace;
    EXPECT_TRUE(has("ここで終了すると、コンピュータが不正動作する可能性があります")) << trace;
    EXPECT_TRUE(has("chain kova.exe")) << trace;
}

}  // namespace

namespace {

using kovajobs_test::Kovajobs;

// "P" shows a result text of 32000 bytes in the result box and passes over
// one of 32001 bytes. The text is left by the calculator's stand-in, which
// runs beside the program (the first time slowly) and takes its script line
// once it has written the text; item 7 again then shows the menu anew, which
// looks at the text.
TEST_F(Kovajobs, ResultBoxUpTo32000Bytes)
{
    const std::string item7 = "key UP\nkey UP\nkey UP\nkey ENTER\n";
    const std::string calculator_twice_then_p = item7 + "kovacalc: idle\n" + item7 + "key p\nkey n\n";
    act("kovacalc", 1, {{"kovatemp.tmp", std::string(31998, 'a') + "\r\n"}});
    delay("kovacalc", 1, 2000);
    ASSERT_EQ(run(calculator_twice_then_p), 0) << trace;
    EXPECT_EQ(work("kovatemp.tmp").size(), 32000u);
    EXPECT_TRUE(has("edit EDIT1 shown")) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;

    act("kovacalc", 3, {{"kovatemp.tmp", std::string(31999, 'a') + "\r\n"}});
    ASSERT_EQ(run(calculator_twice_then_p), 0) << trace;
    EXPECT_EQ(work("kovatemp.tmp").size(), 32001u);
    EXPECT_FALSE(has("edit EDIT1 shown")) << trace;
}

}  // namespace
