// Least squares on the sums of cross products of deviations (the normal
// equations in centred form; Draper and Smith, Applied Regression Analysis,
// chapters 4 and 15 for the stepwise entry and removal the sequence makes),
// with the Durbin-Watson ratio of the residuals (Durbin and Watson,
// Biometrika 37 (1950) 409-428).
#include "method.h"

#include "kovavill.h"
#include "least_squares.h"
#include "p_values.h"
#include "runtime_error.h"

#include <cmath>

namespace kovastrg {

namespace {

std::vector<int> columns_of(const std::vector<int16_t>& m) { return std::vector<int>(m.begin() + 1, m.end()); }

}  // namespace

Model build_model(const analyses::CrossProducts& cp, const std::vector<int16_t>& role, int16_t p)
{
    Model model;
    model.m.assign(1, 0);
    for (int v = 1; v <= p; ++v)
        if (role[static_cast<size_t>(v)] == kInModel) model.m.push_back(static_cast<int16_t>(v));
    analyses::RegressorBlock block = analyses::regressor_block(cp.s, columns_of(model.m));
    model.a = std::move(block.a);
    model.a_inv = std::move(block.a_inv);
    model.dependent = block.singular;
    return model;
}

Fit fit_model(const std::vector<int16_t>& m, const kova::Mat<double>& a, const kova::Mat<double>& a_inv,
              const analyses::CrossProducts& cp, const analyses::VariableStatistics& stats,
              int16_t d, int16_t n, const analyses::FitRows* rows)
{
    const std::vector<double> means(stats.mean.base(), stats.mean.base() + stats.mean.upper() + 1);
    analyses::LeastSquares ls =
        analyses::least_squares(analyses::RegressorBlock{a, a_inv, false}, cp.s, means, columns_of(m), d, n, rows);
    return analyses::regression_figures(std::move(ls));
}

int16_t stepwise_removal(const std::vector<int16_t>& m, const std::vector<double>& t, float df, bool exact)
{
    if (exact) return 0;  // no t: nothing to test
    // Every variable of the model has its residual degrees of freedom: the
    // largest P above 5 % is the smallest |t|, which keeps its digits where
    // P underflows.
    int16_t removal = 0;
    double smallest_t = 0;
    for (size_t r = 1; r < m.size(); ++r) {
        const double p = analyses::t_test_p(static_cast<float>(t[r]), df);
        if (p > 5 && (removal == 0 || std::fabs(t[r]) < smallest_t)) {
            removal = m[r];
            smallest_t = std::fabs(t[r]);
        }
    }
    return removal;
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
    out.residual.assign(e.begin() + 1, e.end());
    for (size_t i = 0; i < count; ++i) out.predicted.push_back(static_cast<double>(out.observed[i]) - out.residual[i]);
    // Residuals that are all 0 (an exact fit) have no ratio; it is not printed.
    out.dw = sse == 0 ? 0 : kova::checked_div(dw, sse);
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
