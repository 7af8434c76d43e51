// kovacase's method menu: the items, the keys, the buttons and the mouse, the
// hand-over to the comparison of proportions and the end.
#include "kovacase_fixture.h"

namespace {

using kovacase_test::Kovacase;

constexpr const char* kWhite = "ffffff";  // colour 7
constexpr const char* kRed = "ff0000";    // colour 2
constexpr const char* kItemEightHighlighted = "13|            ８．メインメニュー\n[kovacase]   |colours 12-63:ff0000/";

// The eight items on rows 6 to 13, item 8 highlighted; Enter at once ends the
// program, and without a result text the end goes to the program menu. This
// program needs no kovawait.kmp.
TEST_F(Kovacase, MenuDrawnAndEnterEnds)
{
    uninstall("kovawait.kmp");
    ASSERT_EQ(run("key ENTER\n"), 0) << trace;
    EXPECT_TRUE(has("form MAINFORM \"KOVA - CASE-CONTROL STUDY\"")) << trace;
    EXPECT_TRUE(row_in(6, "１．連続量データの離散量データへの変換", kWhite)) << trace;
    EXPECT_TRUE(row_in(10, "５．Mantel-Haenszel法による対応のないχ２乗検定", kWhite)) << trace;
    EXPECT_TRUE(row_in(13, "８．メインメニュー", kRed)) << trace;
    EXPECT_TRUE(has("control BUTTON1 button \"実行\"")) << trace;
    EXPECT_TRUE(has("chain kova.exe")) << trace;
    EXPECT_FALSE(has("kovaprin")) << trace;
}

// The down arrow on item 8 gives item 1, the up arrow on item 1 item 8 (the
// buttons ↓ and ↑ likewise); 実行 runs the highlighted item, and the menu
// comes back on item 8.
TEST_F(Kovacase, ArrowsWrapAndTheMenuComesBackOnItemEight)
{
    ASSERT_EQ(run("key DOWN\nkey UP\nclick BUTTON2\nclick BUTTON3\nkey ENTER\n"), 0) << trace;
    EXPECT_TRUE(row_in(6, "１．連続量データの離散量データへの変換", kRed)) << trace;
    EXPECT_TRUE(has("chain kova.exe")) << trace;

    ASSERT_EQ(run("key UP\nkey UP\nkey UP\nkey UP\nkey UP\nkey UP\nkey UP\nclick BUTTON1\nanswer YES\nkey ENTER\n"),
              0)
        << trace;
    EXPECT_TRUE(row_in(6, "１．連続量データの離散量データへの変換", kRed)) << trace;
    // Item 1 without a data set handed over: the restart question, whose
    // "yes" brings the menu back on item 8.
    EXPECT_TRUE(after("< click BUTTON1", kItemEightHighlighted)) << trace;
    EXPECT_TRUE(has("chain kova.exe")) << trace;
}

// A left press highlights the row under it without running it, a right
// press or a double-click runs it; the boundary between two rows and item
// 8's row, which the hit test does not cover, change nothing.
TEST_F(Kovacase, MousePicksRowsOneToSeven)
{
    // 90 + 18i < y < 108 + 18i for item i
    // Item 1 stays highlighted through the clicks that miss: the up arrow
    // then gives item 8, and Enter ends the program.
    ASSERT_EQ(run("mouse left 100 110\nmouse left 100 126\nmouse right 100 235\nmouse double 100 300\nkey UP\n"
                  "key ENTER\n"),
              0)
        << trace;
    EXPECT_TRUE(row_in(6, "１．連続量データの離散量データへの変換", kRed)) << trace;
    EXPECT_TRUE(row_in(13, "８．メインメニュー", kWhite)) << trace;
    EXPECT_FALSE(row_in(7, "２．対応のない場合（Ｍｘ２表作成とχ２乗検定）の計算", kRed)) << trace;
    EXPECT_TRUE(has("chain kova.exe")) << trace;

    ASSERT_EQ(run("mouse right 100 205\n"), 0) << trace;  // item 6
    EXPECT_TRUE(row_in(11, "６．Keyboard入力による比率の検定", kRed)) << trace;
    EXPECT_TRUE(has("chain kovajobs.exe")) << trace;
}

// Item 6 writes the program code 6 for the menu and hands over to the
// comparison of proportions; started without the menu, kovacase wrote its
// own code first, as the menu would have, so the same happens.
TEST_F(Kovacase, ItemSixHandsOverWithItsCode)
{
    put("kova.kvb", " 10 \r\n");
    ASSERT_EQ(run("key UP\nkey UP\nkey ENTER\n"), 0) << trace;
    EXPECT_TRUE(has("chain kovajobs.exe")) << trace;
    EXPECT_EQ(work("kova.kvb"), " 6 \r\n");

    uninstall("kova.kvb");
    std::remove((home / "kova.kvb").c_str());
    ASSERT_EQ(run("mouse double 100 200\n"), 0) << trace;
    EXPECT_TRUE(has("chain kovajobs.exe")) << trace;
    EXPECT_EQ(work("kova.kvb"), " 6 \r\n");
}

}  // namespace
