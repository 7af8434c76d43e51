#include "method.h"

#include "cross_products.h"
#include "kova_dll.h"
#include "kovasexi.h"
#include "kovavill.h"
#include "least_squares.h"
#include "p_values.h"
#include "runtime_error.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kovabmdc {

namespace {

// The work columns in double in fit_matrix: the stored singles, the
// response's log10 formed in double when `response_logged` (a value that
// has none is the missing code, as the single holds it), so that data far
// from 0 or in small units keep their spread; work_matrix holds the same
// rounded to singles.
void hold_in_double(Regression& r, bool response_logged)
{
    const int m = r.case_count, p = r.work_column_count;
    r.fit_matrix.redim(m, p);
    for (int j = 1; j <= p; ++j)
        for (int i = 1; i <= m; ++i) r.fit_matrix(i, j) = r.work_matrix(i, j);
    if (!response_logged) return;
    float* y = r.work_matrix.column(p);
    kova_dll::henk(static_cast<int16_t>(m), y, 1);
    for (int i = 1; i <= m; ++i)
        if (!kova::is_missing(y[i])) r.fit_matrix(i, p) = std::log10(r.fit_matrix(i, p));
        else r.fit_matrix(i, p) = y[i];
}

}  // namespace

bool build_work_matrix(float* data_matrix, int16_t samples, int16_t k, kova::Vec<int16_t>& columns,
                       bool response_logged, ExposureForm form, double power, Regression& r)
{
    r.regressor_count = k;
    r.work_column_count = static_cast<int16_t>(k + 1);
    kova::Mat<float> kept(samples, k + 2);
    int16_t m = 0;
    kovasexi::ben7(samples, k, data_matrix, kept.column(1), columns.base(), m);
    r.case_count = m;
    r.work_matrix.redim(m, k + 1);
    for (int j = 1; j <= k + 1; ++j)
        for (int i = 1; i <= m; ++i) r.work_matrix(i, j) = kept(i, j);
    hold_in_double(r, response_logged);

    double mean = 0, sd = 0;
    float low = 0, high = 0, count = 0;
    kova_dll::mean(m, r.work_matrix.column(1), mean, sd, low, high, count);
    if (low < 0) return false;
    // The exposure's form from the stored single in double: log10(X + 1)
    // through log1p keeps the digits of doses in small units.
    float* x = r.work_matrix.column(1);
    for (int i = 1; i <= m; ++i) {
        double& v = r.fit_matrix(i, 1);
        if (form == kLog10) v = std::log1p(v) / std::log(10.0);
        else if (form == kSqrt) v = std::sqrt(v);
        else if (form == kPower) v = std::pow(v, power);
        x[i] = static_cast<float>(v);
    }
    return true;
}

int describe_columns(Regression& r)
{
    const int p = r.work_column_count, m = r.case_count;
    int constant = 0;
    r.column_mean.redim(p);
    r.column_sd.redim(p);
    r.column_min.redim(p);
    r.column_max.redim(p);
    for (int j = 1; j <= p; ++j) {
        float* column = r.work_matrix.column(j);
        float count = 0;
        kova_dll::mean(static_cast<int16_t>(m), column, r.column_mean(j), r.column_sd(j), r.column_min(j),
                       r.column_max(j), count);
        // The mean and sd of the values in double, not of their singles.
        const kova::Moments c = kova::centred_moments(m, [&](int32_t i) { return r.fit_matrix(i, j); },
                                                      [&](int32_t i) { return !kova::is_missing(column[i]); });
        if (c.count > 0) r.column_mean(j) = c.mean;
        if (c.count > 1) r.column_sd(j) = std::sqrt(c.ss / (c.count - 1));
        if (constant == 0 && j >= 2 && j < p && kova::no_spread(c.ss, c.count, c.mean)) constant = j;
    }
    if (constant != 0) return constant;
    for (int j = 2; j < p; ++j)
        for (int i = 1; i <= m; ++i) {
            r.fit_matrix(i, j) = kova::checked_div(r.fit_matrix(i, j) - r.column_mean(j), r.column_sd(j));
            r.work_matrix(i, j) = static_cast<float>(r.fit_matrix(i, j));
        }
    return 0;
}

bool fit_coefficients(Regression& r)
{
    const int k = r.regressor_count, p = k + 1;
    const int16_t m = r.case_count;
    r.cross_products.redim(p, p);
    r.correlations.redim(p, p);
    for (int i = 1; i <= p; ++i) {
        for (int j = i; j <= p; ++j) {
            const kova::PairMoments c = kova::centred_pair(m, [&](int32_t s) { return r.fit_matrix(s, i); },
                                                           [&](int32_t s) { return r.fit_matrix(s, j); });
            r.cross_products(i, j) = r.cross_products(j, i) = kova::checked(c.sp);
            if (i == j) {
                r.correlations(i, i) = 1;
                continue;
            }
            const double rho = c.x.ss > 0 && c.y.ss > 0 ? c.sp / std::sqrt(c.x.ss * c.y.ss) : 0;
            r.correlations(i, j) = rho;
            double t = std::fabs(rho) == 1
                           ? 99.999
                           : rho * kova::checked_sqrt(kova::checked_div(m - 2.0, 1 - rho * rho));
            if (std::fabs(rho) == 1 && rho < 0) t = -99.999;
            if (std::fabs(t) > 100) t = t < 0 ? -99.999 : 99.999;
            r.correlations(j, i) = t;
        }
    }
    // The confounders are standardised: their means are 0.
    std::vector<double> means(static_cast<size_t>(p) + 1, 0.0);
    means[1] = r.column_mean(1);
    means[static_cast<size_t>(p)] = r.column_mean(p);
    const analyses::FitRows rows{m, [&r](int32_t s, int j) { return static_cast<double>(r.fit_matrix(s, j)); }};
    r.fit = analyses::least_squares(r.cross_products, means, analyses::columns_up_to(k), p, m, &rows);
    const analyses::LeastSquares& f = r.fit;
    if (f.outcome == analyses::LeastSquares::Outcome::kSingular) return false;
    r.response_ss = f.syy;
    r.sxx = f.block.a;
    r.sxx_inverse = f.block.a_inv;
    r.sxy.redim(k);
    r.coefficients.redim(k);
    r.std_coefficients.redim(k);
    for (int i = 1; i <= k; ++i) {
        r.sxy(i) = f.c[static_cast<size_t>(i)];
        r.coefficients(i) = f.b[static_cast<size_t>(i)];
        r.std_coefficients(i) = f.beta[static_cast<size_t>(i)];
    }
    r.exposure_slope = r.coefficients(1);
    return true;
}

void finish_fit(Regression& r)
{
    const analyses::LeastSquares& f = r.fit;
    // An exact fit leaves no residual variance: t and F stay 0.
    r.exact_fit = f.outcome == analyses::LeastSquares::Outcome::kExactFit;
    const int k = r.regressor_count;
    r.intercept = f.b0;
    r.regression_ss = f.ssr;
    r.residual_ms = f.mse;
    r.coefficient_t.redim(k);
    for (int i = 1; i <= k; ++i) r.coefficient_t(i) = f.t[static_cast<size_t>(i)];
    r.f_value = f.f;
}

double t_p_value(double t, double df)
{
    const double p = analyses::t_test_p(static_cast<float>(t), static_cast<float>(df));
    return p < 0 ? 0 : p;
}

float regression_p_value(const Regression& r)
{
    const int n = r.case_count, k = r.regressor_count;
    const auto f = static_cast<float>(r.f_value);
    if (k == 1) return static_cast<float>(t_p_value(kova::checked_sqrt(static_cast<double>(f)), n - 2));
    const double p = analyses::f_test_p(f, static_cast<float>(k), static_cast<float>(n - k - 1));
    return static_cast<float>(p < 0 ? 0 : p);
}

double coefficient_p_value(const Regression& r, int i)
{
    return t_p_value(r.coefficient_t(i), r.case_count - r.regressor_count - 1);
}

namespace {

// The t of the correlation of the exposure with the response's log10 over
// the pairs where both hold a value and the response is above 0 (those the
// pair routine keeps after the logarithm), the logarithms formed in double
// from the stored singles: as singles, the logarithms of values far from 0
// keep too few digits of their spread. 0 when a column has no spread at
// its own scale (a constant response has a constant logarithm).
float logged_pair_t(int16_t samples, const float* exposure, const float* response)
{
    const auto kept = [&](int32_t i) {
        return !kova::is_missing(exposure[i]) && !kova::is_missing(response[i]) && response[i] > 0;
    };
    const auto x = [&](int32_t i) { return static_cast<double>(exposure[i]); };
    const auto y = [&](int32_t i) { return static_cast<double>(response[i]); };
    const kova::PairMoments stored = kova::centred_pair(samples, x, y, kept);
    if (kova::no_spread(stored.x.ss, stored.x.count, stored.x.mean) ||
        kova::no_spread(stored.y.ss, stored.y.count, stored.y.mean))
        return 0;
    const kova::PairMoments c = kova::centred_pair(samples, x, [&](int32_t i) { return std::log10(y(i)); }, kept);
    const double r = c.sp / std::sqrt(c.x.ss * c.y.ss);
    return static_cast<float>(r * std::sqrt(c.x.count - 2) / std::sqrt(1.0 - r * r));
}

}  // namespace

PairTest exposure_response_test(int16_t samples, float* exposure, float* response, bool response_logged)
{
    kova::Mat<float> xy(samples, 2);
    kovasexi::move(samples, exposure, xy.column(1));
    kovasexi::move(samples, response, xy.column(2));
    // The count and the smallest response from the pair routine on the
    // stored logarithms; their t from the logarithms in double.
    if (response_logged) kova_dll::henk(samples, xy.column(2), 1);
    PairTest p;
    float sign = 0;
    int16_t err = 0;
    kovasexi::ben6(samples, xy.column(1), p.m, p.t, sign, err, p.response_minimum);
    if (response_logged) p.t = p.m >= 3 ? logged_pair_t(samples, exposure, response) : 0;
    return p;
}

// |t| in double precision: the search compares |t| at nearby powers, where
// it differs in its eighth digit, and single-precision columns would decide
// the maximum by rounding.
double abs_t_at(const kova::Mat<double>& rows, double k)
{
    const int m = rows.rows(), p = rows.cols(), q = p - 1;  // q regressors
    std::vector<std::vector<double>> c(static_cast<size_t>(p), std::vector<double>(static_cast<size_t>(m)));
    for (int j = 1; j <= p; ++j) {
        double mean = 0;
        for (int i = 1; i <= m; ++i) {
            const double v = j == 1 ? std::pow(rows(i, 1), k) : rows(i, j);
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

// A scan in steps of 0.1 from k = 1 finds the highest point, and a
// golden-section search between its two neighbours settles it to 1e-7.
double search_power(const kova::Mat<double>& rows, const std::function<void()>& on_step)
{
    const auto t_at = [&](double k) {
        on_step();
        return abs_t_at(rows, k);
    };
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

namespace {

constexpr double kZ95 = 1.645;
constexpr double kZ95Squared = 2.706025;

double quantile(double p)
{
    double z = 0;
    kovasexi::inpp(p, z);
    return z;
}

// The lower limit of the benchmark dose of one BMR, d = z0 - zr.
double benchmark_dose_lower_limit(const Regression& r, const BenchmarkDoses& doses, double d, double bmd)
{
    const int k = r.regressor_count;
    const double b1 = r.exposure_slope, t1 = r.coefficient_t(1);
    const double se1 = b1 / t1, t2 = t1 * t1, d2 = (r.case_count - k - 1) * 2.0;
    const double l = std::fabs(d) * doses.adjusted_sd * (1 - kZ95Squared / d2) /
                     (std::fabs(b1) + kZ95 * se1 * kova::checked_sqrt(1 + (t2 - kZ95Squared) / d2));
    if (l > 0) return l;
    return bmd * std::fabs(b1) / std::fabs(doses.slope_limit);
}

}  // namespace

BenchmarkDoses benchmark_doses(const Regression& r, double background_rate, double beta1)
{
    const int n = r.case_count, k = r.regressor_count;
    const double b1 = r.exposure_slope;
    BenchmarkDoses out;
    kova::Vec<double> adjusted(n);
    for (int i = 1; i <= n; ++i) adjusted(i) = r.fit_matrix(i, k + 1) - b1 * r.fit_matrix(i, 1);
    const double fc = analyses::f_quantile(0.05f, 1, static_cast<float>(n - k - 1));
    const double c = kova::checked_sqrt(kova::checked_div(b1 * b1 * r.residual_ms, r.regression_ss) * fc);
    out.slope_limit = b1 > 0 ? b1 + c : b1 - c;
    kova::Vec<double> probabilities(n);
    double mean = 0, sd = 0;
    kova_dll::pelo(static_cast<int16_t>(n), 1, adjusted.base(), probabilities.base(), mean, sd);
    out.adjusted_sd = sd;

    const double po = background_rate;
    double z0 = quantile(po), z10 = quantile(po + 0.10), z05 = quantile(po + 0.05), z02 = quantile(po + 0.02);
    if (beta1 > 0) {
        z0 = -z0;
        z10 = -z10;
        z05 = -z05;
        z02 = -z02;
    }
    out.bmd_02 = kova::checked_div(out.adjusted_sd * (z0 - z02), b1);
    out.bmdl_02 = benchmark_dose_lower_limit(r, out, z0 - z02, out.bmd_02);
    out.bmd_05 = kova::checked_div(out.adjusted_sd * (z0 - z05), b1);
    out.bmdl_05 = benchmark_dose_lower_limit(r, out, z0 - z05, out.bmd_05);
    out.bmd_10 = kova::checked_div(out.adjusted_sd * (z0 - z10), b1);
    out.bmdl_10 = benchmark_dose_lower_limit(r, out, z0 - z10, out.bmd_10);
    out.cutoff_point = out.adjusted_sd * z10 + r.intercept + b1 * out.bmd_10;
    return out;
}

namespace {

// v to the power 1 / q, for a dose on the q-th power of the exposure.
double back_transform_dose(double v, double q) { return v > 0 ? std::exp(std::log(v) / q) : 0; }

}  // namespace

void back_transform_doses(BenchmarkDoses& d, ExposureForm form, double power)
{
    double* doses[] = {&d.bmd_02, &d.bmd_05, &d.bmd_10, &d.bmdl_02, &d.bmdl_05, &d.bmdl_10};
    for (double* v : doses) {
        if (form == kLog10) *v = std::expm1(*v * std::log(10.0));  // 10^v - 1 without cancellation
        if (form == kSqrt) *v = back_transform_dose(*v, 0.5);
        if (form == kPower) *v = back_transform_dose(*v, power);
    }
}

bool cutoff_within_range(float* responses, int16_t n, double cutoff)
{
    float low = 0, high = 0, skipped = 0;
    kova_dll::defo(n, responses, low, high, skipped, 0);
    const double top = high + (static_cast<double>(high) - low) / 50;
    const double bottom = low - (top - low) / 50;
    return cutoff <= top && cutoff >= bottom;
}

double least_dose_sum(float* exposures, int16_t n)
{
    float low = 0, high = 0, skipped = 0;
    kova_dll::defo(n, exposures, low, high, skipped, 0);
    return 1e-4 * (static_cast<double>(high) - low);
}

LikelihoodRatio likelihood_ratio(int n, double r_squared)
{
    LikelihoodRatio lr;
    lr.whole = n * std::log(2 * 3.14159265) + n + 4;
    lr.model = lr.whole + n * kova::checked_log(1 - r_squared);
    lr.g = lr.whole - lr.model;
    return lr;
}

}  // namespace kovabmdc
