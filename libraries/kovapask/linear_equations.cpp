// Gauss-Jordan elimination with partial pivoting: the inverse of a matrix,
// the solution of a linear system, and the Newton step of an iterative fit.
//
// Matrices are doubles stored by columns from index 1; element (i, j) of a
// matrix with stride s lies at i + s (j - 1). None of these routines clears
// sing: it is set to 1 on failure and left alone otherwise.
#include "kovapask.h"
#include "matrix_index.h"
#include "pivot_scale.h"
#include "routine_table.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace kovapask {

namespace {

using kova::elem;

// Solves a x = y in place by Gauss-Jordan elimination on rows 1..n of a
// (stride s, destroyed) and y. The pivot of column i is the first row r >= i
// with the largest abs(a(r, i)). Returns false at a pivot of exactly zero
// when zero pivots are tested; otherwise a zero pivot runs on into
// infinities.
bool gauss_jordan(int n, double* a, int s, double* y, bool test_zero)
{
    auto A = [&](int r, int c) -> double& { return a[elem(r, c, s)]; };
    std::vector<double> q(static_cast<size_t>(n + 1));
    for (int i = 1; i <= n; ++i) {
        int pivot = i;
        for (int r = i + 1; r <= n; ++r)
            if (std::fabs(A(r, i)) > std::fabs(A(pivot, i))) pivot = r;
        if (pivot != i) {
            for (int c = i; c <= n; ++c) std::swap(A(pivot, c), A(i, c));
            std::swap(y[pivot], y[i]);
        }
        if (test_zero && A(i, i) == 0) return false;
        const double scale = 1 / A(i, i);
        for (int c = i; c <= n; ++c) A(i, c) = A(i, c) * scale;
        y[i] = y[i] * scale;
        for (int j = 1; j <= n; ++j) q[static_cast<size_t>(j)] = A(j, i);
        for (int j = 1; j <= n; ++j)
            if (j != i) y[j] = y[j] - q[static_cast<size_t>(j)] * y[i];
        for (int c = i; c <= n; ++c) {
            const double top = A(i, c);
            for (int j = 1; j <= n; ++j)
                if (j != i) A(j, c) = A(j, c) - q[static_cast<size_t>(j)] * top;
        }
    }
    return true;
}

bool all_finite(const double* x, int n)
{
    for (int i = 1; i <= n; ++i)
        if (!std::isfinite(x[i])) return false;
    return true;
}

}  // namespace

// b = the inverse of a (both stride n + 1; a is destroyed). A pivot below
// 1e-10 at the scale of its row and column of a (kova::PivotScale: the same
// for a matrix of sums of products in any units) sets sing = 1 and ends the routine with a and b as far
// as they got; so does a result that overflowed. b never keeps an infinity
// or a nan: it is then left as the identity.
int32_t invm(int16_t n_, double* b, double* a, int16_t* sing)
{
    const int n = n_;
    const int s = n + 1;
    auto A = [&](int r, int c) -> double& { return a[elem(r, c, s)]; };
    auto B = [&](int r, int c) -> double& { return b[elem(r, c, s)]; };
    auto identity = [&] {
        for (int c = 1; c <= n; ++c)
            for (int r = 1; r <= n; ++r) B(r, c) = r == c ? 1.0 : 0.0;
    };
    // A failure leaves b as far as it got, unless it holds an infinity or a
    // nan (from a nan in a, or an overflow): b is then the identity again.
    auto fail = [&] {
        *sing = 1;
        for (int c = 1; c <= n; ++c)
            if (!all_finite(&B(0, c), n)) {
                identity();
                break;
            }
        return 1;
    };
    identity();

    const kova::PivotScale scale(n, A);
    std::vector<int> origin(static_cast<size_t>(n + 1));  // the row of a now in row r
    for (int r = 1; r <= n; ++r) origin[static_cast<size_t>(r)] = r;
    std::vector<double> q(static_cast<size_t>(n + 1));
    for (int i = 1; i <= n; ++i) {
        int pivot = i;
        for (int r = i + 1; r <= n; ++r)
            if (std::fabs(A(r, i)) > std::fabs(A(pivot, i))) pivot = r;
        if (pivot != i) {
            for (int c = 1; c <= n; ++c) {
                std::swap(A(pivot, c), A(i, c));
                std::swap(B(pivot, c), B(i, c));
            }
            std::swap(origin[static_cast<size_t>(pivot)], origin[static_cast<size_t>(i)]);
        }
        const double d = A(i, i);
        if (scale.negligible(d, origin[static_cast<size_t>(i)], i, 1e-10)) return fail();
        for (int c = 1; c <= n; ++c) {
            A(i, c) = A(i, c) / d;
            B(i, c) = B(i, c) / d;
        }
        for (int f = 1; f <= n; ++f) q[static_cast<size_t>(f)] = A(f, i);
        for (int c = 1; c <= n; ++c) {
            const double top_a = A(i, c), top_b = B(i, c);
            for (int f = 1; f <= n; ++f) {
                if (f == i) continue;
                A(f, c) = A(f, c) - q[static_cast<size_t>(f)] * top_a;
                B(f, c) = B(f, c) - q[static_cast<size_t>(f)] * top_b;
            }
        }
    }
    for (int c = 1; c <= n; ++c)
        if (!all_finite(&B(0, c), n)) return fail();
    return 1;
}

KOVA_EXPORT(invm)

// y = the solution x of a x = y, a being the leading n x n part of a matrix
// of stride lda + 1 (destroyed). A pivot of exactly zero sets sing = 1 and
// ends the routine; so does a solution that overflowed. y never keeps an
// infinity or a nan: it then gets back the caller's right-hand side.
int32_t lequ(int16_t lda, int16_t n_, double* a, double* y, int16_t* sing)
{
    const int n = n_;
    std::vector<double> given(static_cast<size_t>(n > 0 ? n + 1 : 1));
    for (int i = 1; i <= n; ++i) given[static_cast<size_t>(i)] = y[i];
    const bool solved = gauss_jordan(n, a, lda + 1, y, true);
    if (solved && all_finite(y, n)) return 1;
    *sing = 1;
    if (!all_finite(y, n))
        for (int i = 1; i <= n; ++i) y[i] = given[static_cast<size_t>(i)];
    return 1;
}

KOVA_EXPORT(lequ)

// Newton step: x solves h x = g (h, stride n + 1, is copied into the work
// matrix w; h and g are not changed), p = p - x, and crit = the sum of
// abs(x(i) / p(i)) over the new parameters, a parameter of magnitude at most
// 1e-14 counting as 1e-14. A singular h, which yields no step, leaves p
// unchanged with x = 0 and crit = 1e30, so that no convergence test passes.
int32_t mpvv(int16_t n_, double* x, double* g, double* w, double* h, double* p, double* crit)
{
    const int n = n_;
    const int s = n + 1;
    *crit = 0;
    for (int i = 1; i <= n; ++i) x[i] = g[i];
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r) w[elem(r, c, s)] = h[elem(r, c, s)];
    gauss_jordan(n, w, s, x, false);
    if (!all_finite(x, n)) {
        for (int i = 1; i <= n; ++i) x[i] = 0;
        *crit = 1e30;
        return 1;
    }
    for (int i = 1; i <= n; ++i) {
        p[i] = p[i] - x[i];
        const double q = std::fabs(p[i]) > 1e-14 ? p[i] : 1e-14;
        *crit = *crit + std::fabs(x[i] / q);
    }
    return 1;
}

KOVA_EXPORT(mpvv)

// p = p - s, and crit grows by the sum of abs(s(i) / p(i)) over the new
// parameters, a parameter of magnitude at most 1e-16 counting as 1e-16.
int32_t rele(int16_t n, double* crit, double* p, double* s)
{
    for (int i = 1; i <= n; ++i) {
        p[i] = p[i] - s[i];
        const double q = std::fabs(p[i]) > 1e-16 ? p[i] : 1e-16;
        *crit = *crit + std::fabs(s[i] / q);
    }
    return 1;
}

KOVA_EXPORT(rele)

}  // namespace kovapask
