// kovarocc: the report of each curve, the table of sensitivities and
// specificities, the comparison of two areas and the next analysis.
#include "kovarocc_fixture.h"

using namespace kovarocc_test;

namespace {

std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

// The section of the one-test fixture. t0 <- c(1, 2, 3, 3, 5, 6, 8, 4);
// t1 <- c(2, 5, 7, 8, 9, 10).
const std::vector<std::string> kSection = {
    "▽ 病気(-)群と病気(+)群の比較    【 test 】", "", blanks(27) + "病気 (-)           病気 (+)",
    // mean, sd, min, max, length
    blanks(15) + "平 均 値       4.000              6.833", blanks(15) + "標準偏差       2.268              2.927",
    blanks(15) + "最 小 値       1.000              2.000", blanks(15) + "最 大 値       8.000             10.000",
    blanks(15) + "サンプル          8                  6", "",
    // 1 / var.test(t0, t1)$statistic = 1.6657, p.value 0.5202 (the ratio
    // inverted to df (5, 7), the p doubled)
    blanks(15) + "分散の検定   F =         1.67     P=0.5202",
    // t.test(t0, t1, var.equal = TRUE): t = -2.0469, p 0.06322
    blanks(15) + "有意差検定   t =        -2.05     P=0.0632", "",
    blanks(8) + "♪ 判別率が最大となる値 ≧ 7     (感度 0.667  特異度 0.875)", "",
    blanks(32) + "病気 (-)    病気 (+)", blanks(15) + std::string(40, '-'),
    blanks(16) + "検査陰性者            7           2", blanks(16) + "検査陽性者            1           4",
    blanks(15) + std::string(40, '-'),
    // chisq.test(matrix(c(7, 1, 2, 4), 2)): 2.3398, p 0.1261
    blanks(18) + "χ2値 ＝           2.34   P=0.1261", "",
    // wilcox.test(t1, t0)$statistic / 48 = 0.78125; the Hanley-McNeil
    // standard error with Q1, Q2 summed over the distinct values (ties
    // counted D^2 / 3): 0.13617
    blanks(8) + "♯ ＲＯＣ曲線下の面積      0.781    (標準誤差 0.136)", ""};

TEST_F(Kovarocc, ReportOfOneTest)
{
    hand_over_columns(kNames, kScreening);
    ASSERT_EQ(run("key ENTER\nkey y\nkey ENTER\nkey ENTER\nkey n\nkey n\nkey n\n"), 0) << trace;
    const std::string all = work("kovatemp.tmp");
    EXPECT_NE(all.find(sjis_lines(kSection)), std::string::npos) << all;
    const std::string rule(106, '-');
    // binom.test(6, 6), binom.test(0, 8); binom.test(4, 6), binom.test(7, 8);
    // binom.test(2, 6), binom.test(8, 8); LR+ 0.667 / 0.125; LR- with three
    // significant digits: (1 - 4/6) / (7/8) = 0.380952, (1 - 2/6) / 1 = 0.666667,
    // (1 - 1/6) / 1 = 0.833333. Limits below 0.1 with three significant
    // digits: binom.test(2, 6)$conf.int[1] 0.04327, binom.test(1, 8) 0.00316
    // 0.5265 (LR+ 1 / (7/8) = 1.142857, LR- 0).
    const std::vector<std::string> table = {
        "☆ 感度と特異度の解析結果    【 test 】", rule,
        "        検査データ   感度        (95% C.I.)　 　    特異度       (95% C.I.)        陽性尤度比  陰性尤度比", rule,
        "    1           1    1.000 (    0.541 -    1.000)    0.000 (    0.000 -    0.369)      1.00    ",
        "    2           2    1.000 (    0.541 -    1.000)    0.125 (  0.00316 -    0.527)      1.14        0.00"};
    EXPECT_NE(all.find(sjis_lines(table)), std::string::npos) << all;
    EXPECT_NE(all.find(sjis_line("    4           7    0.667 (    0.223 -    0.957)    0.875 (    0.473 -    0.997)      5.33"
                                 "       0.381")),
              std::string::npos)
        << all;
    EXPECT_NE(all.find(sjis_line("    6           9    0.333 (   0.0433 -    0.777)    1.000 (    0.631 -    1.000)" +
                                 blanks(14) + "   0.667")),
              std::string::npos)
        << all;
    // Rows of the cut-offs 1, 2, 5, 7, 8, 9, 10 (binom.test(1, 6) for the
    // last: 0.004211 0.6412).
    for (const char* row : {"    3           5", "    5           8"})
        EXPECT_NE(all.find(sjis_line(row).substr(0, std::string(row).size())), std::string::npos) << row;
    EXPECT_NE(all.find(sjis_lines({"    7          10    0.167 (  0.00421 -    0.641)    1.000 (    0.631 -    1.000)" +
                                       blanks(14) + "   0.833",
                                   rule, "※ 同一の感度の時は最大の特異度のみ表示（≧検査データ)　　サンプル数＝ 14 ", ""})),
              std::string::npos)
        << all;
    // The result box: the title, the best cut-off block and the area only.
    EXPECT_TRUE(has("|▽ 病気(-)群と病気(+)群の比較    【 test 】\n")) << trace;
    EXPECT_TRUE(has("|        ♪ 判別率が最大となる値 ≧ 7     (感度 0.667  特異度 0.875)\n")) << trace;
    EXPECT_TRUE(has("|        ♯ ＲＯＣ曲線下の面積      0.781    (標準誤差 0.136)\n")) << trace;
    EXPECT_FALSE(has("|               分散の検定")) << trace;
    EXPECT_TRUE(before("≫ 別の検査データで解析しますか ?", "≫ 確定診断変数を変えて解析しますか ?")) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
    EXPECT_FALSE(exists("kovatemp.dax"));
    EXPECT_FALSE(exists("kovatemp.bmp"));
}


// 2000 healthy samples at 1..2000 and ten diseased at 1.5 and 3001..3009:
// at the cut-off 1.5 the specificity is 1 / 2000 = 5e-04 and the limits of
// its interval, binom.test(1, 2000)$conf.int 1.2659e-05 0.0027826, each
// with three significant digits, neither shown as 0.
TEST_F(Kovarocc, ProportionNearZeroNeverPrintsAsZero)
{
    std::vector<double> disease(2010, 0.0), test;
    for (int i = 1; i <= 2000; ++i) test.push_back(i);
    test.push_back(1.5);
    for (int i = 1; i <= 9; ++i) test.push_back(3000 + i);
    std::fill(disease.begin() + 2000, disease.end(), 1.0);
    hand_over_columns(kNames, {disease, test, test});
    // Ten diseased of 2010: the warning on few diseased, ignored.
    ASSERT_EQ(run("key ENTER\nkey y\nanswer IGNORE\nkey ENTER\nkey ENTER\nkey n\nkey n\nkey n\n"), 0) << trace;
    // The row of the cut-off 1.5: every diseased sample at or above it
    // (binom.test(10, 10): 0.69150 - 1); LR+ 1 / (1 - 5e-04) = 1.0005.
    // The row above: binom.test(0, 2000)$conf.int[2] 0.0018427.
    const std::string all = work("kovatemp.tmp");
    EXPECT_NE(all.find("    1         1.0    1.000 (    0.692 -    1.000)    0.000 (    0.000 -  0.00184)      1.00    \r\n"
                       "    2         1.5    1.000 (    0.692 -    1.000) 5.00E-04 ( 1.27E-05 -  0.00278)      1.00"),
              std::string::npos)
        << all;
}

}  // namespace
