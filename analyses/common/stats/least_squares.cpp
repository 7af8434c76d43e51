#include "least_squares.h"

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

}  // namespace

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
                           const std::vector<int>& regressors, int response, int32_t n)
{
    return least_squares(regressor_block(s, regressors), s, means, regressors, response, n);
}

LeastSquares least_squares(RegressorBlock block, const kova::Mat<double>& s, const std::vector<double>& means,
                           const std::vector<int>& regressors, int response, int32_t n)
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
    f.b0 = means[at(response)];
    for (int i = 1; i <= q; ++i) {
        for (int j = 1; j <= q; ++j) f.b[at(i)] += a_inv(i, j) * f.c[at(j)];
        f.b0 -= f.b[at(i)] * means[at(regressors[at(i - 1)])];
        if (f.syy > 0) f.beta[at(i)] = f.b[at(i)] * std::sqrt(a(i, i) / f.syy);
        f.ssr += f.b[at(i)] * f.c[at(i)];
    }
    f.msr = f.ssr / q;
    f.sse = f.syy - f.ssr;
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
    return r;
}

}  // namespace analyses
