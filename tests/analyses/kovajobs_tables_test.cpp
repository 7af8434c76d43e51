// kovajobs's M x N chi-square test (tables typed in the matrix entry
// program's stand-in) and the Mantel-Haenszel method.
#include "kovajobs_fixture.h"

namespace {

using kovajobs_test::Kovajobs;
using kovajobs_test::lines;

// A 3 x 4 table: the entry task, the table on its grid as typed, the result
// block with the chi-square of the whole parts.
TEST_F(Kovajobs, MxNThreeByFour)
{
    type_matrix(1, {12, 5, 9, 7, 11, 3.7, 4, 8, 10, 6, 2, 9});
    ASSERT_EQ(run("menu MEN23\nline 3.5\nline 4\nkey n\nkey n\n"), 0) << trace;
    EXPECT_EQ(got("kovarulo", 1), " 4 \r\n 3 \r\n \r\n");
    EXPECT_TRUE(has("start-wait kovarulo.exe")) << trace;
    // The typed 3.7 is shown rounded by the mask, then used as 3.
    EXPECT_TRUE(has("04|         9      4     10      9\n[kovajobs]   |colours 0-30:000000/-")) << trace;
    EXPECT_TRUE(has("fill c13: 25,36-249,90")) << trace;
    // R: m <- matrix(c(12, 5, 9, 7, 11, 3, 4, 8, 10, 6, 2, 9), 3);
    // chisq.test(m, correct = FALSE) 14.080149, df 6, p 0.028753561.
    EXPECT_NE(result_text().find(lines({"● Ｍ×Ｎのχ2検定", "", "       12        7        4        6",
                                        "        5       11        8        2", "        9        3       10        9", "",
                                        "      χ2値    =        14.080", "      自由度    =             6",
                                        "      危険率           P=0.0288", "", ""})),
              std::string::npos)
        << result_text();
    EXPECT_TRUE(has("      危険率            P=0.0288")) << trace;  // 12 blanks on the screen
}

// Ten columns within the viewer's 80: cells of eight places where counts
// of seven digits keep a blank before them (typed with six significant
// digits, as the matrix entry stand-in writes them). R:
//   m <- rbind(c(12, 5, 9, 7, 11, 3, 4, 8, 10, 1234500), c(6, 2, 9, 14, 5, 7, 13, 2, 8, 1234000));
//   chisq.test(m, correct = FALSE) 18.054763, df 9, p 0.03454348.
TEST_F(Kovajobs, MxNTenColumnsWithinTheViewer)
{
    type_matrix(1, {12, 6, 5, 2, 9, 9, 7, 14, 11, 5, 3, 7, 4, 13, 8, 2, 10, 8, 1234500, 1234000});
    ASSERT_EQ(run("menu MEN23\nline 2\nline 10\nkey n\nkey n\n"), 0) << trace;
    EXPECT_NE(result_text().find(lines({"● Ｍ×Ｎのχ2検定", "",
                                        "      12       5       9       7      11       3       4       8      10 1234500",
                                        "       6       2       9      14       5       7      13       2       8 1234000", "",
                                        "      χ2値    =        18.055", "      自由度    =             9",
                                        "      危険率           P=0.0345"})),
              std::string::npos)
        << result_text();
}

// The table typed in the real matrix entry program, kept with Esc.
TEST_F(Kovajobs, MxNTypedInTheMatrixEntryProgram)
{
    program("kovarulo");
    link({"kovaview.kmp"});
    const std::string script =
        "kovajobs: menu MEN23\nkovajobs: line 2\nkovajobs: line 3\n"
        "kovarulo: type 1\nkovarulo: key ENTER\nkovarulo: key DOWN\nkovarulo: type 2\nkovarulo: key ENTER\n"
        "kovarulo: key RIGHT\nkovarulo: type 9\nkovarulo: key ENTER\nkovarulo: key UP\nkovarulo: type 7\n"
        "kovarulo: key ENTER\nkovarulo: key RIGHT\nkovarulo: type 4\nkovarulo: key ENTER\nkovarulo: key DOWN\n"
        "kovarulo: type 6\nkovarulo: key ENTER\nkovarulo: key ESC\nkovajobs: key n\nkovajobs: key n\n";
    ASSERT_EQ(run(script), 0) << stderr_text() << trace;
    EXPECT_FALSE(exists("kovatemp.dat"));
    // R: chisq.test(matrix(c(1, 2, 7, 9, 4, 6), 2), correct = FALSE)
    // 0.12497958, df 2, p 0.93942266.
    EXPECT_NE(result_text().find(lines({"        1        7        4", "        2        9        6", "",
                                        "      χ2値    =         0.125", "      自由度    =             2",
                                        "      危険率           P=0.9394"})),
              std::string::npos)
        << result_text();
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

// Counts out of range ask again; a zero column and a cell left at -999
// cannot be computed; a 2 x 2 table gets the two-by-two block, and "y"
// after it comes back to this test (a fourth table); more than 14 rows
// are listed without the grid.
TEST_F(Kovajobs, MxNEdgeCases)
{
    type_matrix(1, {4, 2, 0, 0, 3, 5});
    type_matrix(2, {1, 2, 3, -999, 5, 6, 7, 8, 9});
    type_matrix(3, {10, 3, 2, 15});
    std::vector<double> long_table;
    for (int i = 1; i <= 30; ++i) long_table.push_back(i);
    type_matrix(4, long_table);
    ASSERT_EQ(run("menu MEN23\nline 2\nline 11\nline 1\nline 3\nline 2\nline 1\nline 2\nline 3\nkey y\n"
                  "line 3\nline 3\nkey y\nline 2\nline 2.9\nkey y\nline 15\nline 2\nkey y\nkey ENTER\nkey n\n"),
              0)
        << trace;
    EXPECT_EQ(count("start-wait kovarulo.exe"), 4u) << trace;
    const std::string text = result_text();
    EXPECT_NE(text.find(lines({"        4        0        3", "        2        0        5", "",
                               "               計算ができません！！", ""})),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(lines({"        1     -999        7", "        2        5        8", "        3        6        9", "",
                               "               計算ができません！！"})),
              std::string::npos)
        << text;
    // The 2 x 2 table as the two-by-two test reports it (values of that
    // test), and no M x N block for it.
    EXPECT_NE(text.find(lines({"    E (-)│    10      2   ", "    E (+)│     3     15   "})), std::string::npos) << text;
    EXPECT_NE(text.find("χ2         =        13.032    P=0.0003"), std::string::npos) << text;
    EXPECT_EQ(count("fill c13"), 3u) << trace;  // the tables of 2 x 3, 3 x 3 and 2 x 2; none for 15 rows
    // R: chisq.test(matrix(1:30, 15), correct = FALSE) 12.888332, df 14,
    // p 0.53533476.
    EXPECT_NE(text.find("      χ2値    =        12.888\r\n      自由度    =            14\r\n"
                        "      危険率           P=0.5353"),
              std::string::npos)
        << text;
}

// The matrix entry program ends without keeping a table: the restart
// question; a kept table that is too short: the system error, then the
// restart question.
TEST_F(Kovajobs, MxNEntryLeftOrShort)
{
    act("kovarulo", 1, {}, {"kovatemp.dat"});
    ASSERT_EQ(run("menu MEN23\nline 2\nline 3\nanswer NO\n"), 0) << trace;
    EXPECT_FALSE(has("システムエラー")) << trace;
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"このプログラムを最初から実行しますか\" YES/NO question -> NO")) << trace;
    EXPECT_TRUE(has("chain kova.exe")) << trace;

    type_matrix(2, {1, 2, 3, 4, 5});
    ASSERT_EQ(run("menu MEN23\nline 2\nline 3\nanswer OK\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(before("msgbox \"KOVA V9.6\" \"システムエラーのためプログラムを中断します\" OK stop -> OK",
                       "msgbox \"KOVA V9.6\" \"このプログラムを最初から実行しますか\" YES/NO question -> NO"))
        << trace;
    EXPECT_FALSE(exists("kovatemp.dat"));
}

// Two strata: the whole block; the result box shows at the continue
// question and its menu hides and shows it there and at the menu; "D" at
// the menu ends with the results in the viewer.
TEST_F(Kovajobs, MantelHaenszelTwoStrata)
{
    ASSERT_EQ(run("menu MEN24\nline 2\nkey y\nline 20\nline 5\nline 10\nline 15\nline 30\nline 10\nline 12\nline 18\n"
                  "menu MEN52\nmenu MEN51\nkey n\nmenu MEN51\nmenu MEN52\nkey d\n"),
              0)
        << trace;
    // R: mantelhaen.test(array(c(20, 10, 5, 15, 30, 12, 10, 18), c(2, 2, 2)))
    // 15.238135, p 9.4770273e-05, common odds ratio 5.0526316, 95 %
    // 2.2840963 11.1768868.
    EXPECT_NE(result_text().find(lines({
                  "◆ Mantel-Haenszel 法", "", "                      結果因子     ",
                  "            発      (－)     (＋)  ", "            症 (-)   X1   |   X2   ",
                  "            因    --------+--------", "            子 (+)   X3   |   X4   ", "",
                  "    第 1 層別化データ", "          X1=        20          X2=         5",
                  "          X3=        10          X4=        15", "", "    第 2 層別化データ",
                  "          X1=        30          X2=        10", "          X3=        12          X4=        18", "",
                  "          Mantel-Haenszel法によるχ2値     =        15.238     P<0.0001  (df=１)",
                  "          Mantel-Haenszel法によるOdds ratio =         5.053",
                  "                      Odds ratioの95%信頼区間         2.284 ～        11.177", "", ""})),
              std::string::npos)
        << result_text();
    EXPECT_TRUE(has("15|             Mantel-Haenszel法によるχ2値     =        15.238     P<0.0001")) << trace;
    // Shown at the question, hidden and shown by the menu there, hidden as
    // the question ends, then shown and hidden at the menu.
    EXPECT_EQ(count("edit EDIT1 shown"), 3u) << trace;
    EXPECT_EQ(count("edit EDIT1 hidden"), 3u) << trace;
    EXPECT_TRUE(before("menu-item MENU5 enabled", "< menu MEN52")) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

// "n" at the confirmation asks the count again; a negative cell is asked
// again; a stratum of 1 case is refused (No: entered again), one of 2 taken;
// strata without a stratum holding both b and c cannot be computed; "y"
// starts again, where one stratum opens the two-by-two test.
TEST_F(Kovajobs, MantelHaenszelEdgeCases)
{
    ASSERT_EQ(run("menu MEN24\nline 3\nkey n\nline 3\nkey y\n"
                  "line -1\nline 1\nline 0\nline 0\nline 0\nanswer NO\nline 1\nline 1\nline 0\nline 0\n"
                  "line 5\nline 0\nline 3\nline 4\nline 2\nline 0\nline 1\nline 6\n"
                  "key y\nline 1.5\nkey n\nline 10\nline 2\nline 3\nline 15\nkey n\nkey n\n"),
              0)
        << trace;
    EXPECT_EQ(count("< line -1"), 1u) << trace;
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"中断しますか\" YES/NO question -> NO")) << trace;
    EXPECT_TRUE(before("総和が小さすぎて計算出来ません", "中断しますか")) << trace;
    EXPECT_TRUE(has("beep")) << trace;
    const std::string text = result_text();
    EXPECT_NE(text.find(lines({"    第 1 層別化データ", "          X1=         1          X2=         1",
                               "          X3=         0          X4=         0"})),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(lines({"    第 3 層別化データ", "          X1=         2          X2=         0",
                               "          X3=         1          X4=         6", "",
                               "          計算ができません！！", "", ""})),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("Odds ratioの95%"), std::string::npos) << text;
    // The one stratum went to the two-by-two test.
    EXPECT_NE(text.find("★ 対応のない２×２分割表の検定 (Fisher直接確率とχ2検定)"), std::string::npos) << text;
}

// Giving up at a small stratum writes nothing; a count below 1 leads to
// the restart question.
TEST_F(Kovajobs, MantelHaenszelGivenUpAndNoStrata)
{
    ASSERT_EQ(run("menu MEN24\nline 2\nkey y\nline 1\nline 0\nline 0\nline 0\nanswer YES\nkey y\nkey ENTER\n"
                  "answer NO\n"),
              0)
        << trace;
    EXPECT_FALSE(exists("kovatemp.tmp"));
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"このプログラムを最初から実行しますか\" YES/NO question -> NO")) << trace;
    EXPECT_TRUE(has("chain kova.exe")) << trace;
}

}  // namespace
