// End to end: kovacomp started from the program menu takes a CSV file
// through the real data transform program, or a correlation matrix typed
// into the real matrix entry program, and ends in the real result viewer.
#include "kovacomp_fixture.h"
#include "menu_road.h"

using namespace kovacomp_test;

namespace {

class KovacompRoad : public Kovacomp {
protected:
    KovacompRoad() { kova_test::install_menu_road(*this, {"kova", "kovaprin", "kovadatc"}); }
};

// The menu's group item 13 and its principal component entry.
const char* const kFromTheMenu = "kova: mouse double 400 225\nkova: key LEFT\nkova: key LEFT\nkova: key LEFT\nkova: key ENTER\n";

}  // namespace

TEST_F(KovacompRoad, DataFileFromTheMenuToTheViewer)
{
    put("kova.kvb", " 4 \r\n");
    put("lipids.csv", "a,b,c\r\n1,2,4\r\n2,1,3\r\n3,5,4\r\n4,3,6\r\n5,6,5\r\n6,4,8\r\n7,8,7\r\n8,6,9\r\n9,9,8\r\n10,7,11\r\n");
    const std::string csv = (home / "lipids.csv").string();
    const std::string script = std::string(kFromTheMenu) + "kovacomp: key ENTER\nkovadatc: file " + csv +
                               "\nkovacomp: key A\nkovacomp: key ESC\nkovacomp: key n\nkovacomp: key n\n"
                               "kovacomp: key n\nkovaprin: menu MENU1\nkova: close\n";
    ASSERT_EQ(Installation::run("kova", script, "2026-02-03 09:05:07"), 0) << stderr_text() << trace;
    EXPECT_TRUE(has("[kovacomp] start-wait kovadatc.exe \"\" mode 1\n")) << trace;
    EXPECT_TRUE(before("[kovacomp] chain kovaprin.exe", "[kovaprin] start")) << trace;
    // eigen(cor(cbind(a = 1:10, b = c(2,1,5,3,6,4,8,6,9,7), c = c(4,3,4,6,5,8,7,9,8,11))))$values[1] = 2.6141716, 87.139 %
    EXPECT_TRUE(has("[kovaprin]   |   1     2.614   87.139")) << trace;
}

TEST_F(Kovacomp, TypedInTheMatrixEntryProgram)
{
    program("kovarulo");
    link({"kovaview.kmp"});
    const std::string script =
        "kovacomp: key 1\nkovacomp: key ENTER\nkovacomp: line 3\nkovacomp: line 50\nkovacomp: key ENTER\n"
        "kovarulo: key DOWN\nkovarulo: type .5\nkovarulo: key ENTER\nkovarulo: key DOWN\nkovarulo: type .4\n"
        "kovarulo: key ENTER\nkovarulo: key RIGHT\nkovarulo: type .3\nkovarulo: key ENTER\nkovarulo: key ESC\n"
        "kovacomp: key n\n";
    ASSERT_EQ(run(script), 0) << stderr_text() << trace;
    EXPECT_FALSE(exists("kovatemp.dat"));
    // eigen(matrix(c(1, .5, .4, .5, 1, .3, .4, .3, 1), 3))$values
    EXPECT_TRUE(contains_block(result_lines(), {"   1     1.806   60.186    60.186     22.813      5   P=0.0004",
                                                "   2     0.712   23.748    83.934      1.793      2   P=0.4081",
                                                "   3     0.482   16.066   100.000"}))
        << trace;
}
