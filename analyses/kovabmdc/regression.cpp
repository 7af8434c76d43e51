// The regression data of one exposure form (complete rows of the exposure,
// the chosen confounders and the response; the exposure transformed, the
// confounders standardised), the least-squares fit, and the search for the
// power k of the form X^k.
#include "kovabmdc.h"

#include "forms.h"
#include "frame.h"
#include "kova_dll.h"
#include "kovaakim.h"
#include "kovapask.h"
#include "kovasexi.h"
#include "kovavill.h"
#include "runtime_error.h"

#include <cmath>

namespace kovabmdc {

namespace {

kova::Form& form() { return frame::main_form(); }

// The complete rows of the analysis columns, the response logged and the
// exposure in the current form.
void build_work_matrix()
{
    kova::data::DataSet& d = frame::state.data;
    int16_t k = 1;
    for (size_t v = 1; v < st.confounder_state.size(); ++v)
        if (st.confounder_state[v] == 1) ++k;
    st.regressor_count = k;
    st.work_column_count = static_cast<int16_t>(k + 1);
    st.analysis_columns.redim(k + 2);
    st.analysis_columns(1) = st.exposure_var;
    int16_t c = 1;
    for (size_t v = 1; v < st.confounder_state.size(); ++v)
        if (st.confounder_state[v] == 1) st.analysis_columns(++c) = static_cast<int16_t>(v);
    st.analysis_columns(k + 1) = st.response_var;
    st.analysis_columns(k + 2) = st.response_var;

    kova::Mat<float> kept(d.samples, k + 2);
    int16_t m = 0;
    kovasexi::ben7(d.samples, k, d.matrix(), kept.column(1), st.analysis_columns.base(), m);
    st.case_count = m;
    st.work_matrix.redim(m, k + 1);
    for (int j = 1; j <= k + 1; ++j)
        for (int i = 1; i <= m; ++i) st.work_matrix(i, j) = kept(i, j);
    if (st.response_logged == 1) kova_dll::henk(m, st.work_matrix.column(k + 1), 1);

    double mean = 0, sd = 0;
    float low = 0, high = 0, count = 0;
    kova_dll::mean(m, st.work_matrix.column(1), mean, sd, low, high, count);
    st.negative_exposure = low < 0;
    if (low < 0) {
        st.exposure_form = 0;
        return;
    }
    float* x = st.work_matrix.column(1);
    if (st.exposure_form == 1) {
        for (int i = 1; i <= m; ++i) x[i] += 1;
        kova_dll::henk(m, x, 1);
    } else if (st.exposure_form == 2) {
        st.exposure_power = 0.5;
        kovavill::capp(m, st.exposure_power, x);
    } else if (st.exposure_form == 3) {
        kovavill::capp(m, st.exposure_power, x);
    }
}

// Column statistics before the standardisation; the confounders
// standardised.
void describe_columns()
{
    const int p = st.work_column_count, m = st.case_count;
    st.column_mean.redim(p);
    st.column_sd.redim(p);
    st.column_min.redim(p);
    st.column_max.redim(p);
    for (int j = 1; j <= p; ++j) {
        float count = 0;
        kova_dll::mean(static_cast<int16_t>(m), st.work_matrix.column(j), st.column_mean(j), st.column_sd(j),
                       st.column_min(j), st.column_max(j), count);
    }
    for (int j = 2; j < p; ++j)
        for (int i = 1; i <= m; ++i)
            st.work_matrix(i, j) = static_cast<float>(
                kova::checked_div(st.work_matrix(i, j) - st.column_mean(j), st.column_sd(j)));
}

// The least-squares fit of the response on the k regressors.
void fit_least_squares()
{
    const int k = st.regressor_count, p = k + 1;
    const int16_t m = st.case_count;
    st.cross_products.redim(p, p);
    st.correlations.redim(p, p);
    for (int i = 1; i <= p; ++i) {
        for (int j = i; j <= p; ++j) {
            double cov = 0, sp = 0;
            kova_dll::vari(m, st.work_matrix.column(i), st.work_matrix.column(j), cov, sp);
            st.cross_products(i, j) = st.cross_products(j, i) = kova::checked(sp);
            if (i == j) {
                st.correlations(i, i) = 1;
                continue;
            }
            double r = 0;
            int16_t missing = 0;
            kova_dll::corr(m, st.work_matrix.column(i), st.work_matrix.column(j), r, missing);
            st.correlations(i, j) = r;
            double t = std::fabs(r) == 1 ? 99.999
                                         : r * kova::checked_sqrt(kova::checked_div(m - 2.0, 1 - r * r));
            if (std::fabs(r) == 1 && r < 0) t = -99.999;
            if (std::fabs(t) > 100) t = t < 0 ? -99.999 : 99.999;
            st.correlations(j, i) = t;
        }
    }
    st.response_ss = st.cross_products(p, p);
    st.sxx.redim(k, k);
    st.sxx_inverse.redim(k, k);
    st.sxy.redim(k);
    for (int i = 1; i <= k; ++i) {
        st.sxy(i) = st.cross_products(i, p);
        for (int j = 1; j <= k; ++j) st.sxx(i, j) = st.cross_products(i, j);
    }
    if (k == 1) {
        st.sxx_inverse(1, 1) = kova::checked_div(1.0, st.sxx(1, 1));
    } else {
        kova::Mat<double> copy = st.sxx;
        int16_t singular = 0;
        kovapask::invm(static_cast<int16_t>(k), st.sxx_inverse.column(1), copy.column(1), singular);
        if (singular == 1) {
            form().set_pointer(kova::Pointer::Normal);
            frame::ask_restart();
        }
    }
    st.coefficients.redim(k);
    st.std_coefficients.redim(k);
    st.coefficient_t.redim(k);
    for (int i = 1; i <= k; ++i) {
        double b = 0;
        for (int j = 1; j <= k; ++j) b += st.sxx_inverse(i, j) * st.sxy(j);
        st.coefficients(i) = b;
        st.std_coefficients(i) = b * kova::checked_sqrt(kova::checked_div(st.sxx(i, i), st.response_ss));
    }
    st.exposure_slope = st.coefficients(1);
    form().set_pointer(kova::Pointer::Normal);
    st.intercept = st.column_mean(p) - st.coefficients(1) * st.column_mean(1);
    st.regression_ss = 0;
    for (int i = 1; i <= k; ++i) st.regression_ss += st.coefficients(i) * st.sxy(i);
    const double regression_ms = st.regression_ss / k;
    st.residual_ms = kova::checked_div(st.response_ss - st.regression_ss, static_cast<double>(m - k - 1));
    for (int i = 1; i <= k; ++i)
        st.coefficient_t(i) = static_cast<float>(kova::checked_div(
            st.coefficients(i), kova::checked_sqrt(st.sxx_inverse(i, i) * st.residual_ms)));
    st.f_value = static_cast<float>(kova::checked_div(regression_ms, st.residual_ms));
    st.exposure_abs_t = std::fabs(st.coefficient_t(1));
}

// The next number of the power search's generator, in [0, 1).
double next_random()
{
    st.random_seed = st.random_seed * 1103515245u + 12345u;
    return static_cast<double>((st.random_seed >> 8) & 0xFFFFFF) / 16777216.0;
}

// One step of the search for k: false when the search has converged.
bool step_power()
{
    const double d = std::fabs(static_cast<double>(st.exposure_abs_t) - st.previous_abs_t);
    if (d < 1e-7) return false;
    double step = st.exposure_abs_t < st.previous_abs_t ? -1 : 1;
    kovaakim::tttx(static_cast<float>(d), step);
    if (st.power_iterations % 400 == 0) {
        ++st.power_progress;
        step += 0.01 * next_random() * step;
        if (st.power_progress < 23)
            form().fill_box(83 + 20 * st.power_progress, 290, 97 + 20 * st.power_progress, 330, 0);
    }
    st.exposure_power += 0.1 * step;
    st.previous_abs_t = st.exposure_abs_t;
    ++st.power_iterations;
    return true;
}

}  // namespace

void seed_power_search(int seed) { st.random_seed = static_cast<uint32_t>(seed); }

void prepare_regression_data()
{
    frame::set_error_exit(frame::on_system_error);
    for (;;) {
        form().set_pointer(kova::Pointer::Hourglass);
        build_work_matrix();
        describe_columns();
        fit_least_squares();
        if (st.try_transforms == 0 || st.exposure_form != 3) {
            if (st.try_transforms == 1 && st.exposure_form == 0) st.previous_abs_t = st.exposure_abs_t;
            write_basic_data();
        }
        if (st.power_iterations > 8800 || st.exposure_power > 6 || st.exposure_power < 1) ask_continuation();
        if (!step_power()) write_basic_data();
    }
}

}  // namespace kovabmdc
