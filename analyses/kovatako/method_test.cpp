// The polynomial model's statistics against R (Debian's r-base-core). The
// data are singles as the program reads them; in R
//   f32 <- function(v) readBin(writeBin(v, raw(), size = 4), "double", size = 4, n = length(v))
// Curved data: 40 samples, x = 0.5 i, y = 2 + 0.25 i - 0.025 i^2 plus fixed
// deviations, sample 7 without x and sample 23 without y:
//   i <- 1:40; keep <- !(i %in% c(7, 23)); dev <- (the deviations below)
//   x <- f32((0.5 * i)[keep]); y <- f32(round(2 + 0.25 * i - 0.025 * i^2 + dev, 3)[keep])
//   P <- cbind(x, x^2, x^3, x^4, x^5)
// Narrow data: x in 50..100, y of degree 5 (the powers' cross products
// would have a condition near 1e20):
//   x <- f32(round(50 + (0:29) * 50 / 29, 2)); y <- f32(kNarrowY)
#include "method.h"

#include "normality_test.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kovatako {
namespace {

void expect_near_rel(double actual, double expected, double rel)
{
    EXPECT_NEAR(actual, expected, rel * std::max(1e-300, std::abs(expected))) << "expected " << expected;
}

// A P in percent: the distribution routine's tail below 1e-6 percent is 0.
void expect_p(double actual, double expected) { EXPECT_NEAR(actual, expected, 1e-4 * expected + 1e-6); }

// Columns from element 1, element 0 unused.
struct Columns {
    std::vector<float> x{0.0f}, y{0.0f};
    int16_t n() const { return static_cast<int16_t>(x.size() - 1); }
};

Columns curve_data()
{
    const double dev[40] = {0.56,  -0.81, 0.07,  0.14,  -0.25, 0.77,  -0.35, -0.56, 0.47,  -0.29,
                            0.37,  0.36,  -0.88, 0.23,  0.17,  -0.17, 0.68,  -0.55, -0.43, 0.57,
                            -0.27, 0.38,  0.14,  -0.88, 0.41,  0.17,  -0.14, 0.56,  -0.69, -0.25,
                            0.65,  -0.29, 0.36,  -0.05, -0.81, 0.59,  0.13,  -0.15, 0.42,  -0.76};
    Columns c;
    for (int i = 1; i <= 40; ++i) {
        c.x.push_back(i == 7 ? -999.0f : static_cast<float>(0.5 * i));
        c.y.push_back(i == 23 ? -999.0f
                              : static_cast<float>(std::round((2 + 0.25 * i - 0.025 * i * i + dev[i - 1]) * 1000) / 1000));
    }
    return c;
}

Columns narrow_data(float shift = 0)
{
    const double y[30] = {12.78, 13.08, 12.85, 10.78, 10.73, 9.41, 8.26, 7.96,  5.07,  6.16,
                          3.81,  2.92,  2.84,  3.34,  3.14,  2.77, 2.36, 2.81,  4.61,  4.16,
                          3.99,  4.23,  5.46,  5.07,  6.96,  7.94, 10.96, 12.74, 14.31, 16.54};
    Columns c;
    for (int i = 0; i < 30; ++i) {
        c.x.push_back(static_cast<float>(std::round((50 + i * 50.0 / 29) * 100) / 100) + shift);
        c.y.push_back(static_cast<float>(y[i]));
    }
    return c;
}

PolynomialTerms terms_of(Columns c) { return polynomial_terms(c.n(), c.x.data(), c.y.data()); }

// Term states with the given powers in the model and the others candidates.
std::vector<float> states(const std::vector<int>& in_model)
{
    std::vector<float> s(7, kCandidate);
    s[0] = 0;
    s[6] = kResponse;
    for (int p : in_model) s[static_cast<size_t>(p)] = kInModel;
    return s;
}

TEST(KovatakoMethod, TermsLeaveOutMissingPairsAndCorrelate)
{
    const PolynomialTerms t = terms_of(curve_data());
    ASSERT_EQ(t.m, 38);
    expect_near_rel(t.mean(6), -6.99263154166, 1e-9);      // mean(y)
    expect_near_rel(t.cross(6, 6), 3496.74944731, 1e-9);   // sum((y - mean(y))^2)
    expect_near_rel(t.corr(2, 1), 0.969959918895, 1e-9);   // cor(x, x^2)
    // cor(P, y)
    const double r[6] = {0, -0.947931856455, -0.995922572270, -0.993929338444, -0.974639066346, -0.949125882294};
    for (int i = 1; i <= 5; ++i) expect_near_rel(t.corr(6, i), r[i], 1e-9);
    // r * sqrt(36 / (1 - r^2)) for x^2 and y
    expect_near_rel(t.corr(2, 6), -66.2387068114, 1e-8);
    EXPECT_EQ(t.x_min, 0.5f);
    EXPECT_EQ(t.x_max, 20.0f);

    // The power most correlated with y enters first: x^2, whose
    // 2 * pt(-66.2387, 36) * 100 is 3.25e-37 percent.
    const FirstTerm first = first_term(t);
    EXPECT_EQ(first.power, 2);
    expect_near_rel(first.best, 66.2387068114, 1e-8);
    EXPECT_LT(first.p, 1e-6);
}

TEST(KovatakoMethod, FitsAgainstLm)
{
    struct Case {
        const char* name;
        Columns data;
        std::vector<int> powers;
        std::vector<double> b;  // intercept first
        std::vector<double> t;
        double f, sse, rel;
    } cases[] = {
        // summary(lm(y ~ x + I(x^2))); sum(resid()^2)
        {"curve quadratic", curve_data(), {1, 2}, {2.014061144755, 0.503879305305, -0.100414923974},
         {8.58916774870, -36.34043172099}, 6665.39063057, 9.1566836, 1e-7},
        // summary(lm(y ~ P))
        {"curve quintic", curve_data(), {1, 2, 3, 4, 5},
         {2.154865579838762, 0.318398585005845, -0.032743084987085, -0.009734251903977, 0.000589126987744,
          -0.000012542704131},
         {0.512110254744, -0.180214078586, -0.441323105565, 0.500721370860, -0.550079463058}, 0, 0, 1e-6},
        // summary(lm(y ~ poly(x, 5, raw = TRUE))); sum(resid()^2)
        {"narrow quintic", narrow_data(), {1, 2, 3, 4, 5},
         {-1952.13846508, 138.380695980, -3.80850876803, 5.13792314000e-2, -3.41986992009e-4, 9.03576062122e-7},
         {3.19140108111, -3.17532086372, 3.13718678699, -3.09677262423, 3.07007531946}, 205.203579, 11.5052415571,
         1e-6},
        // summary(lm(y ~ x + I(x^2) + I(x^3)))
        {"narrow cubic", narrow_data(), {1, 2, 3},
         {7.634664951044570, 1.542540324127648, -0.042093779935406, 0.000275633708461},
         {1.666100401428, -3.347002182698, 4.939489513590}, 258.032399911, 0, 1e-6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PolynomialTerms t = terms_of(c.data);
        std::vector<float> s(7, kUnused);
        s[6] = kResponse;
        for (int p : c.powers) s[static_cast<size_t>(p)] = kInModel;
        Fit f;
        ASSERT_EQ(fit_model(t, s.data(), f), FitOutcome::Formed);
        ASSERT_TRUE(f.reportable());
        ASSERT_EQ(f.p, static_cast<int>(c.powers.size()));
        for (size_t k = 0; k < c.b.size(); ++k) expect_near_rel(f.b[k], c.b[k], c.rel);
        for (size_t k = 0; k < c.t.size(); ++k) expect_near_rel(f.t[k + 1], c.t[k], 2e-6);
        if (c.f != 0) expect_near_rel(f.f, c.f, 2e-6);
        if (c.sse != 0) expect_near_rel(f.sse, c.sse, 1e-6);
    }
}

// The narrow data with x shifted far from 0: the raw powers of x cannot be
// told apart in double precision, the model can. In R, x <- f32(x + shift);
// F, SSE and the Durbin-Watson ratio from lm(y ~ poly(x, k)) and its
// residuals e (sum(diff(e)^2) / sum(e^2)); the raw coefficients and their t
// from g <- lm(y ~ poly(x - mean(x), k, raw = TRUE)) taken to powers of x:
// b <- T %*% coef(g), T[i + 1, j + 1] = choose(j, i) (-mean(x))^(j - i),
// t = b / sqrt(diag(T %*% vcov(g) %*% t(T))). lm(y ~ poly(x, k, raw = TRUE))
// itself drops 1 to 3 of the powers as aliased.
TEST(KovatakoMethod, FitsFarFromZero)
{
    struct Case {
        float shift;
        std::vector<int> powers;
        std::vector<double> b, t;
        double f, sse, dw;
        double first;  // the fitted value of sample 1: fitted(lm(y ~ poly(x, k)))[1]
    } cases[] = {
        {1e3f, {1, 2, 3, 4, 5},
         {-1300896903, 6047748.21, -11245.67865, 10.45513416, -0.004859888829, 9.035800615e-07},
         {3.078384736, -3.07623007, 3.074128046, -3.072084268, 3.070104307}, 205.2059767, 11.5051102, 2.106545824, 12.97715786},
        {1e3f, {1, 2, 3, 4},
         {-4518571.094, 16541.82599, -22.68076537, 0.0138034273, -3.145998749e-06},
         {0.7636503061, -0.7502816207, 0.7362467631, -0.7215483322}, 190.0874917, 16.02352193, 1.57602424, 13.75513247},
        {1e5f, {1, 2, 3, 4, 5},
         {-9.065012556e+18, 4.529077927e+14, -9051304301, 90444.57889, -0.4518808309, 9.030780481e-07},
         {3.067576929, -3.067555507, 3.067534093, -3.067512686, 3.067491286}, 204.990705, 11.51691589, 2.105392329, 12.97743537},
        {1e5f, {1, 2, 3, 4},
         {-3.164796872e+14, 1.26469442e+10, -189520.6605, 1.262248699, -3.152568264e-06},
         {0.7233433257, -0.7231856003, 0.7230277981, -0.7228699192}, 189.9803831, 16.03226807, 1.575672831, 13.75493608},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shift " << c.shift << " degree " << c.powers.size());
        const PolynomialTerms t = terms_of(narrow_data(c.shift));
        Fit f;
        ASSERT_EQ(fit_model(t, states(c.powers).data(), f), FitOutcome::Formed);
        ASSERT_TRUE(f.reportable());
        for (size_t k = 0; k < c.b.size(); ++k) expect_near_rel(f.b[k], c.b[k], 1e-6);
        for (size_t k = 0; k < c.t.size(); ++k) expect_near_rel(f.t[k + 1], c.t[k], 2e-6);
        expect_near_rel(f.f, c.f, 2e-6);
        expect_near_rel(f.sse, c.sse, 1e-7);
        const Residuals r = model_residuals(t, f);
        expect_near_rel(r.dw, c.dw, 1e-6);
        expect_near_rel(fitted_value(t, f, t.terms(1, 1)), c.first, 1e-8);
        expect_near_rel(r.predicted[1], c.first, 1e-8);
    }
}

TEST(KovatakoMethod, StepStatisticsAndTheRemovalCandidate)
{
    const PolynomialTerms t = terms_of(curve_data());
    struct Case {
        std::initializer_list<int> powers;
        std::vector<double> p;  // percent
        int removal;
    } cases[] = {
        // 2 * pt(-abs(t), 35) * 100 of lm(y ~ x + I(x^2)): none above 5
        {{1, 2}, {3.8700882253e-08, 2.19235583029e-27}, 0},
        // 2 * pt(-abs(t), 32) * 100 of lm(y ~ P): x^2 has the largest P
        {{1, 2, 3, 4, 5}, {61.2090359838, 85.8120937626, 66.1946801069, 61.9993993835, 58.6084303149}, 2},
    };
    for (const Case& c : cases) {
        std::vector<float> s = states(c.powers);
        Fit f;
        ASSERT_EQ(fit_model(t, s.data(), f), FitOutcome::Formed);
        const StepStatistics st = step_statistics(t, f);
        for (size_t k = 0; k < c.p.size(); ++k) expect_p(st.p[k + 1], c.p[k]);
        EXPECT_EQ(st.removal, c.removal);
    }
    std::vector<float> s = states({1, 2});
    Fit f;
    ASSERT_EQ(fit_model(t, s.data(), f), FitOutcome::Formed);
    const StepStatistics st = step_statistics(t, f);
    expect_near_rel(st.r2, 0.997381372677, 1e-6);           // summary()$r.squared
    expect_near_rel(st.r, std::sqrt(0.997381372677), 1e-6);
    expect_near_rel(st.r2_adjusted, 0.99723173683, 1e-6);   // summary()$adj.r.squared
    EXPECT_TRUE(st.adjusted_shown);
}

TEST(KovatakoMethod, RemainingTermsTriedBesideTheModel)
{
    const PolynomialTerms t = terms_of(curve_data());
    struct Case {
        std::initializer_list<int> powers;
        std::vector<TrialRow> rows;
        int entry;
    } cases[] = {
        // Beside x^2: summary(lm(y ~ I(x^2) + P[, k])), its t, F and
        // 2 * pt(-abs(t), 35) * 100; x enters (smallest P and largest F).
        {{2},
         {{1, 8.5891677487f, 35, 3.8700882253e-08, 6665.39063057f},
          {3, -7.08333346861f, 35, 2.98344785574e-06, 5215.43225747f},
          {4, -6.32726345381f, 35, 2.86827602144e-05, 4592.48659488f},
          {5, -5.75920896409f, 35, 1.60348132990e-04, 4170.66422779f}},
         1},
        // Beside x and x^2: summary(lm(y ~ x + I(x^2) + P[, k])),
        // 2 * pt(-abs(t), 34) * 100; none below 5 percent.
        {{1, 2},
         {{3, -0.275987159491f, 34, 78.422856110886, 4326.329713318633f},
          {4, -0.331750302628f, 34, 74.211420631395, 4330.643595735333f},
          {5, -0.384113559459f, 34, 70.328614315485, 4335.415174969625f}},
         0},
    };
    for (const Case& c : cases) {
        const RemainingTerms r = remaining_terms(t, states(c.powers).data());
        EXPECT_FALSE(r.singular);
        EXPECT_EQ(r.entry, c.entry);
        ASSERT_EQ(r.rows.size(), c.rows.size());
        for (size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(r.rows[i].power, c.rows[i].power);
            EXPECT_EQ(r.rows[i].df, c.rows[i].df);
            expect_near_rel(r.rows[i].t, c.rows[i].t, 2e-6);
            expect_p(r.rows[i].p, c.rows[i].p);
            expect_near_rel(r.rows[i].f, c.rows[i].f, 2e-6);
        }
    }
}

TEST(KovatakoMethod, ResidualsDurbinWatsonAndNormality)
{
    PolynomialTerms t = terms_of(curve_data());
    std::vector<float> s = states({1, 2});
    Fit f;
    ASSERT_EQ(fit_model(t, s.data(), f), FitOutcome::Formed);
    const Residuals r = model_residuals(t, f);
    // e <- resid(lm(y ~ x + I(x^2))); fitted() and e of samples 1 and 38
    expect_near_rel(r.predicted[1], 2.24089706641, 1e-8);
    expect_near_rel(r.residual[1], 0.544103019416, 1e-7);
    expect_near_rel(r.predicted[38], -28.07432233856, 1e-8);
    expect_near_rel(r.residual[38], -0.685677890322, 1e-7);
    expect_near_rel(r.dw, 2.99520723705, 1e-6);  // sum(diff(e)^2) / sum(e^2)
    const ResidualSpread spread = residual_spread(r.residual, t.m);
    EXPECT_NEAR(spread.mean, 0, 1e-12);            // mean(e), -2.97e-18
    expect_near_rel(spread.sd, 0.497471543215, 1e-8);  // sd(e)
    // Classes at mean(e) + sd(e) * (1:9 / 2 - 2.5) pooled 1-3 and 8-10:
    // counts 8 5 5 6 7 7; chi-square 2.11967166207 and
    // pchisq(, 4, lower.tail = FALSE) * 100 = 71.3759259489
    const analyses::NormalityTest n = analyses::residual_normality_by_sd(t.m, r.residual.data());
    EXPECT_EQ(n.classes, 6);
    expect_near_rel(n.chi, 2.11967166207, 1e-5);
    expect_near_rel(n.p, 71.3759259489, 1e-5);
}

TEST(KovatakoMethod, ModelsThatCannotBeFitted)
{
    // x constant: one term without spread cannot be inverted, several are
    // a singular matrix.
    Columns flat;
    for (int i = 1; i <= 6; ++i) {
        flat.x.push_back(3.0f);
        flat.y.push_back(static_cast<float>(i));
    }
    const PolynomialTerms t = terms_of(flat);
    Fit f;
    EXPECT_EQ(fit_model(t, states({1}).data(), f), FitOutcome::NotInvertible);
    EXPECT_EQ(fit_model(t, states({1, 2}).data(), f), FitOutcome::Singular);
    // Four pairs leave no residual degree of freedom to a cubic; y on the
    // line 1 + 2x is fitted exactly by it.
    Columns few, line;
    for (int i = 1; i <= 4; ++i) {
        few.x.push_back(static_cast<float>(i));
        few.y.push_back(static_cast<float>(i * i % 3));
    }
    for (int i = 1; i <= 6; ++i) {
        line.x.push_back(static_cast<float>(i));
        line.y.push_back(static_cast<float>(1 + 2 * i));
    }
    ASSERT_EQ(fit_model(terms_of(few), states({1, 2, 3}).data(), f), FitOutcome::Formed);
    EXPECT_EQ(f.unfitted, Fit::NoDegreesOfFreedom);
    ASSERT_EQ(fit_model(terms_of(line), states({1}).data(), f), FitOutcome::Formed);
    EXPECT_EQ(f.unfitted, Fit::ExactFit);
}

}  // namespace
}  // namespace kovatako
