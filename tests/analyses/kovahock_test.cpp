// kovahock's whole report against R: the split search, the final model, the
// threshold and its lower limit, with and without the logarithm of the
// effect; the search's stop rules; the fitted lines over the plot.
#include "kovahock_fixture.h"

using namespace kovahock_test;

namespace {

// R reference of the threshold data (kovahock_fixture.h), with the values
// as singles as the data set holds them:
//   f32 <- function(v) readBin(writeBin(v, raw(), size=4), "double", size=4, n=length(v))
// The search (every split refitted with lm(y ~ x + scale(z)) on x >= s;
// all P values below 0.001 %, so the adjusted R² decides) settles on s = 8
// and stops after 14 splits without a gain (40/3 > 13). Final model:
//   sel <- x >= 8; m <- lm(y[sel] ~ x[sel] + scale(z[sel])); n = 25
TEST_F(Kovahock, ThresholdWithConfounder)
{
    hand_over_columns({"dose", "age", "resp"}, threshold_columns());
    ASSERT_EQ(run(choose_all("n") + "key n\nkey n\n"), 0) << trace;
    const std::vector<std::string> expected = {
        "KOVA V9.6  26/02/03  09:05:07",
        "Hockey stick regression analysis",
        "File - C:\\data\\hock",
        "",
        "Basal Statistics                    sample number= 40 ",
        std::string(92, '-'),
        " 変数          Mean          S.D.          Min.          Max.  Names of variables",
        std::string(92, '-'),
        // sapply(D, mean); sapply(D, sd); sapply(D, min); sapply(D, max)
        "    1        10.250         5.845           0.5            20  dose",
        "    2         5.175         3.153             0            10  age",
        "    3         9.040         3.368           5.2          16.2  resp",
        std::string(92, '-'),
        " # 以下の変数表示はここで定義された通し番号になります",
        "",
        "曝露変数  1 --- dose",
        "",
        "Correlation Matrix [▲: P value   ▼: Correlation coefficient]",
        std::string(39, '-'),
        "              1          2          3 ",
        std::string(39, '-'),
        // cor(cbind(x, scale(z), y)[sel, ]); "*" beyond sqrt(F/(F+23)),
        // F <- qf(.95, 1, 23): 0.3961; 200*pt(-abs(t), 23): 62.49, 2e-14, 12.69
        "  1                  0.103      0.974*",
        "  2       .6249                 0.314 ",
        "  3      <.0001      .1269            ",
        "",
        "        Sample number= 25 ",
        "",
        "影響変数  3 --- resp",
        "",
        "                    分散分析表  (曝露量の分割値 8 )",
        "      " + std::string(66, '-'),
        "                           平方和    自由度    不偏分散       Ｆ値",
        "      " + std::string(66, '-'),
        // anova(m): SSR 225.6144 on 2, SSE 0.99924 on 22; summary(m)$fstatistic
        // 2483.648 (f32 data); 100*pf(F, 2, 22, lower.tail=FALSE) 1.2e-24
        "        回帰             225.6144       2       112.8072   2483.648",
        "        残差               0.9992      22         0.0454",
        "        全体             226.6136      24         9.4422",
        " P<0.0001",
        "      " + std::string(66, '-'),
        "",
        // sqrt(r.squared), sqrt(adj.r.squared), r.squared
        "         重　相　関　係　数　　  (R)      0.99779           P<0.0001",
        "         自由度調整済重相関係数  (R*)     0.99759",
        "",
        "            寄与率                        0.99559",
        "",
        "         回帰式             標準回帰係数   ｔ  値            [ 変数名 ]",
        // coef(summary(m)); beta = b * sd(x) / sd(y); the intercept -0.3165045 (f32)
        "Y =    +0.795179 * X(   1)     0.95228     66.908 (P<0.0001)  dose",
        "       +0.662848 * X(   2)     0.21571     15.156 (P<0.0001)  age",
        "       -0.316505",
        "",
        // mean(y[x < 8]) over 15 samples; T <- (6.08 - b0) / b1 = 8.044107;
        // Fq <- qf(.95, 1, 22); a <- b1^2/(Fq*MSE) - 1/Sxx > 0 and
        // L <- 0.5*(-sqrt(disc) - bq)/a = 7.823605 (the other root 8.253 > T)
        "          非影響量の平均値     6.080  (n= 15 )",
        "          推定曝露閾値         8.044",
        "            95％信頼下限値     7.824",
        "",
    };
    EXPECT_EQ(result_text(), expected);
    // The figures beside the plot, the fitted lines over it: with
    // mx <- function(v) r(300/(xmax-xmin)*(v-xmin)+90) and my likewise
    // (xmax <- 20 + 19.5/30, xmin <- 0.5 - (xmax - 0.5)/30, ymax <- 16.2 + 11/50,
    // ymin <- 5.2 - (ymax - 5.2)/50): the level from mx(0) 92 to mx(T) 208
    // at my(6.08) 247, the line to mx(20) 381, my(b0 + 20 b1) 47.
    EXPECT_TRUE(has("09|" + std::string(58, ' ') + "回帰係数=   0.795179")) << trace;
    EXPECT_TRUE(has("11|" + std::string(59, ' ') + "確率Ｐ <  0.0001")) << trace;
    EXPECT_TRUE(has("13|" + std::string(54, ' ') + "推定曝露閾値=     8.044")) << trace;
    EXPECT_TRUE(has("15|" + std::string(52, ' ') + "95％信頼下限値=     7.824")) << trace;
    EXPECT_EQ(form("line c11 solid1"), (std::vector<std::string>{"92,247-208,247", "208,247-381,47"})) << trace;
    EXPECT_EQ(form("circle c0 solid1 r3 filled").size(), 40u) << trace;
    // The summary in the result box: its own rule and equation layout, the
    // variables used.
    for (const char* line :
         {"|曝露変数  dose", "|     " "------------------------------------------------------------------------",
          "|    Y =    +0.795179 * X(   1)         0.95228        66.908  P<0.0001", "|           -0.316505",
          "|            95％信頼下限値     7.824", "|　使用した変数", "|     2 age"})
        EXPECT_TRUE(has(line)) << line << trace;
    EXPECT_TRUE(before("edit EDIT1 shown", kContinue)) << trace;
    EXPECT_TRUE(before(kPaintQuestion, "edit EDIT1 shown")) << trace;
    EXPECT_FALSE(exists("kovatemp.dax"));
    EXPECT_FALSE(exists("kovatemp.bmp"));
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

// The same data with the effect's logarithms: the search settles on
// s = 14.5 (best of the adjusted R², 0.9862 at split 29). With
// yy <- f32(log10(y)); sel <- x >= 14.5; m <- lm(yy[sel] ~ x[sel] + scale(z[sel])):
// F 394.045, the level 10^mean(yy[x < 14.5]) = 6.983 over 28 samples,
// T <- (mean(yy[x < 14.5]) - b0)/b1 = 6.142869, L = r2 = 4.915191.
TEST_F(Kovahock, LogarithmsOfTheEffect)
{
    hand_over_columns({"dose", "age", "resp"}, threshold_columns());
    ASSERT_EQ(run(choose_all("y") + "key y\nkey n\n"), 0) << trace;
    const std::vector<std::string> text = result_text();
    for (const char* line :
         {" * 影響量データは対数変換前の値で算出しています", "                    分散分析表  (曝露量の分割値 14.5 )",
          "        回帰              0.03406       2        0.01703    394.045", "        影響量データは対数変換値",
          "Y =   +0.0252351 * X(   1)     0.81288     22.141 (P<0.0001)  dose", "       +0.689042",
          "          非影響量の平均値     6.983  (n= 28 )", "          推定曝露閾値         6.143",
          "            95％信頼下限値     4.915"})
        EXPECT_EQ(std::count(text.begin(), text.end(), std::string(line)), 1) << line;
    // The level at my(6.983258) 228 from mx(0) 92 to mx(T) 181; the curve
    // 10^(b0 + b1 x) in dashed segments from (181, 228) to
    // (mx(20), my(10^(b0 + 20 b1))) = (381, 47).
    EXPECT_EQ(form("line c11 solid1"), (std::vector<std::string>{"92,228-181,228"})) << trace;
    const std::vector<std::string> curve = form("line c11 dash1");
    ASSERT_EQ(curve.size(), 100u) << trace;
    EXPECT_EQ(curve.front().substr(0, 8), "181,228-");
    EXPECT_EQ(curve.back().substr(curve.back().find('-')), "-381,47");
    // "y": the picture for the image viewer, deleted at the end.
    EXPECT_TRUE(before("picture kovatemp.bmp 640x394", "start pbrush.exe \"kovatemp.bmp\"")) << trace;
    EXPECT_TRUE(before("start pbrush.exe", kContinue)) << trace;
    EXPECT_FALSE(exists("kovatemp.bmp"));

    // An image viewer that cannot be started: the message, and the
    // analysis goes on.
    hand_over_columns({"dose", "age", "resp"}, threshold_columns(), {}, 2);
    env = "KOVA_IMAGE_VIEWER=/nonexistent/viewer";
    ASSERT_EQ(run(choose_all("y") + "key y\nanswer OK\nkey n\n"), 0) << trace;
    EXPECT_TRUE(before("kovatemp.bmp を表示するプログラムを起動できません", kContinue)) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
    EXPECT_FALSE(exists("kovatemp.bmp"));
}

// Exposures 1,1,1,2,2,3,3,3,5,5 (candidates 1, 2, 3): the search fits all
// 10 samples and the 7 from 2, and ends at split 3. Default names: the
// short rule and the role names of the rows; no role list for two
// variables. x <- c(1,1,1,2,2,3,3,3,5,5); y <- c(2,4,3,3,6,4,7,5,6,9)
// P of the slope: 0.747 % (all), 11.85 % (x >= 2): the first split stays.
// m <- lm(y ~ x): anova, summary, coef(summary(m)).
TEST_F(Kovahock, SearchEndsAtTheLastCandidate)
{
    hand_over(1, {"var 1", "var 2"}, 10, "C:\\data\\edge", {1, 1, 1, 2, 2, 3, 3, 3, 5, 5, 2, 4, 3, 3, 6, 4, 7, 5, 6, 9});
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nkey n\nkey n\nkey n\n"), 0) << trace;
    EXPECT_FALSE(has("交絡変数の決定")) << trace;
    const std::vector<std::string> expected = {
        "Basal Statistics                    sample number= 10 ",
        std::string(62, '-'),
        " 変数          Mean          S.D.          Min.          Max.",
        std::string(62, '-'),
        "    1         2.600         1.506             1             5  曝露指標",
        "    2         4.900         2.132             2             9  影響指標",
        std::string(62, '-'),
        " # 以下の変数表示はここで定義された通し番号になります",
        "",
        "曝露変数  1 --- var 1",
        "",
        "Correlation Matrix [▲: P value   ▼: Correlation coefficient]",
        std::string(28, '-'),
        "              1          2 ",
        std::string(28, '-'),
        // cor(x, y) 0.7824 beyond sqrt(F/(F+8)) 0.6319, P 0.747 %
        "  1                  0.782*",
        "  2       .0075            ",
        "",
        "        Sample number= 10 ",
        "",
        "影響変数  2 --- var 2",
        "",
        "                    分散分析表  (曝露量の分割値 1 )",
        "      " + std::string(66, '-'),
        "                           平方和    自由度    不偏分散       Ｆ値",
        "      " + std::string(66, '-'),
        "        回帰             25.03725       1       25.03725     12.627",
        "        残差             15.86275       8        1.98284",
        "        全体             40.90000       9        4.54444",
        " P=0.0075",
        "      " + std::string(66, '-'),
        "",
        "         重　相　関　係　数　　  (R)      0.78241           P=0.0075",
        "         自由度調整済重相関係数  (R*)     0.75078",
        "",
        "            寄与率                        0.61216",
        "",
        "         回帰式             標準回帰係数   ｔ  値            [ 変数名 ]",
        "Y =     +1.10784 * X(   1)     0.78241      3.553 (P=0.0075)  var 1",
        "        +2.01961",
        "",
        "          推定曝露閾値         1.000",
        "            Hockey Stick回帰モデルの適用不可",
        "",
    };
    const std::vector<std::string> text = result_from("Basal Statistics", expected.size() + 1);
    EXPECT_EQ(text, expected);
    // 0.747 % on the form; no threshold there.
    EXPECT_TRUE(has("11|" + std::string(59, ' ') + "確率Ｐ =  0.0075")) << trace;
    EXPECT_FALSE(has("推定曝露閾値=")) << trace;
    // Without a threshold the line starts at exposure 0.
    EXPECT_EQ(form("line c11 solid1").size(), 1u) << trace;
}

// Twelve distinct exposures: P of the slope 3.91 % for all samples, 5.43,
// 19.17, 10.83 and 5.74 % from 2, 3, 4 and 5, 2.57 % from 6. The fourth
// split without a gain ends the search (12 / 3 is not above 4), so the
// split at 6 is never fitted and the first one stays.
//   x <- 1:12; y <- c(6,0,12,11,10,3,3,12,15,6,17,20)
//   100*coef(summary(lm(y[x >= s] ~ x[x >= s])))[2, 4]
TEST_F(Kovahock, SearchEndsAfterAThirdOfTheSamplesWithoutGain)
{
    std::vector<double> values;
    for (int i = 1; i <= 12; ++i) values.push_back(i);
    for (double y : {6, 0, 12, 11, 10, 3, 3, 12, 15, 6, 17, 20}) values.push_back(y);
    hand_over(1, {"x", "y"}, 12, "C:\\data\\twelve", values);
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nkey n\nkey n\nkey n\n"), 0) << trace;
    const std::vector<std::string> text = result_text();
    EXPECT_EQ(std::count(text.begin(), text.end(), "                    分散分析表  (曝露量の分割値 1 )"), 1) << trace;
    EXPECT_EQ(std::count(text.begin(), text.end(), "        Sample number= 12 "), 1) << trace;
}

// Exposures 2 to 8 by 0.5: the x axis from 0 (2 - 6.2/30 > 0) to 8.2,
// ticks 0 .. 8 (step 2) at r(300/8.2*v + 90) 90 163 236 310 383; the
// effects 2 2 2 4 2 4 6 6 10 11 13 14 14 from 1.7504 to 14.2496
// (y range widened by a fiftieth). The search settles on s = 4:
// ybar0 = 2.5, lm(y ~ x) from 4: b0 -10.51, b1 3.2321, T = 4.02; the
// level at my(2.5) 256 from 90 to mx(T) 237, the line beyond row 15 at 8,
// so cut where it meets row 17: xe <- (py(17) - b0)/b1, to (378, 17).
TEST_F(Kovahock, FittedLinesCutAtTheTopOfThePlot)
{
    std::vector<double> values;
    for (int i = 0; i <= 12; ++i) values.push_back(2 + 0.5 * i);
    for (double y : {2, 2, 2, 4, 2, 4, 6, 6, 10, 11, 13, 14, 14}) values.push_back(y);
    hand_over(1, {"var 1", "var 2"}, 13, "C:\\data\\plot", values);
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nkey n\nkey n\nkey n\n"), 0) << trace;
    std::vector<std::string> ticks;
    for (const std::string& item : form("line c4 solid1"))
        if (item.substr(item.find(',')) == ",280-" + item.substr(0, item.find(',')) + ",285") ticks.push_back(item);
    EXPECT_EQ(ticks, (std::vector<std::string>{"90,280-90,285", "163,280-163,285", "236,280-236,285", "310,280-310,285",
                                               "383,280-383,285"}));
    EXPECT_EQ(form("circle c0 solid1 r3 filled"),
              (std::vector<std::string>{"163,265", "181,265", "200,265", "218,227", "236,265", "255,227", "273,188",
                                        "291,188", "310,112", "328,92", "346,54", "364,35", "383,35"}));
    EXPECT_EQ(form("line c11 solid1"), (std::vector<std::string>{"90,256-237,256", "237,256-378,17"})) << trace;
    EXPECT_TRUE(has("03|" + std::string(53, ' ') + "曝露量－影響(反応)関係")) << trace;
    EXPECT_TRUE(has("18|" + std::string(26, ' ') + "曝 露 量")) << trace;
    EXPECT_TRUE(has("20,175 \"影\" 20,125 \"響\"")) << trace;
}

// The points' radius by the number of samples: 3 below 100, 2 below 400,
// 1 from 400.
TEST_F(Kovahock, PointRadiusBySampleCount)
{
    const struct {
        int samples;
        const char* kind;
    } cases[] = {{99, "circle c0 solid1 r3 filled"}, {100, "circle c0 solid1 r2 filled"},
                 {400, "circle c0 solid1 r1 filled"}};
    int start = 0;
    for (const auto& c : cases) {
        std::vector<double> values;
        for (int i = 1; i <= c.samples; ++i) values.push_back(i);
        for (int i = 1; i <= c.samples; ++i) values.push_back(i % 7 + (2 * i > c.samples ? i : 0));
        hand_over(++start, {"x", "y"}, c.samples, "C:\\data\\many", values);
        ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nkey n\nkey n\nkey n\n"), 0) << trace;
        EXPECT_EQ(form(c.kind).size(), static_cast<size_t>(c.samples)) << c.samples;
    }
}

}  // namespace
