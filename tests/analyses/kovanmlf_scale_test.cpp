// kovanmlf on one data set far from 0 and in small units: each variable's
// two-group t test, the fitted model with its covariance matrix, Wald tests
// and odds ratios, and the likelihood ratio test, every printed number
// against R on the same singles; the statistics that do not change with a
// shift or a unit printed alike in the exact forms; and a model of 32000
// samples with a variable near 1e5 that R's glm fits in 4 iterations.
#include "kovanmlf_fixture.h"
#include "result_lines.h"
#include "result_numbers.h"
#include "scaled_data.h"

using namespace kovanmlf_test;

namespace {

using kova_test::ScaledForm;

// A printed line: the one `offset` lines below the first that holds
// `anchor`, and the numbers it shows.
struct Printed {
    const char* anchor;
    int offset;
    std::vector<double> numbers;
};

struct Case {
    ScaledForm form;
    std::vector<Printed> lines;
};

std::string line_at(const std::vector<std::string>& lines, const std::string& anchor, int offset)
{
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(anchor) != std::string::npos)
            return i + static_cast<size_t>(offset) < lines.size() ? lines[i + static_cast<size_t>(offset)] : "";
    return "";
}

void expect_printed(const std::vector<std::string>& lines, const std::vector<Printed>& expected)
{
    for (const Printed& p : expected) {
        const std::string line = line_at(lines, p.anchor, p.offset);
        EXPECT_TRUE(analyses_test::printed_near(line, p.numbers))
            << p.anchor << " +" << p.offset << ": " << line << "\nwant " << ::testing::PrintToString(p.numbers);
    }
}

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
        const std::vector<std::vector<double>> xyz(columns.begin(), columns.begin() + 3);
        hand_over(start_++, frame_test::task_header({"x", "y", "z", "c"}, 30, "/d/scale"),
                  kova_test::scaled_values(xyz, form) + kova_test::values_text(kOutcome));
        EXPECT_EQ(run("key ENTER\nkey BS\nkey 4\nkey ENTER\nkey 1\nkey DOWN\nkey 1\nkey DOWN\nkey 1\nkey ESC\nkey n\n"), 0)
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
    EXPECT_EQ(kova_test::lines_holding(lines, "データが収束しません"), 0u);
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

}  // namespace
