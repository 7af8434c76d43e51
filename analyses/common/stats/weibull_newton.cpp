#include "weibull_newton.h"

#include "kovapask.h"
#include "kovasexi.h"
#include "runtime_error.h"

namespace analyses {

WeibullFitEnd weibull_newton_fit(int16_t n, int16_t p, kova::Mat<float>& data, WeibullFit& fit, int step_limit)
{
    kova::Vec<double>& log_times = fit.log_times;
    log_times.redim(n);
    int16_t failed = 0;
    kovasexi::tlco(n, data.column(p - 1), log_times.base(), failed);
    if (failed == 1) return WeibullFitEnd::NonPositiveTime;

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

}  // namespace analyses
