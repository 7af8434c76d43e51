// kovatako from the program menu, through the real data program, to the
// real result viewer.
#include "kovatako_fixture.h"
#include "menu_road.h"

using namespace kovatako_test;

namespace {

class KovatakoRoad : public Kovatako {
protected:
    KovatakoRoad() { kova_test::install_menu_road(*this, {"kova", "kovaprin", "kovadatc"}); }
};

TEST_F(KovatakoRoad, FromTheMenuThroughTheDataProgramToTheViewer)
{
    put("kova.kvb", " 4 \r\n");
    put("curve.csv", "y,x\r\n2.9,1\r\n3.7,2\r\n4.45,3\r\n4,4\r\n3.55,5\r\n2.3,6\r\n0.15,7\r\n-2,8\r\n-5.35,9\r\n-9.1,10\r\n"
                     "-13.15,11\r\n-18.25,12\r\n");
    const std::string csv = (home / "curve.csv").string();
    // The menu bar's polynomial model; the single selection with the
    // residual listing; y dependent, x independent; no figure, no further
    // analysis; the viewer goes back to the menu, which closes.
    const std::string script =
        "kova: menu DO306\nkovatako: key 1\nkovatako: key 2\nkovatako: key ENTER\nkovadatc: file " + csv +
        "\nkovatako: key ENTER\nkovatako: key ENTER\nkovatako: key n\nkovatako: key n\nkovaprin: menu MENU1\nkova: close\n";
    ASSERT_EQ(Installation::run("kova", script, "2026-02-03 09:05:07"), 0) << stderr_text() << trace;
    EXPECT_TRUE(has("[kovatako] start-wait kovadatc.exe \"\" mode 1\n")) << trace;
    EXPECT_TRUE(before("[kovatako] chain kovaprin.exe", "[kovaprin] start")) << trace;
    // The selection followed in R (x <- 1:12, y as in the file): X^3 first,
    // then X and X^2 enter and X^3 leaves; summary(lm(y ~ x + I(x^2))):
    // 1.968506 (t 35.007552), -0.2979271 (t -70.754021).
    EXPECT_TRUE(has("|Y =     +1.96851 * X^1       35.008 (P<0.0001)      １次の項\n")) << trace;
    EXPECT_TRUE(has("|       -0.297927 * X^2      -70.754 (P<0.0001)      ２次の項\n")) << trace;
    // Its residuals: runs 10 of 6 above and 6 below, U 1.513825,
    // 200 * pnorm(-1.513825) 13.007 %.
    EXPECT_TRUE(has("Ｕ ＝   1.514       P=0.1301\n")) << trace;
}

}  // namespace
