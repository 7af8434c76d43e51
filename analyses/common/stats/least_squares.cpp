#include "least_squares.h"

#include "cross_products.h"
#include "runtime_error.h"
#include "symmetric_inverse.h"

#include <cmath>

namespace analyses {

namespace {

size_t at(int i) { return static_cast<size_t>(i); }

// A regressor that the others leave at most this share of its own sum of
// squares, or a residual sum of squares at most this share of Syy, is
// rounding only.
constexpr double kNegligibleShare = 1e-10;

// Row i's residual from the coefficients b, its values less their means.
double residual(const std::vector<double>& b, const FitRows& rows, const std::vector<double>& means,
                const std::vector<int>& regressors, int response, int32_t i)
{
    double e = rows.value(i, response) - means[at(response)];
    for (size_t j = 1; j < b.size(); ++j) {
        const int c = regressors[j - 1];
        e -= b[j] * (rows.value(i, c) - means[at(c)]);
    }
    return e;
}

// One step of refinement of the coefficients b from the rows: what the
// residuals still share with each regressor, through the inverse (the
// cross products carry the rounding of their sums, which a nearly exact fit
// brings to its residuals); then the sum of squared residuals of the rows
// about their own mean.
double refined_residual_ss(LeastSquares& f, const FitRows& rows, const std::vector<double>& means,
                           const std::vector<int>& regressors, int response)
{
    const int q = static_cast<int>(regressors.size());
    std::vector<double> g(at(q) + 1, 0.0);
    for (int32_t i = 1; i <= rows.rows; ++i) {
        const double e = residual(f.b, rows, means, regressors, response, i);
        for (int j = 1; j <= q; ++j) {
            const int c = regressors[at(j - 1)];
            g[at(j)] += (rows.value(i, c) - means[at(c)]) * e;
        }
    }
    for (int i = 1; i <= q; ++i)
        for (int j = 1; j <= q; ++j) f.b[at(i)] += f.block.a_inv(i, j) * g[at(j)];
    const kova::Moments m = kova::centred_moments(
        rows.rows, [&](int32_t i) { return residual(f.b, rows, means, regressors, response, i); });
    return m.ss;
}

}  // namespace

FitRows single_columns(int32_t rows, std::vector<const float*> columns)
{
    return FitRows{rows, [columns = std::move(columns)](int32_t i, int j) {
                       return static_cast<double>(columns[at(j - 1)][i]);
                   }};
}

std::vector<int> columns_up_to(int q)
{
    std::vector<int> columns;
    for (int j = 1; j <= q; ++j) columns.push_back(j);
    return columns;
}

RegressorBlock regressor_block(const kova::Mat<double>& s, const std::vector<int>& regressors)
{
    const int q = static_cast<int>(regressors.size());
    RegressorBlock r;
    r.a = kova::Mat<double>(q, q);
    for (int i = 1; i <= q; ++i)
        for (int j = 1; j <= q; ++j) r.a(i, j) = s(regressors[at(i - 1)], regressors[at(j - 1)]);
    r.a_inv = kova::Mat<double>(q, q);
    if (!symmetric_inverse(r.a, r.a_inv)) {
        r.singular = true;
        return r;
    }
    for (int i = 1; i <= q; ++i) {
        const double left = r.a_inv(i, i);  // 1 / (what the others leave of its sum of squares)
        if (!(left > 0) || !std::isfinite(left) || 1 / left <= kNegligibleShare * r.a(i, i)) r.singular = true;
    }
    return r;
}

LeastSquares least_squares(const kova::Mat<double>& s, const std::vector<double>& means,
                           const std::vector<int>& regressors, int response, int32_t n, const FitRows* rows)
{
    return least_squares(regressor_block(s, regressors), s, means, regressors, response, n, rows);
}

LeastSquares least_squares(RegressorBlock block, const kova::Mat<double>& s, const std::vector<double>& means,
                           const std::vector<int>& regressors, int response, int32_t n, const FitRows* rows)
{
    const int q = static_cast<int>(regressors.size());
    LeastSquares f;
    f.block = std::move(block);
    f.c.assign(at(q) + 1, 0.0);
    f.b.assign(at(q) + 1, 0.0);
    f.beta.assign(at(q) + 1, 0.0);
    f.t.assign(at(q) + 1, 0.0);
    f.syy = s(response, response);
    f.residual_df = static_cast<double>(n) - q - 1;
    if (f.block.singular) {
        f.outcome = LeastSquares::Outcome::kSingular;
        return f;
    }
    const kova::Mat<double>& a = f.block.a;
    const kova::Mat<double>& a_inv = f.block.a_inv;
    for (int j = 1; j <= q; ++j) f.c[at(j)] = s(regressors[at(j - 1)], response);
    for (int i = 1; i <= q; ++i)
        for (int j = 1; j <= q; ++j) f.b[at(i)] += a_inv(i, j) * f.c[at(j)];
    if (rows != nullptr) f.sse = refined_residual_ss(f, *rows, means, regressors, response);
    f.b0 = means[at(response)];
    for (int i = 1; i <= q; ++i) {
        f.b0 -= f.b[at(i)] * means[at(regressors[at(i - 1)])];
        if (f.syy > 0) f.beta[at(i)] = f.b[at(i)] * std::sqrt(a(i, i) / f.syy);
        f.ssr += f.b[at(i)] * f.c[at(i)];
    }
    f.msr = f.ssr / q;
    if (rows == nullptr) f.sse = f.syy - f.ssr;
    if (f.sse <= kNegligibleShare * f.syy) {
        f.sse = 0;
        f.outcome = LeastSquares::Outcome::kExactFit;
        return f;
    }
    f.mse = kova::checked_div(f.sse, f.residual_df);
    for (int i = 1; i <= q; ++i)
        f.t[at(i)] = kova::checked_div(f.b[at(i)], kova::checked_sqrt(a_inv(i, i) * f.mse));
    f.f = kova::checked_div(f.msr, f.mse);
    return f;
}

RegressionFigures regression_figures(LeastSquares&& fit)
{
    RegressionFigures r;
    r.c = std::move(fit.c);
    r.b = std::move(fit.b);
    r.beta = std::move(fit.beta);
    r.t.assign(fit.t.begin(), fit.t.end());
    r.b0 = fit.b0;
    r.ssr = fit.ssr;
    r.sse = fit.sse;
    r.msr = fit.msr;
    r.mse = fit.mse;
    r.f = fit.f;
    r.exact = fit.outcome == LeastSquares::Outcome::kExactFit;
    return r;
}

}  // namespace analyses
