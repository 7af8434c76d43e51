// End to end: kovanmlf started from the program menu takes a CSV file
// through the real data transform program, fits a model and ends in the
// real result viewer with its report.
#include "kovanmlf_fixture.h"
#include "menu_road.h"

using namespace kovanmlf_test;

namespace {

class KovanmlfRoad : public Kovanmlf {
protected:
    KovanmlfRoad() { kova_test::install_menu_road(*this, {"kova", "kovaprin", "kovadatc"}); }
};

}  // namespace

TEST_F(KovanmlfRoad, FromTheMenuThroughTheDataProgramToTheViewer)
{
    put("kova.kvb", " 4 \r\n");
    // infert[50:118, c("age", "parity", "induced", "case", "spontaneous")]
    std::string csv_text = "age,parity,induced,case,spontaneous\r\n";
    for (int i = 50; i <= 118; ++i) {
        for (size_t v = 0; v < 5; ++v)
            csv_text += (v ? "," : "") + std::to_string(static_cast<int>(kInfert[v * 248 + static_cast<size_t>(i - 1)]));
        csv_text += "\r\n";
    }
    put("part.csv", csv_text);
    const std::string csv = (home / "part.csv").string();
    // The menu's group item 14 and its logistic regression entry; the class
    // variable 4; age, induced and spontaneous; no further analysis; the
    // viewer goes back to the menu, which closes.
    const std::string script =
        "kova: mouse double 400 261\nkova: key LEFT\nkova: key LEFT\nkova: key ENTER\nkovanmlf: key ENTER\n"
        "kovadatc: file " + csv +
        "\nkovanmlf: key BS\nkovanmlf: key 4\nkovanmlf: key ENTER\nkovanmlf: key 1\nkovanmlf: key DOWN\n"
        "kovanmlf: key DOWN\nkovanmlf: key 1\nkovanmlf: key DOWN\nkovanmlf: key DOWN\nkovanmlf: key 1\n"
        "kovanmlf: key ESC\nkovanmlf: key n\nkovaprin: menu MENU1\nkova: close\n";
    ASSERT_EQ(Installation::run("kova", script, "2026-02-03 09:05:07"), 0) << stderr_text() << trace;
    EXPECT_TRUE(has("[kova] chain kovanmlf.EXE \"\" mode 1\n")) << trace;
    EXPECT_TRUE(has("[kovanmlf] start-wait kovadatc.exe \"\" mode 1\n")) << trace;
    EXPECT_TRUE(before("[kovanmlf] chain kovaprin.exe", "[kovaprin] start")) << trace;
    // coef(glm(case ~ age + induced + spontaneous, binomial, infert[50:118, ]))
    // ["age"] = -0.1035575
    EXPECT_TRUE(has("[kovaprin]   |    Y =      -0.103558 * X(  1)")) << trace;
}
