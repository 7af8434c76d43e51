#include "method.h"

#include "cross_products.h"
#include "kova_dll.h"
#include "least_squares.h"
#include "p_values.h"
#include "runtime_error.h"
#include "two_group_tests.h"

#include <algorithm>
#include <limits>

namespace kovaancv {

namespace {

// Whether a fit's regression sum of squares is no more than the rounding of
// the cross products that form it, so that y is unrelated to every regressor
// in exact arithmetic. Each product of a regressor with y, summed in double
// over n rows, carries at most n eps of sqrt(A(i, i) Syy); through the
// inverse these give a sum of squares of at most q trace(R^-1) (n eps)^2 Syy,
// R the regressors' correlation matrix: trace(R^-1) = sum A(i, i) A^-1(i, i).
bool regression_within_rounding(const analyses::LeastSquares& f, int32_t n, int q)
{
    double trace = 0;
    for (int i = 1; i <= q; ++i) trace += f.block.a(i, i) * f.block.a_inv(i, i);
    const double share = static_cast<double>(n) * std::numeric_limits<double>::epsilon();
    return f.ssr <= q * trace * share * share * f.syy;
}

}  // namespace

Unadjusted unadjusted_statistics(float n1, std::vector<float>& values1, float n2, std::vector<float>& values2)
{
    Unadjusted u;
    float count = 0;
    kova_dll::mean(static_cast<int16_t>(n1), values1.data(), u.g1.mean, u.g1.sd, u.g1.min, u.g1.max, count);
    kova_dll::mean(static_cast<int16_t>(n2), values2.data(), u.g2.mean, u.g2.sd, u.g2.min, u.g2.max, count);
    u.test = analyses::two_group_test({n1, u.g1.mean, u.g1.sd}, {n2, u.g2.mean, u.g2.sd});
    return u;
}

// The design's columns: their plain means over all n rows (a group-1 value
// of 99 stored negated in an interaction column is a value like any other),
// and their centred sums of squares and products (a 32-bit count: the rows
// of two data files pass 32767).
bool fit_model(kova::Mat<float>& design, Model& m)
{
    const int q = m.p + 1;
    m.column_mean.assign(static_cast<size_t>(q) + 1, 0.0);
    m.s = kova::Mat<double>(q, q, 0.0);
    for (int c = 1; c <= q; ++c) {
        double sum = 0;
        for (int i = 1; i <= m.n; ++i) sum += design(i, c);
        m.column_mean[static_cast<size_t>(c)] = sum / m.n;
    }
    std::vector<const float*> columns;
    for (int c = 1; c <= q; ++c) columns.push_back(design.column(c));
    const kova::CentredProducts products = kova::centred_products(m.n, columns);
    for (int c = 1; c <= q; ++c)
        for (int d = c; d <= q; ++d) m.s(c, d) = m.s(d, c) = products.sp(c, d);
    const analyses::FitRows rows = analyses::single_columns(m.n, columns);
    analyses::LeastSquares f =
        analyses::least_squares(m.s, m.column_mean, analyses::columns_up_to(m.p), q, m.n, &rows);
    if (f.outcome == analyses::LeastSquares::Outcome::kSingular) return false;
    if (regression_within_rounding(f, m.n, m.p)) {
        // The coefficients, their t and the regression's mean square are 0,
        // not the rounding that the sums leave ("F = 5E-32").
        std::fill(f.b.begin(), f.b.end(), 0.0);
        std::fill(f.t.begin(), f.t.end(), 0.0);
        f.msr = 0;
    }
    m.c = std::move(f.block.a_inv);
    m.b = std::move(f.b);
    m.t = std::move(f.t);
    m.df = static_cast<float>(f.residual_df);
    m.msreg = f.msr;
    // 0 for an exact fit, which leaves no residual variance for the t values.
    m.mse = f.mse;
    return true;
}

bool coefficient_t_values(Model& m)
{
    // The fit's t values; an exact fit has none.
    return m.mse > 0;
}

AdjustedGroup adjust_group(const Model& m, const kova::Mat<float>& design, std::vector<float>& y, int n, int offset)
{
    std::vector<double> adjusted(static_cast<size_t>(n) + 1, 0.0);
    double sum = 0;
    for (int i = 1; i <= n; ++i) {
        double v = y[static_cast<size_t>(i)];
        for (int r = 2; r <= m.p; ++r)
            v += m.b[static_cast<size_t>(r)] * (m.column_mean[static_cast<size_t>(r)] - design(offset + i, r));
        adjusted[static_cast<size_t>(i)] = v;
        y[static_cast<size_t>(i)] = static_cast<float>(v);
        sum += v;
    }
    AdjustedGroup g;
    g.mean = sum / n;
    double ss = 0;
    for (int i = 1; i <= n; ++i) ss += (adjusted[static_cast<size_t>(i)] - g.mean) * (adjusted[static_cast<size_t>(i)] - g.mean);
    g.sd = kova::checked_sqrt(ss / (n - 1));
    return g;
}

AdjustedTest adjusted_test(const Model& m)
{
    AdjustedTest r;
    // The standard error of b1 itself: b1 / t1 is 0 / 0 when b1 is 0.
    r.se = kova::checked_sqrt(m.c(1, 1) * m.mse);
    r.t = m.t[1];
    if (!(m.mse > 0)) return r;  // an exact fit: no standard error, no t
    r.p = analyses::t_test_p(static_cast<float>(r.t), m.df);
    return r;
}

}  // namespace kovaancv
