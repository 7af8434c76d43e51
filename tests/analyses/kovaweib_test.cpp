// kovaweib: the Weibull fit of a small censored sample with one covariate,
// from the main screen to the result viewer; the listing, the continuation
// and the figure.
#include "kovaweib_fixture.h"
#include "result_numbers.h"

using namespace kovaweib_test;

namespace {

// Time 1, status 2 (0/1: boundary .5 without a question, higher values
// deaths), covariate x (variable 3).
const char* const kAnalysis = "key ENTER\nkey ENTER\nkey y\nkey DOWN\nkey DOWN\nkey 1\nkey ESC\n";

// From R, with t, d, x the first twelve cases of kSurvival (the thirteenth
// lacks x), library(survival):
//   f <- survreg(Surv(t, d) ~ x, dist = "weibull"): alpha = 1 / f$scale = 2.29290,
//   b = -coef(f) / f$scale = (-6.98510, 2.35677);
//   ll <- function(p) sum(d * (p[2] + p[1] * x + log(p[3]) + (p[3] - 1) * log(t)) - exp(p[2] + p[1] * x) * t^p[3]);
//   o <- optim(c(2.35677, -6.98510, 2.29290), ll, control = list(fnscale = -1, reltol = 1e-14), hessian = TRUE);
//   V <- solve(-o$hessian): V[1, 1] = 0.68512, sqrt(diag(V)) = (0.82772, 1.91273, 0.62673);
//   -2 * o$value = 56.825, AIC 62.82; the null model by the same optim without x: 65.205;
//   Wald b^2 / V[1, 1] = 8.107, b / se 2.847, pchisq(8.107, 1, lower = FALSE) = 0.0044;
//   exp(b) = 10.557, exp(b -+ 1.96 se) = 2.084, 53.469; LR 65.205 - 56.825 = 8.381, P 0.0038;
//   mean(x) 0.417, sd(x) 0.515;
//   Newton's iteration on x / 2^floor(log2(sqrt(mean((x - mean(x))^2)))) = 4 x from its coefficient 0,
//   the constant log(sum(d) / sum(t)) and alpha = 1, b <- b - solve(H, g) with the score g and Hessian H
//   of ll, until sum(abs(s / b)) <= 1e-10: 7 iterations.
const std::vector<std::string> kReport = {
    "KOVA V9.6  26/02/03  09:05:07",
    "Weibull Function",
    "File - /d/survival",
    "",
    "◆ 基本データ" + std::string(45, ' ') + "解析の症例数 =  12 ",
    std::string(90, '-'),
    " 変数      平均値    標準偏差      最小値      最大値    変 数 名",
    std::string(90, '-'),
    "   1        0.417       0.515           0           1    x",
    std::string(90, '-'),
    "",
    "  ♪ 説明変数間の推定分散共分散行列                (Iteration= 7 )",
    "                1  ",
    std::string(21, '-'),
    "    1       0.68512",
    "",
    "  ○ Weibull Functionによる推定 (Wald検定)             (注：変数０は定数項)",
    std::string(102, '-'),
    " 変数    推定値(β)      標準誤差   推定値／標準誤差　  χ2値    有意性   exp(β)  exp(β)の95% C.I.",
    std::string(102, '-'),
    "   0      -6.98510        1.91273",
    "   1       2.35677        0.82772         2.847        8.107   P=0.0044   10.557 (    2.084～  53.469)",
    std::string(102, '-'),
    "  形状母数(shape parameter)α       2.29290    (標準誤差      0.62673)",
    "  exp(β)はHazard比、95%C.I.は95%信頼区間を指す",
    "",
    "      全尤値（共変量によらない対数尤度）        65.205  ",
    "      偏尤値（共変量からの最大対数尤度）        56.825  (AIC =    62.82)",
    "",
    "          モデルの尤度比検定 (-2 log L)          8.381  (自由度 = 1 )   P=0.0038",
    "",
};

TEST_F(Kovaweib, WeibullFitAgainstR)
{
    hand_over_columns({"time", "death", "x"}, kSurvival);
    ASSERT_EQ(run(std::string("key ENTER\n") + kAnalysis + "key n\nkey n\n"), 0) << trace;
    EXPECT_EQ(work("kovatemp.tmp"), sjis_lines(kReport)) << trace;
    // The screens: the status of 0 and 1 cut at .5; the covariates with the
    // time and the status barred and 13 samples allowing 0 of them.
    EXPECT_TRUE(has("●　打ち切り・死亡のカットオフ値(境界値)          [ .5 ]")) << trace;
    EXPECT_TRUE(has("00| 使用する変数の確認 <0:未使用 1:使用>" + std::string(20, ' ') + "最大使用変数 0\n"));
    EXPECT_TRUE(has("02| ﾍﾝｽｳ    1 使用禁止  変数として使用中\n"));
    // The result box: the summary form, without hazard ratios.
    EXPECT_TRUE(has("  |   1       2.35677        0.82772         2.847           8.107   P=0.0044\n")) << trace;
    EXPECT_TRUE(has("  |          モデルの尤度比検定 (-2 log L)          8.381  P=0.0038\n"));
    EXPECT_TRUE(has("chain kovaprin.exe"));
    EXPECT_FALSE(exists("kovatemp.dax"));
}

// Print option 1 ("1" on the main screen) lists the analysed cases; "y"
// to the continuation writes two empty lines and starts the covariate
// screen with nothing marked, where Esc ends the program.
TEST_F(Kovaweib, ListingAndContinuation)
{
    hand_over_columns({"time", "death", "x"}, kSurvival);
    ASSERT_EQ(run(std::string("key 1\nkey ENTER\n") + kAnalysis + "key n\nkey y\nkey ESC\n"), 0) << trace;
    std::vector<std::string> expected(kReport.begin(), kReport.end());
    // The columns' widths as kova_dll spec documents them (1, 2, 3 give
    // width 2): times up to 25 take "#####", x of 0 and 1 "####".
    const std::vector<std::string> listing = {
        "解析データ", "ID No  実測   1", std::string(16, '-'), "    1     5   1", "    2     8   0", "    3    12   0",
        "    4     3   1", "    5    15   0", "    6    20   0", "    7     7   0", "    8     9   1", "    9    25   0",
        "   10    11   1", "   11     6   1", "   12    18   0", std::string(16, '-'), "", "", ""};
    expected.insert(expected.end(), listing.begin(), listing.end());
    EXPECT_EQ(work("kovatemp.tmp"), sjis_lines(expected)) << trace;
    const size_t again = trace.find("< key y\n");
    ASSERT_NE(again, std::string::npos);
    EXPECT_NE(trace.find("04| ﾍﾝｽｳ    3  未使用   x\n", again), std::string::npos) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe"));
}

// A status coded 1 (death), 2 and 3 (censored): the boundary is asked, an
// empty answer gives the half-way 2, and "n" makes the values below it
// deaths: the fit of the 0/1 status again.
TEST_F(Kovaweib, BoundaryTypedAndDeathsBelowIt)
{
    std::vector<std::vector<double>> data = kSurvival;
    for (double& s : data[1]) s = s == 1 ? 1 : 3;
    data[1][12] = 2;  // the case without x
    hand_over_columns({"time", "status", "x"}, data);
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nline\nkey n\nkey DOWN\nkey DOWN\nkey 1\nkey ESC\nkey n\nkey n\n"), 0)
        << trace;
    EXPECT_TRUE(has("(最小値 1 ～ 最大値 3 )")) << trace;
    EXPECT_TRUE(has("[ 2 ]")) << trace;
    EXPECT_NE(work("kovatemp.tmp").find(sjis_line(kReport[21])), std::string::npos) << trace;
    // The same codes near a million and a typed boundary: the boundary shows
    // every digit of its single, not the print statement's "1E+06".
    for (double& s : data[1]) s += 1000000;
    std::vector<double> values;
    for (const std::vector<double>& c : data) values.insert(values.end(), c.begin(), c.end());
    analyses_test::hand_over_whole(*this, 2, {"time", "status", "x"}, 13, data_path, values);
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nline 1000001.5\nkey n\nkey DOWN\nkey DOWN\nkey 1\nkey ESC\nkey n\nkey n\n"), 0)
        << trace;
    EXPECT_TRUE(has("[ 1000001.5 ]")) << trace;
    EXPECT_NE(work("kovatemp.tmp").find(sjis_line(kReport[21])), std::string::npos) << trace;
}

// A status of one value is cut at the value - 1 without the direction
// question, and is barred as a covariate for having no spread; a status
// equal to the time is asked again.
TEST_F(Kovaweib, OneValueStatusAndStatusEqualToTime)
{
    hand_over_columns({"time", "status", "x"}, {kSurvival[0], std::vector<double>(13, 1), kSurvival[2]});
    // "1" on the barred first row chooses nothing: Esc ends the program.
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey UP\nkey ENTER\nkey ENTER\nkey 1\nkey ESC\n"), 0) << trace;
    EXPECT_TRUE(has("chain kova.exe")) << trace;
    EXPECT_FALSE(has("境界値より大きい数値が｢死亡｣で良いですか ?"));
    EXPECT_EQ(count("上述の変数番号は　　　       2    status"), 2u) << trace;
    EXPECT_TRUE(has("03| ﾍﾝｽｳ    2 使用禁止  異常変数のため使用禁止\n")) << trace;
}

// Refusals before any fit: a time of 0 (the first screen again); a data
// set of 9 samples (Yes: the main screen with the listing off); two
// variables, every variable barred, a constant covariate, or no complete
// case left for the model (No: the restart question).
TEST_F(Kovaweib, TooLittleData)
{
    struct Case {
        std::vector<std::string> names;
        std::vector<std::vector<double>> data;
        std::string script;
        std::string shown;
    };
    const std::vector<double> t10 = {5, 8, 12, 3, 15, 20, 7, 9, 25, 11};
    const std::vector<double> d10 = {1, 1, 0, 1, 1, 0, 1, 1, 0, 1};
    std::vector<double> t0 = t10;
    t0[4] = 0;
    const std::vector<Case> cases = {
        {{"t0", "time", "death", "x"}, {t0, t10, d10, d10},
         "key ENTER\nkey ENTER\nanswer OK\nkey ENTER\nkey ENTER\nkey y\nkey ESC\n",
         "０以下の数値が含まれているため解析を続行できません"},
        {{"time", "death", "x"}, {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 1, 1, 1, 1, 0, 0, 0, 0}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
         "key ENTER\nanswer YES\nkey ESC\n", "データ数が少ないため計算できません。別のファイルで行いますか"},
        {{"time", "death"}, {t10, d10}, "key ENTER\nanswer NO\nanswer NO\n",
         "データ数が少ないため計算できません。別のファイルで行いますか"},
        // A constant covariate is named, over the data set or over the
        // complete cases (x varies only in the case without a time).
        {{"time", "death", "x"}, {t10, d10, std::vector<double>(10, 4)},
         "key ENTER\nkey ENTER\nkey ENTER\nkey y\nanswer NO\nanswer NO\n",
         "共変量 x の値がすべて同じ(標準偏差0)のため計算できません。別のファイルで行いますか"},
        {{"time", "death", "age"}, {{5, 8, 12, 3, 15, 20, 7, 9, 25, -999}, d10, {4, 4, 4, 4, 4, 4, 4, 4, 4, 9}},
         "key ENTER\nkey ENTER\nkey ENTER\nkey y\nkey DOWN\nkey DOWN\nkey 1\nkey ESC\nanswer NO\nanswer NO\n",
         "共変量 age の値がすべて同じ(標準偏差0)のため計算できません。別のファイルで行いますか"},
        {{"time", "death", "x"},
         {{-999, -999, -999, 3, 15, 20, 7, 9, 25, 11}, d10, {1, 2, 3, -999, -999, -999, -999, -999, -999, -999}},
         "key ENTER\nkey ENTER\nkey ENTER\nkey y\nkey DOWN\nkey DOWN\nkey 1\nkey ESC\nanswer NO\nanswer NO\n",
         "データ数が少ないため計算できません。別のファイルで行いますか"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.script);
        hand_over_columns(c.names, c.data, "/d/survival", static_cast<int>(i) + 1);
        ASSERT_EQ(run(c.script), 0) << trace;
        EXPECT_TRUE(has(c.shown)) << trace;
        EXPECT_FALSE(exists("kovatemp.tmp")) << trace;
    }
}

}  // namespace

namespace {

// A status without a death is refused with its variable and counts: a
// status of 0 alone (censored times) asks for the status again, where the
// covariate x (0/1) taken as status leaves nothing to choose; a status
// whose only death lacks the covariate leaves no death among the complete
// cases: the restart question. Nothing is written to the result text.
TEST_F(Kovaweib, StatusWithoutADeathIsRefused)
{
    struct Case {
        std::vector<double> status;
        std::string script;
        std::string shown;
    } cases[] = {
        {std::vector<double>(13, 0), "key ENTER\nkey ENTER\nkey ENTER\nanswer OK\nkey ENTER\nkey y\nanswer NO\nanswer NO\n",
         "｢打ち切り・死亡｣の変数 2 (status)に死亡がないため解析できません（死亡 0 例、打ち切り 13 例）"},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
         "key ENTER\nkey ENTER\nkey ENTER\nkey y\nkey DOWN\nkey DOWN\nkey 1\nkey ESC\nanswer OK\nanswer NO\n",
         "｢打ち切り・死亡｣の変数 2 (status)に死亡がないため解析できません（死亡 0 例、打ち切り 12 例）"},
    };
    int set = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        hand_over_columns({"time", "status", "x"}, {kSurvival[0], c.status, kSurvival[2]}, "/d/survival", set++);
        ASSERT_EQ(run(c.script), 0) << trace;
        EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"" + c.shown + "\" OK exclamation -> OK")) << trace;
        EXPECT_TRUE(has("このプログラムを最初から実行しますか")) << trace;
        EXPECT_FALSE(exists("kovatemp.tmp")) << trace;
    }
}

// A status of one value makes every case a death. Times that vary still
// give a model: from R, with t and x the first twelve cases of kSurvival
// and d <- rep(1, 12), library(survival):
//   f <- survreg(Surv(t, d) ~ x, dist = "weibull"): alpha = 1 / f$scale = 2.688403,
//   b = -coef(f) / f$scale = (-7.5972604, 2.1029038);
//   the standard errors from solve(-optim(...)$hessian) of the log likelihood
//   (as in kReport): 0.7574334 (x), 1.8906118 (constant), 0.6218900 (alpha);
//   -2 log L 68.98447 (AIC 74.98), the null model's 76.48764.
// Times all alike (10) cannot be fitted (survreg(Surv(rep(10, 12), d) ~ x)
// runs out of iterations): the status variable is refused with its counts,
// then the restart question, and nothing is written to the result text.
TEST_F(Kovaweib, EveryCaseADeath)
{
    const std::string script = "key ENTER\nkey ENTER\nkey ENTER\nkey DOWN\nkey DOWN\nkey 1\nkey ESC\n";
    const std::vector<double> deaths(13, 1);
    hand_over_columns({"time", "status", "x"}, {std::vector<double>(13, 10), deaths, kSurvival[2]}, "/d/survival", 1);
    ASSERT_EQ(run(script + "answer OK\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"｢打ち切り・死亡｣の変数 2 (status)は全例が死亡で、モデルを当てはめられないため"
                    "解析できません（死亡 12 例、打ち切り 0 例）\" OK exclamation -> OK"))
        << trace;
    EXPECT_TRUE(has("このプログラムを最初から実行しますか")) << trace;
    EXPECT_FALSE(exists("kovatemp.tmp"));

    hand_over_columns({"time", "status", "x"}, {kSurvival[0], deaths, kSurvival[2]}, "/d/survival", 2);
    ASSERT_EQ(run(script + "key n\nkey n\n"), 0) << trace;
    EXPECT_TRUE(result_has({"   0      -7.59726        1.89061"})) << trace;
    EXPECT_NE(work("kovatemp.tmp").find(sjis_line("  形状母数(shape parameter)α       2.68840    (標準誤差      0.62189)")),
              std::string::npos);
    EXPECT_TRUE(result_has({"      全尤値（共変量によらない対数尤度）        76.488  ",
                            "      偏尤値（共変量からの最大対数尤度）        68.984  (AIC =    74.98)"}));
    EXPECT_FALSE(has("全例が死亡"));
}

// A covariate equal to the status separates deaths from censored times:
// the estimate runs off to infinity. The fit stops with a message that
// says so and the restart question, never hanging, and writes no result.
TEST_F(Kovaweib, SeparatingCovariateStopsTheFit)
{
    std::vector<std::vector<double>> data = kSurvival;
    data[2] = data[1];
    hand_over_columns({"time", "death", "x"}, data);
    ASSERT_EQ(run(std::string("key ENTER\n") + kAnalysis + "answer OK\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"共変量の値で死亡のない例が分かれるため、係数が発散して推定できません\" OK none"))
        << trace;
    EXPECT_TRUE(has("このプログラムを最初から実行しますか")) << trace;
    EXPECT_FALSE(exists("kovatemp.tmp"));
}

}  // namespace

namespace {

// The figure: the frame, the ticks of both axes, the fitted curve and the
// observed survival, saved for the image viewer with "p". The observed
// curve is the Kaplan-Meier estimate, R: summary(survfit(Surv(t, d) ~ 1))$surv
// = .9167 .8333 .75 .6667 .5833 .5 .4167 .3125 .2083 at the deaths 3 5 6 7 8
// 9 11 15 18, flat over the censored 12, 20 and 25. The axes: time
// -25 / 30 * 31 / 30 .. 25 * 31 / 30, survival -.0204 .. 1.02; so the step
// at 15 is drawn at x round(300 / 26.69444 * (15 + .861111) + 90) = 268 from
// row 270 - round(240 * (.4167 + .0204) / 1.0404) = 169 down to
// 270 - round(240 * (.3125 + .0204) / 1.0404) = 193.
TEST_F(Kovaweib, SurvivalCurvesForTheViewer)
{
    hand_over_columns({"time", "death", "x"}, kSurvival);
    env = "KOVA_IMAGE_VIEWER=" + outside("viewer");
    ASSERT_EQ(run(std::string("key ENTER\n") + kAnalysis + "key p\nkey n\n"), 0) << trace;
    EXPECT_TRUE(has("box c0 solid1: 75,15-405,285\n")) << trace;
    EXPECT_TRUE(has("268,169-268,193")) << trace;
    // The survival labels " 0.0" to " 1.0" drawn from their last character
    // backwards, ending at x 65, 8 pixels above the rows of 0 and 1:
    // 270 - round(240 * .0204 / 1.0404) = 265 and 270 - round(240 * 1.0204 / 1.0404) = 35.
    EXPECT_TRUE(has("text c0: 65,257 \"0\" 58,257 \".\" 51,257 \"0\" 44,257 \" \"")) << trace;
    EXPECT_TRUE(has("text c0: 65,27 \"0\" 58,27 \".\" 51,27 \"1\" 44,27 \" \"")) << trace;
    EXPECT_TRUE(has("picture kovatemp.bmp 640x394")) << trace;
    EXPECT_TRUE(has("start pbrush.exe \"kovatemp.bmp\" mode 1")) << trace;
    EXPECT_TRUE(before("picture kovatemp.bmp 640x394", "≫ このファイルで分析を続けますか ?")) << trace;
    EXPECT_FALSE(exists("kovatemp.bmp"));
}

}  // namespace
