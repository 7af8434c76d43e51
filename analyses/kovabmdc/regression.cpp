// The regression data of one exposure form (complete rows of the exposure,
// the chosen confounders and the response; the exposure transformed, the
// confounders standardised), the least-squares fit, and the search for the
// power k of the form X^k.
#include "kovabmdc.h"

#include "forms.h"
#include "frame.h"
#include "kova_dll.h"
#include "kovapask.h"
#include "kovasexi.h"
#include "kovavill.h"
#include "runtime_error.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

// |t| of the exposure's coefficient in the fit of the response on the
// exposure raised to k and the confounders, in double precision from the
// complete rows (exposure, confounders, response: `rows`, m x p). The
// search compares |t| at nearby powers, where it differs in its eighth
// digit: single-precision columns would decide the maximum by rounding.
double abs_t_at(const kova::Mat<float>& rows, double k)
{
    const int m = rows.rows(), p = rows.cols(), q = p - 1;  // q regressors
    std::vector<std::vector<double>> c(static_cast<size_t>(p), std::vector<double>(static_cast<size_t>(m)));
    for (int j = 1; j <= p; ++j) {
        double mean = 0;
        for (int i = 1; i <= m; ++i) {
            const double v = j == 1 ? std::pow(static_cast<double>(rows(i, 1)), k) : rows(i, j);
            c[static_cast<size_t>(j - 1)][static_cast<size_t>(i - 1)] = v;
            mean += v;
        }
        mean /= m;
        for (double& v : c[static_cast<size_t>(j - 1)]) v -= mean;
    }
    const auto dot = [&](int a, int b) {
        double s = 0;
        for (int i = 0; i < m; ++i) s += c[static_cast<size_t>(a)][static_cast<size_t>(i)] * c[static_cast<size_t>(b)][static_cast<size_t>(i)];
        return s;
    };
    // [S | I | Sxy] reduced by Gauss-Jordan with partial pivoting.
    std::vector<std::vector<double>> a(static_cast<size_t>(q), std::vector<double>(static_cast<size_t>(2 * q + 1), 0.0));
    for (int r = 0; r < q; ++r) {
        for (int j = 0; j < q; ++j) a[static_cast<size_t>(r)][static_cast<size_t>(j)] = dot(r, j);
        a[static_cast<size_t>(r)][static_cast<size_t>(q + r)] = 1;
        a[static_cast<size_t>(r)][static_cast<size_t>(2 * q)] = dot(r, q);
    }
    for (int col = 0; col < q; ++col) {
        int pivot = col;
        for (int r = col + 1; r < q; ++r)
            if (std::fabs(a[static_cast<size_t>(r)][static_cast<size_t>(col)]) >
                std::fabs(a[static_cast<size_t>(pivot)][static_cast<size_t>(col)]))
                pivot = r;
        std::swap(a[static_cast<size_t>(col)], a[static_cast<size_t>(pivot)]);
        const double d = a[static_cast<size_t>(col)][static_cast<size_t>(col)];
        if (d == 0) return 0;
        for (double& v : a[static_cast<size_t>(col)]) v /= d;
        for (int r = 0; r < q; ++r) {
            if (r == col) continue;
            const double f = a[static_cast<size_t>(r)][static_cast<size_t>(col)];
            for (int j = 0; j <= 2 * q; ++j)
                a[static_cast<size_t>(r)][static_cast<size_t>(j)] -= f * a[static_cast<size_t>(col)][static_cast<size_t>(j)];
        }
    }
    double ssr = 0;
    for (int r = 0; r < q; ++r) ssr += a[static_cast<size_t>(r)][static_cast<size_t>(2 * q)] * dot(r, q);
    const double mse = (dot(q, q) - ssr) / (m - q - 1);
    const double v = a[0][static_cast<size_t>(q)] * mse;
    return v > 0 ? std::fabs(a[0][static_cast<size_t>(2 * q)]) / std::sqrt(v) : 0;
}

// One step of the search: |t| at k, and a box of the progress bar every
// fourth step.
double search_step(const kova::Mat<float>& rows, double k)
{
    ++st.power_iterations;
    if (st.power_iterations % 4 == 0 && st.power_progress < 22) {
        ++st.power_progress;
        form().fill_box(83 + 20 * st.power_progress, 290, 97 + 20 * st.power_progress, 330, 0);
    }
    return abs_t_at(rows, k);
}

constexpr double kLowestPower = 1, kHighestPower = 6;

// The power k in [1, 6] whose fit has the largest |t|: a scan in steps of
// 0.1 from k = 1 finds the highest point, and a golden-section search
// between its two neighbours settles it to 1e-7.
double search_power()
{
    // The complete rows with the exposure untransformed.
    form().set_pointer(kova::Pointer::Hourglass);
    st.exposure_form = 0;
    build_work_matrix();
    st.exposure_form = 3;
    const kova::Mat<float> rows = st.work_matrix;
    const auto t_at = [&rows](double k) { return search_step(rows, k); };
    constexpr double kStep = 0.1;
    double best_k = kLowestPower, best = t_at(kLowestPower);
    for (int i = 1; kLowestPower + i * kStep <= kHighestPower + 1e-9; ++i) {
        const double k = kLowestPower + i * kStep;
        const double t = t_at(k);
        if (t > best) {
            best = t;
            best_k = k;
        }
    }
    double a = std::max(kLowestPower, best_k - kStep), b = std::min(kHighestPower, best_k + kStep);
    const double g = (std::sqrt(5.0) - 1) / 2;
    double c = b - g * (b - a), d = a + g * (b - a);
    double tc = t_at(c), td = t_at(d);
    while (b - a > 1e-7) {
        if (tc >= td) {
            b = d;
            d = c;
            td = tc;
            c = b - g * (b - a);
            tc = t_at(c);
        } else {
            a = c;
            c = d;
            tc = td;
            d = a + g * (b - a);
            td = t_at(d);
        }
    }
    const double k = (a + b) / 2;
    // The search stops at the range's ends: the highest |t| found there.
    if (k - kLowestPower < 1e-6 && best >= t_at(k)) return kLowestPower;
    if (kHighestPower - k < 1e-6 && best >= t_at(k)) return kHighestPower;
    return k;
}

}  // namespace

void prepare_regression_data()
{
    frame::set_error_exit(frame::on_system_error);
    st.power_at_limit = false;
    if (st.exposure_form == 3 && st.try_transforms != 0) {
        const double k = search_power();
        // |t| is largest at k = 1 or below: X^k adds nothing to X.
        if (k == kLowestPower) {
            frame::append_result({"　注）X^k変換：|t|は k≦1 で最大となるため(探索範囲 1≦k≦6)、X^k の解析は行いません", ""});
            ask_continuation();
        }
        st.power_at_limit = k == kHighestPower;
        st.exposure_power = k;
    }
    form().set_pointer(kova::Pointer::Hourglass);
    build_work_matrix();
    describe_columns();
    fit_least_squares();
    write_basic_data();
}

}  // namespace kovabmdc
