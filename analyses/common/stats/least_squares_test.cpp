// The least-squares fit from centred cross products against R's lm, at
// every exact scale of the data, with an exact fit and singular columns.
#include "least_squares.h"

#include "cross_products.h"
#include "scaled_data.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using analyses::LeastSquares;
using kova_test::ScaledForm;

// Columns x, z and w of the shared scale data on the 1/8 grid, in `form`;
// R: x <- round(X * 8) / 8 and likewise z and w.
struct Columns {
    std::vector<std::vector<float>> values;  // each 1-based
    explicit Columns(const ScaledForm& form)
    {
        const std::vector<std::vector<double>> exact = kova_test::exact_columns(kova_test::kScaleColumns);
        for (size_t c : {size_t{0}, size_t{2}, size_t{3}}) {
            std::vector<float> v{0.0f};
            for (double x : exact[c]) v.push_back(kova_test::scaled_single(x, form));
            values.push_back(std::move(v));
        }
    }
    // A column from two others, value by value as singles.
    void add(size_t a, size_t b, float fa, float fb)
    {
        std::vector<float> v{0.0f};
        for (size_t i = 1; i < values[a].size(); ++i) v.push_back(fa * values[a][i] + fb * values[b][i]);
        values.push_back(std::move(v));
    }
};

// The fit of column `response` on `regressors` (1-based columns of `data`),
// its residual sum of squares from the rows.
LeastSquares fit(const Columns& data, const std::vector<int>& regressors, int response)
{
    std::vector<const float*> columns;
    for (const std::vector<float>& v : data.values) columns.push_back(v.data());
    const int32_t n = static_cast<int32_t>(data.values[0].size()) - 1;
    const kova::CentredProducts c = kova::centred_products(n, columns);
    const int k = c.columns();
    kova::Mat<double> s(k, k);
    std::vector<double> means(static_cast<size_t>(k) + 1, 0.0);
    for (int i = 1; i <= k; ++i) {
        means[static_cast<size_t>(i)] = c.mean(i);
        for (int j = 1; j <= k; ++j) s(i, j) = c.sp(i, j);
    }
    const analyses::FitRows rows = analyses::single_columns(n, columns);
    return analyses::least_squares(s, means, regressors, response, n, &rows);
}

void expect_relative(double actual, double expected, double tolerance)
{
    EXPECT_NEAR(actual, expected, tolerance * std::fabs(expected)) << "expected " << expected;
}

// Columns: 1 x, 2 z, 3 w.
TEST(LeastSquares, AgreesWithLmAtEveryExactScale)
{
    struct Case {
        std::vector<int> regressors;
        std::vector<double> b, t, beta;  // in the order of the regressors
        double b0, sse, f, r2;
    } const cases[] = {
        // m <- lm(w ~ x + z); coef(summary(m)); deviance(m); summary(m)$fstatistic;
        // coef(m)[-1] * c(sd(x), sd(z)) / sd(w); summary(m)$r.squared
        {{1, 2},
         {0.0644240253558, -0.1717412821346},
         {1.06271799905, -1.08553535784},
         {0.327015253962, -0.334036518668},
         67.7279432912369,
         11750.9878588,
         9.38664127499,
         0.41013625207},
        // m <- lm(w ~ z): the same expressions
        {{2}, {-0.31920683109}, {-4.1907955132}, {-0.620856775187}, 104.38487763780, 12242.5140742, 17.5627670335,
         0.385463135296},
    };
    for (const ScaledForm& form : kova_test::kExactForms) {
        SCOPED_TRACE(form.name);
        const Columns data(form);
        for (const Case& c : cases) {
            const LeastSquares f = fit(data, c.regressors, 3);
            ASSERT_EQ(f.outcome, LeastSquares::Outcome::kFitted);
            EXPECT_EQ(f.residual_df, 30.0 - static_cast<double>(c.regressors.size()) - 1);
            // t, beta, F and R² do not change with a shift or a unit.
            for (size_t i = 1; i <= c.regressors.size(); ++i) {
                expect_relative(f.t[i], c.t[i - 1], 1e-9);
                expect_relative(f.beta[i], c.beta[i - 1], 1e-9);
            }
            expect_relative(f.f, c.f, 1e-10);
            expect_relative(f.ssr / f.syy, c.r2, 1e-9);
            if (form.offset != 0 || form.scale != 1) continue;
            for (size_t i = 1; i <= c.regressors.size(); ++i) expect_relative(f.b[i], c.b[i - 1], 1e-9);
            expect_relative(f.b0, c.b0, 1e-9);
            expect_relative(f.sse, c.sse, 1e-10);
            expect_relative(f.mse, c.sse / f.residual_df, 1e-9);
        }
    }
}

// y nearly a plane of x and z (what is left is w / 1e4): the
// residual sum of squares is a few parts in 1e10 of Syy, and every digit of
// t and F rests on it, also far from 0 where the singles hold fewer digits.
// Syy less the regression's sum of squares gave t 123733.596 for 123733.623.
// The coefficients take one step of refinement from the residuals.
TEST(LeastSquares, NearlyExactFitKeepsTheDigitsOfTAndF)
{
    struct Case {
        kova_test::ScaledForm form;
        double tx, tz, f, sse;
    } const cases[] = {
        // x <- f32(x0 + off); z <- f32(z0 + off); y <- f32(50 + 0.75 * x0 + 0.5 * z0 + w0 / 1e4 + off)
        // cc <- function(v) v - mean(v); m <- lm(cc(y) ~ cc(x) + cc(z))
        // coef(summary(m))[-1, 3]; summary(m)$fstatistic[1]; deviance(m)
        // (lm(y ~ x + z) on the columns as they stand loses digits of its own
        // residuals far from 0: deviance 0.000602611381577 at +1e5)
        {kova_test::kPlain, 123733.622713, 31605.2033805, 20463294010.8, 0.000117582246714},
        {kova_test::kOffset1e5, 54655.8096264, 13961.2339211, 3992760689.09, 0.000602611382976},
        {kova_test::kOffset1e6, 9814.43418797, 2507.59411911, 128701300.357, 0.0186955978228},
    };
    const std::vector<std::vector<double>>& raw = kova_test::kScaleColumns;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form.name);
        Columns data(kova_test::kPlain);
        for (size_t i = 1; i <= 30; ++i) {
            const double x = raw[0][i - 1], z = raw[2][i - 1], w = raw[3][i - 1];
            data.values[0][i] = static_cast<float>(x + c.form.offset);
            data.values[1][i] = static_cast<float>(z + c.form.offset);
            data.values[2][i] = static_cast<float>(50 + 0.75 * x + 0.5 * z + w / 1e4 + c.form.offset);
        }
        const LeastSquares f = fit(data, {1, 2}, 3);
        ASSERT_EQ(f.outcome, LeastSquares::Outcome::kFitted);
        expect_relative(f.sse, c.sse, 1e-10);
        expect_relative(f.t[1], c.tx, 1e-10);
        expect_relative(f.t[2], c.tz, 1e-10);
        expect_relative(f.f, c.f, 1e-10);
    }
}

// An exact fit leaves only rounding of its sums: neither t nor F. Columns
// that are a combination of others, or a constant, leave the fit singular
// (lm gives such a column no coefficient), at every exact scale.
TEST(LeastSquares, ExactFitAndSingularColumnsAtEveryExactScale)
{
    for (const ScaledForm& form : kova_test::kExactForms) {
        SCOPED_TRACE(form.name);
        Columns data(form);
        // 4: x - z / 2; deviance(lm(I(x - z / 2) ~ x + z)) is 2.6e-25 against a
        // total of 1.4e6: an exact fit. At the shifts x - z / 2 also takes half
        // the shift, which a single keeps on the 1/16 grid.
        data.add(0, 1, 1.0f, -0.5f);
        // 5: x - z; is.na(coef(lm(w ~ x + z + I(x - z)))[4])
        data.add(0, 1, 1.0f, -1.0f);
        // 6: a constant; is.na(coef(lm(w ~ x + k))[3]) with k <- rep(3, 30)
        data.add(0, 0, 0.0f, 0.0f);
        for (float& v : data.values[5]) v = kova_test::scaled_single(3, form);

        const LeastSquares exact = fit(data, {1, 2}, 4);
        EXPECT_EQ(exact.outcome, LeastSquares::Outcome::kExactFit);
        EXPECT_EQ(exact.sse, 0);
        EXPECT_EQ(exact.mse, 0);
        EXPECT_EQ(exact.t[1], 0);
        EXPECT_EQ(exact.f, 0);
        expect_relative(exact.b[1], 1, 1e-9);
        expect_relative(exact.b[2], -0.5, 1e-9);

        EXPECT_EQ(fit(data, {1, 2, 5}, 3).outcome, LeastSquares::Outcome::kSingular);
        EXPECT_EQ(fit(data, {5, 1, 2}, 3).outcome, LeastSquares::Outcome::kSingular);
        EXPECT_EQ(fit(data, {1, 6}, 3).outcome, LeastSquares::Outcome::kSingular);
    }
}

}  // namespace
