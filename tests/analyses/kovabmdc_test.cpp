// kovabmdc: the option screen, the choice of the exposure and the response
// with its checks, the confounders, the dose-effect regression with its
// benchmark doses against R, and the end of an analysis.
#include "kovabmdc_fixture.h"

#include <algorithm>

using namespace kovabmdc_test;

namespace {

// Exposure 1 and response 2 proposed and taken, no logarithm, the
// confounder (variable 3) marked.
const char* const kWithConfounder = "key ENTER\nkey ENTER\nkey ENTER\nkey n\nkey DOWN\nkey DOWN\nkey 1\nkey ESC\n";

// From R, with x, y, z the fixture's columns without sample 7 (n = 39):
//   mean, sd, min, max of x, z, y;
//   R <- cor(cbind(x, z, y)): 0.2254713, 0.7311769, 0.3839990; P in percent
//   cor.test(x, z)$p.value * 100 = 16.75553, (x, y) 1.24768e-05, (z, y) 1.580506;
//   fit <- lm(y ~ x + scale(z)): b = 0.1581580, 0.8011211, SE 0.02565870, 0.3823037,
//   t 6.163913, 2.095510, P 4.199e-05 %, 4.322134 %; intercept = mean(y) - b1 mean(x) = 11.07845;
//   beta = b1 sqrt(Sxx / Syy) = 0.6791208, b2 sqrt(38 / Syy) = 0.2308768;
//   F 25.39586, pf(F, 2, 36, lower.tail = FALSE) * 100 = 1.32e-05; R2 0.5852139;
//   sd(y - b1 x) = 2.374011, Fc = qf(0.95, 1, 36) = 4.113165, c = sqrt(b1^2 MSE / SSR Fc);
//   z0 = 1.64485 (the negated fixed quantile at 0.05), zr by the quantile polynomial
//   at 0.07, 0.10, 0.15, negated: BMD = sd (z0 - zr) / b1 = 2.538, 5.453, 9.133,
//   BMDL = |d| sd (1 - 2.706025 / D2) / (|b1| + 1.645 SE1 sqrt(1 + (t1^2 - 2.706025) / D2)),
//   D2 = 72: 1.842, 3.959, 6.630; cut-off 11.07845 + sd z0 = 14.983;
//   L0 = 39 log(2 * 3.14159265) + 39 + 4 = 114.68, L1 = L0 + 39 log(1 - R2) = 80.36,
//   G = -39 log(1 - R2) = 34.32, pchisq(G, 2, lower.tail = FALSE) * 100 = 3.5e-06.
const std::vector<std::string> kReport = {
    "KOVA V9.6  26/02/03  09:05:07",
    "Benchmark Dose Calculation",
    "File - /d/dose",
    "",
    "■■ 基本データ ■■" + std::string(37, ' ') + "解析の症例数 =  39 ",
    std::string(90, '-'),
    " 変数      平均値    標準偏差      最小値      最大値    変 数 名",
    std::string(90, '-'),
    "   1       17.949      14.900       0.000      40.000    dose",
    "   2       48.790      11.117      26.600      69.700    conf",
    "   3       13.917       3.470       6.540      20.970    response",
    std::string(90, '-'),
    "",
    "◇ 相関行列 [▲: Ｐ値   ▼: 相関係数]",
    std::string(39, '-'),
    "              1          2          3 ",
    std::string(39, '-'),
    "  1                  0.225      0.731 ",
    "  2       .1676                 0.384 ",
    "  3      <.0001      .0158            ",
    "",
    std::string(20, ' ') + "量－影響関係     (回帰式のＦ値     25.396  P<0.0001)",
    "     " + std::string(80, '-'),
    "         回帰係数 標準回帰係数     標準誤差     ｔ値             変数名",
    "     " + std::string(80, '-'),
    "           0.1582      0.67912      0.02566    6.164 (P<0.0001)  dose",
    "           0.8011      0.23088       0.3823    2.096 (P=0.0432)  conf",
    "            11.08" + std::string(48, ' ') + "定数項",
    "     " + std::string(80, '-'),
    std::string(15, ' ') + "Cutoff point =     14.983",
    "",
    "○ Benchmark Dose Calculation",
    "",
    "        Po=0.05   BMR=0.02     BMD=      2.538       (BMDL=      1.842)",
    "        Po=0.05   BMR=0.05     BMD=      5.453       (BMDL=      3.959)",
    "        Po=0.05   BMR=0.10     BMD=      9.133       (BMDL=      6.630)",
    "",
    "        全尤値（定数項のみの対数尤度）      114.68",
    "        偏尤値（回帰モデルの対数尤度）       80.36",
    "        モデルの尤度比検定(-2 LOG L)         34.32    (自由度 = 2 )   P<0.0001",
    "",
};

TEST_F(Kovabmdc, BenchmarkDosesWithAConfounderAgainstR)
{
    hand_over_columns({"dose", "response", "conf"}, {kDose, kResponse, kConfounder});
    // No picture of the graph; no same exposure, no same file.
    ASSERT_EQ(run(std::string(kWithConfounder) + "key n\nkey n\nkey n\n"), 0) << trace;
    EXPECT_EQ(result_lines(), kReport) << trace;
    // The summary in the result box: the correlation of exposure and response.
    EXPECT_TRUE(has("   量－影響の関係      ( r =     0.731   P<.0001 )")) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe"));
    EXPECT_FALSE(exists("kovatemp.dax"));
}

// Correlations near 0 keep three significant digits in the matrix. The
// confounder rotated by ten samples (missing now in sample 17); R on the
// 39 complete samples: cor() -0.06321943641 (dose, conf), 0.71923538796
// (dose, response), -0.00322673571 (conf, response); cor.test()$p.value
// 0.702207, 2.490071e-07, 0.9844459.
TEST_F(Kovabmdc, SmallCorrelationsKeepThreeDigits)
{
    std::vector<double> rotated(kConfounder.begin() + 30, kConfounder.end());
    rotated.insert(rotated.end(), kConfounder.begin(), kConfounder.begin() + 30);
    hand_over_columns({"dose", "response", "conf"}, {kDose, kResponse, rotated});
    ASSERT_EQ(run(std::string(kWithConfounder) + "key n\nkey n\nkey n\n"), 0) << trace;
    EXPECT_TRUE(result_has({"  1                -0.0632      0.719 ", "  2       .7022              -0.00323 ",
                            "  3      <.0001      .9844            "}))
        << trace;
}

}  // namespace

namespace {

std::vector<std::string> dose_block(const std::string& note, const std::vector<std::string>& doses)
{
    std::vector<std::string> lines = {"○ Benchmark Dose Calculation" + note, ""};
    const char* bmr[] = {"0.02", "0.05", "0.10"};
    for (size_t i = 0; i < doses.size(); ++i) lines.push_back("        Po=0.05   BMR=" + std::string(bmr[i]) + doses[i]);
    return lines;
}

// With both transforms ticked the passes run X, log10(X+1), √X and X^k, each
// with its notes and its doses on the untransformed exposure. From R, per
// pass, with xt the transformed dose: fit <- lm(y2 ~ xt), BMD and BMDL as in
// the first test, back-transformed by 10^v - 1, v^2 and v^(1/k). The power
// k with the largest |t| of lm(y2 ~ I(dose^k)) in [1, 6]:
//   optimize(function(k) abs(summary(lm(y2 ~ I(dose^k)))$coefficients[2, 3]), c(1, 6),
//            maximum = TRUE, tol = 1e-8)$maximum = 1.624452;
// mean, sd, min, max of y2: 11.999, 3.416, 6.280, 19.390.
TEST_F(Kovabmdc, ExposureFormsInTurn)
{
    hand_over_columns({"dose", "response"}, {kDose, kCurvedResponse});
    // The graphs of √X and X^k ask; the end questions.
    ASSERT_EQ(run("click CHECK1\nclick CHECK2\nkey ENTER\nkey ENTER\nkey ENTER\nkey n\nkey n\nkey n\nkey n\n"), 0)
        << trace;
    EXPECT_TRUE(result_has(dose_block("", {"     BMD=      1.567       (BMDL=      1.210)",
                                           "     BMD=      3.368       (BMDL=      2.601)",
                                           "     BMD=      5.640       (BMDL=      4.356)"})));
    EXPECT_TRUE(result_has(dose_block("   [log(X+1)変換値から算出]", {"     BMD=      0.287       (BMDL=      0.200)",
                                                                    "     BMD=      0.720       (BMDL=      0.480)",
                                                                    "     BMD=      1.481       (BMDL=      0.928)"})));
    // BMDL at BMR 0.02 with three significant digits: 0.0611050 in R.
    EXPECT_TRUE(result_has(dose_block("   [√X変換値から算出]", {"     BMD=      0.109       (BMDL=     0.0611)",
                                                            "     BMD=      0.504       (BMDL=      0.282)",
                                                            "     BMD=      1.414       (BMDL=      0.791)"})));
    // The X^k doses within 0.002 at k = 1.624452 (R: 5.385436, 8.624544,
    // 11.846508; BMDL 4.608909, 7.380969, 10.138358).
    const std::vector<std::string> result = result_lines();
    const auto block = std::find(result.begin(), result.end(), "○ Benchmark Dose Calculation   [X^1.624変換値から算出]");
    ASSERT_GE(std::distance(block, result.end()), 5) << trace;
    const double expected[3][2] = {{5.385436, 4.608909}, {8.624544, 7.380969}, {11.846508, 10.138358}};
    for (int i = 0; i < 3; ++i) {
        const std::string& line = block[2 + i];
        EXPECT_NEAR(std::stod(line.substr(line.find("BMD=") + 4)), expected[i][0], 0.002) << line;
        EXPECT_NEAR(std::stod(line.substr(line.find("(BMDL=") + 6)), expected[i][1], 0.002) << line;
    }
    EXPECT_TRUE(result_has({"   2       11.999       3.416       6.280      19.390    response", std::string(90, '-'),
                            "　注）曝露データはX^1.624変換値"}))
        << trace;
    EXPECT_TRUE(result_has({std::string(90, '-'), "  注）曝露データはlog(X+1)変換値", ""}));
    EXPECT_TRUE(result_has({std::string(90, '-'), "　注）曝露データは√X 変換値", ""}));
    // The search screen: the form white with the work picture.
    EXPECT_TRUE(has("draw kovabrek.kmp at 420 35")) << trace;
    // The X^k graph: the fitted power's curve in grey with its legend.
    EXPECT_EQ(count("≫ 上の図をペイント上に描きますか ?"), 2u);
    EXPECT_TRUE(has("16|" + std::string(60, ' ') + "α＋βX^1.624\n")) << trace;
}

// A response whose |t| is largest below k = 1 (optimize() in R: 0.768): no
// report for X^k, and a line in the result text says why; the end
// questions follow.
TEST_F(Kovabmdc, PowerSearchGivesUp)
{
    hand_over_columns({"dose", "response"}, {kDose, kResponse});
    // The graph of log10(X + 1) asks; the end questions.
    ASSERT_EQ(run("click CHECK1\nkey ENTER\nkey ENTER\nkey ENTER\nkey n\nkey n\nkey n\n"), 0) << trace;
    const std::vector<std::string> result = result_lines();
    EXPECT_EQ(std::count_if(result.begin(), result.end(),
                            [](const std::string& l) { return l.starts_with("○ Benchmark Dose Calculation"); }),
              2);
    EXPECT_TRUE(result_has({"○ Benchmark Dose Calculation   [log(X+1)変換値から算出]"}));
    EXPECT_EQ(work("kovatemp.tmp").find(kova::to_sjis("曝露データはX^")), std::string::npos);
    EXPECT_TRUE(result_has({"　注）X^k変換：|t|は k≦1 で最大となるため(探索範囲 1≦k≦6)、", "　　　X^k の解析は行いません"}))
        << work("kovatemp.tmp");
    EXPECT_TRUE(has("同じ曝露量変数でこの分析を続けますか ?")) << trace;
}

// A response flat up to dose 20 and high at 40: |t| of the fit on dose^k
// still grows at k = 6, the upper end of the search (R:
//   optimize(function(k) abs(summary(lm(y ~ I(dose^k)))$coefficients[2, 3]), c(1, 6),
//            maximum = TRUE)$maximum = 5.999923; |t| at 6 57.75583, at 7 58.65709).
// The X^k block says so.
TEST_F(Kovabmdc, PowerSearchAtTheUpperEnd)
{
    // set.seed(9); y <- round(10 - 0.03 * dose * (dose < 40) + 10 * (dose == 40) + rnorm(40, 0, 0.5), 2)
    const std::vector<double> rising_at_the_top = {
        9.62,  9.59,  9.93,  9.86,  10.22, 9.41,  10.6,  9.99, 9.88,  9.82,  10.34, 9.47,  9.74,  9.57,
        10.62, 9.28,  9.66,  8.39,  10.14, 9.35,  10.28, 9.49, 9.27,  9.86,  9.05,  10.74, 9.51,  9.05,
        9.61,  9.58,  19.54, 19.84, 20.52, 20.08, 20.02, 19.49, 20.19, 19.59, 20.18, 20.05};
    hand_over_columns({"dose", "response"}, {kDose, rising_at_the_top});
    ASSERT_EQ(run("click CHECK1\nkey ENTER\nkey ENTER\nkey ENTER\nkey n\nkey n\nkey n\nkey n\n"), 0) << trace;
    EXPECT_TRUE(result_has({"　注）曝露データはX^6変換値",
                            "　注）|t|は探索範囲(1≦k≦6)の上限 k=6 で最大：",
                            "　　　より大きい k で更に大きい可能性があります"}))
        << work("kovatemp.tmp");
}

}  // namespace
