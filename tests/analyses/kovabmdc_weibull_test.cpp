// kovabmdc's Weibull model in whole runs ("W" on): the rising fixture with
// its coefficients negated, and the falling one reflected about its mean,
// against R's optim(..., hessian = TRUE) on
// sum(d * (eta + log(a) + (a - 1) * log(t)) - exp(eta) * t^a) with the
// analytic gradient (method "BFGS", reltol 1e-16). x, z, y are the
// fixture's columns without sample 7, rounded to singles as the program
// holds them (f <- function(v) { e <- floor(log2(abs(v))); round(v / 2^(e - 23)) * 2^(e - 23) });
// the covariates x and zs <- f((z - mean(z)) / sd(z)); standard errors from
// the analytic information matrix at optim's estimate (optim's numerical
// Hessian agrees to 1e-4).
#include "kovabmdc_fixture.h"

#include <cmath>

using namespace kovabmdc_test;

namespace {

const char* const kWeibullWithConfounder =
    "key W\nkey ENTER\nkey ENTER\nkey ENTER\nkey n\nkey DOWN\nkey DOWN\nkey 1\nkey ESC\nkey n\nkey n\nkey n\n";

std::vector<std::string> weibull_block(const std::string& dose_row, const std::string& conf_row,
                                       const std::string& shape_row)
{
    const std::string rule = "        " + std::string(70, '-');
    return {"        モデルの尤度比検定(-2 LOG L)         34.32    (自由度 = 2 )   P<0.0001",
            "",
            "        ● Weibull Functionによる推定",
            rule,
            "           推定値(β)       標準誤差   χ2乗値   有意性  変数名",
            rule,
            dose_row,
            conf_row,
            rule,
            shape_row,
            ""};
}

// The response rises (b1 > 0): events t < cut-off 14.98334 (23 of 39), the
// coefficients reported negated: o$par -0.0926364230158 -0.4997426757926
// -11.9075003004246 4.8009711549731; standard errors 0.02066830074
// 0.19890325088 2.12799090035 0.82013350101; chi-squares 20.08880069
// 6.31261224, pchisq(., 1, lower.tail = FALSE) * 100 = 0.00074 and 1.19882.
TEST_F(Kovabmdc, WeibullModelOfARisingResponse)
{
    hand_over_columns({"dose", "response", "conf"}, {kDose, kResponse, kConfounder});
    ASSERT_EQ(run(kWeibullWithConfounder), 0) << trace;
    EXPECT_TRUE(result_has(weibull_block("            0.0926364      0.0206683    20.089  P<0.0001  dose",
                                         "              0.49974        0.19890     6.313  P=0.0120  conf",
                                         "          形状母数α       4.80097    (標準誤差      0.82013)")))
        << trace;
    EXPECT_TRUE(has("|        ● Weibull Functionによる推定")) << trace;  // the summary too
}

// The response falls (30 - y, b1 < 0) and, with the automatic analysis on,
// is reflected about its mean m: t = f(2 m - f(30 - y)), events t < 2 m -
// cut-off (cut-off a - 1.64485 sd = 15.01666), the coefficients reported as
// estimated: o$par -0.0937954385292 -0.5031484211274 -15.0668900559384
// 5.6876047573091; standard errors 0.02069875193 0.19935335862
// 2.65004581407 0.96716126797; chi-squares 20.534073727 6.370083346, P
// 0.00059 and 1.16060.
TEST_F(Kovabmdc, WeibullModelOfAFallingResponseReflected)
{
    std::vector<double> falling;
    for (double y : kResponse) falling.push_back(std::round((30 - y) * 100) / 100);
    hand_over_columns({"dose", "response", "conf"}, {kDose, falling, kConfounder});
    ASSERT_EQ(run(kWeibullWithConfounder), 0) << trace;
    EXPECT_TRUE(result_has(weibull_block("           -0.0937954      0.0206988    20.534  P<0.0001  dose",
                                         "             -0.50315        0.19935     6.370  P=0.0116  conf",
                                         "          形状母数α       5.68760    (標準誤差      0.96716)")))
        << trace;
}

// Without "W" no Weibull block is written.
TEST_F(Kovabmdc, NoWeibullModelUnlessAsked)
{
    hand_over_columns({"dose", "response", "conf"}, {kDose, kResponse, kConfounder});
    ASSERT_EQ(run(std::string(kWeibullWithConfounder).substr(6)), 0) << trace;
    EXPECT_EQ(work("kovatemp.tmp").find(kova::to_sjis("Weibull")), std::string::npos);
}

// Every unexposed response below the cut-off and every exposed one above it:
// the exposure's coefficient runs off without a maximum; the fit stops with
// the message that says so and the restart question.
TEST_F(Kovabmdc, WeibullModelThatDoesNotSettle)
{
    hand_over_columns({"dose", "response"}, {{0, 0, 0, 0, 0, 0, 10, 10, 10, 10, 10, 10},
                                             {1.0, 1.2, 1.4, 1.6, 1.8, 2.0, 5.0, 5.2, 5.4, 5.6, 5.8, 6.0}});
    ASSERT_EQ(run("key W\nkey ENTER\nkey ENTER\nkey ENTER\nkey n\nkey n\nanswer OK\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(before("\"変数の値でカットオフ点の両側に完全に分かれるため、係数が発散して推定できません\" OK stop",
                       "このプログラムを最初から実行しますか"))
        << trace;
    EXPECT_EQ(work("kovatemp.tmp").find(kova::to_sjis("Weibull")), std::string::npos);
}

}  // namespace
