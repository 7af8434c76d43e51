// kovasimp's comparison of two slopes in its three set-ups (one data file
// split by a variable, one data file with a pair of variables for each
// group, two data files), each group's line with the test of its
// correlation, the analysis of variance of the slope difference with its
// verdict and the test of the two correlations; the cases of equal slopes,
// three pairs and lines without a residual.
#include "kovasimp_slopes_fixture.h"
#include "result_lines.h"
#include "result_numbers.h"

namespace {

using frame_test::sjis_lines;
using namespace kovasimp_test;
using analyses_test::numbers_in;
using analyses_test::numbers_near;

const std::string kSeparator = std::string(20, ' ') + std::string(40, '-');
const std::string kHeading = "KOVA V9.6  26/02/03  09:05:07";
const std::string kTitle = "Comparison of two regression coefficients";

// One file of 10 samples split by g (0/1, alternating): two values of 5
// samples each take the boundary 0.5 without a question. Y = y (3), X = x
// (2); "y" to go on brings the choice of the same groups' variables back,
// and the file line is written only once.
TEST_F(Slopes, SplitGroups)
{
    hand_over(1, {"g", "x", "y"}, 10, "/d/gxy",
              {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 2, 1, 4, 3, 5, 6, 4, 8, 5, 10});
    const std::string choice = "key DOWN\nkey ENTER\nkey DOWN\nkey ENTER\n";  // Y = 3 (2 proposed), X = 2 (1 proposed)
    ASSERT_EQ(run(kOneFile + "key y\nkey ENTER\nkey ENTER\n" + choice + kShown + "key y\nkey ENTER\nkey DOWN\nkey ENTER\n" +
                  kShown + "key n\n"),
              0)
        << stderr_text() << trace;
    EXPECT_TRUE(has("start-wait kovadore.exe \"/d/gxy\"")) << trace;
    EXPECT_TRUE(has("    Datafile：  /d/gxy")) << trace;
    EXPECT_TRUE(has("10|    分割する変数の番号は      1    (最小値 0   ～ 最大値 1 )")) << trace;
    EXPECT_FALSE(has("境界値は")) << trace;
    EXPECT_TRUE(has("          境界値以下のデータは第１群に割振られました    (    5 個)")) << trace;
    EXPECT_TRUE(has("          境界値以上のデータは第２群に割振られました    (    5 個)")) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
    const std::vector<std::string> block = joined({variable_lines("y", "x", "y", "x"), reference_result()});
    EXPECT_EQ(work("kovatemp.tmp"),
              sjis_lines(joined({{kHeading, kTitle, "", "File - /d/gxy", ""}, block, {kSeparator, "", ""}, block})));
}

// One file of 10 samples whose x1, y1 hold group 1 in samples 1-5 and x2,
// y2 group 2 in samples 6-10 (-999 elsewhere). Group 2's pair equal to
// group 1's is asked again; "y" to go on comes back to the paired choice.
TEST_F(Slopes, PairedChoice)
{
    const std::vector<double> none(5, -999);
    std::vector<double> values;
    for (const std::vector<double>* part : {&kX, &none, &kY1, &none, &none, &kX, &none, &kY2})
        values.insert(values.end(), part->begin(), part->end());
    hand_over(1, {"x1", "y1", "x2", "y2"}, 10, "/d/pairs", values);
    // Y1 = 2, X1 = 1; Y2 = 2, X2 = 1 again; then Y2 = 4, X2 = 3.
    const std::string choice = "key DOWN\nkey ENTER\nkey UP\nkey UP\nkey ENTER\nkey ENTER\nkey UP\nkey UP\nkey ENTER\n"
                               "key DOWN\nkey DOWN\nkey ENTER\nkey DOWN\nkey DOWN\nkey ENTER\n";
    EXPECT_EQ(run(kOneFile + "key n\n" + choice + kShown + "key y\n"), 3) << stderr_text() << trace;
    EXPECT_FALSE(has("分割する変数の番号は")) << trace;
    EXPECT_EQ(work("kovatemp.tmp"), sjis_lines(joined({{kHeading, kTitle, "", "File - /d/pairs", ""},
                                                        variable_lines("y1", "x1", "y2", "x2"), reference_result(),
                                                        {kSeparator, "", ""}})));
    // The last screen: the paired choice again.
    EXPECT_TRUE(before("< key y", "01|  第１群の従属変数の番号は    4    y2")) << trace;
}

// Two files of 5 samples: no block header line, the names of both files;
// the lines of both groups on the screen under the figure.
TEST_F(Slopes, TwoFiles)
{
    two_files();
    ASSERT_EQ(run(kTwoFiles + kTwoFilesYX + kShown + "key n\n"), 0) << stderr_text() << trace;
    EXPECT_TRUE(has("    第１群のファイル名：  /d/xy\n")) << trace;
    EXPECT_TRUE(has("    第２群のファイル名：  /d/group2\n")) << trace;
    EXPECT_TRUE(has("19|      第１群　Ｙ ＝    2.200 ＋   0.60000 * Ｘ   ｒ=     0.775   P=0.1240")) << trace;
    EXPECT_TRUE(has("20|      第２群　Ｙ ＝   -1.300 ＋   2.30000 * Ｘ   ｒ=     0.997   P=0.0002")) << trace;
    EXPECT_TRUE(has("17|       ｂ　　　　　　　     14.4500     1     14.4500   32.111  P=0.0013")) << trace;
    EXPECT_TRUE(has("21|            両直線の母回帰係数（勾配）は有意に異っています")) << trace;
    EXPECT_FALSE(has("printed page")) << trace;
    EXPECT_EQ(work("kovatemp.tmp"), sjis_lines(joined({{kTitle, "", "File1 - /d/xy", "File2 - /d/group2", ""},
                                                        variable_lines("y", "x", "y", "x"), reference_result()})));
}

// Two files with the same data: D is 0 up to rounding, F 0, P 1 and no
// difference (anova(): F 0, P 1; T 0). Group 1 of three complete pairs:
// no test of the correlations (anova(): F 26.356, P 0.006820; cor.test()
// of group 1: r 0.756, P 0.4544). Both groups on their lines (y = 2x,
// y = 3x + 1): no t, no F, no verdict (anova(): sum of squares 5, RSS 0).
TEST_F(Slopes, EqualSlopesThreePairsAndExactLines)
{
    struct Case {
        const char* name;
        std::vector<double> y1, x2, y2;
        std::vector<std::string> lines;
        bool correlation_test, verdict;
    };
    const std::vector<Case> cases = {
        {"same data", kY1, kX, kY1,
         {"          ｂ　　　　　　　      0.0000     1      0.0000    0.000  P=1.0000",
          "               両直線の母回帰係数（勾配）は有意な相違がありません", "         統計量Ｔ=     0.000          P=1.0000"},
         true, true},
        {"three pairs", {2, 4, -999, 4, -999}, kX, kY2,
         {"      第１群　  Ｙ ＝    2.000 ＋   0.57143 * Ｘ   ｒ=     0.756   P=0.4544",
          "          ｂ　　　　　　　      9.5071     1      9.5071   26.356  P=0.0068",
          "          群毎の残差の和　       1.443     4      0.3607",
          "          全体　　　　　　      10.950     5",
          "               両直線の母回帰係数（勾配）は有意に異っています"},
         false, true},
        {"exact lines", {2, 4, 6, 8, 10}, kX, {4, 7, 10, 13, 16},
         {"      第１群　  Ｙ ＝    0.000 ＋   2.00000 * Ｘ   ｒ=     1.000   計算不能",
          "      第２群　  Ｙ ＝    1.000 ＋   3.00000 * Ｘ   ｒ=     1.000   計算不能",
          "          ｂ　　　　　　　      5.0000     1      5.0000" + std::string(11, ' ') + "計算不能",
          "          群毎の残差の和　       0.000     6      0.0000"},
         false, false},
    };
    int start = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trace.clear();
        hand_over_pairs(start++, "/d/one", kX, c.y1);
        hand_over_pairs(start++, "/d/two", c.x2, c.y2);
        ASSERT_EQ(run(kTwoFiles + kTwoFilesYX + kShown + "key n\n"), 0) << stderr_text() << trace;
        const std::string text = work("kovatemp.tmp");
        for (const std::string& l : c.lines) EXPECT_NE(text.find(sjis_lines({l})), std::string::npos) << l;
        EXPECT_EQ(text.find(sjis_lines({"◎ 両群の母相関係数の差の検定(正規分布近似)"})) != std::string::npos, c.correlation_test);
        const std::string verdict = frame_test::sjis_line("両直線の母回帰係数（勾配）は");
        EXPECT_EQ(text.find(verdict.substr(0, verdict.size() - 2)) != std::string::npos, c.verdict);
        kova_test::fs::remove(home / "kovatemp.tmp");
    }
}

// Two files of n pairs each, far from 0 and with ties: a_i = (37 i mod 1001)
// / 4, b_i = (53 i mod 997) / 4; group 1 x = 100000 + a, y = 0.5 a +
// 0.25 (53 i mod 97) + 10; group 2 x = 100000 + b + 3, y = 0.7 b +
// 0.25 (31 i mod 97) + 12, i = 1..n. The pooled group's statistics run over
// 2n rows past 32767. From R, mean() and sd() of x1, y1, x2, y2,
// c(x1, x2), c(y1, y2):
//   n 16500: 100124.99383 84.49707 100127.48252 111.13868 100126.23817 97.81788,
//            72.23270 36.79159 71.95966 50.86481 72.10595 46.34452;
//   n 32000: 100124.99466 84.49774 100127.49656 111.14860 100126.24561 97.82317,
//            72.23516 36.79242 71.95583 50.85970 72.10592 46.34366;
//   range() of the same: 100000 100250, 10.25 158.75 (n 32000: 159), 100003
//   100252, 12.175 210.05, 100000 100252, 10.25 210.05.
TEST_F(Slopes, TwoFilesPastThe16BitCounts)
{
    struct Case {
        int n;
        std::vector<double> means, sds, highs;
    } cases[] = {
        {16500,
         {100124.994, 84.497, 100127.483, 111.139, 100126.238, 97.818},
         {72.233, 36.792, 71.960, 50.865, 72.106, 46.345},
         {100250, 158.75, 100252, 210.05, 100252, 210.05}},
        {32000,
         {100124.995, 84.498, 100127.497, 111.149, 100126.246, 97.823},
         {72.235, 36.792, 71.956, 50.860, 72.106, 46.344},
         {100250, 159, 100252, 210.05, 100252, 210.05}},
    };
    int start = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        std::vector<double> x1, y1, x2, y2;
        for (long i = 1; i <= c.n; ++i) {
            const double a = (37 * i % 1001) * 0.25, b = (53 * i % 997) * 0.25;
            x1.push_back(100000 + a);
            y1.push_back(0.5 * a + 0.25 * static_cast<double>(53 * i % 97) + 10);
            x2.push_back(100000 + b + 3);
            y2.push_back(0.7 * b + 0.25 * static_cast<double>(31 * i % 97) + 12);
        }
        x1.insert(x1.end(), y1.begin(), y1.end());
        x2.insert(x2.end(), y2.begin(), y2.end());
        analyses_test::hand_over_whole(*this, start, {"x", "y"}, c.n, "/d/xy", x1);
        analyses_test::hand_over_whole(*this, start + 1, {"x", "y"}, c.n, "/d/group2", x2);
        start += 2;
        ASSERT_EQ(run(kTwoFiles + kTwoFilesYX + kShown + "key n\n"), 0) << stderr_text() << trace;
        const std::vector<std::string> lines = kova_test::result_text_lines(*this);
        const std::vector<std::string> means = kova_test::lines_from(lines, "    平　　均", 4);
        ASSERT_EQ(means.size(), 4u) << trace;
        EXPECT_TRUE(numbers_near(numbers_in(means[0]), c.means, 0.0015)) << means[0];
        EXPECT_TRUE(numbers_near(numbers_in(means[1]), c.sds, 0.0015)) << means[1];
        EXPECT_TRUE(numbers_near(numbers_in(means[2]), {100000, 10.25, 100003, 12.175, 100000, 10.25}, 0.0015)) << means[2];
        EXPECT_TRUE(numbers_near(numbers_in(means[3]), c.highs, 0.0015)) << means[3];
    }
}

}  // namespace
