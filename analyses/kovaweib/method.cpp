// The Weibull regression's statistics: the proportional hazards model with
// a Weibull baseline, h(t) = alpha t^(alpha - 1) exp(b0 + b'x), fitted by
// maximum likelihood with censoring (J. D. Kalbfleisch and R. L. Prentice,
// The Statistical Analysis of Failure Time Data, Wiley 1980, chapter 3),
// Wald and likelihood ratio tests, and the product-limit estimate of the
// observed survival (E. L. Kaplan and P. Meier, Nonparametric estimation
// from incomplete observations, JASA 1958).
#include "method.h"

#include "kova_dll.h"
#include "kovasexi.h"
#include "missing.h"
#include "p_values.h"

#include <algorithm>
#include <cmath>

namespace kovaweib {

StatusCounts count_status(int n, const float* status, float threshold, int16_t direction)
{
    StatusCounts c;
    for (int i = 1; i <= n; ++i) {
        const float v = status[i];
        if (kova::is_missing(v)) continue;
        const bool death = direction == 0 ? v >= threshold : v < threshold;
        ++(death ? c.deaths : c.censored);
    }
    return c;
}

namespace {

// How a covariate enters the fit: (x - centre) / unit. The centre is the
// covariate's mean as a single when every value lies within a factor of 2
// of it (then x - centre is exact, and data far from 0 leave no near-
// collinearity with the constant), else 0; the unit is the power of 2
// near its SD, so that the division is exact too.
struct Standardised {
    float centre = 0;
    float unit = 1;
};

Standardised standardise(int n, const float* x)
{
    double sum = 0;
    for (int i = 1; i <= n; ++i) sum += x[i];
    const double mean = sum / n;
    double squares = 0;
    for (int i = 1; i <= n; ++i) squares += (x[i] - mean) * (x[i] - mean);
    const double sd = std::sqrt(squares / n);
    Standardised s;
    const auto centre = static_cast<float>(mean);
    if (std::all_of(x + 1, x + n + 1, [centre](float v) {
            return std::fabs(v) >= std::fabs(centre) / 2 && std::fabs(v) <= 2 * std::fabs(centre) &&
                   (v < 0) == (centre < 0);
        }))
        s.centre = centre;
    if (sd > 0) s.unit = std::ldexp(1.0f, std::ilogb(sd));
    return s;
}

// The parameters and covariance of the standardised fit taken back to the
// covariates as they stand: b_j = bz_j / unit_j, the constant
// b0z - sum b_j centre_j, the shape unchanged; the covariance A V A' for
// that linear map A.
void to_covariates(int p, const std::vector<Standardised>& scales, analyses::WeibullFit& fit)
{
    const int k = p - 2;
    kova::Mat<double> a(p, p);
    for (int i = 1; i <= p; ++i) a(i, i) = 1;
    for (int j = 1; j <= k; ++j) {
        const Standardised& s = scales[static_cast<size_t>(j)];
        a(j, j) = 1.0 / s.unit;
        a(k + 1, j) = -static_cast<double>(s.centre) / s.unit;
    }
    kova::Vec<double> b(p);
    kova::Mat<double> av(p, p), v(p, p);
    for (int i = 1; i <= p; ++i)
        for (int j = 1; j <= p; ++j) b(i) += a(i, j) * fit.parameters(j);
    for (int i = 1; i <= p; ++i)
        for (int j = 1; j <= p; ++j)
            for (int m = 1; m <= p; ++m) av(i, j) += a(i, m) * fit.covariance(m, j);
    for (int i = 1; i <= p; ++i)
        for (int j = 1; j <= p; ++j)
            for (int m = 1; m <= p; ++m) v(i, j) += av(i, m) * a(j, m);
    fit.parameters = b;
    fit.covariance = v;
}

}  // namespace

WeibullModel fit_weibull(int16_t n, int16_t p, kova::Mat<float>& data, int step_limit)
{
    // The fit runs on standardised covariates from shape 1 and the constant
    // at which the expected deaths equal the observed (exp(b0) sum t =
    // deaths), so that neither the time's unit nor the covariates' offsets
    // and units change its steps.
    const int k = p - 2;
    kova::Mat<float> standard = data;
    std::vector<Standardised> scales(static_cast<size_t>(k) + 1);
    for (int j = 1; j <= k; ++j) {
        Standardised& s = scales[static_cast<size_t>(j)];
        s = standardise(n, data.column(j));
        for (int i = 1; i <= n; ++i) standard(i, j) = (data(i, j) - s.centre) / s.unit;
    }
    double time_sum = 0;
    int deaths = 0;
    for (int i = 1; i <= n; ++i) {
        time_sum += data(i, k + 1);
        if (data(i, p) >= 0.5f) ++deaths;
    }
    WeibullModel model;
    model.fit.parameters.redim(p);
    model.fit.parameters(p) = 1;
    if (deaths > 0 && time_sum > 0) model.fit.parameters(k + 1) = std::log(deaths / time_sum);
    model.end = analyses::weibull_newton_fit(n, p, standard, model.fit, step_limit);
    if (model.end == analyses::WeibullFitEnd::Converged) to_covariates(p, scales, model.fit);
    return model;
}

void add_log_likelihood(int16_t n, int16_t p, kova::Mat<float>& data, WeibullModel& model)
{
    model.log_likelihood = 0;
    kovasexi::ben4(n, p, 0.5f, model.fit.parameters.base(), model.fit.log_times.base(), data.column(1),
                   model.log_likelihood);
    model.aic = -2 * model.log_likelihood + 2 * p;
}

CovariateSummary covariate_summary(int16_t n, float* column)
{
    CovariateSummary s;
    float count = 0;
    kova_dll::mean(n, column, s.mean, s.sd, s.minimum, s.maximum, count);
    return s;
}

WaldTest wald_test(const kova::Vec<double>& parameters, const kova::Mat<double>& covariance, int j)
{
    WaldTest w;
    w.b = parameters(j);
    w.se = std::sqrt(covariance(j, j));
    w.z = w.b / w.se;
    w.chi = w.b * w.b / covariance(j, j);
    w.p = analyses::chi_square_p(static_cast<float>(w.chi), 1);
    w.ratio_shown = !(std::fabs(w.b) > 7);
    if (w.ratio_shown) {
        w.ratio = std::exp(w.b);
        w.lower = std::exp(w.b - 1.96 * w.se);
        w.upper = std::exp(w.b + 1.96 * w.se);
    }
    return w;
}

LikelihoodRatio likelihood_ratio(double null_deviance, double log_likelihood, int k)
{
    LikelihoodRatio lr;
    lr.model_deviance = deviance(log_likelihood);
    lr.statistic = null_deviance - lr.model_deviance;
    lr.p = analyses::chi_square_p(static_cast<float>(lr.statistic), static_cast<float>(k));
    return lr;
}

kova::Mat<float> fitted_failure_curve(int16_t n, int16_t k, kova::Vec<double>& parameters, kova::Mat<float>& data)
{
    kova::Mat<float> curve(n, 2);
    kovasexi::move(n, data.column(k + 1), curve.column(1));
    kova_dll::yosi(n, k, parameters.base(), data.column(1), curve.column(1));
    return curve;
}

std::vector<SurvivalStep> kaplan_meier_steps(int16_t n, float* times, float* status)
{
    // The distinct times sorted here: the library's walks mark repeats and
    // the end with codes near 1e7 and 1e8, which times in large units reach.
    std::vector<float> distinct(times + 1, times + n + 1);
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    std::vector<SurvivalStep> steps;
    double level = 1;
    int at_risk = n;
    for (float t : distinct) {
        int deaths = 0, censored = 0;
        for (int i = 1; i <= n; ++i) {
            if (times[i] != t) continue;
            if (status[i] == 1.0f) ++deaths;
            if (status[i] == 0.0f) ++censored;
        }
        if (at_risk > 0) level *= 1.0 - static_cast<double>(deaths) / at_risk;
        steps.push_back({t, static_cast<float>(level)});
        at_risk -= deaths + censored;
    }
    return steps;
}

}  // namespace kovaweib
