// kovahock on the threshold data far from 0 and in small units: the split
// found, the final model and the threshold against R's lm on the same
// singles.
#include "kovahock_fixture.h"
#include "result_numbers.h"
#include "scaled_data.h"

#include <cstdio>
#include <cstdlib>

using namespace kovahock_test;
using kova_test::ScaledForm;

namespace {

struct Case {
    ScaledForm form;
    std::vector<std::string> texts;
};

// The threshold data (kovahock_fixture.h) as f32(v * scale + offset). In R,
// for each form:
//   x <- f32(x0 * scale + offset) (likewise z, y); s <- f32(8 * scale + offset)
//   the best split by adjusted R² over every split is s in every form;
//   sel <- x >= s; m <- lm(y[sel] ~ x[sel] + scale(z[sel])); anova(m), summary(m)
//   r <- cor(cbind(x, scale(z), y)[sel, ]); 200 * pt(-abs(r * sqrt(23 / (1 - r^2))), 23)
//   level <- mean(y[x < s]); T <- (level - coef(m)[1]) / coef(m)[2]
//   u <- polyroot(c(d^2 - fm / 25, 2 * b1 * d, b1^2 - fm / Sxx)) with
//   d <- mean(y[sel]) - level, fm <- qf(.95, 1, 22) * deviance(m) / 22:
//   the lower limit L is mean(x[sel]) + the lower root.
// The plain form's report is tested whole in kovahock_test.cpp.
TEST_F(Kovahock, ThresholdAtEveryScale)
{
    const std::vector<Case> cases = {
        {kova_test::kPlain,
         {"        回帰             225.6144       2       112.8072   2483.648",
          "          推定曝露閾値         8.044",        // 8.0441074
          "            95％信頼下限値     7.824"}},      // 7.8236054
        {kova_test::kOffset1e5,
         {// mean 100010.25 100005.175 100009.0406, sd 5.8452260 3.1532442 3.3671483;
          // sprintf("%.9g", range(f32(v + 1e5))): 100000.5 100020, 100000 100010,
          // 100005.203 100016.203 (every digit of the singles)
          "    1    100010.250         5.845      100000.5        100020  dose",
          "    2    100005.175         3.153        100000        100010  age",
          "    3    100009.041         3.367      100005.2      100016.2  resp",
          // r 0.31342, P 12.7105 %
          "  2       .6249                 0.313 ", "  3      <.0001      .1271            ",
          "                    分散分析表  (曝露量の分割値 100008 )",
          // SSR 225.58244 SSE 1.001067 Syy 226.58351; 112.79122 0.045503 9.440980; F 2478.7628
          "        回帰             225.5824       2       112.7912   2478.763",
          "        残差               1.0011      22         0.0455",
          "        全体             226.5835      24         9.4410",
          // R 0.99778851, R* 0.99758722, R² 0.99558191
          "         重　相　関　係　数　　  (R)      0.99779           P<0.0001",
          "         自由度調整済重相関係数  (R*)     0.99759", "            寄与率                        0.99558",
          // b 0.79516836 (beta 0.95232815, t 66.84586), 0.66227825 (0.21554203,
          // 15.129336), b0 20482.848
          "Y =    +0.795168 * X(   1)     0.95233     66.846 (P<0.0001)  dose",
          "       +0.662278 * X(   2)     0.21554     15.129 (P<0.0001)  age", "       +20482.85",
          // level 100006.08125 (n 15), T 100008.04529, L 100007.82461
          "          非影響量の平均値100006.081  (n= 15 )", "          推定曝露閾値      100008.045",
          "            95％信頼下限値  100007.825"}},
        {kova_test::kOffset1e6,
         {// mean 1000010.25 1000005.175 1000009.03125, sd 5.8452260 3.1532442 3.3709021;
          // sprintf("%.9g", range(f32(v + 1e6))): 1000000.5 1000020, 1000000 1000010,
          // 1000005.19 1000016.19
          "    1   1000010.250         5.845     1000000.5       1000020  dose",
          "    2   1000005.175         3.153       1000000       1000010  age",
          "    3   1000009.031         3.371     1000005.2     1000016.2  resp",
          // r 0.31484, P 12.52996 %
          "  2       .6249                 0.315 ", "  3      <.0001      .1253            ",
          // s 1000008, every digit of its single (sprintf("%.9g", s))
          "                    分散分析表  (曝露量の分割値 1000008 )",
          // SSR 225.29740 SSE 0.983853 Syy 226.28125 (exactly: the effects are
          // sixteenths); 112.64870 0.044721 9.428385; F 2518.94547062
          "        回帰             225.2974       2       112.6487   2518.945",
          "        残差               0.9839      22         0.0447",
          "        全体             226.2813      24         9.4284",
          // R 0.99782367, R* 0.99762559, R² 0.99565208
          "         重　相　関　係　数　　  (R)      0.99782           P<0.0001",
          "         自由度調整済重相関係数  (R*)     0.99763", "            寄与率                        0.99565",
          // b 0.79427384 (beta 0.95189196, t 67.352256), 0.66633357 (0.21700664,
          // 15.354565), b0 205725.848
          "Y =    +0.794274 * X(   1)     0.95189     67.352 (P<0.0001)  dose",
          "       +0.666334 * X(   2)     0.21701     15.355 (P<0.0001)  age", "      +205725.85",
          // level 1000006.0625 (n 15, too wide for its field: a single's
          // value, kept apart from its label by a blank with one decimal),
          // T 1000008.0197, L 1000007.8000
          "          非影響量の平均値 1000006.1  (n= 15 )", "          推定曝露閾値      1000008.020",
          "            95％信頼下限値  1000007.800"}},
        // SSR 2.2561436e-10 SSE 9.9923856e-13 Syy 2.266136e-10 (mean squares
        // 1.1280718e-10 4.5419935e-14 9.442233e-12); F 2483.6491,
        // b 0.79517889 (t 66.907866), the confounder's 6.628480e-07 (t 15.156197),
        // b0 -3.165045e-07; R 0.99779285, R* 0.99759195, R² 0.99559056;
        // level 6.080000003e-06, T 8.044107576e-06, L 7.823605547e-06
        {kova_test::kScaled1e6,
         {"  2       .6249                 0.314 ", "  3      <.0001      .1269            ",
          // s 7.99999998e-06, three significant digits
          "                    分散分析表  (曝露量の分割値 8.00E-06 )",
          "        回帰          2.25614E-10       2    1.12807E-10   2483.649",
          "        残差          9.99239E-13      22    4.54199E-14", "        全体          2.26614E-10      24    9.44223E-12",
          "          非影響量の平均値 6.080E-06  (n= 15 )", "          推定曝露閾値      8.04E-06",
          "            95％信頼下限値  7.82E-06",
          "         重　相　関　係　数　　  (R)      0.99779           P<0.0001",
          "         自由度調整済重相関係数  (R*)     0.99759", "            寄与率                        0.99559",
          "Y =    +0.795179 * X(   1)     0.95228     66.908 (P<0.0001)  dose",
          "    +0.000000663 * X(   2)     0.21571     15.156 (P<0.0001)  age", "    -0.000000317"}},
        // SSE 9.9923827e-15, F 2483.6499, b 0.79517889 (t 66.907876), the
        // confounder's 6.628481904e-08 (t 15.156203), b0 -3.165045014e-08;
        // level 6.079999973e-07, T 8.044107534e-07, L 7.823605537e-07
        {kova_test::kScaled1e7,
         {"  2       .6249                 0.314 ", "  3      <.0001      .1269            ", "   2483.650",
          // s 8.00000009e-07
          "                    分散分析表  (曝露量の分割値 8.00E-07 )",
          "        残差          9.99238E-15      22",
          "         重　相　関　係　数　　  (R)      0.99779           P<0.0001",
          "Y =    +0.795179 * X(   1)     0.95228     66.908 (P<0.0001)  dose",
          "     +6.6285E-08 * X(   2)     0.21571     15.156 (P<0.0001)  age", "     -3.1650E-08",
          "          非影響量の平均値 6.080E-07  (n= 15 )", "          推定曝露閾値      8.04E-07",
          "            95％信頼下限値  7.82E-07"}},
    };
    int start = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form.name);
        ASSERT_NO_FATAL_FAILURE(run_scaled(start++, c.form, "n"));
        kova_test::expect_texts(result_text(), c.texts);
    }
}

// The figure of the same data in every form: the x axis spans the data (it
// reaches 0 only for data near 0), so the points, the level and the line
// stand where the plain figure has them (kovahock_test.cpp, from R: the
// first point at 100, the last at 381,51; the level from the axis's left
// end to T at 208, the line on to 381), give or take a pixel of rounding;
// the tick labels under the axis each their own value and apart. Before,
// at 1e5 every point stood in column 390 under an axis from 0.
TEST_F(Kovahock, FigureAtEveryScale)
{
    int start = 1;
    for (const ScaledForm& form_ : kova_test::kScaledForms) {
        SCOPED_TRACE(form_.name);
        ASSERT_NO_FATAL_FAILURE(run_scaled(start++, form_, "n"));
        const std::vector<std::string> points = form("circle c0 solid1 r3 filled");
        ASSERT_EQ(points.size(), 40u);
        const auto near = [](const std::string& item, int x, int y) {
            int ix = 0, iy = 0;
            return std::sscanf(item.c_str(), "%d,%d", &ix, &iy) == 2 && std::abs(ix - x) <= 1 && std::abs(iy - y) <= 1;
        };
        EXPECT_TRUE(near(points.front(), 100, 240)) << points.front();
        EXPECT_TRUE(near(points.back(), 381, 51)) << points.back();
        const std::vector<std::string> lines = form("line c11 solid1");
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_TRUE(near(lines[0].substr(lines[0].find('-') + 1), 208, 247)) << lines[0];
        EXPECT_TRUE(near(lines[1].substr(lines[1].find('-') + 1), 381, 47)) << lines[1];
        const std::vector<analyses_test::AxisLabel> labels = analyses_test::axis_labels(form("text c4"), 290);
        ASSERT_GE(labels.size(), 3u);
        for (size_t i = 1; i < labels.size(); ++i) {
            EXPECT_LT(std::stod(labels[i - 1].text), std::stod(labels[i].text)) << labels[i].text;
            EXPECT_EQ(labels[i].text.find(' ', 1), std::string::npos) << labels[i].text;  // no two run together
        }
    }
}

// The same forms with the effect's common logarithms: in R, as above but on
// yy <- f32(log10(y)), with the search itself (splits over the sorted
// distinct x but the largest; a split better by a smaller P of x's
// coefficient, or by a larger adjusted R² once that P is at most 0.001 %;
// stop below 5 samples or after 40 / 3 splits without a gain). Far from 0
// the logarithms are nearly linear in y and the search settles on a split
// near 8; in the small units every invariant prints as in the plain form.
// The level is 10^mean(yy[x < s]).
TEST_F(Kovahock, LogarithmThresholdAtEveryScale)
{
    const std::vector<Case> cases = {
        {kova_test::kOffset1e5,
         {"                    分散分析表  (曝露量の分割値 100007.5 )",  // s 100007.5
          // SSR 4.6632635e-09 SSE 2.3056642e-11 Syy 4.6863201e-09; MSR 2.3316317e-09,
          // MSE 1.0024627e-12, Syy / 25 1.874528e-10; F 2325.9037
          "        回帰          4.66326E-09       2    2.33163E-09   2325.904",
          "        残差          2.30566E-11      23    1.00246E-12", "        全体          4.68632E-09      25    1.87453E-10",
          // R 0.99753697, R* 0.99732251, R² 0.99508001
          "         重　相　関　係　数　　  (R)      0.99754           P<0.0001",
          "         自由度調整済重相関係数  (R*)     0.99732", "            寄与率                        0.99508",
          // b 3.430321512e-06 (beta 0.95815726, t 65.318611), 2.924196726e-06
          // (0.21358002, 14.559979), b0 4.65696688
          "Y = +0.000003430 * X(   1)     0.95816     65.319 (P<0.0001)  dose",
          "    +0.000002924 * X(   2)     0.21358     14.560 (P<0.0001)  age", "        +4.65697",
          // level 100006.062481 (n 14), T 100007.9576, L 100007.7337
          "          非影響量の平均値100006.062  (n= 14 )", "          推定曝露閾値      100007.958",
          "            95％信頼下限値  100007.734"}},
        {kova_test::kOffset1e6,
         {"                    分散分析表  (曝露量の分割値 1000008 )",  // s 1000008
          // SSR 4.3591089e-11 SSE 6.6492305e-13 Syy 4.4256012e-11; 2.1795545e-11
          // 3.0223775e-14 1.844000e-12; F 721.13905
          "        回帰          4.35911E-11       2    2.17955E-11    721.139",
          "        残差          6.64923E-13      22    3.02238E-14", "        全体          4.42560E-11      24    1.84400E-12",
          // R 0.99245934, R* 0.99177098, R² 0.98497553
          "         重　相　関　係　数　　  (R)      0.99246           P<0.0001",
          "         自由度調整済重相関係数  (R*)     0.99177", "            寄与率                        0.98498",
          // b 3.522189197e-07 (0.95448305, 36.330713), 2.593236277e-07 (0.19096843,
          // 7.2688761), b0 5.64778086
          "Y = +0.000000352 * X(   1)     0.95448     36.331 (P<0.0001)  dose",
          "    +0.000000259 * X(   2)     0.19097      7.269 (P<0.0001)  age", "        +5.64778",
          // level 1000006.07538679 (n 15), T 1000008.115, L 1000007.703
          "          非影響量の平均値 1000006.075  (n= 15 )", "          推定曝露閾値      1000008.115",
          "            95％信頼下限値  1000007.703"}},
        {kova_test::kScaled1e6,
         {"                    分散分析表  (曝露量の分割値 1.45E-05 )",  // s 1.45000004e-05
          // SSR 0.034064311 SSE 0.00038901036; 0.017032156 4.3223374e-05; F 394.04966
          "        回帰              0.03406       2        0.01703    394.050",
          "        残差          3.89010E-04       9    4.32234E-05",
          // R 0.9943385, R* 0.99307601, R² 0.98870906
          "         重　相　関　係　数　　  (R)      0.99434           P<0.0001",
          "         自由度調整済重相関係数  (R*)     0.99308", "            寄与率                        0.98871",
          // b 25235.13114 (0.81288293, 22.141407), 0.0222410344 (0.39740724,
          // 10.824628), b0 -5.310958246
          "Y =    +25235.13 * X(   1)     0.81288     22.141 (P<0.0001)  dose",
          "      +0.0222410 * X(   2)     0.39741     10.825 (P<0.0001)  age", "        -5.31096",
          // level 6.983257731e-06 (n 28), T 6.142877403e-06, L 4.915208694e-06
          "          非影響量の平均値 6.983E-06  (n= 28 )", "          推定曝露閾値      6.14E-06",
          "            95％信頼下限値  4.92E-06"}},
        {kova_test::kScaled1e7,
         {"                    分散分析表  (曝露量の分割値 1.45E-06 )",
          // SSR 0.034064245 SSE 0.00038901611; 0.017032123 4.3224013e-05; F 394.04307
          "        回帰              0.03406       2        0.01703    394.043",
          "        残差          3.89016E-04       9    4.32240E-05",
          // R 0.99433841, R* 0.9930759, R² 0.98870887
          "         重　相　関　係　数　　  (R)      0.99434           P<0.0001",
          // b 252350.8907 (0.81288236, 22.14121), 0.02224105823 (0.39740801,
          // 10.82456), b0 -6.310957561
          "Y =   +252350.89 * X(   1)     0.81288     22.141 (P<0.0001)  dose",
          "      +0.0222411 * X(   2)     0.39741     10.825 (P<0.0001)  age", "        -6.31096",
          // level 6.983257731e-07, T 6.142860501e-07, L 4.915177758e-07
          "          非影響量の平均値 6.983E-07  (n= 28 )", "          推定曝露閾値      6.14E-07",
          "            95％信頼下限値  4.92E-07"}},
    };
    int start = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form.name);
        ASSERT_NO_FATAL_FAILURE(run_scaled(start++, c.form, "y"));
        kova_test::expect_texts(result_text(), c.texts);
    }
}

}  // namespace
