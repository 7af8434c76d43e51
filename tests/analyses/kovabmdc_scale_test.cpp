// kovabmdc on one data set far from 0 and in small units: the basic data,
// the correlation matrix, the dose-effect regression with a confounder, the
// cut-off, the benchmark doses with their lower limits and the likelihood
// ratio test, every printed number against R on the same singles; the
// statistics that do not change with a shift or a unit printed alike in the
// exact forms, and the doses alike under the shifts.
#include "kovabmdc_fixture.h"
#include "result_lines.h"
#include "result_numbers.h"
#include "scaled_data.h"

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
    }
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

}  // namespace
