// End to end: the utility started from the program menu converts a CSV
// file through the real data transform program into a data set, shows its
// statistics and returns to the menu.
#include "kovaedit_fixture.h"

using kovaedit_test::Lines;
using kovaedit_test::Utility;

TEST_F(Utility, FromTheMenuACsvFileBecomesADataSetWithItsStatistics)
{
    for (const char* p : {"kova", "kovadatc"}) {
        uninstall(p);
        program(p);
    }
    link({"kovawelc.wav", "kovaglas.wav", "kovadrum.wav", "kovagotm.wav", "kovagood.wav", "kovahelp.pdf",
          "kovahyou.pdf", "kovachis.pdf", "kovawait.kmp", "kovaspri.kmp", "kovasumm.kmp", "kovaautu.kmp",
          "kovabrek.kmp", "kovavill.kmp", "kovajmap.kmp", "kovapask.so"});
    stand_in({"kovastat", "kovachek"});
    put("kova.kvb", " 4 \r\n");
    put("pair.csv", "a,b,\r\n1.5,2,\r\n2.5,,\r\n4,7,\r\n");
    const std::string script = "kova: mouse double 100 80\n"
                               "kovaedit: key DOWN\nkovaedit: key DOWN\nkovaedit: key ENTER\nkovaedit: key ENTER\n"
                               "kovadatc: file " + path("pair.csv") +
                               "\nkovaedit: file " + path("pair.doc") +
                               "\nkovaedit: key y\nkovaedit: key a\nkovaedit: key ESC\nkovaedit: click BUTTON1\n"
                               "kovaedit: key ENTER\nkova: close\n";
    ASSERT_EQ(Installation::run("kova", script, "2026-02-03 09:05:07"), 0) << stderr_text() << trace;
    EXPECT_TRUE(has("[kova] chain kovaedit.EXE \"\" mode 1\n")) << trace;
    EXPECT_TRUE(has("[kovaedit] start-wait kovadatc.exe \"\" mode 1\n")) << trace;
    EXPECT_EQ(work("pair.doc"), " 2 \r\na\r\nb\r\n 3 \r\n");
    EXPECT_EQ(work_lines("pair.txt"), (Lines{"1.5", "2.5", "4", "2", "-999", "7"}));
    // R: a <- c(1.5, 2.5, 4); sprintf("%.3f", c(mean(a), sd(a), median(a)))  "2.667" "1.258" "2.500"
    // R: b <- c(2, 7); sprintf("%.3f", c(mean(b), sd(b), median(b)))  "4.500" "3.536" "4.500"
    EXPECT_TRUE(has(kovaedit_test::edit_text({
        "    1       2.667       1.258       1.500       4.000       2.500    0  a",
        "    2       4.500       3.536       2.000       7.000       4.500    1  b",
    })))
        << trace;
    EXPECT_TRUE(has("[kovaedit] chain kova.exe \"\" mode 1\n[kova] start")) << trace;
}
