// kovasimp on one data set far from 0 and in small units: the straight line
// with its analysis of variance and intervals against R's lm on the same
// singles.
#include "kovasimp_fixture.h"
#include "result_lines.h"
#include "result_numbers.h"
#include "scaled_data.h"

#include <cstdio>
#include <cstdlib>

namespace {

using kova_test::ScaledForm;
using kovasimp_test::kFileYisTwo;
using kovasimp_test::Kovasimp;

struct Case {
    ScaledForm form;
    std::vector<std::string> texts;
};

class KovasimpScales : public Kovasimp {
protected:
    // One run per form of x and y of the shared scale data with `script`
    // after the choice of Y and X, and its result text's expected parts.
    void run_forms(const std::vector<Case>& cases, const std::string& script)
    {
        int start = 1;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.form.name);
            hand_over(start++, frame_test::task_header({"x", "y"}, 30, "/d/xy"),
                      kova_test::scaled_values({kova_test::kScaleColumns[0], kova_test::kScaleColumns[1]}, c.form));
            ASSERT_EQ(run(kFileYisTwo + script), 0) << stderr_text() << trace;
            kova_test::expect_texts(kova_test::result_text_lines(*this), c.texts);
        }
    }
};

// y on x of the shared scale data (29 complete pairs). For each form, in R:
//   x <- f32(x0 * scale + offset); y <- f32(y0 * scale + offset); m <- lm(y ~ x)
//   mean(y), sd(y), mean(x), sd(x); coef(m); anova(m), var(y); cor(x, y); confint(m)
// Under the scale of 1e-6 and 1e-7 the sums of squares, means and the
// intercept print as zeros (or two digits): only the slope, F, r and the
// slope's interval are compared there.
TEST_F(KovasimpScales, LineAtEveryScale)
{
    const std::vector<Case> cases = {
        {kova_test::kPlain,
         {"     従属変数 :   平均値    321.826      標準偏差       98.613",  // 321.82628 98.613025
          "     独立変数 :   平均値    344.160      標準偏差      133.100",  // 344.15962 133.10024
          "     ペア数（欠測値を除く）  n =     29",
          "        Y( 2 ) =     0.708478 x X( 1 )   +     77.9966",  // 0.70847841 77.99662
          // 248982.570 / 23304.236 / 272286.806; 863.12, 9724.529; F 288.46813
          "           回帰          248982.6       1      248982.6    288.468  P<0.0001",
          "           残差           23304.2      27         863.1", "           全体          272286.8      28        9724.5",
          "                    参考： 相関係数＝     0.956",                 // 0.95624940
          "                勾配　：     0.6229 ～     0.7941",             // 0.62288917 0.79406765
          "                定数　：    46.485  ～   109.508"}},            // 46.485056 109.508184
        {kova_test::kOffset1e5,
         {"     従属変数 :   平均値   100321.826      標準偏差       98.614",  // 100321.82570 98.613695
          "     独立変数 :   平均値   100344.159      標準偏差      133.101",  // 100344.15948 133.10052
          "        Y( 2 ) =     0.708480 x X( 1 )   +     29230.0",           // 0.70847977 29230.018
          // 248984.571 / 23305.931 / 272290.502; 863.183, 9724.661; F 288.44946
          "           回帰          248984.6       1      248984.6    288.449  P<0.0001",
          "           残差           23305.9      27         863.2", "           全体          272290.5      28        9724.7",
          "                    参考： 相関係数＝     0.956",                   // 0.95624675
          "                勾配　：     0.6229 ～     0.7941",               // 0.62288760 0.79407195
          "                定数　： 20641.336  ～ 37818.701"}},             // 20641.33601 37818.70071
        {kova_test::kOffset1e6,
         {"     従属変数 :   平均値   1000321.832      標準偏差       98.617",  // 1000321.832 98.617303
          "     独立変数 :   平均値   1000344.155      標準偏差      133.104",  // 1000344.155 133.10411
          "        Y( 2 ) =     0.708476 x X( 1 )   +    291601.9",            // 0.70847609 291601.9184
          // 248995.403 / 23315.027 / 272310.430; 863.52, 9725.3725; F 288.34948
          "           回帰          248995.4       1      248995.4    288.349  P<0.0001",
          "           残差           23315.0      27         863.5", "           全体          272310.4      28        9725.4",
          "                    参考： 相関係数＝     0.956",                    // 0.95623256
          "                勾配　：     0.6229 ～     0.7941",                // 0.62286952 0.79408266
          "                定数　：  205965.886  ～  377237.951"}},          // 205965.8859 377237.9510
        // 0.70847836 (t 16.984348, F 288.46809), r 0.95624939, 0.62288912 0.79406761
        {kova_test::kScaled1e6,
         {"        Y( 2 ) =     0.708478 x X( 1 )", "    288.468  P<0.0001", "                    参考： 相関係数＝     0.956",
          "                勾配　：     0.6229 ～     0.7941"}},
        // 0.70847837 (F 288.46812), r 0.95624939, 0.62288913 0.79406760
        {kova_test::kScaled1e7,
         {"        Y( 2 ) =     0.708478 x X( 1 )", "    288.468  P<0.0001", "                    参考： 相関係数＝     0.956",
          "                勾配　：     0.6229 ～     0.7941"}},
    };
    // As is, the line, the band of the line, no prediction.
    run_forms(cases, "key ENTER\nkey n\nkey y\nkey 1\nkey ENTER\nkey n\nkey n\nkey n\n");
}

// The quadratic of y on x of the same data. For each form, in R (centred,
// then written in x; raw powers of x far from 0 are too ill-conditioned
// for lm's own QR):
//   xc <- x - mean(x); q <- lm(y ~ xc + I(xc^2)); b2 <- coef(q)[3]
//   b1 <- coef(q)[2] - 2 * b2 * mean(x); a <- coef(q)[1] - coef(q)[2] * mean(x) + b2 * mean(x)^2
//   V <- vcov(q); t1 <- b1 / sqrt(V[2,2] + 4 * mean(x)^2 * V[3,3] - 4 * mean(x) * V[2,3])
//   t2 <- b2 / sqrt(V[3,3]); sqrt(summary(q)$r.squared), summary(q)$fstatistic
//   anova(lm(y ~ x), q): the residual sums of squares, their difference and F
// The scaled forms' sums of squares print as zeros and are not compared.
TEST_F(KovasimpScales, QuadraticAtEveryScale)
{
    const std::string b(15, ' ');
    const std::vector<Case> cases = {
        // b2 -0.00050190013 b1 1.0630531 a 23.999208; t2 -1.31605 (P 19.964 %),
        // t1 3.90040 (0.0606 %); R 0.95904, F 149.0103; RSS 23304.2362
        // 21848.7896, 1455.4466, F 1.7320
        {kova_test::kPlain,
         {"    Y( 2 ) =   -0.000502 x X( 1 )^2 +     1.06305 x X( 1 ) +     23.9992",
          "       t-値(２次項)=  -1.316 (P=0.1996)    t-値(１次項)=   3.900 (P=0.0006)",
          "       R  =    0.959       F( 2 , 26 )  =     149.010   P<0.0001",
          b + " 一次回帰からの残差　   27   23304.236", b + " 二次回帰からの残差　   26   21848.790   840.3381",
          b + " 平方和の減少　　　　    1    1455.447  1455.4466", b + " 有意性の検定  F( 1 , 26 ) =    1.732   P=0.1996"}},
        // b2 -0.00050185711 b1 101.43444 a -5024849.36; t2 -1.31586 (19.971 %),
        // t1 1.32511 (19.666 %); F 148.9978; RSS 23305.9314 21850.7723,
        // 1455.1591, F 1.7315
        {kova_test::kOffset1e5,
         {"    Y( 2 ) =   -0.000502 x X( 1 )^2 +     101.434 x X( 1 ) -   5024849.4",
          "       t-値(２次項)=  -1.316 (P=0.1997)    t-値(１次項)=   1.325 (P=0.1967)",
          "       R  =    0.959       F( 2 , 26 )  =     148.998   P<0.0001",
          b + " 一次回帰からの残差　   27   23305.931", b + " 二次回帰からの残差　   26   21850.772   840.4143",
          b + " 平方和の減少　　　　    1    1455.159  1455.1591", b + " 有意性の検定  F( 1 , 26 ) =    1.731   P=0.1997"}},
        // b2 -0.00050171599 b1 1004.4949 a -501778886.9; t2 -1.31531 (19.989 %),
        // t1 1.31624 (19.958 %); R 0.95902, F 148.9380; RSS 23315.0270
        // 21860.4378, 1454.5893, F 1.7300
        {kova_test::kOffset1e6,
         {"    Y( 2 ) =   -0.000502 x X( 1 )^2 +     1004.49 x X( 1 ) - 501778886.9",
          "       t-値(２次項)=  -1.315 (P=0.1999)    t-値(１次項)=   1.316 (P=0.1996)",
          "       R  =    0.959       F( 2 , 26 )  =     148.938   P<0.0001",
          b + " 一次回帰からの残差　   27   23315.027", b + " 二次回帰からの残差　   26   21860.438   840.7861",
          b + " 平方和の減少　　　　    1    1454.589  1454.5893", b + " 有意性の検定  F( 1 , 26 ) =    1.730   P=0.1999"}},
        // b2 -501.90022 b1 1.0630531; the t values, R, F as for the plain data
        {kova_test::kScaled1e6,
         {"    Y( 2 ) =    -501.900 x X( 1 )^2 +     1.06305 x X( 1 )",
          "       t-値(２次項)=  -1.316 (P=0.1996)    t-値(１次項)=   3.900 (P=0.0006)",
          "       R  =    0.959       F( 2 , 26 )  =     149.010   P<0.0001",
          b + " 有意性の検定  F( 1 , 26 ) =    1.732   P=0.1996"}},
        // b2 -5019.0011 b1 1.0630531
        {kova_test::kScaled1e7,
         {"    Y( 2 ) =    -5019.00 x X( 1 )^2 +     1.06305 x X( 1 )",
          "       t-値(２次項)=  -1.316 (P=0.1996)    t-値(１次項)=   3.900 (P=0.0006)",
          "       R  =    0.959       F( 2 , 26 )  =     149.010   P<0.0001",
          b + " 有意性の検定  F( 1 , 26 ) =    1.732   P=0.1996"}},
    };
    // The quadratic, no picture.
    run_forms(cases, "key UP\nkey ENTER\nkey n\nkey ENTER\nkey n\n");
}

// The figure of the line in every form, in hundredths and in thousandths
// at 1e6 (x from 1000001.47 to 1000005.51, from 1000000.15 to 1000000.55):
// the ticks of both axes labelled each with its own value, in order, no
// two labels running together (at 1e6 the labels were once 1.00006E+06
// four times, then 1.00007E+06 four times, 84 pixels wide and 54 apart; in
// thousandths the ticks a tenth apart are the singles nearest them, 0.0625
// or 0.125 apart, and "1000000.2" ran into "1000000.3"). The same under
// the axis of log10 of X, whose ticks are labelled in the original values:
// at 1e6 these are wider than the logarithms' own labels (once
// "1000183.3750 01000275.6250 0..." ran together, 13 characters a tick 87
// pixels apart).
TEST_F(KovasimpScales, FigureLabelsAtEveryScale)
{
    // The logarithms of X in thousandths at 1e6 are nearly all the same single.
    const std::vector<ScaledForm> line_forms = analyses_test::figure_label_forms();
    const std::vector<ScaledForm> forms(line_forms.begin(), line_forms.end() - 1);
    // The line with its band; log10 of X with the figure on its own scale.
    const std::pair<std::string, const std::vector<ScaledForm>*> runs[] = {
        {"key ENTER\nkey n\nkey y\nkey 1\nkey ENTER\nkey n\nkey n\nkey n\n", &line_forms},
        {"key DOWN\nkey ENTER\nkey 2\nkey n\nkey n\nkey y\nkey ENTER\nkey n\n", &forms}};
    int start = 1;
    for (const auto& [script, run_forms] : runs)
        for (const ScaledForm& form_ : *run_forms) {
            SCOPED_TRACE(form_.name + std::string(run_forms == &line_forms ? ", line" : ", log10 of X"));
            hand_over(start++, frame_test::task_header({"x", "y"}, 30, "/d/xy"),
                      kova_test::scaled_values({kova_test::kScaleColumns[0], kova_test::kScaleColumns[1]}, form_));
            ASSERT_EQ(run(kFileYisTwo + script), 0) << trace;
            analyses_test::expect_axis_labels_apart(form("text c0"));
        }
}

// The band of the line and of observed values and the quadratic curve, drawn
// in dotted pieces one column wide, follow the fit smoothly at every scale:
// no piece rises or falls by more than 2 rows (their steepest slope here is
// about half a row a column). In hundredths at 1e6 (x from 1000001.47 to
// 1000005.51) the columns' X values were once singles, 0.0625 apart, six
// columns sharing each: the band and the curve ran in steps of 3 to 4 rows.
TEST_F(KovasimpScales, BandAndCurveFollowTheFitAtEveryScale)
{
    std::vector<ScaledForm> forms(std::begin(kova_test::kScaledForms), std::end(kova_test::kScaledForms));
    forms.push_back({"hundredths at 1e6", 0.01, 1e6});
    // The band of the line, of observed values; the quadratic with its figure.
    const std::string scripts[] = {"key ENTER\nkey n\nkey y\nkey 1\nkey ENTER\nkey n\nkey n\nkey n\n",
                                   "key ENTER\nkey n\nkey y\nkey 2\nkey ENTER\nkey n\nkey n\nkey n\n",
                                   "key UP\nkey ENTER\nkey n\nkey ENTER\nkey n\n"};
    const char* const names[] = {"band of the line", "band of observed values", "quadratic"};
    int start = 1;
    for (size_t s = 0; s < std::size(scripts); ++s)
        for (const ScaledForm& form_ : forms) {
            SCOPED_TRACE(form_.name + std::string(", ") + names[s]);
            hand_over(start++, frame_test::task_header({"x", "y"}, 30, "/d/xy"),
                      kova_test::scaled_values({kova_test::kScaleColumns[0], kova_test::kScaleColumns[1]}, form_));
            ASSERT_EQ(run(kFileYisTwo + scripts[s]), 0) << trace;
            const std::vector<std::string> pieces = form("line c0 dot1");
            ASSERT_GE(pieces.size(), 60u) << trace;
            for (const std::string& p : pieces) {
                int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                ASSERT_EQ(std::sscanf(p.c_str(), "%d,%d-%d,%d", &x1, &y1, &x2, &y2), 4) << p;
                EXPECT_EQ(x2 - x1, 1) << p;
                EXPECT_LE(std::abs(y2 - y1), 2) << p;
            }
        }
}

// The line on transformed values: log10 of X, the square root of Y and ln
// of Y (the transformed values singles, as stored). For each form, in R:
//   x <- f32(x0 * scale + offset); y <- f32(y0 * scale + offset); drop y11
//   X <- f32(log10(x)) (0), or Y <- f32(sqrt(y)) (1), or Y <- f32(log(y)) (2)
//   m <- lm(Y ~ X); a <- anova(m)
//   mean(Y), sd(Y); mean(X), sd(X); coef(m)[2], abs(coef(m)[1]);
//   a[1, 2], a[1, 2], a[1, 4]; a[2, 2], a[2, 3]; sum(a[, 2]), var(Y);
//   cor(X, Y); confint(m)[2, ]; confint(m)[1, ]
TEST_F(KovasimpScales, TransformedLineAtEveryScale)
{
    // The transformation's choice, each up to the result.
    const std::string scripts[] = {"key DOWN\nkey ENTER\nkey 2\nkey n\n", "key DOWN\nkey DOWN\nkey ENTER\nkey 1\n",
                                   "key UP\nkey UP\nkey ENTER\nkey 1\nkey n\n"};
    const std::vector<std::vector<std::string>> anchors = {{"従属変数 :"}, {"独立変数 :"}, {"Y( 2 )"},   {"回帰    "}, {"残差    "},
                                                           {"全体    "},   {"相関係数＝"}, {"勾配　："}, {"定数　："}};
    struct Case {
        ScaledForm form;
        int transform;
        bool negative_intercept;
        std::vector<std::vector<double>> numbers;  // of the lines of `anchors`
    };
    const Case cases[] = {
        {kova_test::kPlain, 0, true,
         {{321.8262779, 98.61302549}, {2.50221541, 0.181225266}, {2, 521.0196905, 1, 981.8772207}, {249634.0347, 1, 249634.0347, 297.5405862},
          {22652.77159, 27, 838.9915403}, {272286.8063, 28, 9724.528797}, {0.9574995952}, {459.0438373, 582.9955437}, {-1137.346364, -826.4080778}}},
        {kova_test::kPlain, 1, false,
         {{17.71457978, 2.88207689}, {344.1596169, 133.1002397}, {2, 0.02032489148, 1, 10.71957291}, {204.9142576, 1, 204.9142576, 199.9956681},
          {27.66402396, 27, 1.02459348}, {232.5782816, 28, 8.306367199}, {0.9386452998}, {0.01737599569, 0.02327378727}, {9.633872018, 11.80527381}}},
        {kova_test::kPlain, 2, false,
         {{5.720994226, 0.3470223396}, {344.1596169, 133.1002397}, {2, 0.002377743606, 1, 4.902670897}, {2.804437405, 1, 2.804437405, 133.4390375},
          {0.5674487119, 27, 0.02101661896}, {3.371886117, 28, 0.1204245042}, {0.9119823355}, {0.001955400843, 0.002800086368}, {4.747176113, 5.058165682}}},
        {kova_test::kOffset1e5, 0, true,
         {{100321.8257, 98.61369471}, {5.001491728, 0.0005759826662}, {2, 163720.6474, 1, 718525.6377}, {248991.0665, 1, 248991.0665, 288.5374114},
          {23299.43547, 27, 862.9420543}, {272290.502, 28, 9724.660784}, {0.956259222}, {143944.4006, 183496.8941}, {-817436.3729, -619614.9025}}},
        {kova_test::kOffset1e5, 1, false,
         {{316.7361724, 0.155678389}, {100344.1595, 133.1005181}, {2, 0.001118420726, 1, 204.5091847}, {0.620480213, 1, 0.620480213, 288.2424573},
          {0.05812108983, 27, 0.002152632956}, {0.6786013028, 28, 0.02423576082}, {0.9562173593}, {0.0009832546468, 0.001253586805}, {190.9460466, 218.0723228}}},
        {kova_test::kOffset1e5, 2, false,
         {{11.51613801, 0.0009831235444}, {100344.1595, 133.1005181}, {2, 7.062593414e-06, 1, 10.80744801}, {2.474263415e-05, 1, 2.474263415e-05, 287.9209092},
          {2.320259144e-06, 27, 8.593552384e-08}, {2.70628933e-05, 28, 9.665319035e-07}, {0.9561716308}, {6.208571357e-06, 7.91661547e-06}, {10.72175181, 10.89314421}}},
        {kova_test::kOffset1e6, 0, true,
         {{1000321.832, 98.61730334}, {6.000149414, 5.780012644e-05}, {2, 1631188.358, 1, 8787052.037}, {248899.3912, 1, 248899.3912, 287.0561824},
          {23411.03928, 27, 867.075529}, {272310.4305, 28, 9725.372518}, {0.9560481794}, {1433645.13, 1828731.585}, {-9972340.918, -7601763.155}}},
        {kova_test::kOffset1e6, 1, false,
         {{1000.160903, 0.04930164881}, {1000344.155, 133.1041059}, {2, 0.0003541854295, 1, 645.8535792}, {0.06223036081, 1, 0.06223036081, 288.3056471},
          {0.005827911311, 27, 0.0002158485671}, {0.06805827212, 28, 0.002430652576}, {0.9562263346}, {0.0003113852489, 0.0003969856101}, {603.0386683, 688.66849}}},
        {kova_test::kOffset1e6, 2, false,
         {{13.81583237, 9.856670277e-05}, {1000344.155, 133.1041059}, {2, 7.078503187e-07, 1, 13.10773844}, {2.48555742e-07, 1, 2.48555742e-07, 285.8749724},
          {2.347531502e-08, 27, 8.694561119e-10}, {2.720310571e-07, 28, 9.715394895e-09}, {0.955878417}, {6.219499854e-07, 7.93750652e-07}, {13.02180854, 13.19366834}}},
        {kova_test::kScaled1e6, 0, false,
         {{0.0003218262753, 9.861302469e-05}, {-3.49778459, 0.181225266}, {2, 0.0005210196824, 1, 0.002144240892}, {2.49634027e-07, 1, 2.49634027e-07, 297.5405337},
          {2.265277488e-08, 27, 8.389916624e-10}, {2.722868019e-07, 28, 9.724528638e-09}, {0.9574995881}, {0.0004590438248, 0.0005829955401}, {0.001927181944, 0.002361299839}}},
        {kova_test::kScaled1e6, 1, false,
         {{0.01771457981, 0.002882076935}, {0.0003441596225, 0.0001331002462}, {2, 20.32489045, 1, 0.01071957319}, {0.0002049142571, 1, 0.0002049142571, 199.9956112},
          {2.766403177e-05, 27, 1.024593769e-06}, {0.0002325782889, 28, 8.30636746e-06}, {0.9386452839}, {17.37599439, 23.27378651}, {0.009633872172, 0.01180527421}}},
        {kova_test::kScaled1e6, 2, true,
         {{-8.094516392, 0.347022367}, {0.0003441596225, 0.0001331002462}, {2, 2377.743462, 1, 8.912839685}, {2.804437343, 1, 2.804437343, 133.4388945},
          {0.5674493073, 27, 0.02101664101}, {3.37188665, 28, 0.1204245232}, {0.9119822533}, {1955.400498, 2800.086426}, {-9.068334547, -8.757344823}}},
        {kova_test::kScaled1e7, 0, false,
         {{3.218262765e-05, 9.861302691e-06}, {-4.497784615, 0.1812252373}, {2, 5.210197688e-05, 1, 0.0002665260976}, {2.496340308e-09, 1, 2.496340308e-09, 297.5404279},
          {2.265278329e-10, 27, 8.389919737e-12}, {2.722868141e-09, 28, 9.724529076e-11}, {0.957499574}, {4.590438898e-05, 5.829956478e-05}, {0.0002386288437, 0.0002944233516}}},
        {kova_test::kScaled1e7, 1, false,
         {{0.005601841964, 0.0009113927559}, {3.441596236e-05, 1.331002497e-05}, {2, 64.27294563, 1, 0.003389826687}, {2.049142591e-05, 1, 2.049142591e-05, 199.9956085},
          {2.766403242e-06, 27, 1.024593793e-07}, {2.325782915e-05, 28, 8.306367555e-07}, {0.9386452832}, {54.94771763, 73.59817363}, {0.003046497882, 0.003733155492}}},
        {kova_test::kScaled1e7, 2, true,
         {{-10.3971014, 0.3470223175}, {3.441596236e-05, 1.331002497e-05}, {2, 23777.43248, 1, 11.21542462}, {2.804436986, 1, 2.804436986, 133.4390198},
          {0.5674487023, 27, 0.0210166186}, {3.371885688, 28, 0.1204244889}, {0.9119823253}, {19554.00521, 28000.85975}, {-11.3709194, -11.05992985}}}
    };
    int start = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form.name) + ", transformation " + std::to_string(c.transform));
        hand_over(start++, frame_test::task_header({"x", "y"}, 30, "/d/xy"),
                  kova_test::scaled_values({kova_test::kScaleColumns[0], kova_test::kScaleColumns[1]}, c.form));
        // Not printed, no line, a key after the result, no further analysis.
        ASSERT_EQ(run(kFileYisTwo + scripts[c.transform] + "key n\nkey n\nkey ENTER\nkey n\n"), 0) << stderr_text() << trace;
        const std::vector<std::string> lines = kova_test::result_text_lines(*this);
        for (size_t i = 0; i < anchors.size(); ++i) {
            const std::string line = analyses_test::line_at(lines, anchors[i]);
            EXPECT_TRUE(analyses_test::printed_near(line, c.numbers[i])) << line;
        }
        EXPECT_EQ(analyses_test::line_at(lines, anchors[2]).find("   - ") != std::string::npos, c.negative_intercept);
        EXPECT_EQ(analyses_test::unreadable_or_short_numbers(work("kovatemp.tmp")), std::vector<std::string>{});
    }
}

// Y predicted at a typed X with the 95% interval of the line (1) and of
// observed values (2). For each form, in R:
//   m <- lm(y ~ x); nx <- f32(typed)
//   c(nx, predict(m, data.frame(x = nx), interval = "confidence"))
//   c(nx, predict(m, data.frame(x = nx), interval = "prediction"))
TEST_F(KovasimpScales, PredictionAtEveryScale)
{
    struct Case {
        ScaledForm form;
        const char* typed;
        std::vector<double> line, observed;  // X, Y and the interval's limits
    };
    const Case cases[] = {
        {kova_test::kPlain, "600", {600, 503.083665492, 478.491224652, 527.676106331}, {600, 503.083665492, 437.979671255, 568.187659728}},
        {kova_test::kOffset1e5, "100600", {100600, 100503.083532, 100478.490227, 100527.676837}, {100600, 100503.083532, 100437.977182, 100568.189882}},
        {kova_test::kOffset1e6, "1000600", {1000600, 1000503.09184, 1000478.49393, 1000527.68975}, {1000600, 1000503.09184, 1000437.97286, 1000568.21082}},
        {kova_test::kScaled1e6, "0.0006", {0.000600000028498, 0.000503083667773, 0.000478491224928, 0.000527676110619}, {0.000600000028498, 0.000503083667773, 0.000437979670009, 0.000568187665538}},
        {kova_test::kScaled1e7, "0.00006", {5.99999984843e-05, 5.03083637312e-05, 4.78491198984e-05, 5.27676075641e-05}, {5.99999984843e-05, 5.03083637312e-05, 4.37979642603e-05, 5.68187632022e-05}}
    };
    int start = 1;
    for (const Case& c : cases)
        for (const char* kind : {"1", "2"}) {
            SCOPED_TRACE(std::string(c.form.name) + ", interval " + kind);
            hand_over(start++, frame_test::task_header({"x", "y"}, 30, "/d/xy"),
                      kova_test::scaled_values({kova_test::kScaleColumns[0], kova_test::kScaleColumns[1]}, c.form));
            // As is, not printed, the line, the interval's kind, one prediction.
            ASSERT_EQ(run(kFileYisTwo + "key ENTER\nkey n\nkey y\nkey " + kind + "\nkey ENTER\nkey y\nline " + c.typed +
                          "\nkey n\nkey n\n"),
                      0)
                << stderr_text() << trace;
            const std::string line = analyses_test::line_at(kova_test::result_text_lines(*this), {"    Ｘ ="});
            EXPECT_TRUE(analyses_test::printed_near(line, kind == std::string("1") ? c.line : c.observed)) << line;
            EXPECT_EQ(analyses_test::unreadable_or_short_numbers(work("kovatemp.tmp")), std::vector<std::string>{});
        }
}

}  // namespace
