#include "weibull_newton.h"

#include "kovapask.h"
#include "kovasexi.h"
#include "runtime_error.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace analyses {

namespace {

// Whether the parameters b put cases without an event far below every
// event: a hazard e^20 times smaller than the smallest of the events'.
// Cases that the covariates set apart from every event, none of them an
// event, have their hazard fall without end as the coefficients grow: the
// likelihood rises towards a bound it never reaches, and a fit that stops
// there has stopped for that.
bool events_set_apart(int16_t n, int16_t p, const kova::Mat<float>& data, const kova::Vec<double>& b)
{
    const int k = p - 2;
    if (k < 1 || b.upper() < p) return false;
    std::vector<double> eta(static_cast<size_t>(n) + 1, 0.0);
    double lowest_event = HUGE_VAL;
    for (int i = 1; i <= n; ++i) {
        double e = b(k + 1);
        for (int j = 1; j <= k; ++j) e += b(j) * data(i, j);
        if (!std::isfinite(e)) return false;
        eta[static_cast<size_t>(i)] = e;
        if (data(i, p) >= 0.5f) lowest_event = std::min(lowest_event, e);
    }
    if (!(lowest_event < HUGE_VAL)) return false;
    for (int i = 1; i <= n; ++i)
        if (!(data(i, p) >= 0.5f) && eta[static_cast<size_t>(i)] < lowest_event - 20) return true;
    return false;
}

WeibullFitEnd newton_steps(int16_t n, int16_t p, kova::Mat<float>& data, WeibullFit& fit, int step_limit,
                           kova::Vec<double>& previous)
{
    kova::Vec<double>& log_times = fit.log_times;
    int16_t failed = 0;
    kova::Vec<double> score(p), step(p);
    kova::Mat<double> hessian(p, p), system(p, p);
    fit.steps = 0;
    double measure = 1;
    while (measure > 1e-10) {
        if (fit.steps >= step_limit) return WeibullFitEnd::TooManySteps;
        ++fit.steps;
        score.redim(p);
        hessian.redim(p, p);
        kovasexi::ben2(n, p, 0.5f, fit.parameters.base(), score.base(), hessian.column(1), log_times.base(),
                       data.column(1), failed);
        if (failed == 1) return WeibullFitEnd::ShapeVanished;
        kovasexi::ben3(p, step.base(), score.base(), system.column(1), hessian.column(1));
        failed = 0;
        kovapask::lequ(p, p, system.column(1), step.base(), failed);
        if (failed == 1) return WeibullFitEnd::SingularStep;
        measure = 0;
        previous = fit.parameters;
        kovasexi::ben9(p, 1e-16, fit.parameters.base(), step.base(), measure);
        for (int i = 1; i <= p; ++i) kova::checked(fit.parameters(i));
        kova::checked(measure);
    }
    for (int c = 1; c <= p; ++c)
        for (int r = 1; r <= p; ++r) system(r, c) = -hessian(r, c);
    fit.covariance.redim(p, p);
    double determinant = 1;
    kovasexi::ben1(p, p, system.column(1), fit.covariance.column(1), determinant, failed);
    if (failed == 1) return WeibullFitEnd::SingularInformation;
    return WeibullFitEnd::Converged;
}

}  // namespace

WeibullFitEnd weibull_newton_fit(int16_t n, int16_t p, kova::Mat<float>& data, WeibullFit& fit, int step_limit)
{
    fit.log_times.redim(n);
    int16_t failed = 0;
    kovasexi::tlco(n, data.column(p - 1), fit.log_times.base(), failed);
    if (failed == 1) return WeibullFitEnd::NonPositiveTime;
    kova::Vec<double> previous = fit.parameters;
    WeibullFitEnd end;
    try {
        end = newton_steps(n, p, data, fit, step_limit, previous);
    } catch (const kova::RunTimeError&) {
        // An overflow of the last step: judged where the step began.
        if (!events_set_apart(n, p, data, previous) && !events_set_apart(n, p, data, fit.parameters)) throw;
        return WeibullFitEnd::SetApart;
    }
    if (end != WeibullFitEnd::Converged && events_set_apart(n, p, data, fit.parameters)) return WeibullFitEnd::SetApart;
    return end;
}

}  // namespace analyses
