// Covariance matrices, a determinant and Hotelling's T-squared for one
// sample, two samples and the successive differences of one sample's means.
//
// Data matrices are singles by (row, variable) with column stride n + 1;
// covariance matrices are doubles with the stride each routine states;
// element (i, j) with stride s lies at i + s (j - 1). All sums are doubles.
#include "cross_products.h"
#include "kovatevi.h"
#include "matrix_index.h"
#include "missing.h"
#include "routine_table.h"
#include "value_range.h"

#include <cmath>
#include <cstdint>

namespace kovatevi {

namespace {

using kova::elem;

// The quadratic form d' S d over i, j = 1..p, S of stride s.
double quadratic_form(int p, const double* S, int s, const double* d)
{
    double sum = 0;
    for (int i = 1; i <= p; ++i)
        for (int j = 1; j <= p; ++j) sum += S[elem(i, j, s)] * d[i] * d[j];
    return sum;
}

}  // namespace

// Per variable of the n x k data X: Y = a copy, mean, sd (divisor n - 1),
// min and max (999999 and -999999 without rows); C1 and C2 (stride k + 1)
// both receive the covariance matrix. No value is taken as missing.
int32_t logw(int16_t n, int16_t k, float* X, float* Y, double* mean, double* sd, float* min, float* max, double* C1,
             double* C2)
{
    const int ds = n + 1, cs = k + 1;
    const kova::CentredProducts c = kova::centred_products(n, kova::matrix_columns(k, X, n + 1));
    for (int i = 1; i <= k; ++i) {
        kova::ValueRange range;
        for (int r = 1; r <= n; ++r) {
            const float x = X[elem(r, i, ds)];
            Y[elem(r, i, ds)] = x;
            range.add(x);
        }
        min[i] = range.low_or(999999.0f);
        max[i] = range.high_or(-999999.0f);
        // With no rows there is no mean; with one row no spread.
        mean[i] = c.mean(i);
        sd[i] = n > 1 ? std::sqrt(c.ss(i) / (n - 1)) : 0;
    }
    for (int i = 1; i <= k; ++i)
        for (int j = i; j <= k; ++j) {
            const double v = n > 1 ? c.sp(i, j) / (n - 1) : 0;
            C1[elem(i, j, cs)] = C1[elem(j, i, cs)] = v;
            C2[elem(i, j, cs)] = C2[elem(j, i, cs)] = v;
        }
    return 1;
}

KOVA_EXPORT(logw)

// Column means of the n x k data X, rounded to singles; SP (stride k + 1)
// accumulates the sums of cross products about those means, and SP2 receives
// a copy of SP. No value is taken as missing.
int32_t izu1(int16_t n, int16_t k, float* X, float* mean, double* SP, double* SP2)
{
    const int cs = k + 1;
    const kova::CentredProducts c = kova::centred_products(n, kova::matrix_columns(k, X, n + 1));
    if (n > 0)
        for (int i = 1; i <= k; ++i) mean[i] = static_cast<float>(c.mean(i));
    // About the rounded means the sums exceed those about the exact means by
    // n (exact - rounded) products.
    for (int i = 1; i <= k; ++i)
        for (int j = i; j <= k; ++j) {
            const double shift = n * (c.mean(i) - mean[i]) * (c.mean(j) - mean[j]);
            SP[elem(i, j, cs)] += c.sp(i, j) + shift;
            SP[elem(j, i, cs)] = SP[elem(i, j, cs)];
        }
    for (int j = 1; j <= k; ++j)
        for (int i = 1; i <= k; ++i) SP2[elem(i, j, cs)] = SP[elem(i, j, cs)];
    return 1;
}

KOVA_EXPORT(izu1)

// The pooled covariance S = ((na - 1) S1 + (nb - 1) S2) / (na + nb - 2), all
// p x p with stride p + 1. With na + nb = 2 there is no pooled estimate and
// S is set to 0.
int32_t tev5(int16_t na, int16_t nb, int16_t p, double* S, double* S1, double* S2)
{
    const int s = p + 1;
    const int df = na + nb - 2;
    for (int j = 1; j <= p; ++j)
        for (int i = 1; i <= p; ++i) {
            const size_t e = elem(i, j, s);
            S[e] = df != 0 ? ((na - 1) * S1[e] + (nb - 1) * S2[e]) / df : 0;
        }
    return 1;
}

KOVA_EXPORT(tev5)

// det = the determinant of the p x p matrix A (stride p + 1), by Gaussian
// elimination; A is left upper triangular. A row is exchanged (changing the
// sign) only when a pivot is exactly zero; when the whole rest of its column
// is zero too, det = 0.
int32_t tev6(int16_t p, double* A, double* det)
{
    const int s = p + 1;
    auto E = [&](int r, int c) -> double& { return A[elem(r, c, s)]; };
    double product = 1;
    for (int i = 1; i <= p - 1; ++i) {
        if (E(i, i) == 0) {
            int r = i + 1;
            while (r <= p && E(r, i) == 0) ++r;
            if (r > p) {
                *det = 0;
                return 1;
            }
            for (int c = i; c <= p; ++c) std::swap(E(r, c), E(i, c));
            product = -product;
        }
        product *= E(i, i);
        for (int j = i + 1; j <= p; ++j) {
            const double f = E(j, i) / E(i, i);
            for (int c = i; c <= p; ++c) E(j, c) -= f * E(i, c);
        }
    }
    *det = p >= 1 ? product * E(p, p) : product;
    return 1;
}

KOVA_EXPORT(tev6)

// One-sample T-squared of the mean differences d with the inverse covariance
// Sinv (p x p, stride p + 1), and its F value on p and n - p degrees of
// freedom. F is -999 when n = 1 or p = 0.
int32_t tev2(int16_t n, int16_t p, double* Sinv, double* d, double* T2, double* F)
{
    *T2 = n * quadratic_form(p, Sinv, p + 1, d);
    const double den = static_cast<double>(n - 1) * p;
    *F = den != 0 ? (n - p) * *T2 / den : kova::kMissing;
    return 1;
}

KOVA_EXPORT(tev2)

// Two-sample T-squared of the mean differences d with the inverse pooled
// covariance Sinv (stride p + 1), and its F value on p and na + nb - p - 1
// degrees of freedom. T2 is 0 without samples; F is -999 when
// na + nb = 2 or p = 0.
int32_t tev3(int16_t na, int16_t nb, int16_t p, double* Sinv, double* d, double* T2, double* F)
{
    const int total = na + nb;
    const double weight = total != 0 ? static_cast<double>(na) * nb / total : 0;
    *T2 = weight * quadratic_form(p, Sinv, p + 1, d);
    const double den = static_cast<double>(total - 2) * p;
    *F = den != 0 ? (total - p - 1) * *T2 / den : kova::kMissing;
    return 1;
}

KOVA_EXPORT(tev3)

// C (stride k + 1) = the covariance matrix of the m differences between
// consecutive chosen variables idx(1..m + 1), from their covariance matrix S
// (stride k + 1); C is cleared over k x k first.
int32_t logv(int16_t k, int16_t m, double* S, double* C, int16_t* idx)
{
    const int s = k + 1;
    for (int j = 1; j <= k; ++j)
        for (int i = 1; i <= k; ++i) C[elem(i, j, s)] = 0;
    for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= m; ++j) {
            const int a = idx[i], a1 = idx[i + 1], b = idx[j], b1 = idx[j + 1];
            C[elem(i, j, s)] = S[elem(a, b, s)] - S[elem(a1, b, s)] - S[elem(a, b1, s)] + S[elem(a1, b1, s)];
        }
    return 1;
}

KOVA_EXPORT(logv)

// T-squared for equal means of the p chosen variables idx(1..p), from the
// differences of consecutive means and the inverse Sinv ((p - 1) x (p - 1),
// stride p) of their covariance matrix, with its F value on p - 1 and
// n - p + 1 degrees of freedom. F is -999 when n = 1 or p = 1.
int32_t tev8(int16_t n, int16_t p, double* Sinv, double* mean, int16_t* idx, double* T2, double* F)
{
    const int m = p - 1;
    double sum = 0;
    for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= m; ++j) {
            const double ei = mean[idx[i]] - mean[idx[i + 1]];
            const double ej = mean[idx[j]] - mean[idx[j + 1]];
            sum += ei * Sinv[elem(i, j, p)] * ej;
        }
    *T2 = n * sum;
    const double den = static_cast<double>(n - 1) * m;
    *F = den != 0 ? (n - p + 1) * *T2 / den : kova::kMissing;
    return 1;
}

KOVA_EXPORT(tev8)

// idx(1..m) = the positions i = 1..n, in increasing order, whose flag is 1;
// m, their number, as a single.
int32_t tev7(int16_t n, int16_t* flag, int16_t* idx, float* m)
{
    int count = 0;
    for (int i = 1; i <= n; ++i)
        if (flag[i] == 1) idx[++count] = static_cast<int16_t>(i);
    *m = static_cast<float>(count);
    return 1;
}

KOVA_EXPORT(tev7)

}  // namespace kovatevi
