// Fitted Weibull curves at the covariate means, a Weibull-type scale term
// per sample, and the score and second derivatives of the logistic
// log-likelihood for one Newton step. Tables hold n samples by columns with
// stride n + 1; b(1..k) are covariate coefficients, b(k + 1) the intercept
// and b(k + 2) the Weibull shape.
#include "cross_products.h"
#include "kova_dll.h"
#include "routine_table.h"
#include "value_range.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace kova_dll {

namespace {

// b(k + 1) + sum over j = 1..k of b(j) times the mean of column j of x.
double eta_at_means(int n, int k, const double* b, const float* x)
{
    const long stride = n + 1L;
    double eta = b[k + 1];
    for (int j = 1; j <= k; ++j) {
        double sum = 0;
        for (int i = 1; i <= n; ++i) sum += x[i + stride * (j - 1)];
        eta += b[j] * (sum / n);
    }
    return eta;
}

double failure(double eta, double shape, float t)
{
    return 1.0 - std::exp(-std::exp(eta) * std::pow(static_cast<double>(t), shape));
}

// (i - 1) span / (n - 1), the offset of point i of an even grid of n points
// over span; a single point (callers pass two or more) has offset 0.
double grid_offset(int i, double span, int n)
{
    return n > 1 ? (i - 1) * span / (n - 1) : 0.0;
}

}  // namespace

// The cumulative failure curve at the covariate means on the grid of n
// times from 0 to the largest time (column k + 1 of x): cv(i, 1) the time,
// cv(i, 2) its failure probability.
int32_t yosi(int16_t n, int16_t k, double* b, float* x, float* cv)
{
    if (n < 1) return 1;
    const long stride = n + 1L;
    const double eta = eta_at_means(n, k, b, x);
    kova::ValueRange times;
    for (int i = 1; i <= n; ++i) times.add(x[i + stride * k]);
    const float tmax = times.hi;
    for (int i = 1; i <= n; ++i) {
        const float t = static_cast<float>(grid_offset(i, tmax, n));
        cv[i] = t;
        cv[i + stride] = static_cast<float>(failure(eta, b[k + 2], t));
    }
    return 1;
}
KOVA_EXPORT(yosi)

// As yosi on a descending grid from the largest to the smallest of
// cv(1..n, 1); the curve values fill column 2 from the bottom up.
int32_t yosj(int16_t n, int16_t k, int32_t /*unused*/, double* b, float* x, float* cv)
{
    if (n < 1) return 1;
    const long stride = n + 1L;
    const double eta = eta_at_means(n, k, b, x);
    kova::ValueRange times;
    for (int i = 1; i <= n; ++i) times.add(cv[i]);
    const float tmax = times.hi, tmin = times.lo;
    const double span = static_cast<double>(tmax) - tmin;
    for (int i = 1; i <= n; ++i) {
        const float t = static_cast<float>(tmax - grid_offset(i, span, n));
        cv[i] = t;
        cv[n - i + 1 + stride] = static_cast<float>(failure(eta, b[k + 2], t));
    }
    return 1;
}
KOVA_EXPORT(yosj)

// y(i) = exp(c - (sum over j = 1..k of x(i, j) b(j)) / b(k + 2)).
int32_t yosk(int16_t n, int16_t k, double c, double* b, float* x, float* y)
{
    const long stride = n + 1L;
    for (int i = 1; i <= n; ++i) {
        double s = 0;
        for (int j = 1; j <= k; ++j) s += x[i + stride * (j - 1)] * b[j];
        y[i] = static_cast<float>(std::exp(c - s / b[k + 2]));
    }
    return 1;
}
KOVA_EXPORT(yosk)

// Adds the score g(1..k) and the second derivatives h (stride k + 1) of the
// logistic log-likelihood at b: covariates in columns 1..k - 1 of x, the
// response in column k (1 when above thr), b(k) the intercept. The lower
// triangle of h is then copied to the upper.
int32_t nmlf(int16_t k, int16_t n, float* x, double* b, double* g, double* h, float thr)
{
    const long stride = n + 1L, hs = k + 1L;
    auto column = [&](int j) { return x + stride * (j - 1); };
    // The linear predictor of every sample, column by column.
    std::vector<double> eta(static_cast<size_t>(n) + 1, b[k]), e(eta.size()), w(eta.size());
    for (int j = 1; j <= k - 1; ++j) {
        const float* xj = column(j);
        for (int i = 1; i <= n; ++i) eta[i] += xj[i] * b[j];
    }
    const float* y = column(k);
    for (int i = 1; i <= n; ++i) {
        const double p = 1.0 / (1.0 + std::exp(-eta[i]));
        const double q = 1.0 - p;
        e[i] = thr < y[i] ? q : -p;
        w[i] = p * q;
        g[k] += e[i];
    }
    for (int j = 1; j <= k - 1; ++j) {
        const float* xj = column(j);
        for (int i = 1; i <= n; ++i) g[j] += xj[i] * e[i];
    }
    std::vector<const float*> covariates;
    for (int j = 1; j <= k - 1; ++j) covariates.push_back(column(j));
    kova::subtract_weighted_products(n, covariates, w.data(), h + 1, static_cast<int>(hs));
    auto H = [&](int r, int c) -> double& { return h[r + hs * (c - 1)]; };
    for (int i = 1; i <= k; ++i) {
        for (int j = 1; j < i; ++j) H(j, i) = H(i, j);
    }
    return 1;
}
KOVA_EXPORT(nmlf)

}  // namespace kova_dll
