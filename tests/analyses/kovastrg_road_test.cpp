// kovastrg from the program menu, through the real data program, to the
// real result viewer.
#include "kovastrg_fixture.h"
#include "menu_road.h"

using namespace kovastrg_test;

namespace {

class KovastrgRoad : public Kovastrg {
protected:
    KovastrgRoad() { kova_test::install_menu_road(*this, {"kova", "kovaprin", "kovadatc"}); }
};

TEST_F(KovastrgRoad, FromTheMenuThroughTheDataProgramToTheViewer)
{
    put("kova.kvb", " 4 \r\n");
    put("growth.csv",
        "y,x1,x2\r\n2.1,1,3\r\n3.9,2,1\r\n6.2,3,4\r\n7.8,4,1\r\n10.1,5,5\r\n12.5,6,9\r\n13.8,7,2\r\n16.2,8,6\r\n"
        "18.1,9,5\r\n19.7,10,3\r\n22.4,11,5\r\n24.2,12,8\r\n");
    const std::string csv = (home / "growth.csv").string();
    // The menu bar's multiple regression; every independent variable; y
    // dependent; no residuals, no removal, no further analysis; the viewer
    // goes back to the menu, which closes.
    const std::string script =
        "kova: menu DO112\nkovastrg: key 3\nkovastrg: key ENTER\nkovadatc: file " + csv +
        "\nkovastrg: key 2\nkovastrg: key DOWN\nkovastrg: key 1\nkovastrg: key DOWN\nkovastrg: key 1\nkovastrg: key ESC\n"
        "kovastrg: key n\nkovastrg: key n\nkovastrg: key n\nkovaprin: menu MENU1\nkova: close\n";
    ASSERT_EQ(Installation::run("kova", script, "2026-02-03 09:05:07"), 0) << stderr_text() << trace;
    EXPECT_TRUE(has("[kovastrg] start-wait kovadatc.exe \"\" mode 1\n")) << trace;
    EXPECT_TRUE(before("[kovastrg] chain kovaprin.exe", "[kovaprin] start")) << trace;
    // m <- lm(y ~ x1 + x2) on y as the data set holds it, in single precision
    // (f32 <- function(v) readBin(writeBin(v, raw(), size = 4), "numeric",
    // n = length(v), size = 4); y <- f32(y)): F 14006.372 on 2 and 9 (14006.309
    // in double precision); t of x2 4.681, 200*pt(-4.681, 9) = 0.1151 %
    EXPECT_TRUE(has("  14006.372  P<0.0001\n")) << trace;
    EXPECT_TRUE(has("      4.681 (P=0.0012)  x2\n")) << trace;
}

}  // namespace
