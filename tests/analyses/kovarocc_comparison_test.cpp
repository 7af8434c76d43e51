// kovarocc: two curves reported and their areas compared, the guards of the
// report, the row caps of the tables, a flipped curve's report and the
// questions that start the next analysis.
#include "kovarocc_fixture.h"

#include <algorithm>

using namespace kovarocc_test;

namespace {

std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

// Disease 1, "y", option 1 (Down from option 3), tests 2 and 3, no viewer,
// no further analysis.
const char* const kTwoTests = "key ENTER\nkey y\nkey DOWN\nkey ENTER\nkey ENTER\nkey ENTER\nkey n\nkey n\nkey n\n";

bool holds(const std::string& all, const std::string& utf8_line) { return all.find(sjis_line(utf8_line)) != std::string::npos; }

TEST_F(Kovarocc, TwoTestsComparedByTheirAreas)
{
    std::vector<std::vector<double>> data = kScreening;
    data[2][13] = -999;
    hand_over_columns(kNames, data);
    ASSERT_EQ(run(kTwoTests), 0) << trace;
    const std::string all = work("kovatemp.tmp");
    for (const char* line : {"▽ 病気(-)群と病気(+)群の比較 (Test1)    【 test 】", "▼ 病気(-)群と病気(+)群の比較 (Test2)    【 other 】",
                             "☆ 感度と特異度の解析結果 (Test1)    【 test 】", "★ 感度と特異度の解析結果 (Test2)    【 other 】"})
        EXPECT_TRUE(holds(all, line)) << line << all;
    // The areas with the Hanley-McNeil standard errors (Q1, Q2 summed over
    // the distinct values): 0.7375 (0.15567) and 0.8875 (0.09186);
    // z <- (0.7375 - 0.8875) / sqrt(0.15567^2 + 0.09186^2) = -0.82988,
    // 2 * pnorm(-abs(z)) = 0.4066.
    const std::vector<std::string> block = {"● Test1とTest2のＲＯＣ曲線から算出された面積の比較", "",
                                            blanks(10) + "Ｚ（正規分布近似）＝   -0.830" + blanks(9) + " P=0.4066", ""};
    EXPECT_NE(all.find(sjis_lines(block)), std::string::npos) << all;
    EXPECT_TRUE(has("|          Ｚ（正規分布近似）＝   -0.830          P=0.4066\n")) << trace;
    // Curve 2's table head has its full-width blanks elsewhere.
    EXPECT_TRUE(holds(all, "        検査データ   感度        (95% C.I.) 　　    特異度       (95% C.I.)        陽性尤度比  陰性尤度比"));
}

TEST_F(Kovarocc, EqualAreasAndWelch)
{
    // The test and a copy: Z = 0, P = 1.
    std::vector<std::vector<double>> data = kScreening;
    data[2] = data[1];
    hand_over_columns(kNames, data, {}, 1);
    ASSERT_EQ(run(kTwoTests), 0) << trace;
    EXPECT_TRUE(holds(work("kovatemp.tmp"), blanks(10) + "Ｚ（正規分布近似）＝     0.00" + blanks(9) + " P=1.0000"));
    // Unequal spread: 1 / var.test(t0, t1)$statistic = 1386.39, p < 0.0001 %, so Welch's t:
    // t.test(t0, t1)$statistic = -1.5907 with 5.005 df;
    // 2 * pt(-1.5907, 5) = 0.1726.
    hand_over_columns({"d", "t"},
                      {{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}, {5, 5.2, 4.8, 5.1, 4.9, 5, 5.1, 4.9, 2, 9, 4, 12, 7, 15}},
                      {}, 2);
    ASSERT_EQ(run("key ENTER\nkey y\nkey ENTER\nkey n\nkey n\nkey n\n"), 0) << trace;
    const std::string all = work("kovatemp.tmp");
    EXPECT_TRUE(holds(all, blanks(15) + "分散の検定   F =      1386.39     P<0.0001")) << all;
    EXPECT_TRUE(holds(all, blanks(15) + "有意差検定   t =        -1.59     P=0.1726")) << all;
}

TEST_F(Kovarocc, GuardsOfTheReport)
{
    // Test 1 is constant in the healthy group: its section says that the
    // two tests cannot be made, then its best cut-off, area and table; the
    // areas are compared.
    std::vector<std::vector<double>> data = kScreening;
    std::fill(data[1].begin(), data[1].begin() + 8, 3.0);
    hand_over_columns(kNames, data, {}, 1);
    ASSERT_EQ(run(kTwoTests), 0) << trace;
    std::string all = work("kovatemp.tmp");
    EXPECT_TRUE(holds(all, "▽ 病気(-)群と病気(+)群の比較 (Test1)    【 test 】")) << all;
    EXPECT_TRUE(holds(all, blanks(15) + "病気(-)群の値に散らばりがないため、")) << all;
    EXPECT_TRUE(holds(all, blanks(15) + "分散の検定と有意差検定はできません")) << all;
    EXPECT_TRUE(holds(all, "☆ 感度と特異度の解析結果 (Test1)    【 test 】")) << all;
    EXPECT_TRUE(holds(all, "▼ 病気(-)群と病気(+)群の比較 (Test2)    【 other 】")) << all;
    EXPECT_FALSE(holds(all, blanks(10) + "Ｚ（正規分布近似）＝ 計算できません")) << all;
    // Two perfect tests: areas 1 with no standard error, so no Z; the best
    // cut-off separates the groups: matrix(c(8, 0, 0, 6), 2), chisq.test
    // 10.21441, p 0.001393.
    data[1] = {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 5};
    data[2] = data[1];
    hand_over_columns(kNames, data, {}, 2);
    ASSERT_EQ(run(kTwoTests), 0) << trace;
    all = work("kovatemp.tmp");
    EXPECT_TRUE(holds(all, blanks(8) + "♯ ＲＯＣ曲線下の面積      1.000    (標準誤差 0.000)")) << all;
    EXPECT_TRUE(holds(all, blanks(8) + "♪ 判別率が最大となる値 ≧ 11     (感度 1.000  特異度 1.000)")) << all;
    EXPECT_TRUE(holds(all, blanks(16) + "検査陰性者            8           0")) << all;
    EXPECT_TRUE(holds(all, blanks(18) + "χ2値 ＝          10.21   P=0.0014")) << all;
    EXPECT_TRUE(holds(all, blanks(10) + "Ｚ（正規分布近似）＝ 計算できません")) << all;
    EXPECT_FALSE(has("システムエラー")) << trace;
}

TEST_F(Kovarocc, RowCapsOfTheTables)
{
    // 700 samples of the values 1 .. 700, every seventh healthy: 600
    // sensitivities in steps of 1/600. The test and a copy: curve 1 lists
    // 300 rows, curve 2 101.
    std::vector<double> disease, test;
    for (int k = 1; k <= 700; ++k) {
        disease.push_back(k % 7 == 0 ? 0 : 1);
        test.push_back(k);
    }
    hand_over_columns({"d", "a", "b"}, {disease, test, test});
    ASSERT_EQ(run("key ENTER\nkey y\nkey DOWN\nkey ENTER\nkey ENTER\nkey ENTER\nkey n\nkey n\nkey n\nkey n\nkey n\n"), 0)
        << trace;
    const std::string all = work("kovatemp.tmp");
    const size_t second = all.find(sjis_line("★").substr(0, 2));
    ASSERT_NE(second, std::string::npos) << all;
    const std::string first_table = all.substr(0, second), second_table = all.substr(second);
    EXPECT_NE(first_table.find("\r\n  300   "), std::string::npos);
    EXPECT_EQ(first_table.find("\r\n  301   "), std::string::npos);
    EXPECT_NE(second_table.find("\r\n  101   "), std::string::npos);
    EXPECT_EQ(second_table.find("\r\n  102   "), std::string::npos);
}

TEST_F(Kovarocc, FlippedCurveReport)
{
    // "n": code 0 is disease, the test low in it; "y" to the flip. The area
    // is 1 minus the routine's: 1 - wilcox.test(t0, t1)$statistic / 48 with
    // the groups swapped = 0.781; the table walks down from the cut-off 10.
    hand_over_columns(kNames, kScreening);
    ASSERT_EQ(run("key ENTER\nkey n\nkey ENTER\nkey ENTER\nkey y\nkey n\nkey n\nkey n\n"), 0) << trace;
    const std::string all = work("kovatemp.tmp");
    EXPECT_TRUE(holds(all, blanks(8) + "♪ 判別率が最大となる値 ≦ 7     (感度 0.875  特異度 0.667)")) << all;
    EXPECT_TRUE(holds(all, blanks(8) + "♯ ＲＯＣ曲線下の面積      0.781    (標準誤差 0.136)")) << all;
    // The first row: the cut-off 10, all diseased below it (binom.test(8, 8)),
    // 5 of 6 healthy (binom.test(5, 6): 0.004211 0.6412, the lower limit with
    // three significant digits).
    EXPECT_TRUE(holds(all, "    1          10    1.000 (    0.631 -    1.000)    0.167 (  0.00421 -    0.641)      1.20"
                           "        0.00"))
        << all;
}

TEST_F(Kovarocc, NextAnalysis)
{
    // Two tests; "y": the separator and the option screen with option 3;
    // one test (1 is the disease variable: asked again); "n", "y": the
    // separator and the disease variable again (Up twice to 1), no new
    // header; then "n", "n".
    hand_over_columns(kNames, kScreening);
    ASSERT_EQ(run("key ENTER\nkey y\nkey DOWN\nkey ENTER\nkey ENTER\nkey ENTER\nkey n\nkey y\n"
                  "key ENTER\nkey ENTER\nkey ENTER\nkey n\nkey n\nkey y\n"
                  "key UP\nkey UP\nkey ENTER\nkey y\nkey ENTER\nkey ENTER\nkey n\nkey n\nkey n\n"),
              0)
        << trace;
    const std::string all = work("kovatemp.tmp");
    const std::string separator = sjis_lines({"", "     " + std::string(40, '-'), "", ""});
    size_t separators = 0;
    for (size_t at = all.find(separator); at != std::string::npos; at = all.find(separator, at + 1)) ++separators;
    EXPECT_EQ(separators, 2u) << all;
    size_t headers = 0;
    for (size_t at = all.find("Receiver Operating"); at != std::string::npos; at = all.find("Receiver Operating", at + 1))
        ++headers;
    EXPECT_EQ(headers, 1u);
    const size_t again = trace.find("≫ 別の検査データで解析しますか ?");
    ASSERT_NE(again, std::string::npos) << trace;
    EXPECT_NE(trace.find("control RADIO3 radio \"１つの測定項目のＲＯＣ曲線\" on", again), std::string::npos) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
    EXPECT_FALSE(exists("kovatemp.dax"));
    EXPECT_FALSE(exists("kovatemp.bmp"));
}

}  // namespace
