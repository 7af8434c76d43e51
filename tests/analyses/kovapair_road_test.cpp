// End to end: kovapair started from the program menu takes a 3 x 3 matrix
// typed in the real matrix entry program and ends in the real result viewer
// with its listing and basic statistics.
#include "kovapair_fixture.h"
#include "menu_road.h"

using namespace kovapair_test;

namespace {

class KovapairRoad : public Kovapair {
protected:
    KovapairRoad() { kova_test::install_menu_road(*this, {"kova", "kovaprin", "kovarulo"}); }
};

TEST_F(KovapairRoad, FromTheMenuThroughTheMatrixEntryToTheViewer)
{
    put("kova.kvb", " 17 \r\n");
    // The menu's group of significance tests (5), its third program; three
    // groups of three samples typed row by row; the end key; the viewer goes
    // back to the menu, which closes.
    const std::string script =
        "kova: mouse double 100 225\nkova: click RADIO3\nkovapair: key ENTER\nkovapair: line 3\nkovapair: line 3\n"
        "kovarulo: type 1\nkovarulo: key ENTER\nkovarulo: key RIGHT\nkovarulo: type 2\nkovarulo: key ENTER\n"
        "kovarulo: key RIGHT\nkovarulo: type 4\nkovarulo: key ENTER\nkovarulo: key DOWN\nkovarulo: type 5\n"
        "kovarulo: key ENTER\nkovarulo: key LEFT\nkovarulo: type 3\nkovarulo: key ENTER\nkovarulo: key LEFT\n"
        "kovarulo: type 2\nkovarulo: key ENTER\nkovarulo: key DOWN\nkovarulo: type 3\nkovarulo: key ENTER\n"
        "kovarulo: key RIGHT\nkovarulo: type 5\nkovarulo: key ENTER\nkovarulo: key RIGHT\nkovarulo: type 6\n"
        "kovarulo: key ENTER\nkovarulo: key ESC\nkovapair: key ENTER\nkovaprin: menu MENU1\nkova: close\n";
    ASSERT_EQ(Installation::run("kova", script, "2026-02-03 09:05:07"), 0) << stderr_text() << trace;
    EXPECT_TRUE(has("[kova] chain kovapair.EXE \"\" mode 1\n")) << trace;
    EXPECT_TRUE(has("[kovapair] start-wait kovarulo.exe \"kovatemp.dat\" mode 1\n")) << trace;
    EXPECT_TRUE(before("[kovapair] chain kovaprin.exe", "[kovaprin] start")) << trace;
    // R, with the columns a <- c(1, 2, 3), b <- c(2, 3, 5), d <- c(4, 5, 6):
    // mean(b) 3.333333, sd(b) 1.527525; mean 2 and 5, sd 1 for a and d.
    for (const std::string line : {" No.        1        2        3", "   2        2        3        5",
                                   "                    基本統計  (サンプル数＝ 3 )",
                                   "             1        2.000     1.000          1         3",
                                   "             2        3.333     1.528          2         5",
                                   "             3        5.000     1.000          4         6"})
        EXPECT_TRUE(has("[kovaprin]   |" + line + "\n")) << line << trace;
}

}  // namespace
