// Newton iteration of a Weibull regression with covariates and censoring.
// Parameters b[1..k]: covariate coefficients b[1..k-2], intercept b[k-1],
// shape kappa = b[k]. Data X with column length n: covariates in columns
// 1..k-2, the time in column k-1 and (for the routines with censoring) the
// status in column k. With eta = b[k-1] + sum X(i, j) b[j] and
// Lambda = exp(eta) t^kappa, observation i adds
//   -Lambda + delta (eta + ln kappa + (kappa - 1) ln t)
// to the log-likelihood, delta being 1 for an event and 0 when censored.
#include "kovasexi.h"
#include "pivot_scale.h"
#include "routine_table.h"

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace kovasexi {

namespace {

// One observation's linear predictor and Lambda, from a data matrix of
// singles or doubles.
struct Observation {
    double eta;
    double lambda;
};

template <typename T>
Observation observe(const T* X, long stride, int i, int k, const double* b)
{
    const double kappa = b[k];
    double eta = b[k - 1];
    for (int j = 1; j <= k - 2; ++j) eta += X[i + stride * (j - 1)] * b[j];
    const double t = X[i + stride * (k - 2)];
    return {eta, std::exp(eta) * std::pow(t, kappa)};
}

// Adds the score g (1..k) and the lower triangle of the second derivatives H
// (column length k) of the log-likelihood; the status is read through
// event(i). sing = 1, with g and H left as they were, when kappa < 1e-15.
template <typename T, typename Event>
void weibull_derivatives(int n, int k, const double* b, double* g, double* H, const double* lnt, const T* X,
                         int16_t* sing, Event event)
{
    *sing = 0;
    const double kappa = b[k];
    if (n > 0 && kappa < 1e-15) {
        *sing = 1;
        return;
    }
    const long stride = n + 1L;
    const long hs = k + 1L;
    auto h = [&](int r, int c) -> double& { return H[r + hs * (c - 1)]; };
    for (int i = 1; i <= n; ++i) {
        const Observation o = observe(X, stride, i, k, b);
        const double delta = event(i) ? 1.0 : 0.0;
        const double lam = o.lambda, lt = lnt[i];
        for (int j = 1; j <= k - 2; ++j) g[j] += X[i + stride * (j - 1)] * (delta - lam);
        g[k - 1] += delta - lam;
        g[k] += delta * (lt + 1.0 / kappa) - lam * lt;
        h(k, k) -= lam * lt * lt + delta / (kappa * kappa);
        h(k, k - 1) -= lam * lt;
        h(k - 1, k - 1) -= lam;
        for (int j = 1; j <= k - 2; ++j) {
            const double xj = X[i + stride * (j - 1)];
            h(k - 1, j) -= lam * xj;
            h(k, j) -= lam * xj * lt;
            for (int m = 1; m <= j; ++m) h(j, m) -= lam * xj * X[i + stride * (m - 1)];
        }
    }
    for (int c = 1; c <= k; ++c) {
        for (int d = c + 1; d <= k; ++d) h(c, d) = h(d, c);
    }
}

template <typename T, typename Event>
double weibull_loglik(int n, int k, const double* b, const double* lnt, const T* X, Event event)
{
    const long stride = n + 1L;
    const double kappa = b[k];
    double ll = 0;
    for (int i = 1; i <= n; ++i) {
        const Observation o = observe(X, stride, i, k, b);
        ll -= o.lambda;
        if (event(i)) ll += o.eta + std::log(kappa) + (kappa - 1.0) * lnt[i];
    }
    return ll;
}

}  // namespace

// Gauss-Jordan inversion with row pivoting of the leading n x n part of A
// (column length lda; destroyed) into B (column length n; the caller puts
// zeros off the diagonal), and its determinant. A pivot below 1e-10 at the
// scale of its row and column of A (kova::PivotScale) sets sing = 1 and stops, leaving det as it was.
int32_t ben1(int16_t lda, int16_t n, double* A, double* B, double* det, int16_t* sing)
{
    const long sa = lda + 1L, sb = n + 1L;
    auto a = [&](int r, int c) -> double& { return A[r + sa * (c - 1)]; };
    auto bm = [&](int r, int c) -> double& { return B[r + sb * (c - 1)]; };
    *sing = 0;
    for (int i = 1; i <= n; ++i) bm(i, i) = 1;
    const kova::PivotScale scale(n, a);
    std::vector<int> origin(static_cast<size_t>(n > 0 ? n + 1 : 1));  // the row of A now in row r
    for (int r = 1; r <= n; ++r) origin[static_cast<size_t>(r)] = r;
    double d = 1;
    for (int i = 1; i <= n; ++i) {
        bool swapped = false;
        if (i < n) {
            int p = i;
            for (int r = i + 1; r <= n; ++r) {
                if (std::fabs(a(r, i)) > std::fabs(a(p, i))) p = r;
            }
            if (p != i) {
                swapped = true;
                for (int c = 1; c <= n; ++c) {
                    std::swap(a(p, c), a(i, c));
                    std::swap(bm(p, c), bm(i, c));
                }
                std::swap(origin[static_cast<size_t>(p)], origin[static_cast<size_t>(i)]);
            }
        }
        const double pivot = a(i, i);
        if (scale.negligible(pivot, origin[static_cast<size_t>(i)], i, 1e-10)) {
            *sing = 1;
            return 1;
        }
        d *= pivot;
        if (swapped) d = -d;
        for (int c = 1; c <= n; ++c) {
            a(i, c) /= pivot;
            bm(i, c) /= pivot;
        }
        for (int r = 1; r <= n; ++r) {
            if (r == i) continue;
            const double f = a(r, i);
            for (int c = 1; c <= n; ++c) {
                a(r, c) -= f * a(i, c);
                bm(r, c) -= f * bm(i, c);
            }
        }
    }
    *det = d;
    return 1;
}
KOVA_EXPORT(ben1)

// Adds the score and second derivatives of the censored log-likelihood to g
// and H (column length k): an observation is an event when its status
// X(i, k) is at least thr.
int32_t ben2(int16_t n, int16_t k, float thr, double* b, double* g, double* H, double* lnt, float* X,
             int16_t* sing)
{
    const float* status = X + (n + 1L) * (k - 1);
    weibull_derivatives(n, k, b, g, H, lnt, X, sing, [&](int i) { return status[i] >= thr; });
    return 1;
}
KOVA_EXPORT(ben2)

// As ben2 for doubles, with every observation an event.
int32_t be22(int16_t n, int16_t k, double* b, double* g, double* H, double* lnt, double* X, int16_t* sing)
{
    weibull_derivatives(n, k, b, g, H, lnt, X, sing, [](int) { return true; });
    return 1;
}
KOVA_EXPORT(be22)

// The censored log-likelihood.
int32_t ben4(int16_t n, int16_t k, float thr, double* b, double* lnt, float* X, double* ll)
{
    const float* status = X + (n + 1L) * (k - 1);
    *ll = weibull_loglik(n, k, b, lnt, X, [&](int i) { return status[i] >= thr; });
    return 1;
}
KOVA_EXPORT(ben4)

// The log-likelihood with every observation an event (X of doubles).
int32_t be44(int16_t n, int16_t k, double* b, double* lnt, double* X, double* ll)
{
    *ll = weibull_loglik(n, k, b, lnt, X, [](int) { return true; });
    return 1;
}
KOVA_EXPORT(be44)

// Copies b[1..n] to a and the n x n matrix D to C (column length n).
int32_t ben3(int16_t n, double* a, double* b, double* C, double* D)
{
    const long stride = n + 1L;
    for (int i = 1; i <= n; ++i) a[i] = b[i];
    for (int c = 1; c <= n; ++c) {
        for (int r = 1; r <= n; ++r) C[r + stride * (c - 1)] = D[r + stride * (c - 1)];
    }
    return 1;
}
KOVA_EXPORT(ben3)

// Convergence measure: new[i] becomes the change new[i] - old[i], and crit
// the sum of |old[i] / change|, a change smaller than eps counting as eps.
int32_t ben9(int16_t n, double eps, double* next, double* old, double* crit)
{
    *crit = 0;
    for (int i = 1; i <= n; ++i) {
        const double d = next[i] - old[i];
        next[i] = d;
        *crit += std::fabs(old[i] / (std::fabs(d) > eps ? d : eps));
    }
    return 1;
}
KOVA_EXPORT(ben9)

// lnx[i] = ln x[i]; a value <= 0 (missing codes included) sets err = 1 and
// stops, the later logarithms unset.
int32_t tlco(int16_t n, float* x, double* lnx, int16_t* err)
{
    *err = 0;
    for (int i = 1; i <= n; ++i) {
        if (x[i] <= 0) {
            *err = 1;
            return 1;
        }
        lnx[i] = std::log(static_cast<double>(x[i]));
    }
    return 1;
}
KOVA_EXPORT(tlco)

}  // namespace kovasexi
