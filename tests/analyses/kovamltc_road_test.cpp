// End to end: kovamltc started from the program menu takes a CSV file
// through the real data transform program and ends in the real result
// viewer with its analysis of variance.
#include "kovamltc_fixture.h"
#include "menu_road.h"

using namespace kovamltc_test;

namespace {

class KovamltcRoad : public Kovamltc {
protected:
    KovamltcRoad() { kova_test::install_menu_road(*this, {"kova", "kovaprin", "kovadatc"}); }
};

}  // namespace

TEST_F(KovamltcRoad, FromTheMenuThroughTheDataProgramToTheViewer)
{
    put("kova.kvb", " 4 \r\n");
    put("repeated.csv", "a,b,c\r\n10,12,15\r\n11,13,14\r\n9,12,16\r\n12,14,15\r\n10,11,13\r\n");
    const std::string csv = (home / "repeated.csv").string();
    // The menu's group item 5, its multiple comparison entry; the data
    // program takes the file; all variables; the figure on screen; no
    // further analysis; the viewer goes back to the menu, which closes.
    const std::string script = "kova: mouse double 100 225\nkova: key LEFT\nkova: key ENTER\nkovamltc: key ENTER\n"
                               "kovadatc: file " + csv +
                               "\nkovamltc: key A\nkovamltc: key ESC\nkovamltc: key n\nkovamltc: key n\n"
                               "kovaprin: menu MENU1\nkova: close\n";
    ASSERT_EQ(Installation::run("kova", script, "2026-02-03 09:05:07"), 0) << stderr_text() << trace;
    EXPECT_TRUE(has("[kovamltc] start-wait kovadatc.exe \"\" mode 1\n")) << trace;
    EXPECT_TRUE(before("[kovamltc] chain kovaprin.exe", "[kovaprin] start")) << trace;
    // summary(aov(v ~ var + id)) of the rows: F 24.519 on 2 and 8, p 0.000387.
    EXPECT_TRUE(has("[kovaprin]   |                  F-value =      24.519       P=0.0004\n")) << trace;
}

// The two-way analysis hands repeated measurements over by starting this
// program, which opens on its main screen.
TEST_F(Kovamltc, StartedByTheTwoWayAnalysis)
{
    program("kovapair");
    const std::string script = "kovapair: key 1\nkovapair: key ENTER\nkovapair: key y\nkovamltc: click BUTTON1\n";
    ASSERT_EQ(Installation::run("kovapair", script, "2026-02-03 09:05:07"), 0) << stderr_text() << trace;
    EXPECT_TRUE(before("[kovapair] chain kovamltc.exe", "[kovamltc] < click BUTTON1")) << trace;
    EXPECT_TRUE(has("[kovamltc] chain kova.exe")) << trace;
}
