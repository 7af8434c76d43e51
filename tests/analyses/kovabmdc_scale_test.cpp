// kovabmdc on one data set far from 0 and in small units: the basic data,
// the correlation matrix, the dose-effect regression with a confounder, the
// cut-off, the benchmark doses with their lower limits and the likelihood
// ratio test, every printed number against R on the same singles; the
// same for the passes of log10(X + 1), √X and X^k, for a logged response
// and for the Weibull model; the statistics that do not change with a shift
// or a unit printed alike in the exact forms, and the doses alike under the
// shifts.
#include "kovabmdc_fixture.h"
#include "result_lines.h"
#include "result_numbers.h"
#include "scaled_data.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

using namespace kovabmdc_test;

namespace {

using analyses_test::expect_printed;
using analyses_test::line_at;
using analyses_test::PrintedLine;
using kova_test::ScaledForm;

struct Case {
    ScaledForm form;
    std::vector<PrintedLine> lines;
};

class KovabmdcScales : public Kovabmdc {
protected:
    int start_ = 1;
    // x as the dose, y as the response and z as the confounder, in `form`;
    // no logarithm, no graph, no further pass.
    std::vector<std::string> run_form(const std::vector<std::vector<double>>& columns, const ScaledForm& form)
    {
        const std::vector<std::vector<double>> xyz(columns.begin(), columns.begin() + 3);
        hand_over(start_++, frame_test::task_header({"dose", "response", "conf"}, 30, "/d/dose"),
                  kova_test::scaled_values(xyz, form));
        EXPECT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nkey n\nkey DOWN\nkey DOWN\nkey 1\nkey ESC\nkey n\nkey n\nkey n\n"), 0)
            << trace;
        EXPECT_EQ(analyses_test::unreadable_or_short_numbers(work("kovatemp.tmp")), std::vector<std::string>{}) << form.name;
        return result_lines();
    }
};

// The 29 complete samples of x, y and z of the shared scale data. For each
// form, in R:
//   X <- matrix(f32(c(x0, y0, z0) * scale + offset), ncol = 3); X <- X[complete.cases(X), ]
//   x <- X[, 1]; y <- X[, 2]; z <- X[, 3]; mean, sd, min, max of x, z, y
//   cor(cbind(x, z, y)) and cor.test(, )$p.value (".0001" for "<.0001")
//   fit <- lm(y ~ x + as.vector(scale(z))): F and its P, b, b * sqrt(Sxx / Syy) (b2 * sqrt(28 / Syy)),
//   SE, t, P; a <- mean(y) - b1 * mean(x); sd <- sd(y - b1 * x); cut-off a + sd * 1.64485 (the
//   package's tabled point of 5 %, where qnorm(0.95) is 1.6448536)
//   d <- 1.64485 + qnorm(0.05 + BMR): BMD = sd * d / b1,
//   BMDL = |d| sd (1 - 2.706025 / 52) / (|b1| + 1.645 SE1 sqrt(1 + (t1^2 - 2.706025) / 52))
//   L0 <- 29 * log(2 * 3.14159265) + 29 + 4; L1 <- L0 + 29 * log(1 - R2);
//   pchisq(L0 - L1, 2, lower.tail = FALSE)
// A P below 0.0001 prints as "<0.0001" (0.0001 here).
TEST_F(KovabmdcScales, DoseEffectAtEveryScale)
{
    const std::vector<Case> cases = {
        {kova_test::kPlain,
         {
              {"変数      平均値", 2, {1, 344.159616931, 133.100239653, 146.774703979, 551.175170898}},
              {"変数      平均値", 3, {2, 99.864307272, 51.8509190109, -5.91219997406, 187.42829895}},
              {"変数      平均値", 4, {3, 321.826277897, 98.6130254931, 126.995796204, 476.473999023}},
              {"相関行列", 4, {1, -0.886334875403, 0.956249395816}},
              {"相関行列", 5, {2, 0.0001, -0.845039631665}},
              {"相関行列", 6, {3, 0.0001, 0.0001}},
              {"量－影響関係", 0, {138.944541058, 0.0001}},
              {"回帰係数 標準回帰係数", 2, {0.716188981989, 0.96665653105, 0.0917856703157, 7.80284089581, 0.0001}},
              {"回帰係数 標準回帰係数", 3, {1.15789090627, 0.0117417643407, 12.2166947157, 0.0947793927251, 0.92521674525}},
              {"回帰係数 標準回帰係数", 4, {75.342952206}},
              {"Cutoff point", 0, {122.826082453}},
              {"BMR=0.02", 0, {0.05, 0.02, 6.81433735352, 4.94288544241}},
              {"BMR=0.05", 0, {0.05, 0.05, 14.6436362751, 10.621989023}},
              {"BMR=0.10", 0, {0.05, 0.1, 24.5237267849, 17.7886661359}},
              {"全尤値", 0, {86.2984348927}},
              {"偏尤値", 0, {15.0000140678}},
              {"モデルの尤度比検定", 0, {-2, 71.298420825, 2, 0.0001}},
         }},
        {kova_test::kOffset1e5,
         {
              {"変数      平均値", 2, {1, 100344.159483, 133.100518132, 100146.773438, 100551.171875}},
              {"変数      平均値", 3, {2, 100099.864224, 51.85144695, 99994.0859375, 100187.429688}},
              {"変数      平均値", 4, {3, 100321.8257, 98.6136947107, 100126.992188, 100476.476562}},
              {"相関行列", 4, {1, -0.886337460617, 0.95624674804}},
              {"相関行列", 5, {2, 0.0001, -0.845042230984}},
              {"相関行列", 6, {3, 0.0001, 0.0001}},
              {"量－影響関係", 0, {138.935446508, 0.0001}},
              {"回帰係数 標準回帰係数", 2, {0.716182991888, 0.966643908611, 0.0917898291328, 7.80242210552, 0.0001}},
              {"回帰係数 標準回帰係数", 3, {1.15678560818, 0.0117304762952, 12.2172738168, 0.0946844300557, 0.92529144081}},
              {"回帰係数 標準回帰係数", 4, {28457.0453436}},
              {"Cutoff point", 0, {28504.5301415}},
              {"BMR=0.02", 0, {0.05, 0.02, 6.81463367658, 4.94307251127}},
              {"BMR=0.05", 0, {0.05, 0.05, 14.644273057, 10.6223910237}},
              {"BMR=0.10", 0, {0.05, 0.1, 24.5247932049, 17.7893393672}},
              {"全尤値", 0, {86.2984348927}},
              {"偏尤値", 0, {15.0017498973}},
              {"モデルの尤度比検定", 0, {-2, 71.2966849954, 2, 0.0001}},
         }},
        {kova_test::kOffset1e6,
         {
              {"変数      平均値", 2, {1, 1000344.15517, 133.104105944, 1000146.75, 1000551.1875}},
              {"変数      平均値", 3, {2, 1000099.86207, 51.8464593909, 999994.0625, 1000187.4375}},
              {"変数      平均値", 4, {3, 1000321.8319, 98.6173033382, 1000127, 1000476.5}},
              {"相関行列", 4, {1, -0.886304622456, 0.956232558095}},
              {"相関行列", 5, {2, 0.0001, -0.845006029328}},
              {"相関行列", 6, {3, 0.0001, 0.0001}},
              {"量－影響関係", 0, {138.886934922, 0.0001}},
              {"回帰係数 標準回帰係数", 2, {0.716153194337, 0.966594374664, 0.091792911396, 7.8018354952, 0.0001}},
              {"回帰係数 標準回帰係数", 3, {1.15293814549, 0.0116910329776, 12.2180134034, 0.0943637977327, 0.925543648332}},
              {"回帰係数 標準回帰係数", 4, {283922.169733}},
              {"Cutoff point", 0, {283969.663583}},
              {"BMR=0.02", 0, {0.05, 0.02, 6.81621639694, 4.94418149726}},
              {"BMR=0.05", 0, {0.05, 0.05, 14.6476742361, 10.6247741736}},
              {"BMR=0.10", 0, {0.05, 0.1, 24.5304891662, 17.7933304331}},
              {"全尤値", 0, {86.2984348927}},
              {"偏尤値", 0, {15.0110108083}},
              {"モデルの尤度比検定", 0, {-2, 71.2874240844, 2, 0.0001}},
         }},
        {kova_test::kScaled1e6,
         {
              {"変数      平均値", 2, {1, 0.000344159622508, 0.000133100246217, 0.000146774706081, 0.000551175209694}},
              {"変数      平均値", 3, {2, 9.98643072621e-05, 5.18509194122e-05, -5.91219986745e-06, 0.000187428304343}},
              {"変数      平均値", 4, {3, 0.000321826275342, 9.8613024687e-05, 0.000126995801111, 0.000476474000607}},
              {"相関行列", 4, {1, -0.886334865643, 0.956249390642}},
              {"相関行列", 5, {2, 0.0001, -0.845039626066}},
              {"相関行列", 6, {3, 0.0001, 0.0001}},
              {"量－影響関係", 0, {138.944523133, 0.0001}},
              {"回帰係数 標準回帰係数", 2, {0.716188910789, 0.966656490526, 0.0917856667493, 7.80284042328, 0.0001}},
              {"回帰係数 標準回帰係数", 3, {1.15788697654e-06, 0.0117417245868, 1.22166948436e-05, 0.0947790700654, 0.925216999046}},
              {"回帰係数 標準回帰係数", 4, {7.53429701601e-05}},
              {"Cutoff point", 0, {0.000122826102556}},
              {"BMR=0.02", 0, {0.05, 0.02, 6.81433833944e-06, 4.94288612612e-06}},
              {"BMR=0.05", 0, {0.05, 0.05, 1.46436383938e-05, 1.06219904922e-05}},
              {"BMR=0.10", 0, {0.05, 0.1, 2.45237303331e-05, 1.77886685964e-05}},
              {"全尤値", 0, {86.2984348927}},
              {"偏尤値", 0, {15.0000174889}},
              {"モデルの尤度比検定", 0, {-2, 71.2984174039, 2, 0.0001}},
         }},
        {kova_test::kScaled1e7,
         {
              {"変数      平均値", 2, {1, 3.44159623574e-05, 1.33100249729e-05, 1.46774700625e-05, 5.5117521697e-05}},
              {"変数      平均値", 3, {2, 9.98643069799e-06, 5.18509192839e-06, -5.91219986745e-07, 1.87428304343e-05}},
              {"変数      平均値", 4, {3, 3.21826276471e-05, 9.86130269091e-06, 1.26995801111e-05, 4.76474015159e-05}},
              {"相関行列", 4, {1, -0.886334872815, 0.956249394821}},
              {"相関行列", 5, {2, 0.0001, -0.845039637993}},
              {"相関行列", 6, {3, 0.0001, 0.0001}},
              {"量－影響関係", 0, {138.944537274, 0.0001}},
              {"回帰係数 標準回帰係数", 2, {0.716188907473, 0.96665648977, 0.0917856648464, 7.80284054892, 0.0001}},
              {"回帰係数 標準回帰係数", 3, {1.15788644423e-07, 0.0117417189242, 1.22166949126e-06, 0.0947790259571, 0.925217033741}},
              {"回帰係数 標準回帰係数", 4, {7.53429716668e-06}},
              {"Cutoff point", 0, {1.2282610289e-05}},
              {"BMR=0.02", 0, {0.05, 0.02, 6.81433820267e-07, 4.94288603527e-07}},
              {"BMR=0.05", 0, {0.05, 0.05, 1.46436380999e-06, 1.0621990297e-06}},
              {"BMR=0.10", 0, {0.05, 0.1, 2.45237298409e-06, 1.77886682695e-06}},
              {"全尤値", 0, {86.2984348927}},
              {"偏尤値", 0, {15.00001479}},
              {"モデルの尤度比検定", 0, {-2, 71.2984201027, 2, 0.0001}},
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form.name);
        const std::vector<std::string> lines = run_form(kova_test::kScaleColumns, c.form);
        expect_printed(lines, c.lines);
        // The smallest and largest dose with every digit of their singles
        // (146.774704 and 551.175171 printed 146.775 and 551.175 before).
        if (c.form.name == kova_test::kPlain.name) {
            EXPECT_NE(line_at(lines, {"変数      平均値", "   1 "}).find("    146.7747    551.1752"), std::string::npos);
        }
    }
}

// A response that the dose nearly fixes: F in the hundred thousands prints
// as R gives it at every digit. In R (x0, z0, w0 of the shared scale data):
//   x <- f32(x0); y <- f32(2 * x0 + w0 / 10); z <- f32(z0)
//   summary(lm(y ~ x + as.vector(scale(z))))$fstatistic 238922.395055
TEST_F(KovabmdcScales, LargeFKeepsEveryDigit)
{
    const std::vector<double>& x = kova_test::kScaleColumns[0];
    std::vector<double> y;
    for (size_t i = 0; i < x.size(); ++i) y.push_back(2 * x[i] + kova_test::kScaleColumns[3][i] / 10);
    kova_test::expect_texts(run_form({x, y, kova_test::kScaleColumns[2]}, kova_test::kPlain), {" 238922.395 "});
}

// The correlations and their P, the F, the standardised coefficients, t
// and P, and the likelihood ratio test print alike in every exact form; the
// doses alike under the shifts.
TEST_F(KovabmdcScales, InvariantStatisticsAlikeInExactForms)
{
    auto invariant = [](const std::vector<std::string>& lines, bool shifted) {
        std::vector<std::string> out;
        for (int i = 4; i <= 6; ++i) out.push_back(line_at(lines, "相関行列", i));
        out.push_back(line_at(lines, "量－影響関係", 0));
        for (int i = 2; i <= 3; ++i) {
            const std::string l = line_at(lines, "回帰係数 標準回帰係数", i);
            out.push_back(l.size() > 32 ? l.substr(17, 14) + l.substr(l.size() > 45 ? 45 : l.size()) : l);
        }
        for (const char* anchor : {"全尤値", "偏尤値", "モデルの尤度比検定"}) out.push_back(line_at(lines, anchor, 0));
        if (shifted)
            for (const char* anchor : {"BMR=0.02", "BMR=0.05", "BMR=0.10"}) out.push_back(line_at(lines, anchor, 0));
        return out;
    };
    const std::vector<std::vector<double>> exact = kova_test::exact_columns(kova_test::kScaleColumns);
    const std::vector<std::string> plain = run_form(exact, kova_test::kPlain);
    for (const ScaledForm& form : kova_test::kExactForms) {
        SCOPED_TRACE(form.name);
        const bool shifted = form.scale == 1;
        EXPECT_EQ(invariant(run_form(exact, form), shifted), invariant(plain, shifted));
    }
}


// The passes in their own stretch of the result text: the n-th (from 1)
// basic data block up to the next.
std::vector<std::string> pass_lines(const std::vector<std::string>& lines, int n)
{
    std::vector<std::string> out;
    int seen = 0;
    for (const std::string& l : lines) {
        if (l.starts_with("■■ 基本データ ■■")) ++seen;
        if (seen == n) out.push_back(l);
    }
    return out;
}

// One pass's lines to compare, and whether its doses are printed (else
// refused: at the offsets the back-transformed doses sum below 1e-4 of the
// dose range and the cut-off lies outside the responses).
struct Pass {
    std::vector<PrintedLine> lines;
    bool doses;
};

void expect_pass(const std::vector<std::string>& section, const Pass& pass)
{
    expect_printed(section, pass.lines);
    const bool refused = std::find(section.begin(), section.end(), "    不適切なCutoff値のためＢＭＤの算出はできません") != section.end();
    EXPECT_EQ(refused, !pass.doses);
}

struct FormsCase {
    ScaledForm form;
    Pass log10_pass, sqrt_pass;
};

// x as the dose and y as the response with both exposure transforms on: the
// passes X, log10(X + 1), √X, and X^k given up (|t| largest at k = 1). For
// each form, in R (f32 and X as above, two columns):
//   per pass xt <- log10(x + 1) or sqrt(x); fit <- lm(y ~ xt): mean, sd,
//   min, max of xt; F; b1, b1 * sqrt(Sxx / Syy), SE, t; a <- mean(y) - b1 *
//   mean(xt); s <- sd(y - b1 * xt); cut-off a + s * 1.64485; BMD and BMDL on
//   xt as above, back-transformed by expm1(v * log(10)) and v^2; the doses
//   refused when their sum is below 1e-4 * diff(range(x)), or the BMDLs'
//   sum is and the cut-off lies outside range(y) widened by a fiftieth.
TEST_F(KovabmdcScales, ExposureFormsAtEveryScale)
{
    const std::vector<FormsCase> cases = {
        {kova_test::kPlain,
         {{{"変数      平均値", 2, {1, 2.50370129029, 0.180592130553, 2.16960009805, 2.74207687426}},
          {"量－影響関係", 0, {297.812830431, 0.0001}},
          {"回帰係数 標準回帰係数", 2, {522.866208986, 0.957536007064, 30.2983427134, 17.2572544291, 0.0001}},
          {"回帰係数 標準回帰係数", 3, {-987.274524193}},
          {"Cutoff point", 0, {-940.508992471}},
          {"BMR=0.02", 0, {0.05, 0.02, 0.0213927893702, 0.0163156380736}},
          {"BMR=0.05", 0, {0.05, 0.05, 0.0465375005952, 0.0353903009342}},
          {"BMR=0.10", 0, {0.05, 0.1, 0.0791539246911, 0.0599731236269}}},
          true},
         {{{"変数      平均値", 2, {1, 18.1978058866, 3.66929760459, 12.115061039, 23.4771201577}},
          {"量－影響関係", 0, {317.509524274, 0.0001}},
          {"回帰係数 標準回帰係数", 2, {25.8005585612, 0.960014432703, 1.44794054575, 17.8187969368, 0.0001}},
          {"回帰係数 標準回帰係数", 3, {-147.687278566}},
          {"Cutoff point", 0, {-102.278287953}},
          {"BMR=0.02", 0, {0.05, 0.02, 0.0327227148872, 0.0191631940283}},
          {"BMR=0.05", 0, {0.05, 0.05, 0.151112341268, 0.0884949529944}},
          {"BMR=0.10", 0, {0.05, 0.1, 0.423813714486, 0.248195312356}}},
          true}},
        {kova_test::kOffset1e5,
         {{{"変数      平均値", 2, {1, 5.00149605871, 0.000576008439377, 5.00064129817, 5.00239145557}},
          {"量－影響関係", 0, {288.726003766, 0.0001}},
          {"回帰係数 標準回帰係数", 2, {163717.897114, 0.95628594681, 9635.03302884, 16.9919393762, 0.0001}},
          {"回帰係数 標準回帰係数", 3, {-718512.591456}},
          {"Cutoff point", 0, {-718465.157403}}},
          false},
         {{{"変数      平均値", 2, {1, 316.771395285, 0.210079773891, 316.459750107, 317.098047731}},
          {"量－影響関係", 0, {288.587892189, 0.0001}},
          {"回帰係数 標準回帰係数", 2, {448.88167471, 0.956266378656, 26.4236508959, 16.987874858, 0.0001}},
          {"回帰係数 標準回帰係数", 3, {-41871.0487156}},
          {"Cutoff point", 0, {-41823.6042843}}},
          false}},
        {kova_test::kOffset1e6,
         {{{"変数      平均値", 2, {1, 6.00014986941, 5.77859098866e-05, 6.00006416227, 6.0002397458}},
          {"量－影響関係", 0, {288.377245653, 0.0001}},
          {"回帰係数 標準回帰係数", 2, {1631911.05132, 0.956236499703, 96098.3627897, 16.9816738178, 0.0001}},
          {"回帰係数 標準回帰係数", 3, {-8791389.04955}},
          {"Cutoff point", 0, {-8791341.58754}}},
          false},
         {{{"変数      平均値", 2, {1, 1000.17206065, 0.0665403022696, 1000.07337231, 1000.27555578}},
          {"量－影響関係", 0, {288.363363802, 0.0001}},
          {"回帰係数 標準回帰係数", 2, {1417.2053239, 0.956234529215, 83.4569931635, 16.9812650825, 0.0001}},
          {"回帰係数 標準回帰係数", 3, {-417127.337264}},
          {"Cutoff point", 0, {-417079.87421}}},
          false}},
        {kova_test::kScaled1e6,
         {{{"変数      平均値", 2, {1, 0.000149437199002, 5.77842918312e-05, 6.37387674292e-05, 0.000239306408309}},
          {"量－影響関係", 0, {288.495887906, 0.0001}},
          {"回帰係数 標準回帰係数", 2, {1.63191467071, 0.956253333423, 0.0960788139034, 16.9851667023, 0.0001}},
          {"回帰係数 標準回帰係数", 3, {7.79575179398e-05}},
          {"Cutoff point", 0, {0.000125408544178}},
          {"BMR=0.02", 0, {0.05, 0.02, 6.88140739722e-06, 5.25894096224e-06}},
          {"BMR=0.05", 0, {0.05, 0.05, 1.47878245698e-05, 1.13012090985e-05}},
          {"BMR=0.10", 0, {0.05, 0.1, 2.47653227543e-05, 1.89262295021e-05}}},
          true},
         {{{"変数      平均値", 2, {1, 0.0181978060168, 0.00366929772297, 0.0121150611258, 0.0234771209839}},
          {"量－影響関係", 0, {317.509498473, 0.0001}},
          {"回帰係数 標準回帰係数", 2, {0.0258005574358, 0.960014429647, 0.00144794054142, 17.8187962128, 0.0001}},
          {"回帰係数 標準回帰係数", 3, {-0.000147687264}},
          {"Cutoff point", 0, {-0.000102278272058}},
          {"BMR=0.02", 0, {0.05, 0.02, 3.27227196577e-08, 1.91631967799e-08}},
          {"BMR=0.05", 0, {0.05, 0.05, 1.51112363298e-07, 8.84949657012e-08}},
          {"BMR=0.10", 0, {0.05, 0.1, 4.23813776271e-07, 2.48195347994e-07}}},
          true}},
        {kova_test::kScaled1e7,
         {{{"変数      平均値", 2, {1, 1.49463682053e-05, 5.78026622266e-06, 6.37429747726e-06, 2.39365758729e-05}},
          {"量－影響関係", 0, {288.470901877, 0.0001}},
          {"回帰係数 標準回帰係数", 2, {1.63139001863, 0.956249789324, 0.0960520845897, 16.9844311614, 0.0001}},
          {"回帰係数 標準回帰係数", 3, {7.79927174232e-06}},
          {"Cutoff point", 0, {1.25445623809e-05}},
          {"BMR=0.02", 0, {0.05, 0.02, 6.88387187856e-07, 5.26082149793e-07}},
          {"BMR=0.05", 0, {0.05, 0.05, 1.4793067996e-06, 1.13052195407e-06}},
          {"BMR=0.10", 0, {0.05, 0.1, 2.47739927484e-06, 1.8932880863e-06}}},
          true},
         {{{"変数      平均値", 2, {1, 0.00575465154615, 0.00116033385369, 0.00383111864375, 0.00742411757025}},
          {"量－影響関係", 0, {317.509523354, 0.0001}},
          {"回帰係数 標準回帰係数", 2, {0.00815885262448, 0.960014432595, 0.000457878983932, 17.818796911, 0.0001}},
          {"回帰係数 標準回帰係数", 3, {-1.47687262232e-05}},
          {"Cutoff point", 0, {-1.02278270906e-05}},
          {"BMR=0.02", 0, {0.05, 0.02, 3.27227188929e-09, 1.91631963726e-09}},
          {"BMR=0.05", 0, {0.05, 0.05, 1.51112359766e-08, 8.84949638202e-09}},
          {"BMR=0.10", 0, {0.05, 0.1, 4.23813766365e-08, 2.48195342718e-08}}},
          true}},
    };
    for (const FormsCase& c : cases) {
        SCOPED_TRACE(c.form.name);
        const std::vector<std::vector<double>> xy(kova_test::kScaleColumns.begin(), kova_test::kScaleColumns.begin() + 2);
        hand_over(start_++, frame_test::task_header({"dose", "response"}, 30, "/d/dose"), kova_test::scaled_values(xy, c.form));
        ASSERT_EQ(run("click CHECK1\nclick CHECK2\nkey ENTER\nkey ENTER\nkey ENTER\nkey n\nkey n\nkey n\nkey n\n"), 0)
            << trace;
        EXPECT_EQ(analyses_test::unreadable_or_short_numbers(work("kovatemp.tmp")), std::vector<std::string>{});
        const std::vector<std::string> lines = result_lines();
        const std::vector<std::string> log10_pass = pass_lines(lines, 2), sqrt_pass = pass_lines(lines, 3);
        ASSERT_TRUE(std::find(log10_pass.begin(), log10_pass.end(), "  注）曝露データはlog(X+1)変換値") != log10_pass.end());
        ASSERT_TRUE(std::find(sqrt_pass.begin(), sqrt_pass.end(), "　注）曝露データは√X 変換値") != sqrt_pass.end());
        expect_pass(log10_pass, c.log10_pass);
        expect_pass(sqrt_pass, c.sqrt_pass);
    }
}

struct LoggedCase {
    ScaledForm form;
    Pass pass;
};

// x as the dose and log10(y) as the response. For each form, in R: the
// same with the response ly <- log10(y) and the dose untransformed: mean,
// sd, min, max of ly; the fit's numbers; the cut-off and 10^cut-off.
// Far from 0 the logarithms differ only in the 4th to 7th digit: the
// printed minimum and maximum of ly show its range, max(ly) - min(ly), to
// three significant digits ("6.000055 6.000207", not "6.000 6.000").
TEST_F(KovabmdcScales, LoggedResponseAtEveryScale)
{
    const std::vector<LoggedCase> cases = {
        {kova_test::kPlain,
         {{{"変数      平均値", 3, {2, 2.48459620941, 0.150709878702, 2.10378934524, 2.67803920636}},
          {"量－影響関係", 0, {133.43895851, 0.0001}},
          {"回帰係数 標準回帰係数", 2, {0.00103264081772, 0.911982290064, 8.9393916692e-05, 11.5515781827, 0.0001}},
          {"回帰係数 標準回帰係数", 3, {2.12920294116}},
          {"Cutoff point", 0, {2.23089686024, 170.175431404}},
          {"BMR=0.02", 0, {0.05, 0.02, 10.1217969556, 7.61014025219}},
          {"BMR=0.05", 0, {0.05, 0.05, 21.7511850939, 16.3537729458}},
          {"BMR=0.10", 0, {0.05, 0.1, 36.4267529233, 27.3876960675}}},
          true}},
        {kova_test::kOffset1e5,
         {{{"変数      平均値", 3, {2, 5.00139522443, 0.000426941831527, 5.00055117017, 5.00206439713}},
          {"量－影響関係", 0, {287.935609081, 0.0001}},
          {"回帰係数 標準回帰係数", 2, {3.06708468506e-06, 0.956173723423, 1.80749905396e-07, 16.9686655068, 0.0001}},
          {"回帰係数 標準回帰係数", 3, {4.69363118965}},
          {"Cutoff point", 0, {4.69383680996, 49412.4980209}},
          {"BMR=0.02", 0, {0.05, 0.02, 6.89052262048, 5.26576015901}},
          {"BMR=0.05", 0, {0.05, 0.05, 14.8073542246, 11.3158290352}},
          {"BMR=0.10", 0, {0.05, 0.1, 24.7979055605, 18.9506413838}}},
          true}},
        {kova_test::kOffset1e6,
         {{{"変数      平均値", 3, {2, 6.00013974529, 4.28155896063e-05, 6.0000551519, 6.00020689203}},
          {"量－影響関係", 0, {288.297982661, 0.0001}},
          {"回帰係数 標準回帰係数", 2, {3.0758891636e-07, 0.956225246151, 1.81154814372e-08, 16.9793398771, 0.0001}},
          {"回帰係数 標準回帰係数", 3, {5.69244497062}},
          {"Cutoff point", 0, {5.69246557927, 492567.302558}},
          {"BMR=0.02", 0, {0.05, 0.02, 6.88637639013, 5.26268936266}},
          {"BMR=0.05", 0, {0.05, 0.05, 14.7984442036, 11.3092300627}},
          {"BMR=0.10", 0, {0.05, 0.1, 24.7829839306, 18.9395900714}}},
          true}},
        {kova_test::kScaled1e6,
         {{{"変数      平均値", 3, {2, -3.51540379386, 0.150709877846, -3.89621063798, -3.32196079219}},
          {"量－影響関係", 0, {133.43894277, 0.0001}},
          {"回帰係数 標準回帰係数", 2, {1032.64075068, 0.911982281012, 89.3939161607, 11.5515775013, 0.0001}},
          {"回帰係数 標準回帰係数", 3, {-3.8707970448}},
          {"Cutoff point", 0, {-3.76910312131, 0.000170175438635}},
          {"BMR=0.02", 0, {0.05, 0.02, 1.01217980518e-05, 7.61014105037e-06}},
          {"BMR=0.05", 0, {0.05, 0.05, 2.17511874495e-05, 1.6353774661e-05}},
          {"BMR=0.10", 0, {0.05, 0.1, 3.64267568683e-05, 2.738769894e-05}}},
          true}},
        {kova_test::kScaled1e7,
         {{{"変数      平均値", 3, {2, -4.51540379307, 0.150709880063, -4.89621063798, -4.32196077893}},
          {"量－影響関係", 0, {133.438953427, 0.0001}},
          {"回帰係数 標準回帰係数", 2, {10326.4074557, 0.911982287141, 893.939121483, 11.5515779627, 0.0001}},
          {"回帰係数 標準回帰係数", 3, {-4.87079704336}},
          {"Cutoff point", 0, {-4.76910312175, 1.70175438462e-05}},
          {"BMR=0.02", 0, {0.05, 0.02, 1.01217979146e-06, 7.61014096483e-07}},
          {"BMR=0.05", 0, {0.05, 0.05, 2.17511871548e-06, 1.63537744772e-06}},
          {"BMR=0.10", 0, {0.05, 0.1, 3.64267563746e-06, 2.73876986322e-06}}},
          true}},
    };
    for (const LoggedCase& c : cases) {
        SCOPED_TRACE(c.form.name);
        const std::vector<std::vector<double>> xy(kova_test::kScaleColumns.begin(), kova_test::kScaleColumns.begin() + 2);
        hand_over(start_++, frame_test::task_header({"dose", "response"}, 30, "/d/dose"), kova_test::scaled_values(xy, c.form));
        ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nkey y\nkey n\nkey n\nkey n\n"), 0) << trace;
        EXPECT_EQ(analyses_test::unreadable_or_short_numbers(work("kovatemp.tmp")), std::vector<std::string>{});
        const std::vector<std::string> lines = result_lines();
        ASSERT_TRUE(std::find(lines.begin(), lines.end(), "  注）影響データはlog(X)変換値") != lines.end());
        expect_pass(lines, c.pass);
        const std::vector<double>& want = c.pass.lines.front().numbers;  // 2, mean, sd, min, max
        const std::vector<analyses_test::PrintedNumber> row = analyses_test::printed_numbers(line_at(lines, "変数      平均値", 3));
        ASSERT_EQ(row.size(), 5u);
        const double range = want[4] - want[3];
        EXPECT_NEAR(row[4].value - row[3].value, range, 0.01 * range) << line_at(lines, "変数      平均値", 3);
    }
}


struct PowerCase {
    ScaledForm form;
    double power;
    std::vector<PrintedLine> lines;
};

// The X^k pass on the curved dose fixture: the dose in the form's unit, the
// response in the form (so that the offsets move the response alone: far
// from 0 the dose's powers differ too little for a power to stand out). For
// each form, in R (dose and y2 as in the program's tests):
//   d <- f32(dose * scale); y <- f32(y2 * scale + offset)
//   k <- optimize(function(k) abs(summary(lm(y ~ I(d^k)))$coefficients[2, 3]), c(1, 6),
//                 maximum = TRUE, tol = 1e-10)$maximum
//   xt <- d^k: mean, sd, min, max; BMD and BMDL on xt as above, to the power 1 / k.
TEST_F(KovabmdcScales, PowerOfTheExposureAtEveryScale)
{
    const std::vector<PowerCase> cases = {
        {kova_test::kPlain, 1.62445216177,
         {{"変数      平均値", 2, {1, 143.087455363, 157.742467, 0, 400.377640811}},
          {"BMR=0.02", 0, {0.05, 0.02, 5.38543660782, 4.6089095561}},
          {"BMR=0.05", 0, {0.05, 0.05, 8.62454528661, 7.38097058478}},
          {"BMR=0.10", 0, {0.05, 0.1, 11.8465092079, 10.1383589616}}}},
        {kova_test::kOffset1e5, 1.62374018852,
         {{"変数      平均値", 2, {1, 142.738498992, 157.320537419, 0, 399.327475259}},
          {"BMR=0.02", 0, {0.05, 0.02, 5.38110619267, 4.60485158707}},
          {"BMR=0.05", 0, {0.05, 0.05, 8.61938990424, 7.37599479717}},
          {"BMR=0.10", 0, {0.05, 0.1, 11.8410758229, 10.1329345386}}}},
        {kova_test::kOffset1e6, 1.62389017743,
         {{"変数      平均値", 2, {1, 142.811940476, 157.409330182, 0, 399.548480686}},
          {"BMR=0.02", 0, {0.05, 0.02, 5.3769848121, 4.60172717258}},
          {"BMR=0.05", 0, {0.05, 0.05, 8.61241355408, 7.37066941013}},
          {"BMR=0.10", 0, {0.05, 0.1, 11.8311448832, 10.1253216802}}}},
        {kova_test::kScaled1e6, 1.62445193505,
         {{"変数      平均値", 2, {1, 2.5638321814e-08, 2.82641956119e-08, 0, 7.17394140026e-08}},
          {"BMR=0.02", 0, {0.05, 0.02, 5.38543491742e-06, 4.60890800878e-06}},
          {"BMR=0.05", 0, {0.05, 0.05, 8.62454314636e-06, 7.38096859192e-06}},
          {"BMR=0.10", 0, {0.05, 0.1, 1.18465067929e-05, 1.01383566734e-05}}}},
        {kova_test::kScaled1e7, 1.62445201513,
         {{"変数      平均値", 2, {1, 6.08747561034e-10, 6.71095429958e-10, 0, 1.70335619186e-09}},
          {"BMR=0.02", 0, {0.05, 0.02, 5.38543553505e-07, 4.60890857643e-07}},
          {"BMR=0.05", 0, {0.05, 0.05, 8.62454393524e-07, 7.38096932963e-07}},
          {"BMR=0.10", 0, {0.05, 0.1, 1.18465076911e-06, 1.0138357528e-06}}}},
    };
    for (const PowerCase& c : cases) {
        SCOPED_TRACE(c.form.name);
        const ScaledForm unit{"unit", c.form.scale, 0};
        hand_over(start_++, frame_test::task_header({"dose", "response"}, 40, "/d/dose"),
                  kova_test::scaled_values({kDose}, unit) + kova_test::scaled_values({kCurvedResponse}, c.form));
        ASSERT_EQ(run("click CHECK1\nclick CHECK2\nkey ENTER\nkey ENTER\nkey ENTER\nkey n\nkey n\nkey n\nkey n\n"), 0)
            << trace;
        EXPECT_EQ(analyses_test::unreadable_or_short_numbers(work("kovatemp.tmp")), std::vector<std::string>{});
        const std::vector<std::string> power_pass = pass_lines(result_lines(), 4);
        char note[64];
        std::snprintf(note, sizeof note, "　注）曝露データはX^%.3f変換値", c.power);
        ASSERT_TRUE(std::find(power_pass.begin(), power_pass.end(), note) != power_pass.end()) << note;
        expect_printed(power_pass, c.lines);
    }
}


// The Weibull model of the dose fixture with its confounder, every column in
// the form's unit (at an offset the dose's 0 lies far below the data and the
// cut-off there below every response: no events, no model). In R, with
// library(survival), x, y, z the columns in the form without sample 7,
// zs <- f32((z - mean(z)) / sd(z)), the cut-off and events d <- y < cut-off
// as in the program's Weibull tests:
//   fit <- survreg(Surv(y, d) ~ x + zs, dist = "weibull"); s <- 1 / fit$scale
//   the hazard model's coefficients -coef(fit)[2:3] * s (printed negated),
//   its shape s, their standard errors by the delta method from vcov(fit),
//   chi-squares (b / se)^2 and pchisq(, 1, lower.tail = FALSE).
TEST_F(KovabmdcScales, WeibullModelInEveryUnit)
{
    const std::vector<Case> cases = {
        {kova_test::kPlain,
         {{"● Weibull Function", 4, {0.0926364226254, 0.0206683006495, 20.0888006971, 0.0001}},
          {"● Weibull Function", 5, {0.499742675762, 0.198903250479, 6.31261226457, 0.0119882079108}},
          {"● Weibull Function", 7, {4.80097115616, 0.820133500752}}}},
        {kova_test::kScaled1e6,
         {{"● Weibull Function", 4, {92636.4209432, 20668.3008038, 20.0887996676, 0.0001}},
          {"● Weibull Function", 5, {0.499742597252, 0.1989032378, 6.31261108595, 0.01198821588}},
          {"● Weibull Function", 7, {4.80097106626, 0.820133496856}}}},
        {kova_test::kScaled1e7,
         {{"● Weibull Function", 4, {926364.210945, 206683.009142, 20.0887995186, 0.0001}},
          {"● Weibull Function", 5, {0.499742665817, 0.198903254088, 6.31261178422, 0.0119882111587}},
          {"● Weibull Function", 7, {4.80097117603, 0.820133504208}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form.name);
        hand_over(start_++, frame_test::task_header({"dose", "response", "conf"}, 40, "/d/dose"),
                  kova_test::scaled_values({kDose, kResponse, kConfounder}, c.form));
        ASSERT_EQ(run("key W\nkey ENTER\nkey ENTER\nkey ENTER\nkey n\nkey DOWN\nkey DOWN\nkey 1\nkey ESC\nkey n\nkey n\nkey n\n"), 0)
            << trace;
        EXPECT_EQ(analyses_test::unreadable_or_short_numbers(work("kovatemp.tmp")), std::vector<std::string>{});
        expect_printed(result_lines(), c.lines);
    }
}


// The figure of a logged response in every form: the labels left of the
// response axis show the untransformed responses, each the value that
// stands at its tick, apart from its neighbours and with three significant
// digits (before, every label in millionths read " 0.0", and far from 0
// the labels ran past the form's left edge). In R, for each form, the axis
// of the logarithms widened as the graph widens it:
//   y <- f32(y0 * scale + offset) (y11 left out); ly <- f32(log10(y))
//   hi <- max(ly) + (max(ly) - min(ly)) / 50; lo <- min(ly) - (hi - min(ly)) / 50
// a label's value v then stands at y 270 - (log10(v) - lo) * 240 / (hi - lo).
TEST_F(KovabmdcScales, LoggedResponseAxisAtEveryScale)
{
    const struct {
        ScaledForm form;
        double lo, hi;
    } cases[] = {{kova_test::kPlain, 2.09207463, 2.689524312},
                 {kova_test::kOffset1e5, 5.000520358, 5.002094488},
                 {kova_test::kOffset1e6, 6.00005222, 6.00020998},
                 {kova_test::kScaled1e6, -3.90792537, -3.310475688},
                 {kova_test::kScaled1e7, -4.907925365, -4.310475931}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form.name);
        const std::vector<std::vector<double>> xy(kova_test::kScaleColumns.begin(), kova_test::kScaleColumns.begin() + 2);
        hand_over(start_++, frame_test::task_header({"dose", "response"}, 30, "/d/dose"), kova_test::scaled_values(xy, c.form));
        ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nkey y\nkey n\nkey n\nkey n\n"), 0) << trace;
        // The characters left of the frame but the axis title, row by row:
        // one label a row.
        std::map<int, std::map<int, std::string>> rows;
        for (const std::string& item : drawn_items("[kovabmdc] draw MAINFORM text c0")) {
            int x = 0, y = 0;
            const size_t quote = item.find('"');
            if (quote == std::string::npos || std::sscanf(item.c_str(), "%d,%d", &x, &y) != 2 || x >= 75) continue;
            const std::string ch = item.substr(quote + 1, item.size() - quote - 2);
            if (ch.size() == 1) rows[y][x] = ch;
        }
        ASSERT_GE(rows.size(), 4u);
        double above = 0;
        for (const auto& [y, chars] : rows) {
            std::string label;
            for (const auto& [x, ch] : chars) label += ch;
            EXPECT_GE(chars.begin()->first, 0) << label;
            const std::vector<analyses_test::PrintedNumber> n = analyses_test::printed_numbers(label);
            ASSERT_EQ(n.size(), 1u) << label;
            EXPECT_GE(n[0].value, 100 * n[0].unit) << label;  // three significant digits
            const double at = 270 - (std::log10(n[0].value) - c.lo) * 240 / (c.hi - c.lo);
            EXPECT_NEAR(y + 8, at, 1.5) << label;
            if (above != 0) {
                EXPECT_LT(n[0].value, above) << label;  // apart from the one above it
            }
            above = n[0].value;
        }
    }
}


// "S" on the graph far from 0: the view's x axis starts at 0, where the
// intercept and the cut-off (R, as in DoseEffectAtEveryScale: 28457.05 and
// 28504.53 at +1e5, 283922.2 and 283969.7 at +1e6) lie far below the
// responses (min(y) 99994.09 and 999994.06). Before, their pixels overflowed
// 16 bits and the run ended in the system error; now the band of responses
// above the cut-off fills the drawing area, the distributions lie off it,
// and the run ends in the result viewer.
TEST_F(KovabmdcScales, DistributionViewFarFromZero)
{
    for (const ScaledForm& form : {kova_test::kOffset1e5, kova_test::kOffset1e6}) {
        SCOPED_TRACE(form.name);
        const std::vector<std::vector<double>> xyz(kova_test::kScaleColumns.begin(), kova_test::kScaleColumns.begin() + 3);
        hand_over(start_++, frame_test::task_header({"dose", "response", "conf"}, 30, "/d/dose"),
                  kova_test::scaled_values(xyz, form));
        ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nkey n\nkey DOWN\nkey DOWN\nkey 1\nkey ESC\nkey S\nkey n\nkey n\nkey n\n"),
                  0)
            << trace;
        EXPECT_FALSE(has("システムエラー")) << trace;
        EXPECT_TRUE(has("fill c14 border c14 solid1: 83,23-397,277\n")) << trace;
        EXPECT_EQ(drawn_items("[kovabmdc] draw MAINFORM line c3 solid1"), std::vector<std::string>{}) << trace;
        EXPECT_EQ(drawn_items("[kovabmdc] draw MAINFORM line c1 solid1"), std::vector<std::string>{}) << trace;
        EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
    }
}

}  // namespace
