#include "method.h"
#include "report.h"

#include "p_values.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kovanmlf {
namespace {

kova::Mat<float> design_of(const std::vector<std::vector<float>>& columns)
{
    kova::Mat<float> d(static_cast<int>(columns[0].size()), static_cast<int>(columns.size()));
    for (size_t c = 0; c < columns.size(); ++c)
        for (size_t i = 0; i < columns[c].size(); ++i) d(static_cast<int>(i) + 1, static_cast<int>(c) + 1) = columns[c][i];
    return d;
}

TEST(LogisticFit, NewtonRaphsonAndItsCovariance)
{
    // R: m <- glm(x ~ y, binomial, control = glm.control(epsilon = 1e-14)) with
    // y <- c(1.2,2.3,3.1,4.8,2.2,5.1,6.3,7.7,3.3,5.5), x <- c(0,0,0,0,1,1,1,1,0,1)
    // (the default epsilon stops R one step early: vcov then differs in the
    // fourth digit)
    kova::Mat<float> d = design_of({{1.2f, 2.3f, 3.1f, 4.8f, 2.2f, 5.1f, 6.3f, 7.7f, 3.3f, 5.5f},
                                    {0, 0, 0, 0, 1, 1, 1, 1, 0, 1}});
    LogisticFit fit;
    ASSERT_TRUE(fit_newton_raphson(d, 2, 0.5f, fit));
    EXPECT_NEAR(fit.coefficients(1), 0.895090425799, 1e-6);   // coef(m)[2]
    EXPECT_NEAR(fit.coefficients(2), -3.661407426534, 1e-6);  // coef(m)[1]
    kova::Mat<double> v;
    ASSERT_TRUE(coefficient_covariance(fit, 2, v));
    EXPECT_NEAR(v(1, 1), 0.289124272638, 1e-6);   // vcov(m)[2, 2]
    EXPECT_NEAR(v(2, 2), 5.36370000372, 1e-5);    // vcov(m)[1, 1]
    EXPECT_NEAR(v(1, 2), -1.165926042981, 1e-6);  // vcov(m)[1, 2]
}

// The tests of the fitted model of the data above. R, with s <- summary(m):
//   z <- coef(s)[2, 3]: Wald z^2 and 100 * pchisq(z^2, 1, lower.tail = FALSE);
//   exp(coef(m)[2] + c(0, -1.96, 1.96) * coef(s)[2, 2]);
//   m$null.deviance, m$deviance, their difference, m$aic and
//   100 * pchisq(m$null.deviance - m$deviance, 1, lower.tail = FALSE), with
//   logLik(m) = -4.68099600493; predict(m)[c(1, 8)], fitted(m)[c(1, 8)]
TEST(LogisticFit, WaldLikelihoodRatioAndFittedValuesAsR)
{
    kova::Mat<float> d = design_of({{1.2f, 2.3f, 3.1f, 4.8f, 2.2f, 5.1f, 6.3f, 7.7f, 3.3f, 5.5f},
                                    {0, 0, 0, 0, 1, 1, 1, 1, 0, 1}});
    LogisticFit fit;
    ASSERT_TRUE(fit_newton_raphson(d, 2, 0.5f, fit));
    kova::Mat<double> v;
    ASSERT_TRUE(coefficient_covariance(fit, 2, v));
    const Wald w = wald(fit.coefficients(1), v(1, 1));
    EXPECT_NEAR(w.se, 0.537702773507, 1e-6);
    EXPECT_NEAR(w.chi, 2.77108131755, 1e-5);
    EXPECT_NEAR(w.p, 9.59813029506, 1e-3);
    const OddsRatio o = odds_ratio(fit.coefficients(1), w.se);
    EXPECT_NEAR(o.ratio, 2.44755710176, 1e-5);
    EXPECT_NEAR(o.lower, 0.853160994387, 1e-5);
    EXPECT_NEAR(o.upper, 7.02157717687, 1e-5);

    LikelihoodRatio lr;
    ASSERT_TRUE(likelihood_ratio(d, 2, 0.5f, 5, -4.68099600493, 1, lr));
    EXPECT_NEAR(lr.d0, 13.8629436112, 1e-5);
    EXPECT_NEAR(lr.d1, 9.36199200986, 1e-9);
    EXPECT_NEAR(lr.lr, 4.50095160134, 1e-5);
    EXPECT_NEAR(lr.aic, 13.3619920099, 1e-9);
    EXPECT_NEAR(lr.p, 3.38759966377, 1e-3);
    // No events, or all: no test.
    EXPECT_FALSE(likelihood_ratio(d, 2, 0.5f, 0, -4.68, 1, lr));
    EXPECT_FALSE(likelihood_ratio(d, 2, 0.5f, 10, -4.68, 1, lr));

    const kova::Mat<float> f = fitted_values(d, 2, fit.coefficients);
    EXPECT_NEAR(f(1, 1), -2.58729891558, 1e-5);
    EXPECT_NEAR(f(1, 2), 0.0699603272969, 1e-6);
    EXPECT_NEAR(f(8, 1), 3.23078885211, 1e-5);
    EXPECT_NEAR(f(8, 2), 0.961976617768, 1e-6);
}

// Values in eighths, exact as singles as they stand, shifted by 1e5 and in
// units of 2^-23: x0 <- c(1.25, 2.25, 3.125, 4.75, 2.25, 5.125, 6.25, 7.75,
// 3.25, 5.5), y <- c(0, 0, 0, 0, 1, 1, 1, 1, 0, 1).
const std::vector<float> kEighths = {1.25f, 2.25f, 3.125f, 4.75f, 2.25f, 5.125f, 6.25f, 7.75f, 3.25f, 5.5f};
const std::vector<float> kOutcomes = {0, 0, 0, 0, 1, 1, 1, 1, 0, 1};

struct Form {
    double scale, shift;
};
const Form kForms[] = {{1, 0}, {1, 1e5}, {0x1p-23, 0}};

std::vector<float> in_form(const std::vector<float>& x, const Form& f)
{
    std::vector<float> out;
    for (float v : x) out.push_back(static_cast<float>(v * f.scale + f.shift));
    return out;
}

// The fit far from 0 and in small units converges to the same model, the
// coefficients and their covariance in the variable's own units. R:
//   m <- glm(y ~ x0, binomial, control = glm.control(epsilon = 1e-14))
//   Tm <- matrix(c(1, 0, -shift / scale, 1 / scale), 2)
//   Tm %*% coef(m); Tm %*% vcov(m) %*% t(Tm)
// (glm on x0 + 1e5 itself stops at 25 iterations without converging.)
TEST(LogisticFit, NewtonRaphsonAtAnyOffsetAndUnit)
{
    const struct {
        double slope, constant, v_slope, v_constant, v_both;
    } expected[] = {{0.925931235292, -3.777793201347, 0.304412742631, 5.58213462870, -1.222017784619},
                    {0.925931235292, -92596.9013224, 0.304412742631, 3044371835.4488926, -30442.4962809},
                    {7767274.16782, -3.77779320135, 2.14211424106e13, 5.58213462870, -1.02510281642e7}};
    for (size_t c = 0; c < 3; ++c) {
        SCOPED_TRACE(kForms[c].shift);
        kova::Mat<float> d = design_of({in_form(kEighths, kForms[c]), kOutcomes});
        LogisticFit fit;
        ASSERT_TRUE(fit_newton_raphson(d, 2, 0.5f, fit));
        const auto& e = expected[c];
        EXPECT_NEAR(fit.coefficients(1), e.slope, 1e-7 * std::fabs(e.slope));
        EXPECT_NEAR(fit.coefficients(2), e.constant, 1e-7 * std::fabs(e.constant));
        kova::Mat<double> v;
        ASSERT_TRUE(coefficient_covariance(fit, 2, v));
        EXPECT_NEAR(v(1, 1), e.v_slope, 1e-6 * e.v_slope);
        EXPECT_NEAR(v(2, 2), e.v_constant, 1e-6 * e.v_constant);
        EXPECT_NEAR(v(1, 2), e.v_both, 1e-6 * std::fabs(e.v_both));
        EXPECT_NEAR(v(2, 1), e.v_both, 1e-6 * std::fabs(e.v_both));
    }
}

// Each variable's t test between the outcome groups in every form:
// Student's, as var.test(a, b)$p.value = 0.4147 is above 0.025. R, with
// a <- x0[y == 0], b <- x0[y == 1]: mean(a) 2.925, mean(b) 5.375, sd(a),
// sd(b), t.test(a, b, var.equal = TRUE): t -2.28525785857 on 8 df, 100 * p
// 5.16457291054; the means and SDs in the form's units.
TEST(LogisticFit, GroupTestAsR)
{
    for (const Form& f : kForms) {
        SCOPED_TRACE(f.shift);
        kova::Mat<float> d = design_of({in_form(kEighths, f), kOutcomes});
        const GroupTest g = group_test(d, 2, 0.5f, 1);
        EXPECT_EQ(g.n1, 5.0f);
        EXPECT_EQ(g.n2, 5.0f);
        EXPECT_NEAR(g.m1, 2.925 * f.scale + f.shift, 1e-9 * (2.925 * f.scale + f.shift));
        EXPECT_NEAR(g.m2, 5.375 * f.scale + f.shift, 1e-9 * (5.375 * f.scale + f.shift));
        EXPECT_NEAR(g.sd1, 1.297834735242 * f.scale, 1e-9 * f.scale);
        EXPECT_NEAR(g.sd2, 2.015564437075 * f.scale, 1e-9 * f.scale);
        ASSERT_TRUE(g.t_test.tested);
        EXPECT_NEAR(g.t_test.t, -2.28525785857, 1e-6);
        EXPECT_EQ(g.t_test.df, 8.0f);
        EXPECT_NEAR(g.t_test.p, 5.16457291054, 1e-4);
    }
}

TEST(LogisticFit, FitsThatCannotBeMade)
{
    // Completely separated groups: the coefficients keep growing.
    kova::Mat<float> separated = design_of({{1, 2, 3, 4, 5, 6, 7, 8}, {0, 0, 0, 0, 1, 1, 1, 1}});
    LogisticFit fit;
    EXPECT_FALSE(fit_newton_raphson(separated, 2, 0.5f, fit));
    // What the failure tells of its cause: the coefficients before the last
    // step separate the groups; no column is constant.
    EXPECT_TRUE(separates(separated, 2, 0.5f, fit.previous) || separates(separated, 2, 0.5f, fit.coefficients));
    EXPECT_EQ(constant_column(separated, 1), 0);
    // Two equal columns: the second derivatives are singular from the start.
    kova::Mat<float> twins = design_of({{1, 4, 2, 5, 3, 6}, {1, 4, 2, 5, 3, 6}, {0, 1, 1, 0, 1, 0}});
    EXPECT_FALSE(fit_newton_raphson(twins, 3, 0.5f, fit));
    EXPECT_EQ(fit.iterations, 1);
    EXPECT_TRUE(fit.singular);
    EXPECT_FALSE(separates(twins, 3, 0.5f, fit.previous));
    // A constant second column is found as such.
    kova::Mat<float> flat = design_of({{1, 4, 2, 5, 3, 6}, {5, 5, 5, 5, 5, 5}, {0, 1, 1, 0, 1, 0}});
    EXPECT_FALSE(fit_newton_raphson(flat, 3, 0.5f, fit));
    EXPECT_EQ(constant_column(flat, 2), 2);
    // A singular information matrix has no covariance matrix.
    kova::Mat<double> singular(2, 2, -1.0), v;
    EXPECT_FALSE(invert_information(singular, 2, v));
}

TEST(LogisticReport, EstimateMasksByMagnitude)
{
    const struct {
        double x;
        const char* mask;
    } cases[] = {
        {1000, "###########.##"},  {-1000, "###########.##"}, {999, "##########.###"},
        {10, "#########.####"},    {1, "########.#####"},     {0.5, "#######.######"},
        {0.05, "######.#######"},  {0.001, "#####.########"}, {0.000999, "####.#########"},
        {0, "####.#########"},
    };
    for (const auto& c : cases) EXPECT_EQ(pick_estimate_mask(c.x), c.mask) << c.x;
    // The sign stands just before the digits.
    EXPECT_EQ(signed_estimate(1.21445517211), "       +1.21446");
    EXPECT_EQ(signed_estimate(-2.40494082865), "       -2.40494");
}

TEST(LogisticReport, OddsRatioColumns)
{
    // exp(7) = 1096.633158428, exp(7 - 1.96 * 0.1) = 901.445873182,
    // exp(7 + 1.96 * 0.1) = 1334.083742510; exp(-7) = 0.0009118819656 and
    // its lower limit exp(-7 - 1.96 * 0.1) = 0.0007495781323 keep three
    // digits in the exponent form, exp(-7 + 1.96 * 0.1) = 0.0011093289456
    EXPECT_EQ(odds_ratio_columns(7, 0.1), "  1096.633 (  901.446～  1334.084)");
    EXPECT_EQ(odds_ratio_columns(-7, 0.1), " 9.119E-04 ( 7.50E-04～   0.00111)");
    EXPECT_EQ(odds_ratio_columns(7.0001, 0.1), "");
    EXPECT_EQ(odds_ratio_columns(-7.0001, 0.1), "");
    // Upper limits exp(1.96 se) from b = 0: below 9999, above it, at and
    // beyond 1e8.
    const struct {
        double upper;
        const char* tail;
    } cases[] = {{9998.9, "  9998.900)"}, {10000, "     10000)"}, {99000000, "  99000000)"}, {2e8, "    ∞    )"}};
    for (const auto& c : cases) {
        const std::string text = odds_ratio_columns(0, std::log(c.upper) / 1.96);
        const std::string tail = c.tail;
        ASSERT_GE(text.size(), tail.size());
        EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << c.upper;
    }
}

// Two groups whose means differ by 0.0002: the t keeps three digits beside
// "t=". R: t.test(1:5, f32(c(1:4, 5.001)), var.equal = TRUE) t =
// -0.0001999655061, P 0.9998453470703 (var.test P 0.9997: pooled).
TEST(LogisticReport, SmallTInTheBasicData)
{
    kova::Mat<float> d = design_of({{1, 2, 3, 4, 5, 1, 2, 3, 4, 5.001f}, {0, 0, 0, 0, 0, 1, 1, 1, 1, 1}});
    const Lines lines = basic_data_lines({{1, "var 1", group_test(d, 2, 0.5f, 1)}}, false);
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[7].substr(lines[7].size() - 16), "    t= -2.00E-04") << lines[7];
    EXPECT_EQ(lines[8].substr(lines[8].size() - 9), "P=0.9998 ") << lines[8];
}

TEST(LogisticReport, PValueTexts)
{
    const struct {
        double percent;
        const char* text;
    } cases[] = {{0.00999, "P<0.0001"}, {0.01, "P=0.0001"}, {3.456, "P=0.0346"},
                 {99.994, "P=0.9999"},  {99.995, "P=1.0000"}, {100, "P=1.0000"}};
    for (const auto& c : cases) EXPECT_EQ(format_p_value(c.percent), c.text) << c.percent;
    // pchisq(0.5745717417, 1, lower.tail = FALSE) * 100 = 44.8447925631
    EXPECT_NEAR(wald_p(0.5745717417f), 44.8447925631, 1e-4);
    EXPECT_EQ(wald_p_text(wald_p(0.5745717417f)), "  P=0.4484");
    // pf(4, 1, 10, lower.tail = FALSE) * 100 = 2 * pt(-2, 10) * 100 = 7.33880347707
    EXPECT_NEAR(analyses::f_test_p(4, 1, 10), 7.33880347707, 1e-5);
    EXPECT_DOUBLE_EQ(analyses::f_test_p(4, 1, 10), analyses::t_test_p(2, 10));
}

TEST(LogisticReport, ValueMasksByDecimals)
{
    kova::data::DataSet d{4, 4, {"a", "b", "c", "d"}, {}, "/d/m"};
    d.allocate(0.0f);
    const float values[4][4] = {{1, 20, -999, 3}, {1.25f, 3.5f, 2, -99}, {1, 2.125f, 0, 3}, {0, -999, -99, 0}};
    for (int v = 1; v <= 4; ++v)
        for (int i = 1; i <= 4; ++i) d.at(i, v) = values[v - 1][i - 1];
    const std::vector<std::string> masks = build_value_masks(d);
    EXPECT_EQ(masks[1], " #########");
    EXPECT_EQ(masks[2], " ######.##");
    EXPECT_EQ(masks[3], " #####.###");
    EXPECT_EQ(masks[4], " #########");
}

}  // namespace
}  // namespace kovanmlf
