// kovahock from the program menu, through the real data program, to the
// real result viewer.
#include "kovahock_fixture.h"
#include "menu_road.h"

using namespace kovahock_test;

namespace {

class KovahockRoad : public Kovahock {
protected:
    KovahockRoad() { kova_test::install_menu_road(*this, {"kova", "kovaprin", "kovadatc"}); }
};

TEST_F(KovahockRoad, FromTheMenuThroughTheDataProgramToTheViewer)
{
    put("kova.kvb", " 4 \r\n");
    put("dose.csv", "dose,effect\r\n1,3.1\r\n2,2.9\r\n3,3.0\r\n4,3.2\r\n5,2.8\r\n6,4.1\r\n7,5.0\r\n8,6.1\r\n9,6.9\r\n"
                    "10,8.2\r\n11,8.8\r\n12,10.1\r\n");
    const std::string csv = (home / "dose.csv").string();
    // The menu bar's hockey-stick regression; dose and effect as proposed;
    // no logarithms, no picture, no further analysis; the viewer goes back
    // to the menu, which closes.
    const std::string script = "kova: menu DO117\nkovahock: key ENTER\nkovadatc: file " + csv +
                               "\nkovahock: key ENTER\nkovahock: key ENTER\nkovahock: key n\nkovahock: key n\n"
                               "kovahock: key n\nkovaprin: menu MENU1\nkova: close\n";
    ASSERT_EQ(Installation::run("kova", script, "2026-02-03 09:05:07"), 0) << stderr_text() << trace;
    EXPECT_TRUE(has("[kovahock] start-wait kovadatc.exe \"\" mode 1\n")) << trace;
    EXPECT_TRUE(before("[kovahock] chain kovaprin.exe", "[kovaprin] start")) << trace;
    // lm(y[x >= s] ~ x[x >= s]) for s = 1, 2, ...: every P of the slope
    // below 0.001 % up to s = 6, and the adjusted R² highest at s = 5
    // (0.99584); then 0.00143 % at 7 and larger ones, so s = 5 stays:
    // ybar0 = 3.05 below it, T <- (3.05 - b0)/b1 = 5.090588.
    EXPECT_TRUE(has("推定曝露閾値         5.091\n")) << trace;
}

}  // namespace
