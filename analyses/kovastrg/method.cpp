// Least squares on the sums of cross products of deviations (the normal
// equations in centred form; Draper and Smith, Applied Regression Analysis,
// chapters 4 and 15 for the stepwise entry and removal the sequence makes),
// with the Durbin-Watson ratio of the residuals (Durbin and Watson,
// Biometrika 37 (1950) 409-428).
#include "method.h"

#include "kovapask.h"
#include "kovavill.h"
#include "runtime_error.h"

#include <cmath>

namespace kovastrg {

Model build_model(const analyses::CrossProducts& cp, const std::vector<int16_t>& role, int16_t p)
{
    Model model;
    model.m.assign(1, 0);
    for (int v = 1; v <= p; ++v)
        if (role[static_cast<size_t>(v)] == kInModel) model.m.push_back(static_cast<int16_t>(v));
    const int k = static_cast<int>(model.m.size()) - 1;
    model.a = kova::Mat<double>(k, k);
    for (int r = 1; r <= k; ++r)
        for (int s = 1; s <= k; ++s) model.a(r, s) = cp.s(model.m[static_cast<size_t>(r)], model.m[static_cast<size_t>(s)]);
    model.a_inv = kova::Mat<double>(k, k);
    if (k == 1) {
        model.a_inv(1, 1) = kova::checked_div(1.0, model.a(1, 1));
        return model;
    }
    kova::Mat<double> work = model.a;
    int16_t singular = 0;
    kovapask::invm(static_cast<int16_t>(k), model.a_inv.base(), work.base(), singular);
    model.dependent = singular == 1;
    return model;
}

Fit fit_model(const std::vector<int16_t>& m, const kova::Mat<double>& a, const kova::Mat<double>& a_inv,
              const analyses::CrossProducts& cp, const analyses::VariableStatistics& stats,
              int16_t d, double syy, int16_t n)
{
    const auto k16 = static_cast<int16_t>(m.size() - 1);
    const size_t k = static_cast<size_t>(k16);
    const float residual_df = static_cast<float>(n - k16 - 1);
    Fit fit;
    fit.c.assign(k + 1, 0);
    fit.b.assign(k + 1, 0);
    fit.beta.assign(k + 1, 0);
    fit.t.assign(k + 1, 0);
    for (size_t r = 1; r <= k; ++r) fit.c[r] = cp.s(m[r], d);
    fit.b0 = stats.mean[d];
    fit.ssr = 0;
    for (size_t r = 1; r <= k; ++r) {
        for (size_t s = 1; s <= k; ++s) fit.b[r] += a_inv(static_cast<int>(r), static_cast<int>(s)) * fit.c[s];
        fit.b0 -= fit.b[r] * stats.mean[m[r]];
        fit.beta[r] =
            fit.b[r] * kova::checked_sqrt(kova::checked_div(a(static_cast<int>(r), static_cast<int>(r)), syy));
        fit.ssr += fit.b[r] * fit.c[r];
    }
    fit.msr = fit.ssr / k16;
    fit.sse = syy - fit.ssr;
    // An exact fit leaves only rounding (the sums of products are formed in
    // single-precision data): a residual sum of squares at or below 1e-10 of
    // the total is 0, so the t values reach the division by zero.
    if (fit.sse <= 1e-10 * syy) fit.sse = 0;
    fit.mse = kova::checked_div(fit.sse, static_cast<double>(residual_df));
    for (size_t r = 1; r <= k; ++r)
        fit.t[r] = static_cast<float>(kova::checked_div(
            fit.b[r], kova::checked_sqrt(a_inv(static_cast<int>(r), static_cast<int>(r)) * fit.mse)));
    fit.f = static_cast<float>(kova::checked_div(fit.msr, fit.mse));
    return fit;
}

StepFigures step_figures(double ssr, double mse, double syy, int16_t n)
{
    StepFigures s;
    s.r2 = static_cast<float>(kova::checked_div(ssr, syy));
    s.r = static_cast<float>(kova::checked_sqrt(ssr / syy));
    s.r2adj = static_cast<float>(1 - mse / (syy / (n - 1)));
    return s;
}

double interval_half_width(double a_inv_rr, double mse, double f_crit) { return kova::checked_sqrt(a_inv_rr * mse * f_crit); }

Residuals residuals_of_fit(int16_t n, int16_t p, const float* matrix, double b0, const std::vector<double>& b,
                            const std::vector<int16_t>& role)
{
    const size_t count = static_cast<size_t>(n);
    std::vector<float> y(count + 1), yhat(count + 1), e(count + 1);
    std::vector<float> roles(static_cast<size_t>(p) + 1, 0.0f);
    for (size_t v = 1; v < roles.size(); ++v) roles[v] = role[v];
    double sse = 0, dw = 0, sum = 0;
    // The routine only reads the data and the coefficients.
    kovavill::duwr(n, p, b0, const_cast<float*>(matrix), y.data(), yhat.data(), e.data(), const_cast<double*>(b.data()),
                   roles.data(), sse, dw, sum);
    Residuals out;
    out.observed.assign(y.begin() + 1, y.end());
    out.predicted.assign(yhat.begin() + 1, yhat.end());
    out.residual.assign(e.begin() + 1, e.end());
    out.dw = kova::checked_div(dw, sse);
    out.mean_residual = static_cast<float>(sum / n);
    return out;
}

double residual_square_sum(const Residuals& r)
{
    double q = 0;
    for (float e : r.residual)
        q += (static_cast<double>(e) - r.mean_residual) * (static_cast<double>(e) - r.mean_residual);
    return q;
}

}  // namespace kovastrg
