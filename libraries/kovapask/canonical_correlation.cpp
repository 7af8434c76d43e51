// Matrix steps of a canonical correlation analysis between a set of n and a
// set of m variables: products of correlation blocks, the arrangement of the
// blocks with the smaller set first, the weights of one set from the
// eigenvectors of the other, the scaling of eigenvectors with a quadratic
// product, and a transposed product. The eigen-analysis between them is the
// caller's.
//
// Matrices are doubles stored by columns from index 1; a matrix of r rows has
// column stride r + 1.
#include "kovapask.h"
#include "matrix_index.h"
#include "routine_table.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace kovapask {

namespace {

using kova::elem;

// target (order p, stride p + 1) = the symmetric matrix of the lower
// triangle of source (same order and stride).
void copy_symmetric(int p, const double* source, double* target)
{
    for (int j = 1; j <= p; ++j)
        for (int i = j; i <= p; ++i) {
            const double v = source[elem(i, j, p + 1)];
            target[elem(i, j, p + 1)] = v;
            target[elem(j, i, p + 1)] = v;
        }
}

// dst = src for a rows x cols matrix (stride rows + 1).
void copy_matrix(int rows, int cols, const double* src, double* dst)
{
    for (int j = 1; j <= cols; ++j)
        for (int i = 1; i <= rows; ++i) dst[elem(i, j, rows + 1)] = src[elem(i, j, rows + 1)];
}

// out(i, j) = the sum over k = 1..inner of left(i, k) right(k, j), for
// i = 1..rows and j = 1..cols, column by column.
template <typename Left, typename Right, typename Out>
void product(int rows, int cols, int inner, Left left, Right right, Out out)
{
    for (int j = 1; j <= cols; ++j)
        for (int i = 1; i <= rows; ++i) {
            double sum = 0;
            for (int k = 1; k <= inner; ++k) sum += left(i, k) * right(k, j);
            out(i, j, sum);
        }
}

// The weights of the larger set from the eigenvectors of the smaller: with
// `small` the order of the eigenvectors (already copied into own, stride
// small + 1) and bm the cross block (large x small, stride large + 1),
// other(j, i) = the sum over k of bm(j, k) own(k, i) / sqrt(d(i)).
void transfer_weights(int large, int small, const double* bm, const double* own, const double* d, double* other)
{
    product(
        large, small, small, [&](int j, int k) { return bm[elem(j, k, large + 1)]; },
        [&](int k, int i) { return own[elem(k, i, small + 1)]; },
        [&](int j, int i, double sum) { other[elem(j, i, large + 1)] = sum / std::sqrt(d[i]); });
}

}  // namespace

// r = a bm^T (n x m), r(i, j) = the sum over k of a(i, k) bm(j, k), with a
// n x n and bm m x n; then p = bm r (m x m).
int32_t ccca(int16_t n_, int16_t m_, double* r, double* a, double* bm, double* p)
{
    const int n = n_, m = m_;
    product(
        n, m, n, [&](int i, int k) { return a[elem(i, k, n + 1)]; },
        [&](int k, int j) { return bm[elem(j, k, m + 1)]; },
        [&](int i, int j, double sum) { r[elem(i, j, n + 1)] = sum; });
    product(
        m, m, n, [&](int i, int k) { return bm[elem(i, k, m + 1)]; },
        [&](int k, int j) { return r[elem(k, j, n + 1)]; },
        [&](int i, int j, double sum) { p[elem(i, j, m + 1)] = sum; });
    return 1;
}

KOVA_EXPORT(ccca)

// The blocks arranged with the smaller set first. When n < m: x = y^T
// (n x m), s1 = s2 (n x n) and s4 = s3 (m x m); otherwise x = y (m x n),
// s1 = s3 and s4 = s2. y is m x n; s1 and s4 are made symmetric from the
// lower triangle of their sources.
int32_t cccb(int16_t n_, int16_t m_, double* x, double* y, double* s1, double* s2, double* s3, double* s4)
{
    const int n = n_, m = m_;
    if (n < m) {
        for (int j = 1; j <= m; ++j)
            for (int i = 1; i <= n; ++i) x[elem(i, j, n + 1)] = y[elem(j, i, m + 1)];
        copy_symmetric(n, s2, s1);
        copy_symmetric(m, s3, s4);
    } else {
        copy_matrix(m, n, y, x);
        copy_symmetric(m, s3, s1);
        copy_symmetric(n, s2, s4);
    }
    return 1;
}

KOVA_EXPORT(cccb)

// The weights of both sets from the eigenvectors a of the smaller one and
// its eigenvalues d. When m < n: y = a (m x m) and x(j, i) = the sum over k
// of bm(j, k) y(k, i) / sqrt(d(i)) (bm and x n x m); otherwise x = a (n x n)
// and y(j, i) = the sum over k of bm(j, k) x(k, i) / sqrt(d(i)) (bm and y
// m x n).
int32_t cccc(int16_t n_, int16_t m_, double* x, double* y, double* a, double* bm, double* d)
{
    const int n = n_, m = m_;
    if (m < n) {
        copy_matrix(m, m, a, y);
        transfer_weights(n, m, bm, y, d, x);
    } else {
        copy_matrix(n, n, a, x);
        transfer_weights(m, n, bm, x, d, y);
    }
    return 1;
}

KOVA_EXPORT(cccc)

// w = v; t(j, i) = w(i, j) / sqrt(s(j)); then w = t c t^T, all n x n.
int32_t cccd(int16_t n_, double* w, double* v, double* t, double* s, double* c)
{
    const int n = n_;
    const int st = n + 1;
    copy_matrix(n, n, v, w);
    for (int j = 1; j <= n; ++j) {
        const double root = std::sqrt(s[j]);
        for (int i = 1; i <= n; ++i) t[elem(j, i, st)] = w[elem(i, j, st)] / root;
    }
    // tc = t c, then w = tc t^T.
    std::vector<double> tc(static_cast<size_t>(st) * static_cast<size_t>(n > 0 ? n : 0) + 1);
    product(
        n, n, n, [&](int i, int k) { return t[elem(i, k, st)]; }, [&](int k, int l) { return c[elem(k, l, st)]; },
        [&](int i, int l, double sum) { tc[elem(i, l, st)] = sum; });
    product(
        n, n, n, [&](int i, int l) { return tc[elem(i, l, st)]; }, [&](int l, int j) { return t[elem(j, l, st)]; },
        [&](int i, int j, double sum) { w[elem(i, j, st)] = sum; });
    return 1;
}

KOVA_EXPORT(cccd)

// w = v; then v = u^T w, v(i, j) = the sum over k of u(k, i) w(k, j), all
// n x n.
int32_t ccce(int16_t n_, double* w, double* v, double* u)
{
    const int n = n_;
    const int st = n + 1;
    copy_matrix(n, n, v, w);
    product(
        n, n, n, [&](int i, int k) { return u[elem(k, i, st)]; }, [&](int k, int j) { return w[elem(k, j, st)]; },
        [&](int i, int j, double sum) { v[elem(i, j, st)] = sum; });
    return 1;
}

KOVA_EXPORT(ccce)

}  // namespace kovapask
