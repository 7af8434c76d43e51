// End to end: the frame's test program on its main screen takes its data
// through the real data transform program, which reads a CSV file chosen by
// the script, and its method receives exactly the file's values, also after
// a value was typed on the data transform program's sheet, and with the
// label of a transformation made there.
#include "installation.h"

#include "text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class Road : public ::testing::Test, public kova_test::Installation {
protected:
    Road() : Installation(std::string("datc_road_") + ::testing::UnitTest::GetInstance()->current_test_info()->name())
    {
        program("kovatfrm");
        program("kovadatc");
        link({"kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb", "kovawait.kmp", "kovavill.so",
              "kovasexi.so", "kovaakim.so", "kova_dll.so", "kovatevi.so", "kovapask.so"});
        stand_in({"kova", "kovaprin", "kovadore", "kovaspec"});
    }
};

std::string sjis_line(const std::string& utf8) { return kova::to_sjis(utf8) + "\r\n"; }

}  // namespace

TEST_F(Road, TheAnalysisReceivesTheValuesOfTheChosenFile)
{
    put("kova.kvb", " 4 \r\n");
    put("road.csv", "x,y,z\r\n1,2.5,-999\r\n4,,6\r\n7,8,9\r\n");
    const std::string csv = (home / "road.csv").string();
    env = "KOVA_FRAME_VARIANT=main";
    // Enter starts the acquisition; the data transform program takes the
    // file; all variables, Esc, and no further analysis.
    ASSERT_EQ(run("kovatfrm", "key ENTER\nkovadatc: file " + csv + "\nkey A\nkey ESC\nkey n\n", "2026-02-03 16:05:07"),
              0)
        << stderr_text() << trace;
    EXPECT_TRUE(has("[kovatfrm] start-wait kovadatc.exe \"\" mode 1\n")) << trace;
    const std::string base = (home / "road").string();
    EXPECT_TRUE(has("[kovatfrm] start-wait kovadore.exe \"" + base + "\" mode 1\n")) << trace;
    EXPECT_FALSE(exists("kovatemp.dat"));
    std::string result = work("kovatemp.tmp");
    std::string block = sjis_line("File 1 - " + base) + "\r\n" + sjis_line("chosen 3 marks 111") +
                        sjis_line("[x] 1 4 7") + sjis_line("[y] 2.5 -999 8") + sjis_line("[z] -999 6 9");
    EXPECT_NE(result.find(block), std::string::npos) << result << trace;
}

TEST_F(Road, TheAnalysisReceivesAValueTypedOnTheSheet)
{
    put("kova.kvb", " 4 \r\n");
    // Data control on: the question opens the sheet.
    put("kova.prn", "LPT1\r\nＭＳ ゴシック\r\n10\r\n75\r\n1\r\n");
    put("road.csv", "x,y\r\n1,2\r\n3,4\r\n");
    env = "KOVA_FRAME_VARIANT=main";
    ASSERT_EQ(run("kovatfrm",
                  "key ENTER\nkovadatc: file " + (home / "road.csv").string() +
                      "\nkovadatc: key y\nkovadatc: type 5.5\nkovadatc: key ENTER\nkovadatc: key N\nkey A\nkey ESC\nkey n\n",
                  "2026-02-03 16:05:07"),
              0)
        << stderr_text() << trace;
    const std::string result = work("kovatemp.tmp");
    EXPECT_NE(result.find(sjis_line("[x] 5.5 3") + sjis_line("[y] 2 4")), std::string::npos) << result << trace;
}

TEST_F(Road, ATransformationLabelReachesTheAnalysisWhichOffersTheDataCheck)
{
    put("kova.kvb", " 4 \r\n");
    put("kova.prn", "LPT1\r\nＭＳ ゴシック\r\n10\r\n75\r\n1\r\n");
    put("road.doc", " 2 \r\nx\r\ny\r\n 2 \r\n");
    put("road.txt", "1\r\n100\r\n2\r\n4\r\n");
    env = "KOVA_FRAME_VARIANT=main";
    // log10(c(1, 100)) = 0 2; "n" to the data check.
    ASSERT_EQ(run("kovatfrm",
                  "key ENTER\nkovadatc: file " + (home / "road.doc").string() +
                      "\nkovadatc: key y\nkovadatc: menu MENU171\nkovadatc: key N\nkey n\nkey A\nkey ESC\nkey n\n",
                  "2026-02-03 16:05:07"),
              0)
        << stderr_text() << trace;
    EXPECT_TRUE(has("\"≫ データを確認しますか ?\"")) << trace;
    const std::string result = work("kovatemp.tmp");
    EXPECT_NE(result.find(sjis_line("[x [log(10)]] 0 2") + sjis_line("[y] 2 4")), std::string::npos) << result << trace;
}
