// kovaancv on one data set far from 0 and in small units: both groups'
// statistics, the variance and t tests, and the covariance model with two
// covariates and an interaction, against R on the same singles; and the
// statistics that a shift or a unit leaves alone, identical in the exact
// forms; a typed boundary named whole, and the figure's axis at every
// scale. Two files past 32767 samples: TwoFilesPastThe16BitCounts.
#include "kovaancv_fixture.h"
#include "axis_and_boundary.h"
#include "result_numbers.h"
#include "scaled_data.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>

using namespace kovaancv_test;
using kova_test::ScaledForm;

namespace {

struct Case {
    ScaledForm form;
    std::vector<analyses_test::ExpectedNumbers> lines;
};

class KovaancvScales : public Kovaancv {
protected:
    // The group code g (0 for the first 15 samples, 1 for the last 15),
    // then x, y, z and w of `columns` in `form`, handed over at the
    // `start`-th start; covariates x (with its interaction) and z, analysed
    // variable y; `before` on the main screen, `after` from the first
    // question after the analysis on. The result text's lines.
    std::vector<std::string> run_form(int start, const std::vector<std::vector<double>>& columns, const ScaledForm& form,
                                      const std::string& before = "", const std::string& after = "key n\nkey n\nkey n\n")
    {
        std::vector<double> g(30, 0.0);
        std::fill(g.begin() + 15, g.end(), 1.0);
        hand_over(start, frame_test::task_header({"g", "x", "y", "z", "w"}, 30, "/d/scale"),
                  kova_test::values_text(g) + kova_test::scaled_values(columns, form));
        const int code = run(before + "key ENTER\nkey ENTER\nkey ENTER\nkey DOWN\nkey 1\nmouse left 500 63\nkey DOWN\nkey DOWN\n"
                             "key 1\nkey ESC\nkey DOWN\nkey ENTER\n" + after);
        EXPECT_EQ(code, 0) << trace;
        EXPECT_EQ(analyses_test::unreadable_or_short_numbers(work("kovatemp.tmp")), std::vector<std::string>{}) << form.name;
        return result_from("File", 100);
    }
};

// y by g (14 and 15 complete samples: y11 is missing), covariates x and z
// and xi = x * (2g - 1). For each form, in R (scaled_data.h's f32):
//   x <- f32(x0 * scale + offset), y, z alike; ok <- !is.na(y); G <- g[ok]
//   X, Y, Z <- x[ok], y[ok], z[ok]; XI <- X * (2 * G - 1); y1 <- Y[G == 0]; y2 <- Y[G == 1]
//   mean, sd, min, max of y1 and y2; vt <- var.test(y1, y2): 1 / vt$statistic, vt$p.value
//   ts <- t.test(y1, y2, var.equal = TRUE); tw <- t.test(y1, y2): the t values, ts$p.value,
//     2 * pt(-abs(tw$statistic), floor(tw$parameter)) (Welch's df truncated)
//   m <- lm(Y ~ G + X + Z + XI); cf <- coef(summary(m)); b <- coef(m)
//   adj <- Y + b["X"] * (mean(X) - X) + b["Z"] * (mean(Z) - Z) + b["XI"] * (mean(XI) - XI)
//   tapply(adj, G, mean) and their difference; tapply(adj, G, sd), cf["G", 2]
//   -cf["G", 3], cf["G", 4]; summary(m)$fstatistic with pf(F, 4, 24, lower.tail = FALSE)
//   cf[c("X", "Z", "XI"), c(1, 3, 4)]
// Each number within one unit of its printed last digit.
const std::vector<Case> kCases = {
        {kova_test::kPlain,
         {{{"平　　均"}, {349.85742514, 295.6638738}},
          {{"標準偏差  "}, {88.087306157, 103.56069542}},
          {{"最 小 値"}, {188.62719727, 126.9957962}},
          {{"最 大 値"}, {476.47399902, 469.04031372}},
          {{"    F("}, {14, 13, 1.3821757164, 0.56588873449}},
          {{"ｔ-値"}, {1.5124693514, 1.5211696481}},
          {{"確 率"}, {0.14203240338, 0.14028706432}},
          {{"平 均 値 :"}, {340.92078416, 304.00473871, 36.91604545}},
          {{"標準偏差 :"}, {28.659539706, 28.721910323, 35.288035728}},
          {{"調整後の２群の有意性"}, {1.0461348921, 24, 0.30592113067}},
          {{"推定回帰モデルの有意性"}, {67.50139125, 4, 24, 1.0524177744e-12}},
          {{"β(  2)"}, {2, 0.68169918088, 6.8487757497, 4.3975181545e-07}},
          {{"β(  4)"}, {4, -0.06090598085, -0.24191793519, 0.81089893035}},
          {{"β(  7)"}, {7, 0.050702800946, 1.0677817832, 0.29624228947}},
         }},
        {kova_test::kOffset1e5,
         {{{"平　　均"}, {100349.8577, 100295.6625}},
          {{"標準偏差  "}, {88.088034401, 103.56094822}},
          {{"最 小 値"}, {100188.625, 100126.99219}},
          {{"最 大 値"}, {100476.47656, 100469.03906}},
          {{"    F("}, {14, 13, 1.3821596111, 0.56590279843}},
          {{"ｔ-値"}, {1.5125081546, 1.5212083659}},
          {{"確 率"}, {0.14202257904, 0.14027738608}},
          {{"平 均 値 :"}, {105586.07012, 95408.530911, 10177.539206}},
          {{"標準偏差 :"}, {28.660396368, 28.723150781, 9530.3682899}},
          {{"調整後の２群の有意性"}, {1.0679061812, 24, 0.29618730469}},
          {{"推定回帰モデルの有意性"}, {67.496979309, 4, 24, 1.0531709782e-12}},
          {{"β(  2)"}, {2, 0.68169157416, 6.8484469224, 4.4009354428e-07}},
          {{"β(  4)"}, {4, -0.060925163485, -0.24198668067, 0.81084627577}},
          {{"β(  7)"}, {7, 0.050703103993, 1.0677589292, 0.29625239192}},
         }},
        {kova_test::kOffset1e6,
         {{{"平　　均"}, {1000349.8661, 1000295.6667}},
          {{"標準偏差  "}, {88.087505175, 103.56710069}},
          {{"最 小 値"}, {1000188.625, 1000127}},
          {{"最 大 値"}, {1000476.5, 1000469.0625}},
          {{"    F("}, {14, 13, 1.3823404518, 0.56574489895}},
          {{"ｔ-値"}, {1.5125753794, 1.521279443}},
          {{"確 率"}, {0.14200556018, 0.14025962044}},
          {{"平 均 値 :"}, {1052823.0414, 951320.70307, 101502.33828}},
          {{"標準偏差 :"}, {28.667762841, 28.726261566, 95028.02149}},
          {{"調整後の２群の有意性"}, {1.068130607, 24, 0.29608812525}},
          {{"推定回帰モデルの有意性"}, {67.475941395, 4, 24, 1.0567705976e-12}},
          {{"β(  2)"}, {2, 0.68161596922, 6.847035426, 4.4156350717e-07}},
          {{"β(  4)"}, {4, -0.061119132278, -0.24270124275, 0.8102990216}},
          {{"β(  7)"}, {7, 0.050732697952, 1.0681157264, 0.29609470064}},
         }},
        {kova_test::kScaled1e6,
         {{{"平　　均"}, {0.00034985742241, 0.00029566387141}},
          {{"標準偏差  "}, {8.8087308942e-05, 0.00010356069178}},
          {{"最 小 値"}, {0.00018862719298, 0.00012699580111}},
          {{"最 大 値"}, {0.00047647400061, 0.00046904030023}},
          {{"    F("}, {14, 13, 1.3821755319, 0.5658888956}},
          {{"ｔ-値"}, {1.5124693541, 1.5211696473}},
          {{"確 率"}, {0.14203240269, 0.14028706451}},
          {{"平 均 値 :"}, {0.0003409207734, 0.00030400474382, 3.6916029575e-05}},
          {{"標準偏差 :"}, {2.8659538302e-05, 2.8721915325e-05, 3.5288036981e-05}},
          {{"調整後の２群の有意性"}, {1.0461344051, 24, 0.30592135091}},
          {{"推定回帰モデルの有意性"}, {67.501380203, 4, 24, 1.0524196596e-12}},
          {{"β(  2)"}, {2, 0.68169913524, 6.8487754812, 4.3975209436e-07}},
          {{"β(  4)"}, {4, -0.060906017236, -0.24191807797, 0.81089882098}},
          {{"β(  7)"}, {7, 0.050702786157, 1.0677814631, 0.29624243099}},
         }},
        {kova_test::kScaled1e7,
         {{{"平　　均"}, {3.4985742137e-05, 2.9566387457e-05}},
          {{"標準偏差  "}, {8.8087307588e-06, 1.0356069821e-05}},
          {{"最 小 値"}, {1.8862720026e-05, 1.2699580111e-05}},
          {{"最 大 値"}, {4.7647401516e-05, 4.6904031478e-05}},
          {{"    F("}, {14, 13, 1.3821757462, 0.56588870849}},
          {{"ｔ-値"}, {1.5124691902, 1.5211694866}},
          {{"確 率"}, {0.14203244418, 0.14028710469}},
          {{"平 均 値 :"}, {3.4092078398e-05, 3.0400473613e-05, 3.6916047843e-06}},
          {{"標準偏差 :"}, {2.8659539189e-06, 2.8721911389e-06, 3.5288034458e-06}},
          {{"調整後の２群の有意性"}, {1.0461349976, 24, 0.30592108298}},
          {{"推定回帰モデルの有意性"}, {67.501391799, 4, 24, 1.0524176807e-12}},
          {{"β(  2)"}, {2, 0.68169911605, 6.8487756246, 4.3975194535e-07}},
          {{"β(  4)"}, {4, -0.060906085424, -0.24191835398, 0.81089860957}},
          {{"β(  7)"}, {7, 0.050702821248, 1.0677822856, 0.2962420674}},
         }},
};

TEST_F(KovaancvScales, CovarianceAtEveryScale)
{
    int start = 1;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.form.name);
        const std::vector<std::string> lines = run_form(start++, kova_test::kScaleColumns, c.form);
        analyses_test::expect_numbers(lines, c.lines);
        // Far from 0 the smallest and largest values keep every digit of their
        // singles: 1000188.625 and 1000469.0625 above print as 1000188.6 and
        // 1000469.06, the fewest digits that give them back (before 1000189, 1000469).
        if (c.form.name == kova_test::kOffset1e6.name) kova_test::expect_texts(lines, {" 1000188.6 ", " 1000469.06 "});
    }
}

// A response that g nearly fixes: the adjusted t in the tens of thousands
// and the model's F in the hundreds of millions print as R gives them at
// every digit, also far from 0. In R (x0, z0, w0 of the shared scale data),
// as above on
//   i <- 1:30; g <- rep(0:1, each = 15); yv <- 0.001 * x0 + 40 * g + w0[(i + 7) %% 30 + 1] / d
//   yv[11] <- NA; y <- f32(yv + offset); cc <- function(v) v - mean(v)
//   m <- lm(cc(Y) ~ cc(G) + cc(X) + cc(Z) + cc(XI)): -coef(summary(m))[2, 3], summary(m)$fstatistic[1]
// (the centred columns keep R's own residuals exact far from 0). Syy less
// the regression's sum of squares printed F 291238559.46 at +1e5.
// The two t tests of y by g in the tens of thousands, on
//   yv <- x0 / 20000 + 40 * g + w0[(i + 7) %% 30 + 1] / 160000, yv[11] <- NA, y <- f32(yv):
//   t.test(y1, y2, var.equal = TRUE)$statistic -16585.047438, t.test(y1, y2)$statistic
//   -16610.373652 (the single's -16610.373047)
TEST_F(KovaancvScales, LargeTKeepsEveryDigit)
{
    struct NearFit {
        ScaledForm form;
        double d;
        std::vector<std::string> texts;
    } const cases[] = {
        {kova_test::kPlain, 8000, {"-10138.980  ( df = 24 )", "Ｆ値 = 249306916.92 ("}},  // -10138.979699, 249306916.92221
        {kova_test::kPlain, 80000, {"-101394.456  ( df = 24 )"}},                       // -101394.45583
        {kova_test::kOffset1e5, 8000, {"-40.789  ( df = 24 )", "Ｆ値 = 291238559.48 ("}},  // -40.789163947, 291238559.48457
        {kova_test::kOffset1e6, 8000, {"-1.871  ( df = 24 )", "Ｆ値 = 6083939.19 ("}},     // -1.8711056313, 6083939.1878707
    };
    int start = 1;
    for (const NearFit& c : cases) {
        SCOPED_TRACE(c.form.name);
        std::vector<std::vector<double>> columns = kova_test::kScaleColumns;
        for (int i = 1; i <= 30; ++i) {
            double& y = columns[1][static_cast<size_t>(i - 1)];
            if (y == kova_test::kMissingCode) continue;
            y = 0.001 * columns[0][static_cast<size_t>(i - 1)] + (i > 15 ? 40 : 0) +
                kova_test::kScaleColumns[3][static_cast<size_t>((i + 7) % 30)] / c.d;
        }
        kova_test::expect_texts(run_form(start++, columns, c.form), c.texts);
    }
    std::vector<std::vector<double>> columns = kova_test::kScaleColumns;
    for (int i = 1; i <= 30; ++i) {
        double& y = columns[1][static_cast<size_t>(i - 1)];
        if (y == kova_test::kMissingCode) continue;
        y = kova_test::kScaleColumns[0][static_cast<size_t>(i - 1)] / 20000 + (i > 15 ? 40 : 0) +
            kova_test::kScaleColumns[3][static_cast<size_t>((i + 7) % 30)] / 160000;
    }
    kova_test::expect_texts(run_form(start, columns, kova_test::kPlain), {"-16585.047 ", "-16610.374 "});
}

// The variance test, both t tests, the model's F and the coefficients with
// their t do not change with a shift or a unit: the data rounded to eighths
// print them alike in every exact form. (The adjusted t does move with a
// shift here: the shifted interaction column gains a multiple of the group
// code, R gives -1.046 plain and -1.068 at +1e5.)
TEST_F(KovaancvScales, InvariantsAlikeInExactForms)
{
    const std::vector<std::string> labels = {"    F(", "ｔ-値", "|    df    |", "確 率", "推定回帰モデルの有意性",
                                             "β(  2)", "β(  4)", "β(  7)"};
    const std::vector<std::vector<double>> columns = kova_test::exact_columns(kova_test::kScaleColumns);
    int start = 1;
    analyses_test::expect_alike_in_exact_forms(
        start, [&](int at, const ScaledForm& form) { return run_form(at, columns, form); },
        [&](const std::vector<std::string>& lines) {
            std::vector<std::string> kept;
            for (const std::string& label : labels) kept.push_back(analyses_test::line_at(lines, {label}));
            return kept;
        },
        labels.size());
}

// One data file split at a boundary of x typed with every digit of its
// single: the result text names that boundary whole (as kBoundaryShown has
// it from R) and the groups hold the samples R puts there: with b as there
// and ok <- !is.na(y), sum(x[ok] <= b) 14 and sum(x[ok] > b) 15 in every
// form.
TEST_F(KovaancvScales, TypedBoundaryAtEveryScale)
{
    int start = 1;
    for (size_t f = 0; f < std::size(kova_test::kScaledForms); ++f) {
        const ScaledForm& form = kova_test::kScaledForms[f];
        SCOPED_TRACE(form.name);
        const std::string typed = analyses_test::typed_boundary(form);
        const std::vector<std::vector<double>>& c = kova_test::kScaleColumns;
        hand_over(start++, frame_test::task_header({"x", "z", "y"}, 30, "/d/scale"), kova_test::scaled_values({c[0], c[2], c[1]}, form));
        // Split by x at the typed boundary (the middle declined), covariate z, analysed variable y.
        ASSERT_EQ(run("key ENTER\nkey ENTER\nkey n\nline " + typed +
                      "\nkey ENTER\nkey DOWN\nkey 1\nkey ESC\nkey DOWN\nkey ENTER\nkey n\nkey n\nkey n\n"),
                  0)
            << trace;
        EXPECT_EQ(result_from("            変数", 1),
                  std::vector<std::string>{std::string("            変数 1 のデータで分割（基準値は ") + analyses_test::kBoundaryShown[f] + " ）"});
        EXPECT_EQ(result_from("             サンプル", 1),
                  std::vector<std::string>{"             サンプル            14            15  "});
    }
}


// The figure of the adjusted values spans them in every form: its ticks at
// the rows R gives, labelled with their own values, and the mean bars at
// the rows of the adjusted means. In R, with the model of kCases:
// v <- f32(adj); hi <- max(v); lo <- min(v); hi <- hi + (hi - lo) / 40;
// lo <- lo - (hi - lo) / 40 (no form starts at 0); row <- function(t)
// floor(270.5 - 240 * (t - lo) / (hi - lo)); the ticks as the scale's step
// gives them (20 in the data's unit; 2000 at +1e5 and 20000 at +1e6, where
// the interaction moves the adjusted values apart): rows plain, x1e-6 and
// x1e-7 253 222 192 161 131 101 70 40, +1e5 250 205 161 117 72, +1e6 245
// 200 155 110 65; row(tapply(adj, G, mean)) 130 186, 37 263 and 36 264.
TEST_F(KovaancvScales, FigureAxisAtEveryScale)
{
    struct Axis {
        std::vector<std::string> labels;
        std::vector<int> rows;
        std::vector<int> means;
    };
    const std::vector<int> unit_rows = {253, 222, 192, 161, 131, 101, 70, 40};
    const Axis axes[] = {
        {{" 260", " 280", " 300", " 320", " 340", " 360", " 380", " 400"}, unit_rows, {130, 186}},
        {{" 96000", " 98000", " 100000", " 102000", " 104000"}, {250, 205, 161, 117, 72}, {37, 263}},
        {{" 960000", " 980000", " 1000000", " 1020000", " 1040000"}, {245, 200, 155, 110, 65}, {36, 264}},
        {{" 0.00026", " 0.00028", " 0.00030", " 0.00032", " 0.00034", " 0.00036", " 0.00038", " 0.00040"}, unit_rows,
         {130, 186}},
        {{" 0.000026", " 0.000028", " 0.000030", " 0.000032", " 0.000034", " 0.000036", " 0.000038", " 0.000040"},
         unit_rows, {130, 186}},
    };
    int start = 1;
    for (size_t f = 0; f < std::size(kova_test::kScaledForms); ++f) {
        SCOPED_TRACE(kova_test::kScaledForms[f].name);
        run_form(start++, kova_test::kScaleColumns, kova_test::kScaledForms[f]);
        const std::map<int, std::string> label_at =
            analyses_test::vertical_axis_labels(drawn_items("[kovaancv] draw MAINFORM text c0"), 90);
        const std::vector<std::string> lines = drawn_items("[kovaancv] draw MAINFORM line c0 solid1");
        std::vector<std::string> labels;
        for (int row : axes[f].rows) {
            labels.push_back(label_at.count(row) ? label_at.at(row) : std::string());
            const std::string tick = "100," + std::to_string(row) + "-105," + std::to_string(row);
            EXPECT_NE(std::find(lines.begin(), lines.end(), tick), lines.end()) << tick;
        }
        EXPECT_EQ(labels, axes[f].labels);
        EXPECT_EQ(label_at.size(), axes[f].rows.size());
        // The mean bars: the lines across a panel at a group's row.
        for (int row : axes[f].means) {
            const std::string at = "," + std::to_string(row);
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
                const size_t dash = l.find('-');
                return l.rfind("100,", 0) != 0 && dash != std::string::npos && l.substr(l.find(','), dash - l.find(',')) == at &&
                       l.substr(l.rfind(',')) == at;
            })) << row;
        }
    }
}


// y unrelated to the group and the covariate x in exact arithmetic (equal
// group means; x +1 and -1 on two equal values of y in each group): in the
// exact forms the model's F, the adjusted t and x's coefficient print as 0
// at every scale, not as the rounding that the sums leave. In the forms
// compared with R, single rounding of 1e-6 and 1e-7 units parts the group
// means a little: a small F, adjusted difference and t that keep three
// digits. For each form, R:
//   y <- f32(c(rep(5, 31), 1, 9, 1:5, 5:9) * scale + offset); g <- rep(0:1, c(33, 10))
//   x0 <- numeric(43); x0[c(1, 38)] <- 1; x0[c(2, 39)] <- -1; x <- f32(x0 * scale + offset)
//   f <- lm(y ~ g + x); s <- summary(f); s$fstatistic, -coef(s)["g", "t value"]
//   adj <- y + coef(f)["x"] * (mean(x) - x); m <- tapply(adj, g, mean); m, m[1] - m[2]
// plain 2.69e-29 2.50e-16, +1e5 9.21e-23 -2.79e-12, +1e6 1.80e-19 -4.18e-11 (rounding: R's QR of the
// uncentred columns; the sums are exact integers, the fit 0); x1e-6 3.921029786e-14 -2.800367757e-07,
// means 4.999999891e-06 5.000000044e-06 -1.533049785e-13; x1e-7 1.287121711e-15 -5.073700401e-08,
// means 4.999999981e-07 5.000000009e-07 -2.777576147e-15 (P 1.0000 throughout).
TEST_F(KovaancvScales, UnrelatedModelAtEveryScale)
{
    std::vector<double> g(43, 0.0), x(43, 0.0), y(43, 5.0);
    std::fill(g.begin() + 33, g.end(), 1.0);
    x[0] = x[37] = 1;
    x[1] = x[38] = -1;
    const double y_rest[] = {1, 9, 1, 2, 3, 4, 5, 5, 6, 7, 8, 9};
    std::copy(std::begin(y_rest), std::end(y_rest), y.begin() + 31);
    struct Form {
        ScaledForm form;
        double f, t;
        std::vector<double> means;  // with their difference; none: not compared
    };
    const Form forms[] = {{kova_test::kPlain, 0, 0, {5, 5, 0}},
                          {kova_test::kOffset1e5, 0, 0, {}},
                          {kova_test::kOffset1e6, 0, 0, {}},
                          {kova_test::kScaled1e6, 3.921029786e-14, -2.800367757e-07,
                           {4.999999891e-06, 5.000000044e-06, -1.533049785e-13}},
                          {kova_test::kScaled1e7, 1.287121711e-15, -5.073700401e-08,
                           {4.999999981e-07, 5.000000009e-07, -2.777576147e-15}},
                          {kova_test::kShift2p17, 0, 0, {}},
                          {kova_test::kShift2p20, 0, 0, {}},
                          {kova_test::kScale2m20, 0, 0, {}},
                          {kova_test::kScale2m23, 0, 0, {}}};
    int start = 1;
    for (const Form& f : forms) {
        SCOPED_TRACE(f.form.name);
        hand_over(start++, frame_test::task_header({"g", "x", "y"}, 43, "/d/unrelated"),
                  kova_test::values_text(g) + kova_test::scaled_values({x, y}, f.form));
        ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nkey DOWN\nkey 1\nkey ESC\nkey DOWN\nkey ENTER\nkey n\nkey n\nkey n\n"), 0)
            << trace;
        EXPECT_EQ(analyses_test::unreadable_or_short_numbers(work("kovatemp.tmp")), std::vector<std::string>{});
        const std::vector<std::string> lines = result_from("File", 100);
        std::vector<analyses_test::ExpectedNumbers> expected = {{{"推定回帰モデルの有意性"}, {f.f, 2, 40, 1}},
                                                                {{"調整後の２群の有意性"}, {f.t, 40, 1}}};
        if (!f.means.empty()) expected.push_back({{"平 均 値 :"}, f.means});
        analyses_test::expect_numbers(lines, expected);
    }
}

// The adjusted values saved as a data set: the group codes, then each
// group's adjusted values in sample order, each the single nearest R's. For
// each form, in R (as for CovarianceAtEveryScale):
//   adj <- Y + b["X"] * (mean(X) - X) + b["Z"] * (mean(Z) - Z) + b["XI"] * (mean(XI) - XI)
//   adj[c(1, 14, 15, 29)]: the first and last of each group
TEST_F(KovaancvScales, SavedAdjustedValuesAtEveryScale)
{
    const struct {
        ScaledForm form;
        std::vector<double> adjusted;  // samples 1, 14, 15 and 29 of the saved 29
    } cases[] = {
        {kova_test::kPlain, {340.053829745, 293.183318837, 295.674828123, 252.864236498}},
        {kova_test::kOffset1e5, {105585.203609, 105538.335892, 95400.1989042, 95357.3859212}},
        {kova_test::kOffset1e6, {1052822.16864, 1052775.29025, 951312.318773, 951269.588539}},
        {kova_test::kScaled1e6, {0.000340053832533, 0.000293183310463, 0.000295674831098, 0.000252864242466}},
        {kova_test::kScaled1e7, {3.40053855814e-05, 2.93183313765e-05, 2.95674820846e-05, 2.52864242106e-05}}
    };
    const std::filesystem::path saved = root / "adjusted";
    std::filesystem::create_directories(saved);
    int start = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form.name);
        std::filesystem::remove(saved / "adj.csv");
        run_form(start++, kova_test::kScaleColumns, c.form, "click CHECK2\n",
                 "key n\nanswer YES\nfile " + (saved / "adj").string() + "\nkey n\nkey n\n");
        // The CSV file's two columns, the group codes first.
        std::vector<double> codes, values;
        std::istringstream in(kova_test::read_file(saved / "adj.csv"));
        std::string line;
        std::getline(in, line);
        // Each value written with the fewest digits that read back as its single.
        while (std::getline(in, line)) {
            codes.push_back(std::stod(line));
            values.push_back(static_cast<float>(std::stod(line.substr(line.find(',') + 1))));
        }
        values.insert(values.begin(), codes.begin(), codes.end());
        ASSERT_EQ(values.size(), 58u) << trace;
        EXPECT_EQ(std::count(values.begin(), values.begin() + 29, 0.0), 14);
        EXPECT_EQ(std::count(values.begin(), values.begin() + 29, 1.0), 15);
        const size_t at[] = {1, 14, 15, 29};
        for (size_t k = 0; k < 4; ++k) {
            const double want = c.adjusted[k], got = values[28 + at[k]];
            // Within half a single's step of R's value (and R's own last digits).
            const float near = static_cast<float>(want);
            const double half_step = (std::nextafter(near, INFINITY) - near) / 2.0;
            EXPECT_LE(std::fabs(got - want), half_step + 1e-9 * std::fabs(want)) << "sample " << at[k] << ": " << got;
        }
    }
}

}  // namespace
