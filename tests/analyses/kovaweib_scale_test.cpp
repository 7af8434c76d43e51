// kovaweib on one data set with covariates far from 0 and in small units
// and survival times in units from 1e-7 to 1e6: the basic data, the
// covariance of the coefficients, the Wald tests, the shape and the
// likelihoods against R's survreg on the same singles; and the statistics
// that do not move with a shift or a unit, printed alike in the exact forms.
#include "kovaweib_fixture.h"
#include "result_lines.h"
#include "result_numbers.h"
#include "scaled_data.h"

using namespace kovaweib_test;
using kova_test::ScaledForm;

namespace {

// Thirty survival times made in R (7 significant digits, a tie t12 = t2,
// t11 missing) with death (1) or censoring (0), on x and z of the shared
// scale data:
//   set.seed(95); t0 <- signif(rweibull(30, 1.8, exp(3 - 0.004 * (x0 - 350) + 0.008 * (z0 - 100))), 7)
//   d0 <- rbinom(30, 1, 0.75); t0[12] <- t0[2]; t0[11] <- NA
const std::vector<double> kTimes = {
    16.04753,  18.52122, 7.587243, 90.68607, 17.75765, 8.374572, 5.442532, 79.05434, 0.7706291, 26.62908,
    -999,      18.52122, 16.90235, 7.032842, 54.10668, 4.710812, 4.839703, 12.27525, 7.023052,  83.11699,
    5.138556,  47.4855,  10.71578, 14.83825, 11.69142, 38.20809, 8.358262, 16.06159, 146.6895,  106.902};
const std::vector<double> kDeaths = {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 1, 1, 1,
                                     0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 1};

// Time 1, status 2 (0/1), covariates x (3) and z (4); no listing, no
// continuation.
const char* const kScript =
    "key ENTER\nkey ENTER\nkey ENTER\nkey y\nkey DOWN\nkey DOWN\nkey 1\nkey DOWN\nkey 1\nkey ESC\nkey n\nkey n\n";

class KovaweibScales : public Kovaweib {
protected:
    // The n-th start's data set: the times in `unit` and x and z of
    // `columns` in `form`, each value a single.
    void hand_over_form(int start, const std::vector<std::vector<double>>& columns, const ScaledForm& form,
                        double unit)
    {
        std::vector<double> values;
        for (double t : kTimes) values.push_back(t == kova_test::kMissingCode ? t : static_cast<float>(t * unit));
        values.insert(values.end(), kDeaths.begin(), kDeaths.end());
        for (size_t c : {0u, 2u})
            for (double v : columns[c]) values.push_back(kova_test::scaled_single(v, form));
        analyses_test::hand_over_whole(*this, start, {"time", "death", "x", "z"}, 30, "/d/scale", values);
    }

    // The lines of the fit: the basic data of x and z, the covariance rows,
    // the Wald rows of the constant, x and z, the shape, the two
    // likelihoods and the likelihood ratio test.
    std::vector<std::string> fit_lines() const
    {
        const std::vector<std::string> text = kova_test::result_text_lines(*this);
        std::vector<std::string> lines;
        const auto take = [&](const std::string& from, size_t count, size_t skip) {
            const std::vector<std::string> part = kova_test::lines_from(text, from, count);
            for (size_t i = skip; i < count; ++i) lines.push_back(i < part.size() ? part[i] : "");
        };
        take(" 変数      平均値", 4, 2);
        take("推定分散共分散行列", 5, 3);
        take(" 変数    推定値(β)", 5, 2);
        for (const char* label : {"形状母数", "全尤値", "偏尤値", "尤度比検定"}) take(label, 1, 0);
        return lines;
    }
};

struct Case {
    ScaledForm form;
    double unit;                               // of the times
    std::vector<std::vector<double>> numbers;  // of fit_lines() in order; {}: not compared
};

// For each form, in R with library(survival) (the covariates centred for
// survreg, then taken back):
//   t <- f32(t0 * unit); x <- f32(x0 * scale + offset); z <- f32(z0 * scale + offset)
//   f <- survreg(Surv(t, d0) ~ I(x - mean(x)) + I(z - mean(z)), dist = "weibull",
//                control = survreg.control(rel.tolerance = 1e-13)); s <- f$scale; g <- coef(f)
//   hazard form (b_x, b_z, constant, alpha) = (-g[2] / s, -g[3] / s, -g[1] / s, 1 / s), its
//   covariance J V J' with J the Jacobian of that map in (g, log s), then A b and A V A' with
//   A the identity but A[3, 1:2] = -c(mean(x), mean(z)); se = sqrt(diag(V)), z = b / se,
//   pchisq(z^2, 1, lower.tail = FALSE), exp(b), exp(b -+ 1.96 se) for |b| <= 7;
//   -2 * survreg(Surv(t, d0) ~ 1, ...)$loglik[1], -2 * f$loglik[2] and + 2 * 4 for the AIC,
//   their difference (P about 8.29e-08 in every form: "P<0.0001");
//   mean, sd, min, max of x and z.
// In the small units the hazard ratios are not shown (|b| > 7). At the unit
// 1e-7 the second covariance value fills its field and stands apart from
// the first.
TEST_F(KovaweibScales, FitAtEveryScale)
{
    const std::vector<Case> cases = {
        {kova_test::kPlain, 1,
         {{1, 344.15961693, 133.10023965, 146.77470398,  551.1751709},
         {2, 99.864307272, 51.850919011, -5.9121999741, 187.42829895},
         {1, 1.7631405793e-05}, {2, 3.2923342314e-05, 0.00010124309171},
         {0, -8.8537393271, 2.8305410301},
         {1, 0.010471777188, 0.0041989767555,  2.493887868,  6.219476698, 0.012635245309, 1.0105267981, 1.0022442974, 1.0188777451},
         {2, -0.008305929422, 0.010061962617, -0.82547806409, 0.68141403429, 0.40910023141, 0.99172846951, 0.97236174691,  1.011480923},
         {1.8715803785, 0.31537408936}, {220.67160848}, {188.06108167, 196.06108167}, {-2, 32.610526809, 2, 0.0001}}},
        {kova_test::kOffset1e5, 1e6,
         {{1, 100344.15948, 133.10051813, 100146.77344, 100551.17188},
         {2, 100099.86422,  51.85144695, 99994.085938, 100187.42969},
         {1, 1.7630976747e-05}, {2, 3.2921784672e-05, 0.00010123754421},
         {0, -251.27542511, 1361.9829598},
         {1, 0.010471738371, 0.0041989256659, 2.4939089673, 6.2195819372, 0.012634494282, 1.0105267589, 1.0022443589, 1.0188776035},
         {2, -0.0083060905235, 0.010061686946, -0.82551669197, 0.68147780872, 0.40907831008, 0.99172830974, 0.97236211565, 1.0114802135},
         {1.8715860289, 0.31537392096}, {883.81611527}, {851.20532013, 859.20532013}, {-2, 32.610795138, 2, 0.0001}}},
        {kova_test::kOffset1e6, 1e-4,
         {{1, 1000344.1552, 133.10410594,   1000146.75, 1000551.1875},
         {2, 1000099.8621, 51.846459391,  999994.0625, 1000187.4375},
         {1, 1.7632468936e-05}, {2, 3.2929018758e-05, 0.00010126316319},
         {0, -2156.5021677, 13594.498482},
         {1, 0.010471307956, 0.004199103349,  2.493700937, 6.2185443634, 0.012641900802,  1.010526324, 1.0022435785, 1.0188775198},
         {2, -0.0083064217243, 0.010062959962, -0.82544517279, 0.68135973328, 0.40911889778, 0.99172798128, 0.97235936745, 1.0114824023},
         {1.8715230196, 0.31535618139}, {-221.42472932}, {-254.03485614, -246.03485614}, {-2, 32.610126826, 2, 0.0001}}},
        {kova_test::kScaled1e6, 1e-7,
         {{1, 0.00034415962251, 0.00013310024622, 0.00014677470608, 0.00055117520969},
         {2, 9.9864307262e-05, 5.1850919412e-05, -5.9121998675e-06, 0.00018742830434},
         {1, 17631404.377}, {2, 32923345.752,  101243107.1},
         {0, 21.312572743,  4.058701668},
         {1,  10471.77308, 4198.9765869, 2.4938869896, 6.2194723168, 0.012635276575},
         {2, -8305.9361276, 10061.963382, -0.82547866775, 0.68141503091, 0.40909988883},
         {1.8715802626, 0.31537406492}, {-552.99698249}, {-585.60750745, -577.60750745}, {-2, 32.610524961, 2, 0.0001}}},
        {kova_test::kScaled1e7, 1e3,
         {{1, 3.4415962357e-05, 1.3310024973e-05, 1.4677470062e-05, 5.5117521697e-05},
         {2, 9.986430698e-06, 5.1850919284e-06, -5.9121998675e-07, 1.8742830434e-05},
         {1, 1763140518.6}, {2, 3292334668.9, 10124310690.2},
         {0, -21.782156474, 4.4950762288},
         {1, 104717.74173, 41989.766832, 2.4938871927, 6.2194733299, 0.012635269345},
         {2, -83059.334606, 100619.63372, -0.82547840351, 0.68141459467, 0.40910003878},
         {1.8715803048, 0.31537407345}, {552.24386223}, {519.63333645, 527.63333645}, {-2, 32.610525773, 2, 0.0001}}},
    };
    int start = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form.name);
        hand_over_form(start++, kova_test::kScaleColumns, c.form, c.unit);
        ASSERT_EQ(run(kScript), 0) << trace;
        EXPECT_TRUE(has("解析の症例数 =  29 ")) << trace;
        analyses_test::expect_near_at_printed_digits(fit_lines(), c.numbers);
        // Far from 0 the smallest and largest x keep every digit of their
        // singles, 1000146.75 and 1000551.2 (R: sprintf("%.9g", f32(c(146.7747,
        // 551.1752) + 1e6)) = 1000146.75 1000551.19; they printed 1000147 and 1000551).
        if (c.form.name == kova_test::kOffset1e6.name) kova_test::expect_texts(fit_lines(), {"1000146.75 ", "1000551.2"});
    }
}

// The data rounded to eighths, the covariates shifted by 2^17 and 2^20 or
// in units of 2^-20 and 2^-23, each with times in another power of 2: z,
// chi-square and P of each covariate, the shape and the likelihood ratio
// test print alike in every form.
TEST_F(KovaweibScales, InvariantsAtExactScales)
{
    const double units[] = {1, 1048576, 1.0 / 8192, 1.0 / 8388608, 1024};
    const std::vector<std::vector<double>> exact = kova_test::exact_columns(kova_test::kScaleColumns);
    std::vector<std::string> first;
    int start = 1;
    for (size_t f = 0; f < std::size(kova_test::kExactForms); ++f) {
        SCOPED_TRACE(kova_test::kExactForms[f].name);
        hand_over_form(start++, exact, kova_test::kExactForms[f], units[f]);
        ASSERT_EQ(run(kScript), 0) << trace;
        const std::vector<std::string> lines = fit_lines();
        ASSERT_EQ(lines.size(), 11u);
        std::vector<std::string> invariant = {lines[7], lines[10]};
        for (size_t row : {5u, 6u}) {
            const std::vector<analyses_test::PrintedNumber> n = analyses_test::printed_numbers(lines[row]);
            ASSERT_GE(n.size(), 6u) << lines[row];
            for (size_t i = 3; i < 6; ++i) invariant.push_back(std::to_string(n[i].value));
        }
        if (first.empty()) first = invariant;
        EXPECT_EQ(invariant, first);
    }
}

// The listing of the analysed data and the figure in the forms and time
// units of FitAtEveryScale: each listed time, x and z is the single of the
// data (case 11, without a time, left out) with at least three significant
// digits, and the figure's fitted and observed curves stand at the pixels
// of the plain figure under time labels that rise and stand apart, and the
// figure is saved for the image viewer. Before,
// at times in 1e-4 units and covariates in 1e-6 or 1e-7 units the listing
// printed "7.6E-04" or "2E-06 5E-04 9E-05".
TEST_F(KovaweibScales, ListingAndFigureAtEveryScale)
{
    const double units[] = {1, 1e6, 1e-4, 1e-7, 1e3};
    env = "KOVA_IMAGE_VIEWER=" + outside("viewer");
    std::string script = std::string("key 1\n") + kScript;
    script.replace(script.find("key ESC\nkey n"), 13, "key ESC\nkey p");
    std::vector<std::string> plain_curves;
    int start = 1;
    for (size_t f = 0; f < std::size(kova_test::kScaledForms); ++f) {
        const ScaledForm& form = kova_test::kScaledForms[f];
        SCOPED_TRACE(form.name);
        hand_over_form(start++, kova_test::kScaleColumns, form, units[f]);
        ASSERT_EQ(run(script), 0) << trace;
        const std::vector<std::string> listing = kova_test::lines_from(kova_test::result_text_lines(*this), "解析データ", 32);
        ASSERT_EQ(listing.size(), 32u);
        int listed = 0;
        for (size_t i = 0; i < kTimes.size(); ++i) {
            if (kTimes[i] == kova_test::kMissingCode) continue;
            const std::string& line = listing[static_cast<size_t>(3 + listed++)];
            const std::vector<double> want = {static_cast<double>(listed), static_cast<float>(kTimes[i] * units[f]),
                                              kova_test::scaled_single(kova_test::kScaleColumns[0][i], form),
                                              kova_test::scaled_single(kova_test::kScaleColumns[2][i], form)};
            EXPECT_TRUE(analyses_test::printed_near(line, want)) << line;
            const std::vector<analyses_test::PrintedNumber> printed = analyses_test::printed_numbers(line);
            for (size_t k = 1; k < printed.size(); ++k)
                EXPECT_LE(printed[k].unit, std::fabs(printed[k].value) / 100) << line;
        }
        std::vector<std::string> curves = drawn_items("[kovaweib] draw MAINFORM line c5 dot1");
        for (const std::string& item : drawn_items("[kovaweib] draw MAINFORM line c0 solid1"))
            if (item.rfind("75,", 0) != 0 && item.find(",280-") == std::string::npos) curves.push_back(item);
        if (plain_curves.empty()) plain_curves = curves;
        EXPECT_EQ(curves, plain_curves);
        EXPECT_TRUE(has("picture kovatemp.bmp 640x394")) << trace;
        const std::vector<analyses_test::AxisLabel> labels = analyses_test::axis_labels(drawn_items("[kovaweib] draw MAINFORM text c0"), 290);
        ASSERT_GE(labels.size(), 3u);
        for (size_t i = 1; i < labels.size(); ++i) {
            EXPECT_LT(std::stod(labels[i - 1].text), std::stod(labels[i].text)) << labels[i].text;
            EXPECT_EQ(labels[i].text.find(' ', 1), std::string::npos) << labels[i].text;
        }
    }
}

}  // namespace
