// kovanmlf on one data set far from 0 and in small units: each variable's
// two-group t test, the fitted model with its covariance matrix, Wald tests
// and odds ratios, and the likelihood ratio test, every printed number
// against R on the same singles, and so backward elimination, the table of
// fitted values and the decile check; the statistics that do not change with a
// shift or a unit printed alike in the exact forms; and a model of 32000
// samples with a variable near 1e5 that R's glm fits in 4 iterations.
#include "kovanmlf_fixture.h"
#include "result_lines.h"
#include "result_numbers.h"
#include "scaled_data.h"

using namespace kovanmlf_test;

namespace {

using analyses_test::expect_printed;
using analyses_test::line_at;
using analyses_test::PrintedLine;
using kova_test::ScaledForm;

struct Case {
    ScaledForm form;
    std::vector<PrintedLine> lines;
};

// The outcome of the 30 samples (R: c0 <- as.integer(w0 > 70); c0[c(3, 8,
// 17, 26)] <- 1 - c0[c(3, 8, 17, 26)]), never scaled.
const std::vector<double> kOutcome = {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1,
                                      1, 1, 1, 1, 0, 1, 1, 1, 0, 0, 1, 1, 0, 0, 0};

class KovanmlfScales : public Kovanmlf {
protected:
    int start_ = 1;
    // x, y and z of the columns in `form` against the outcome (variable 4),
    // the fixed model of all three.
    std::vector<std::string> run_form(const std::vector<std::vector<double>>& columns, const ScaledForm& form)
    {
        return run_method(columns, form, "key ENTER\n");
    }

    // The same with the procedure's keys `method` ("key ENTER" the fixed
    // model with its defaults), the samples repeated `copies` times, and
    // `after` the analysis.
    std::vector<std::string> run_method(const std::vector<std::vector<double>>& columns, const ScaledForm& form,
                                        const std::string& method, int copies = 1, const std::string& after = "key n\n")
    {
        std::vector<std::vector<double>> xyz(columns.begin(), columns.begin() + 3);
        std::vector<double> outcome = kOutcome;
        for (int c = 1; c < copies; ++c) {
            for (size_t j = 0; j < 3; ++j) xyz[j].insert(xyz[j].end(), columns[j].begin(), columns[j].end());
            outcome.insert(outcome.end(), kOutcome.begin(), kOutcome.end());
        }
        hand_over(start_++, frame_test::task_header({"x", "y", "z", "c"}, 30 * copies, "/d/scale"),
                  kova_test::scaled_values(xyz, form) + kova_test::values_text(outcome));
        EXPECT_EQ(run(method + "key BS\nkey 4\nkey ENTER\nkey 1\nkey DOWN\nkey 1\nkey DOWN\nkey 1\nkey ESC\n" + after), 0)
            << trace;
        return kova_test::result_text_lines(*this);
    }
};

// The 29 complete samples (sample 11 lacks y), the outcome 0 in group 1.
// For each form, in R:
//   X <- matrix(f32(c(x0, y0, z0) * scale + offset), ncol = 3); keep <- complete.cases(X)
//   X <- X[keep, ]; cc <- c0[keep]; a <- X[cc == 0, j]; b <- X[cc == 1, j]
//   mean, sd, length; t.test(a, b, var.equal = P >= 0.025) with P the upper tail of var.test's larger ratio
//   newton <- function(X, y) { X <- cbind(1, X); b <- rep(0, ncol(X))
//     for (it in 1:100) { p <- as.vector(plogis(X %*% b)); b <- b + solve(t(X) %*% (p * (1 - p) * X), t(X) %*% (y - p)) }
//     p <- as.vector(plogis(X %*% b)); p0 <- mean(y)
//     list(coef = as.vector(b), vcov = solve(t(X) %*% (p * (1 - p) * X)), deviance = -2 * sum(y * log(p) + (1 - y) * log(1 - p)),
//          null.deviance = -2 * sum(y * log(p0) + (1 - y) * log(1 - p0))) }
//   (glm's own stop, on the deviance, leaves its coefficients and vcov about 1e-7 off)
//   Xc <- (X - offset) / scale; m <- newton(Xc, cc)
//   Tm <- diag(4); Tm[2:4, 2:4] <- diag(3) / scale; Tm[1, 2:4] <- -offset / scale
//   b <- Tm %*% m$coef; V <- Tm %*% m$vcov %*% t(Tm) (the same model in the data's units)
//   se <- sqrt(diag(V)); (b / se)^2, pchisq(, 1, lower.tail = FALSE), exp(b), exp(b -/+ 1.96 * se)
//   (no odds ratio printed where |b| > 7: in units of 1e-6 and 1e-7)
//   the null deviance, the deviance, the deviance + 8 (AIC), the difference with
//   pchisq(, 3, lower.tail = FALSE)
// A P below 0.0001 prints as "<0.0001" (0.0001 here); "-2対数尤度" shows a -2.
TEST_F(KovanmlfScales, FixedModelAtEveryScale)
{
    const std::vector<Case> cases = {
        {kova_test::kPlain,
         {
              {"変数      1 ----", 1, {286.3387359619, 374.5916595459, -1.759558776248}},
              {"変数      1 ----", 2, {141.2901205346, 121.4139304051, 0.08981076827656}},
              {"変数      1 ----", 3, {10, 19, 27}},
              {"変数      2 ----", 1, {271.4368492126, 348.3470298366, -2.116752709202}},
              {"変数      2 ----", 2, {118.1954826947, 77.38814743155, 0.04364074588915}},
              {"変数      2 ----", 3, {10, 19, 27}},
              {"変数      3 ----", 1, {120.002950573, 89.26502132416, 1.555364018614}},
              {"変数      3 ----", 2, {49.90555388556, 50.92108150889, 0.1315043990918}},
              {"変数      3 ----", 3, {10, 19, 27}},
              {"分散共分散行列", 2, {1, 0.0001670888379499}},
              {"分散共分散行列", 3, {2, -0.0001638785958684, 0.000232621902641}},
              {"分散共分散行列", 4, {3, 0.0001203181700076, -5.984652822704e-06, 0.0003396204185885}},
              {"推定値(β)", 1, {-0.007784303769597, 1, 0.0129262847698, 0.3626536991988, 0.5470361200099, 0.9922459154603, 0.967422634208, 1.017706142004}},
              {"推定値(β)", 2, {0.01853525021073, 2, 0.01525194750322, 1.476883717628, 0.2242627308028, 1.018708094212, 0.9887056980759, 1.049620916752}},
              {"推定値(β)", 3, {-0.0009566240527417, 3, 0.01842879319404, 0.002694565839378, 0.9586010375212, 0.9990438333662, 0.9636018785674, 1.035789368189}},
              {"推定値(β)", 4, {-2.463575301322, 4.336888645556}},
              {"（定数項のみ）", 0, {-2, 37.36277507101}},
              {"（回帰モデル）", 0, {-2, 32.59744784934, 40.59744784934}},
              {"モデルの尤度比検定", 0, {-2, 4.765327221674, 3, 0.1898099290275}},
         }},
        {kova_test::kOffset1e5,
         {
              {"変数      1 ----", 1, {100286.3390625, 100374.5912829, -1.759539045127}},
              {"変数      1 ----", 2, {141.289828446, 121.4147612839, 0.08981418051052}},
              {"変数      1 ----", 3, {10, 19, 27}},
              {"変数      2 ----", 1, {100271.4359375, 100348.3466283, -2.11675233151}},
              {"変数      2 ----", 2, {118.1974049205, 77.387821479, 0.04364078068606}},
              {"変数      2 ----", 3, {10, 19, 27}},
              {"変数      3 ----", 1, {100120.003125, 100089.2648026, 1.555368437616}},
              {"変数      3 ----", 2, {49.90630193655, 50.92146480246, 0.1315033483115}},
              {"変数      3 ----", 3, {10, 19, 27}},
              {"分散共分散行列", 2, {1, 0.0001670826928297}},
              {"分散共分散行列", 3, {2, -0.0001638702178497, 0.0002326114706059}},
              {"分散共分散行列", 4, {3, 0.000120318573093, -5.983417746613e-06, 0.0003396233359251}},
              {"推定値(β)", 1, {-0.007784618261521, 1, 0.01292604706899, 0.362696341861, 0.5470125564081, 0.992245603407, 0.9674227806774, 1.017705347802}},
              {"推定値(β)", 2, {0.01853537469914, 2, 0.01525160550912, 1.476969791484, 0.224249229015, 1.018708221029, 0.9887064838964, 1.049620343848}},
              {"推定値(β)", 3, {-0.0009570791960983, 3, 0.01842887234546, 0.002697107326589, 0.9585815361194, 0.9990433786581, 0.9636012905005, 1.035789057445}},
              {"推定値(β)", 4, {-981.8311760115, 2534.565035715}},
              {"（定数項のみ）", 0, {-2, 37.36277507101}},
              {"（回帰モデル）", 0, {-2, 32.59740177131, 40.59740177131}},
              {"モデルの尤度比検定", 0, {-2, 4.765373299695, 3, 0.1898062250475}},
         }},
        {kova_test::kOffset1e6,
         {
              {"変数      1 ----", 1, {1000286.33125, 1000374.588816, -1.759604970537}},
              {"変数      1 ----", 2, {141.292207466, 121.4180810155, 0.08980278002205}},
              {"変数      1 ----", 3, {10, 19, 27}},
              {"変数      2 ----", 1, {1000271.44375, 1000348.351974, -2.116582858485}},
              {"変数      2 ----", 2, {118.2035212641, 77.39119605479, 0.04365639678218}},
              {"変数      2 ----", 3, {10, 19, 27}},
              {"変数      3 ----", 1, {1000120, 1000089.263158, 1.555449847923}},
              {"変数      3 ----", 2, {49.90654460534, 50.91377079764, 0.131483991241}},
              {"変数      3 ----", 3, {10, 19, 27}},
              {"分散共分散行列", 2, {1, 0.000166965584724}},
              {"分散共分散行列", 3, {2, -0.0001637359486357, 0.0002324337897697}},
              {"分散共分散行列", 4, {3, 0.000120250225863, -5.933575106322e-06, 0.0003395586668703}},
              {"推定値(β)", 1, {-0.007771118856867, 1, 0.0129215163477, 0.3616930302577, 0.5475674700744, 0.9922589982223, 0.9674444314723, 1.017710048788}},
              {"推定値(β)", 2, {0.01851696333995, 2, 0.0152457794084, 1.475163880746, 0.2245327136658, 1.018689465399, 0.9886995706853, 1.049589033598}},
              {"推定値(β)", 3, {-0.0009556146968011, 3, 0.01842711770382, 0.002689371639839, 0.9586409224835, 0.9990448417575, 0.9636060156244, 1.03578701218}},
              {"推定値(β)", 4, {-9792.692263192, 25304.83523811}},
              {"（定数項のみ）", 0, {-2, 37.36277507101}},
              {"（回帰モデル）", 0, {-2, 32.59938473167, 40.59938473167}},
              {"モデルの尤度比検定", 0, {-2, 4.763390339339, 3, 0.1899656862443}},
         }},
        {kova_test::kScaled1e6,
         {
              {"変数      1 ----", 1, {0.0002863387402613, 0.0003745916657959, -1.759558722868}},
              {"変数      1 ----", 2, {0.0001412901283488, 0.0001214139365364, 0.08981077750773}},
              {"変数      1 ----", 3, {10, 19, 27}},
              {"変数      2 ----", 1, {0.0002714368514717, 0.000348347024747, -2.116752493564}},
              {"変数      2 ----", 2, {0.0001181954849674, 7.738814675636e-05, 0.04364076575596}},
              {"変数      2 ----", 3, {10, 19, 27}},
              {"変数      3 ----", 1, {0.0001200029503252, 8.926502143942e-05, 1.555363985485}},
              {"変数      3 ----", 2, {4.990555403014e-05, 5.09210821534e-05, 0.1315044069697}},
              {"変数      3 ----", 3, {10, 19, 27}},
              {"分散共分散行列", 2, {1, 167088766.3092}},
              {"分散共分散行列", 3, {2, -163878522.4751, 232621817.6349}},
              {"分散共分散行列", 4, {3, 120318133.2337, -5984632.739271, 339620363.0999}},
              {"推定値(β)", 1, {-7784.296000307, 1, 12926.28199867, 0.3626531307811, 0.5470364341204}},
              {"推定値(β)", 2, {18535.2401083, 2, 15251.94471649, 1.476882647402, 0.2242628986876}},
              {"推定値(β)", 3, {-956.6231486534, 3, 18428.79168855, 0.002694561186457, 0.9586010732326}},
              {"推定値(β)", 4, {-2.463574732979, 4.336888334751}},
              {"（定数項のみ）", 0, {-2, 37.36277507101}},
              {"（回帰モデル）", 0, {-2, 32.59744938849, 40.59744938849}},
              {"モデルの尤度比検定", 0, {-2, 4.765325682521, 3, 0.1898100527534}},
         }},
        {kova_test::kScaled1e7,
         {
              {"変数      1 ----", 1, {2.86338738988e-05, 3.745916680935e-05, -1.759558750485}},
              {"変数      1 ----", 2, {1.412901314045e-05, 1.214139398016e-05, 0.08981077273171}},
              {"変数      1 ----", 3, {10, 19, 27}},
              {"変数      2 ----", 1, {2.714368492889e-05, 3.483470276191e-05, -2.116752600162}},
              {"変数      2 ----", 2, {1.181954867471e-05, 7.738814797321e-06, 0.04364075593503}},
              {"変数      2 ----", 3, {10, 19, 27}},
              {"変数      3 ----", 1, {1.200029503252e-05, 8.926502100861e-06, 1.555364013431}},
              {"変数      3 ----", 2, {4.990555478019e-06, 5.092108148797e-06, 0.1315044003244}},
              {"変数      3 ----", 3, {10, 19, 27}},
              {"分散共分散行列", 2, {1, 16708878252.33}},
              {"分散共分散行列", 3, {2, -16387854106.18, 23262184474.64}},
              {"分散共分散行列", 4, {3, 12031814964.94, -598463727.7904, 33962040856.03}},
              {"推定値(β)", 1, {-77842.99208125, 1, 129262.8262585, 0.3626533944801, 0.547036288399}},
              {"推定値(β)", 2, {185352.4483371, 2, 152519.4560528, 1.476883228314, 0.2242628075607}},
              {"推定値(β)", 3, {-9566.228435473, 3, 184287.9292196, 0.002694559106962, 0.9586010891928}},
              {"推定値(β)", 4, {-2.463575185874, 4.336888552103}},
              {"（定数項のみ）", 0, {-2, 37.36277507101}},
              {"（回帰モデル）", 0, {-2, 32.59744860119, 40.59744860119}},
              {"モデルの尤度比検定", 0, {-2, 4.765326469821, 3, 0.1898099894658}},
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form.name);
        expect_printed(run_form(kova_test::kScaleColumns, c.form), c.lines);
    }
}

// A result line by the `nth` line holding `anchor` and the lines below it,
// and the numbers it must show.
struct NthLine {
    const char* anchor;
    int nth, offset;
    std::vector<double> numbers;
};

void expect_nth_lines(const std::vector<std::string>& lines, const std::vector<NthLine>& expected)
{
    for (const NthLine& e : expected) {
        size_t at = 0;
        for (int seen = 0; at < lines.size(); ++at)
            if (lines[at].find(e.anchor) != std::string::npos && ++seen == e.nth) break;
        const size_t row = at + static_cast<size_t>(e.offset);
        EXPECT_TRUE(analyses_test::printed_near(row < lines.size() ? lines[row] : "", e.numbers))
            << e.anchor << " " << e.nth << " +" << e.offset;
    }
}

struct MethodsCase {
    ScaledForm form;
    std::vector<NthLine> elimination, fitted, deciles;
};

// The other methods on the same data, in R as above:
//   backward elimination drops z (the smallest Wald chi-square, P 95.9 %)
//   and reports the model of x and y: newton(Xc[, 1:2], cc) brought to the
//   data's units as above (Tm of 3 by 3), the deviance + 6 for the AIC, 2 df;
//   the table of fitted values of the model of all three (print option on):
//   m$lp and m$p, with the sample's values, of the first sample of each group
//   and of the 18th of group 2 (sample 26, whose Y is near 0);
//   the decile check on the 30 samples three times over (87 complete, eight
//   a decile): p3 <- rep(m$p, 3), y3 <- rep(cc, 3), o <- order(p3); per decile
//   sum(y3[o][d]), sum(p3[o][d]) and its mean; chi <- sum((ob - e)^2 / e),
//   pchisq(chi, 8, lower.tail = FALSE).
TEST_F(KovanmlfScales, OtherMethodsAtEveryScale)
{
    const std::vector<MethodsCase> cases = {
        {kova_test::kPlain,
         {
              {"分散共分散行列", 2, 2, {1, 0.000124597875628}},
              {"分散共分散行列", 2, 3, {2, -0.0001618805869199, 0.0002325897234985}},
              {"推定値(β)", 2, 1, {-0.007445918306587, 1, 0.01116234185232, 0.4449650457437, 0.5047357229832, 0.9925817338686, 0.9711016713079, 1.014536919788}},
              {"推定値(β)", 2, 2, {0.01851999355629, 2, 0.0152508925476, 1.474657418934, 0.2246122931537, 1.018692552253, 0.9886926581804, 1.049602732891}},
              {"推定値(β)", 2, 3, {-2.670312334707, 1.725335344839}},
              {"（定数項のみ）", 2, 0, {-2, 37.36277507101}},
              {"（回帰モデル）", 2, 0, {-2, 32.60014651087, 38.60014651087}},
              {"モデルの尤度比検定", 2, 0, {-2, 4.762628560145, 2, 0.09242902002842}},
         },
         {
              {"No.   Y value", 1, 2, {1, 1.312228798251, 0.787885875478, 480.3872070312, 410.2633056641, 93.08670043945}},
              {"No.   Y value", 2, 2, {1, 0.7746773596023, 0.6845318309223, 332.263885498, 319.3575134277, 98.96859741211}},
              {"No.   Y value", 2, 19, {18, 0.002036685543027, 0.5005091712097, 173.5581054688, 214.5135955811, 166.6508026123}},
         },
         {
              {"10分位法", 1, 4, {1, 0, 1.933396337885, 0.2416745422357}},
              {"10分位法", 1, 5, {2, 3, 3.057892037538, 0.3822365046922}},
              {"10分位法", 1, 6, {3, 6, 4.282879971179, 0.5353599963973}},
              {"10分位法", 1, 7, {4, 5, 4.984093391298, 0.6230116739123}},
              {"10分位法", 1, 8, {5, 8, 5.410239825084, 0.6762799781355}},
              {"10分位法", 1, 9, {6, 8, 5.82652055881, 0.7283150698513}},
              {"10分位法", 1, 10, {7, 5, 6.016226672292, 0.7520283340365}},
              {"10分位法", 1, 11, {8, 4, 6.16900028969, 0.7711250362112}},
              {"10分位法", 1, 12, {9, 6, 6.385489032778, 0.7981861290973}},
              {"10分位法", 1, 13, {10, 8, 6.710329501483, 0.8387911876854}},
              {"10分位法", 1, 15, {5.878824216589, 0.660803313478}},
         },
        },
        {kova_test::kOffset1e5,
         {
              {"分散共分散行列", 2, 2, {1, 0.0001245918601503}},
              {"分散共分散行列", 2, 3, {2, -0.0001618726694506, 0.0002325792645181}},
              {"推定値(β)", 2, 1, {-0.00744607382796, 1, 0.01116207239496, 0.4450051181879, 0.5047165382445, 0.992581579501, 0.9711020331551, 1.014536226192}},
              {"推定値(β)", 2, 2, {0.01852011519693, 2, 0.01525054964643, 1.474743105831, 0.2245988269398, 1.018692676167, 0.9886934429327, 1.049602155142}},
              {"推定値(β)", 2, 3, {-1110.07442482, 579.8152574767}},
              {"（定数項のみ）", 2, 0, {-2, 37.36277507101}},
              {"（回帰モデル）", 2, 0, {-2, 32.60010298026, 38.60010298026}},
              {"モデルの尤度比検定", 2, 0, {-2, 4.762672090753, 2, 0.09242700830457}},
         },
         {
              {"No.   Y value", 1, 2, {1, 1.312226980307, 0.78788557166, 100480.390625, 100410.265625, 100093.0859375}},
              {"No.   Y value", 2, 2, {1, 0.7747118365924, 0.6845392761121, 100332.265625, 100319.359375, 100098.96875}},
              {"No.   Y value", 2, 19, {18, 0.002122886939884, 0.5005307215357, 100173.5546875, 100214.515625, 100166.6484375}},
         },
         {
              {"10分位法", 1, 4, {1, 0, 1.933331990161, 0.2416664987702}},
              {"10分位法", 1, 5, {2, 3, 3.057936162744, 0.382242020343}},
              {"10分位法", 1, 6, {3, 6, 4.2829237233, 0.5353654654126}},
              {"10分位法", 1, 7, {4, 5, 4.984087421207, 0.6230109276509}},
              {"10分位法", 1, 8, {5, 8, 5.410272467259, 0.6762840584074}},
              {"10分位法", 1, 9, {6, 8, 5.826454753916, 0.7283068442395}},
              {"10分位法", 1, 10, {7, 5, 6.016228159209, 0.7520285199012}},
              {"10分位法", 1, 11, {8, 4, 6.168948090884, 0.7711185113606}},
              {"10分位法", 1, 12, {9, 6, 6.385500165327, 0.7981875206659}},
              {"10分位法", 1, 13, {10, 8, 6.710357301281, 0.8387946626601}},
              {"10分位法", 1, 15, {5.878698769984, 0.6608173573985}},
         },
        },
        {kova_test::kOffset1e6,
         {
              {"分散共分散行列", 2, 2, {1, 0.0001245149410838}},
              {"分散共分散行列", 2, 3, {2, -0.0001617569018851, 0.0002324037400452}},
              {"推定値(β)", 2, 1, {-0.007433219160194, 1, 0.0111586263081, 0.4437439121967, 0.5053209417406, 0.9925943388894, 0.9711210756797, 1.014542415224}},
              {"推定値(β)", 2, 2, {0.01850186099186, 2, 0.01524479386693, 1.472949015775, 0.2248809812514, 1.018674080912, 0.9886865489187, 1.049571155041}},
              {"推定値(β)", 2, 3, {-11071.31082225, 5781.359601572}},
              {"（定数項のみ）", 2, 0, {-2, 37.36277507101}},
              {"（回帰モデル）", 2, 0, {-2, 32.6020781986, 38.6020781986}},
              {"モデルの尤度比検定", 2, 0, {-2, 4.760696872413, 2, 0.09251833515573}},
         },
         {
              {"No.   Y value", 1, 2, {1, 1.312124187318, 0.7878683921923, 1000480.375, 1000410.25, 1000093.0625}},
              {"No.   Y value", 2, 2, {1, 0.7748778881302, 0.684575133055, 1000332.25, 1000319.375, 1000098.9375}},
              {"No.   Y value", 2, 19, {18, 0.001407611662223, 0.5003519028575, 1000173.5625, 1000214.5, 1000166.625}},
         },
         {
              {"10分位法", 1, 4, {1, 0, 1.934319265583, 0.2417899081979}},
              {"10分位法", 1, 5, {2, 3, 3.058438578269, 0.3823048222836}},
              {"10分位法", 1, 6, {3, 6, 4.282715385238, 0.5353394231548}},
              {"10分位法", 1, 7, {4, 5, 4.984100639987, 0.6230125799984}},
              {"10分位法", 1, 8, {5, 8, 5.409608051419, 0.6762010064274}},
              {"10分位法", 1, 9, {6, 8, 5.826469941464, 0.728308742683}},
              {"10分位法", 1, 10, {7, 5, 6.016105137474, 0.7520131421843}},
              {"10分位法", 1, 11, {8, 4, 6.169574089646, 0.7711967612057}},
              {"10分位法", 1, 12, {9, 6, 6.384574341574, 0.7980717926967}},
              {"10分位法", 1, 13, {10, 8, 6.710318831435, 0.8387898539293}},
              {"10分位法", 1, 15, {5.880913191938, 0.6605694471512}},
         },
        },
        {kova_test::kScaled1e6,
         {
              {"分散共分散行列", 2, 2, {1, 124597823.0002}},
              {"分散共分散行列", 2, 3, {2, -161880520.9341, 232589639.3357}},
              {"推定値(β)", 2, 1, {-7445.910904708, 1, 11162.33949493, 0.4449643490221, 0.5047360565507}},
              {"推定値(β)", 2, 2, {18519.98352037, 2, 15250.88978833, 1.474656354317, 0.2246124604708}},
              {"推定値(β)", 2, 3, {-2.670311573612, 1.725335187837}},
              {"（定数項のみ）", 2, 0, {-2, 37.36277507101}},
              {"（回帰モデル）", 2, 0, {-2, 32.60014804535, 38.60014804535}},
              {"モデルの尤度比検定", 2, 0, {-2, 4.762627025655, 2, 0.09242909094412}},
         },
         {
              {"No.   Y value", 1, 2, {1, 1.312229063154, 0.787885919749, 0.0004803872143384, 0.0004102633101866, 9.308670269093e-05}},
              {"No.   Y value", 2, 2, {1, 0.774676854285, 0.6845317218, 0.0003322639095131, 0.000319357495755, 9.896860137815e-05}},
              {"No.   Y value", 2, 19, {18, 0.002036595780397, 0.5005091487691, 0.0001735581026878, 0.0002145135949831, 0.000166650803294}},
         },
         {
              {"10分位法", 1, 4, {1, 0, 1.93339706157, 0.2416746326962}},
              {"10分位法", 1, 5, {2, 3, 3.057892313842, 0.3822365392302}},
              {"10分位法", 1, 6, {3, 6, 4.282880100304, 0.535360012538}},
              {"10分位法", 1, 7, {4, 5, 4.984093438607, 0.6230116798259}},
              {"10分位法", 1, 8, {5, 8, 5.410239450988, 0.6762799313735}},
              {"10分位法", 1, 9, {6, 8, 5.826520277863, 0.7283150347329}},
              {"10分位法", 1, 10, {7, 5, 6.01622656452, 0.7520283205649}},
              {"10分位法", 1, 11, {8, 4, 6.169000457719, 0.7711250572149}},
              {"10分位法", 1, 12, {9, 6, 6.385488589067, 0.7981860736334}},
              {"10分位法", 1, 13, {10, 8, 6.710329484171, 0.8387911855214}},
              {"10分位法", 1, 15, {5.878825537988, 0.6608031655455}},
         },
        },
        {kova_test::kScaled1e7,
         {
              {"分散共分散行列", 2, 2, {1, 12459783301.17}},
              {"分散共分散行列", 2, 3, {2, -16188053753.57, 23258966580.57}},
              {"推定値(β)", 2, 1, {-74459.14220372, 1, 111623.3994338, 0.4449647095544, 0.5047358839396}},
              {"推定値(β)", 2, 2, {185199.8824091, 2, 152508.9065615, 1.474656938241, 0.2246123687003}},
              {"推定値(β)", 2, 3, {-2.670311957267, 1.725335267588}},
              {"（定数項のみ）", 2, 0, {-2, 37.36277507101}},
              {"（回帰モデル）", 2, 0, {-2, 32.60014725597, 38.60014725597}},
              {"モデルの尤度比検定", 2, 0, {-2, 4.762627815038, 2, 0.09242905446319}},
         },
         {
              {"No.   Y value", 1, 2, {1, 1.312229094706, 0.7878859250222, 4.803872070624e-05, 4.102633101866e-05, 9.308670087194e-06}},
              {"No.   Y value", 2, 2, {1, 0.7746768164611, 0.684531713632, 3.322639167891e-05, 3.19357495755e-05, 9.896860319714e-06}},
              {"No.   Y value", 2, 19, {18, 0.002036866992708, 0.5005092165721, 1.735580917739e-05, 2.145136022591e-05, 1.66650806932e-05}},
         },
         {
              {"10分位法", 1, 4, {1, 0, 1.933396752111, 0.2416745940139}},
              {"10分位法", 1, 5, {2, 3, 3.057892040427, 0.3822365050533}},
              {"10分位法", 1, 6, {3, 6, 4.282880071634, 0.5353600089543}},
              {"10分位法", 1, 7, {4, 5, 4.984093602224, 0.623011700278}},
              {"10分位法", 1, 8, {5, 8, 5.410239392626, 0.6762799240783}},
              {"10分位法", 1, 9, {6, 8, 5.826520524869, 0.7283150656087}},
              {"10分位法", 1, 10, {7, 5, 6.01622652801, 0.7520283160012}},
              {"10分位法", 1, 11, {8, 4, 6.16900027701, 0.7711250346262}},
              {"10分位法", 1, 12, {9, 6, 6.38548883753, 0.7981861046912}},
              {"10分位法", 1, 13, {10, 8, 6.71032964238, 0.8387912052975}},
              {"10分位法", 1, 15, {5.878824941827, 0.6608032322865}},
         },
        },
    };
    for (const MethodsCase& c : cases) {
        SCOPED_TRACE(c.form.name);
        expect_nth_lines(run_method(kova_test::kScaleColumns, c.form, "key 2\nkey ENTER\n"), c.elimination);
        expect_nth_lines(run_method(kova_test::kScaleColumns, c.form, "key 3\nkey ENTER\n"), c.fitted);
        expect_nth_lines(run_method(kova_test::kScaleColumns, c.form, "key ENTER\n", 3), c.deciles);
    }
}

// The model of x and z alone on the 29 samples with y (x's sample 11
// missing): z's Wald chi-square is below 0.001 and keeps three digits in
// every form, where the singles of the offsets move it in the third. In R,
// as above with X <- cbind(x, z)[-11, ], Tm of 3 by 3: b[3], se[3],
// chi[3], its P, exp(b[3]) and exp(b[3] -/+ 1.96 * se[3]).
TEST_F(KovanmlfScales, SmallWaldChiSquareAtEveryScale)
{
    const std::vector<Case> cases = {
        {kova_test::kPlain, {{"推定値(β)", 2, {-0.000388189734522, 2, 0.0178769728954323, 0.0004715200121105, 0.9826756879548556,
                                                0.9996118856013644, 0.9651931361220621, 1.0352580063407637}}}},
        {kova_test::kOffset1e5, {{"推定値(β)", 2, {-0.0003888352898521, 2, 0.0178770110903065, 0.0004730875599321,
                                                    0.9826469194202055, 0.9996112402967919, 0.9651924407804953, 1.035257415526045}}}},
        {kova_test::kOffset1e6, {{"推定値(β)", 2, {-0.0003913507232336, 2, 0.0178760533902686, 0.0004792796564919,
                                                    0.9825337420863632, 0.9996087258444721, 0.9651918246584876, 1.0352528681414812}}}},
        {kova_test::kScaled1e6, {{"推定値(β)", 2, {-388.1905190937, 2, 17876.97178015, 0.0004715219769272, 0.9826756518655}}}},
        {kova_test::kScaled1e7, {{"推定値(β)", 2, {-3881.902020552, 2, 178769.7227703, 0.0004715211805243, 0.9826756664937}}}},
    };
    std::vector<double> x = kova_test::kScaleColumns[0];
    x[10] = kova_test::kMissingCode;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form.name);
        hand_over(start_++, frame_test::task_header({"x", "z", "c"}, 30, "/d/xz"),
                  kova_test::scaled_values({x, kova_test::kScaleColumns[2]}, c.form) + kova_test::values_text(kOutcome));
        ASSERT_EQ(run("key ENTER\nkey BS\nkey 3\nkey ENTER\nkey 1\nkey DOWN\nkey 1\nkey ESC\nkey n\n"), 0) << trace;
        expect_printed(kova_test::result_text_lines(*this), c.lines);
    }
}

// x far apart in the two outcome groups for its spread: its t in the table
// of the groups passes the digits of a single. In R, with the 29 complete
// samples as above: x <- f32(x0 / 18000 + 40 * c0); a, b its values by
// outcome; t.test(a, b, var.equal = TRUE)$statistic -14357.111683 (the
// single's -14357.111328; var.test P 0.56). x separates the outcomes: the
// fit does not converge, declined with the restart declined.
TEST_F(KovanmlfScales, LargeTKeepsEveryDigit)
{
    std::vector<std::vector<double>> columns = kova_test::kScaleColumns;
    for (size_t i = 0; i < 30; ++i) columns[0][i] = columns[0][i] / 18000 + 40 * kOutcome[i];
    kova_test::expect_texts(run_method(columns, kova_test::kPlain, "key ENTER\n", 1, "answer NO\nanswer NO\n"),
                            {"t=  -14357.112"});
}

// Each variable's t, P and df, the Wald chi-squares and their P, and the
// likelihood ratio test print alike in every exact form.
TEST_F(KovanmlfScales, InvariantStatisticsAlikeInExactForms)
{
    auto invariant = [](const std::vector<std::string>& lines) {
        std::vector<std::string> out;
        for (int v = 1; v <= 3; ++v)
            for (int i = 1; i <= 3; ++i) {
                const std::string l = line_at(lines, "変数      " + std::to_string(v) + " ----", i);
                out.push_back(l.substr(std::min(l.size(), l.find_last_of("tPf") - 1)));
            }
        for (int i = 1; i <= 3; ++i) {
            const std::string l = line_at(lines, "推定値(β)", i);
            const size_t p = l.find(" P");
            out.push_back(p == std::string::npos || p < 11 ? l : l.substr(p - 11, 20));
        }
        for (const char* anchor : {"（定数項のみ）", "（回帰モデル）", "モデルの尤度比検定"}) out.push_back(line_at(lines, anchor, 0));
        return out;
    };
    const std::vector<std::vector<double>> exact = kova_test::exact_columns(kova_test::kScaleColumns);
    const std::vector<std::string> plain = invariant(run_form(exact, kova_test::kPlain));
    for (const ScaledForm& form : kova_test::kExactForms) {
        SCOPED_TRACE(form.name);
        EXPECT_EQ(invariant(run_form(exact, form)), plain);
    }
}

// 32000 samples: u, x near 1e5 (100000 +- 1 in hundredths) and the
// outcome, made by formula. In R:
//   i <- 1:32000; k <- (i * 37) %% 201 - 100; x <- f32(100000 + k / 100); u <- (i * 53) %% 97
//   cc <- as.integer((i * 7919) %% 1000 < 500 + 3 * k)
//   glm(cc ~ u + x, binomial)$iter: 4; the expected values as above with
//   xc <- x - 1e5, m <- newton(cbind(u, xc), cc), Tm <- diag(3); Tm[1, 3] <- -1e5; and the
//   deviance + 6 for the AIC, 2 df.
TEST_F(KovanmlfScales, VariableNearOneHundredThousandAmong32000Samples)
{
    std::vector<double> u, x, c;
    for (int i = 1; i <= 32000; ++i) {
        const int k = (i * 37) % 201 - 100;
        u.push_back((i * 53) % 97);
        x.push_back(static_cast<float>(100000 + k / 100.0));
        c.push_back((i * 7919) % 1000 < 500 + 3 * k ? 1 : 0);
    }
    std::vector<double> values = u;
    values.insert(values.end(), x.begin(), x.end());
    values.insert(values.end(), c.begin(), c.end());
    hand_over(1, frame_test::task_header({"u", "x", "c"}, 32000, "/d/far"), kova_test::values_text(values));
    ASSERT_EQ(run("key ENTER\nkey BS\nkey 3\nkey ENTER\nkey 1\nkey DOWN\nkey 1\nkey ESC\nkey n\n"), 0) << trace;
    const std::vector<std::string> lines = kova_test::result_text_lines(*this);
    EXPECT_EQ(kova_test::lines_holding(lines, "ロジスティックモデルを計算できません"), 0u);
    expect_printed(lines, {
        {"変数      1 ----", 1, {48.03844711178, 47.96482129468, 0.2351861482082}},
        {"変数      1 ----", 2, {27.99987200773, 28.0008159003, 0.8140657616399}},
        {"変数      1 ----", 3, {15996, 16004, 31998}},
        {"変数      2 ----", 1, {99999.79791921, 100000.2019915, -66.44808629055}},
        {"変数      2 ----", 2, {0.543509115889, 0.5442966892303, 0.0001}},
        {"変数      2 ----", 3, {15996, 16004, 31998}},
        {"分散共分散行列", 2, {1, 1.814721154903e-07}},
        {"分散共分散行列", 3, {2, -5.751356843939e-09, 0.0004712448876502}},
        {"推定値(β)", 1, {-9.921058991527e-05, 1, 0.0004259954406919, 0.05423831162568, 0.8158458909831, 0.9999007943313, 0.9990662745395, 1.000736011197}},
        {"推定値(β)", 2, {1.299165575958, 2, 0.0217081755947, 3581.643510597, 0.0001, 3.666236195306, 3.513517076151, 3.825593429162}},
        {"推定値(β)", 3, {-129916.5522689, 2170.817544616}},
        {"（定数項のみ）", 0, {-2, 44361.41755584}},
        {"（回帰モデル）", 0, {-2, 40328.07803098, 40334.07803098}},
        {"モデルの尤度比検定", 0, {-2, 4033.339524854, 2, 0.0001}},
    });
}

// The groups cut on w of the shared data at a typed 70.5 in each form: the
// split line shows the boundary's single with every digit. Before, it
// printed "100070" and "1.00007E+06". R: f32(70.5 * scale + offset).
TEST_F(KovanmlfScales, SplitLineKeepsTheBoundarysDigits)
{
    const double boundaries[] = {70.5, 100070.5, 1000070.5, 7.05e-05, 7.05e-06};
    for (size_t f = 0; f < std::size(kova_test::kScaledForms); ++f) {
        const ScaledForm& form = kova_test::kScaledForms[f];
        SCOPED_TRACE(form.name);
        const std::vector<std::vector<double>>& c = kova_test::kScaleColumns;
        hand_over(start_++, frame_test::task_header({"w", "x", "y"}, 30, "/d/scale"), kova_test::scaled_values({c[3], c[0], c[1]}, form));
        ASSERT_EQ(run("key ENTER\nkey ENTER\nkey n\nline " + analyses_test::typed_between(70.5, form) + "\nkey ESC\nanswer NO\n"), 0)
            << trace;
        const std::string line = line_at(kova_test::result_text_lines(*this), "のデータで分割", 0);
        const std::vector<double> n = analyses_test::numbers_in(line);
        ASSERT_EQ(n.size(), 2u) << line;
        EXPECT_EQ(static_cast<float>(n[1]), static_cast<float>(boundaries[f])) << line;
    }
}

}  // namespace
