// kovasimp on one data set far from 0 and in small units: the straight line
// with its analysis of variance and intervals against R's lm on the same
// singles.
#include "kovasimp_fixture.h"
#include "result_lines.h"
#include "result_numbers.h"
#include "scaled_data.h"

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

// The figure of the line in every form, and in hundredths at 1e6 (x from
// 1000001.47 to 1000005.51): the ticks under the x axis labelled each with
// its own value, in order, no two labels running together (at 1e6 the
// labels were once 1.00006E+06 four times, then 1.00007E+06 four times,
// 84 pixels wide and 54 apart).
TEST_F(KovasimpScales, FigureLabelsAtEveryScale)
{
    std::vector<ScaledForm> forms(std::begin(kova_test::kScaledForms), std::end(kova_test::kScaledForms));
    forms.push_back({"hundredths at 1e6", 0.01, 1e6});
    int start = 1;
    for (const ScaledForm& form_ : forms) {
        SCOPED_TRACE(form_.name);
        hand_over(start++, frame_test::task_header({"x", "y"}, 30, "/d/xy"),
                  kova_test::scaled_values({kova_test::kScaleColumns[0], kova_test::kScaleColumns[1]}, form_));
        ASSERT_EQ(run(kFileYisTwo + "key ENTER\nkey n\nkey y\nkey 1\nkey ENTER\nkey n\nkey n\nkey n\n"), 0) << trace;
        const std::vector<analyses_test::AxisLabel> labels = analyses_test::axis_labels(form("text c0"), 290);
        ASSERT_GE(labels.size(), 3u) << trace;
        for (size_t i = 1; i < labels.size(); ++i) {
            EXPECT_LT(std::stod(labels[i - 1].text), std::stod(labels[i].text)) << labels[i].text;
            EXPECT_EQ(labels[i].text.find(' ', 1), std::string::npos) << labels[i].text;
        }
    }
}

}  // namespace
