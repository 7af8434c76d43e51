// End to end: kovatest started from the program menu takes one CSV file
// through the real data transform program, compares two of its columns and
// ends in the real result viewer with the comparison's text.
#include "kovatest_fixture.h"
#include "menu_road.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace kovatest_test;

namespace {

class KovatestRoad : public Kovatest {
protected:
    KovatestRoad() { kova_test::install_menu_road(*this, {"kova", "kovaprin", "kovadatc"}); }
};

}  // namespace

TEST_F(KovatestRoad, FromTheMenuThroughTheDataProgramToTheViewer)
{
    put("kova.kvb", " 4 \r\n");
    put("pair.csv",
        "a,b\r\n5.1,6.2\r\n4.8,5.9\r\n6.0,7.1\r\n5.5,6.4\r\n5.9,5.8\r\n4.7,6.9\r\n5.2,7.3\r\n6.3,6.0\r\n5.6,5.4\r\n"
        "6.1,6.6\r\n");
    const std::string csv = (home / "pair.csv").string();
    env = "KOVA_TRACE_HOLD=1";
    // The menu's two-group item (5), then its first program; kovatest starts
    // the acquisition, the data program takes the file, whose two
    // variables it hands over without a choice;
    // no division, a against b as proposed, the figure not printed, no
    // further comparison; the
    // viewer goes back to the menu, which closes.
    const std::string script = "kova: mouse double 100 225\nkova: click RADIO1\nkovatest: key ENTER\nkovadatc: file " +
                               csv +
                               "\nkovatest: key n\nkovatest: key ENTER\n"
                               "kovatest: key ENTER\nkovatest: key n\nkovatest: key n\nkovaprin: menu MENU1\nkova: close\n";
    ASSERT_EQ(Installation::run("kova", script, "2026-02-03 09:05:07"), 0) << stderr_text() << trace;
    EXPECT_TRUE(has("[kova] chain kovatest.EXE \"\" mode 1\n")) << trace;
    EXPECT_TRUE(has("[kovatest] start-wait kovadatc.exe \"\" mode 1\n")) << trace;
    EXPECT_TRUE(before("[kovatest] chain kovaprin.exe", "[kovaprin] start")) << trace;
    // The whole road runs under one hold of the work folder, handed on from
    // the menu through the data program to the caption writer, and the
    // folder is free once the road has ended.
    EXPECT_FALSE(has("のプログラムが使用中です")) << trace;
    EXPECT_TRUE(has("[kovadore] stand-in hold handed-on held")) << trace;
    EXPECT_FALSE(has("stand-in hold free")) << trace;
    const int probe = ::open((home / "kova.lck").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(probe, 0);
    EXPECT_EQ(::flock(probe, LOCK_EX | LOCK_NB), 0);
    ::close(probe);
    // The viewer shows the result text with the t test block. R, with
    //   a <- c(5.1, 4.8, 6.0, 5.5, 5.9, 4.7, 5.2, 6.3, 5.6, 6.1)
    //   b <- c(6.2, 5.9, 7.1, 6.4, 5.8, 6.9, 7.3, 6.0, 5.4, 6.6):
    //   mean(a) 5.5200, sd(a) 0.5574, mean(b) 6.3600, sd(b) 0.6132;
    //   var.test(b, a): F 1.2103 on (9, 9), p 0.7808 -> equal variances;
    //   t.test(a, b, var.equal=TRUE): t -3.206, df 18, p 0.004902;
    //   t.test(a, b): t -3.206, df 17.84 -> 17, 2*pt(-3.205578, 17) 0.005185.
    for (const std::string line : {"             平　　均         5.5200        6.3600 ",
                                   "             標準偏差         0.5574        0.6132 ",
                                   " [ 対応のないｔ検定 ]",
                                   "  分散の検定　F( 9 , 9 )= 1.2103    P=0.781 (両側検定)---> 「等分散」",
                                   "       |   ｔ値   |       -3.206       |       -3.206        |",
                                   "       |  自由度  |           18       |           17        |",
                                   "       |  確  率  |      P=0.0049      |      P=0.0052       |"})
        EXPECT_TRUE(has("[kovaprin]   |" + line + "\n")) << line << trace;
}

namespace {

// End to end: two groups typed in the real matrix entry program, column by
// column, kept with Esc; kovatest lists and compares them.
TEST_F(Kovatest, TypedInTheMatrixEntryProgram)
{
    program("kovarulo");
    link({"kovaview.kmp"});
    const std::string script =
        "kovatest: key 2\nkovatest: key 3\nkovatest: key ENTER\nkovatest: line 4\nkovatest: line 4\n"
        "kovarulo: type 1\nkovarulo: key ENTER\nkovarulo: key DOWN\nkovarulo: type 2\nkovarulo: key ENTER\n"
        "kovarulo: key DOWN\nkovarulo: type 3\nkovarulo: key ENTER\nkovarulo: key DOWN\nkovarulo: type 5\n"
        "kovarulo: key ENTER\nkovarulo: key RIGHT\nkovarulo: type 9\nkovarulo: key ENTER\nkovarulo: key UP\n"
        "kovarulo: type 7\nkovarulo: key ENTER\nkovarulo: key UP\nkovarulo: type 6\nkovarulo: key ENTER\n"
        "kovarulo: key UP\nkovarulo: type 4\nkovarulo: key ENTER\nkovarulo: key ESC\nkovatest: key n\n";
    ASSERT_EQ(run(script), 0) << stderr_text() << trace;
    EXPECT_TRUE(has("[kovatest] start-wait kovarulo.exe \"kovatemp.dat\" mode 1\n")) << trace;
    EXPECT_FALSE(exists("kovatemp.dat"));
    // R, with a <- c(1, 2, 3, 5) and b <- c(4, 6, 7, 9): t.test(a, b,
    // var.equal=TRUE) t -2.785, df 6, p 0.03177; t.test(a, b) t -2.785, df
    // 5.78 -> 5, 2*pt(-2.785430, 5) 0.03865.
    const std::string result = work("kovatemp.tmp");
    for (const std::string line : {"                 1                1              4",
                                   "                 4                5              9",
                                   "       |   ｔ値   |       -2.785       |       -2.785        |",
                                   "       |  自由度  |            6       |            5        |",
                                   "       |  確  率  |      P=0.0318      |      P=0.0387       |"})
        EXPECT_NE(result.find(sjis_line(line)), std::string::npos) << line << kova::from_sjis(result);
}

}  // namespace

// Started directly (no program menu, so no kova.kvb): kovatest leaves its
// own code for the programs it starts, as the menu would have; the data
// program therefore offers its file dialog, and when the user cancels it,
// kovatest asks the restart question without looking for task files that
// were never written. The menu it returns to sees a return, not a first start.
TEST_F(KovatestRoad, StartedWithoutTheMenuAsIfTheMenuHadStartedIt)
{
    const std::string script = "kovatest: key ENTER\nkovadatc: file-cancel\nkovatest: answer NO\nkova: close\n";
    ASSERT_EQ(Installation::run("kovatest", script, "2026-02-03 09:05:07"), 0) << stderr_text() << trace;
    EXPECT_TRUE(before("[kovatest] start-wait kovadatc.exe", "[kovadatc] open-dialog")) << trace;
    EXPECT_TRUE(before("[kovadatc] open-dialog", "\"このプログラムを最初から実行しますか\" YES/NO stop -> NO")) << trace;
    EXPECT_FALSE(has("run-time error")) << trace;
    EXPECT_TRUE(has("[kovatest] chain kova.exe")) << trace;
    EXPECT_FALSE(has("[kova] start-wait kovastat.exe")) << trace;
}
