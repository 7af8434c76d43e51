// End to end: kovaancv started from the program menu takes a CSV file
// through the real data transform program and ends in the real result
// viewer with its adjusted comparison.
#include "kovaancv_fixture.h"
#include "menu_road.h"

using namespace kovaancv_test;

namespace {

class KovaancvRoad : public Kovaancv {
protected:
    KovaancvRoad() { kova_test::install_menu_road(*this, {"kova", "kovaprin", "kovadatc"}); }
};

TEST_F(KovaancvRoad, FromTheMenuThroughTheDataProgramToTheViewer)
{
    put("kova.kvb", " 4 \r\n");
    put("ref.csv", "g,x,y\r\n0,1,3\r\n0,2,5\r\n0,3,6\r\n0,4,8\r\n0,5,9\r\n1,3,6\r\n1,4,7\r\n1,5,9\r\n1,6,10\r\n1,7,12\r\n");
    const std::string csv = (home / "ref.csv").string();
    // The menu's item 7 (tests and analyses), its analysis of covariance;
    // the data program takes the file; split by g, covariate x, analysed y,
    // the figure on screen, no further analysis; the viewer goes back to the
    // menu, which closes.
    const std::string script = "kova: mouse double 100 297\nkova: click RADIO2\nkovaancv: key ENTER\nkovadatc: file " +
                               csv +
                               "\nkovaancv: key ENTER\nkovaancv: key ENTER\nkovaancv: key DOWN\nkovaancv: key 1\n"
                               "kovaancv: key ESC\nkovaancv: key DOWN\nkovaancv: key ENTER\nkovaancv: key n\n"
                               "kovaancv: key n\nkovaancv: key n\nkovaprin: menu MENU1\nkova: close\n";
    ASSERT_EQ(Installation::run("kova", script, "2026-02-03 09:05:07"), 0) << stderr_text() << trace;
    EXPECT_TRUE(has("[kovaancv] start-wait kovadatc.exe \"\" mode 1\n")) << trace;
    EXPECT_TRUE(before("[kovaancv] chain kovaprin.exe", "[kovaprin] start")) << trace;
    // As the reference: lm(y ~ g + x) gives the adjusted difference 0.4 with
    // t 1.764 on 7 degrees of freedom, p 0.1211.
    EXPECT_TRUE(has("[kovaprin]   |          調整後の２群の有意性     ｔ値 =     1.764  ( df = 7 )   P=0.1211\n")) << trace;
}

}  // namespace
