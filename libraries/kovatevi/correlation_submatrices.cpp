// Sub-matrices of chosen variables or model terms, multiple correlations from
// an inverted correlation matrix, the count of near-perfect correlations and
// the rescaling of standard deviations.
//
// Matrices are doubles stored by columns from index 1; element (i, j) with
// stride s lies at i + s (j - 1).
#include "kovatevi.h"
#include "matrix_index.h"
#include "missing.h"
#include "routine_table.h"

#include <cmath>
#include <cstdint>

namespace kovatevi {

namespace {

using kova::elem;

// Copies the elements of the symmetric S (stride ss) between the chosen rows
// and columns (sel equal to mark) into out (stride so), numbered in order;
// returns their number.
int choose(int n, const float* sel, float mark, const double* S, int ss, double* out, int so)
{
    int u = 0;
    for (int j = 1; j <= n; ++j) {
        if (sel[j] != mark) continue;
        ++u;
        int v = 0;
        for (int l = 1; l <= n; ++l) {
            if (sel[l] != mark) continue;
            ++v;
            out[elem(u, v, so)] = S[elem(j, l, ss)];
        }
    }
    return u;
}

}  // namespace

// P (stride n + 1) and Q (stride ld + 1) = the sub-matrix of the n x n S
// (stride n + 1) between the variables whose sel is 1; m = their number.
int32_t lud3(int16_t n, int16_t ld, float* sel, double* P, double* S, double* Q, int16_t* m)
{
    choose(n, sel, 1, S, n + 1, P, n + 1);
    *m = static_cast<int16_t>(choose(n, sel, 1, S, n + 1, Q, ld + 1));
    return 1;
}

KOVA_EXPORT(lud3)

// T (stride 7) = the sub-matrix of the 5 x 5 S (stride 7) between the model
// terms whose sel is 11.
int32_t izu9(float* sel, double* T, double* S)
{
    choose(5, sel, 11, S, 7, T, 7);
    return 1;
}

KOVA_EXPORT(izu9)

// From the diagonal v of the inverted p x p correlation matrix Rinv (stride
// p + 1) of n samples: R(i) = sqrt(1 - 1 / v), the multiple correlation of
// variable i with the others, and F(i) = (n - p) R^2 / ((p - 1)(1 - R^2)).
// A v below 1 sets err = 1 and leaves R(i) and F(i) alone; err is never
// cleared. With p = 1 there is no F value and F(i) = -999.
int32_t lud4(int16_t n, int16_t p, int16_t* err, double* Rinv, double* R, double* F)
{
    for (int i = 1; i <= p; ++i) {
        const double v = Rinv[elem(i, i, p + 1)];
        if (!(v >= 1)) {
            *err = 1;
            continue;
        }
        R[i] = std::sqrt(1 - 1 / v);
        const double r2 = R[i] * R[i];
        const double den = (p - 1) * (1 - r2);
        F[i] = den != 0 ? (n - p) * r2 / den : kova::kMissing;
    }
    return 1;
}

KOVA_EXPORT(lud4)

// cnt grows by the number of pairs i < j whose correlation R(i, j) (upper
// triangle, stride p + 1) exceeds 0.99999 in absolute value.
int32_t lud7(int16_t p, double* R, int16_t* cnt)
{
    for (int i = 1; i <= p - 1; ++i)
        for (int j = i + 1; j <= p; ++j)
            if (std::fabs(R[elem(i, j, p + 1)]) > 0.99999) ++*cnt;
    return 1;
}

KOVA_EXPORT(lud7)

// a(i) = sqrt((n - 1) / n) b(i), turning standard deviations with the
// divisor n - 1 into ones with the divisor n, and c(i) = d(i), i = 1..p.
// Without samples the factor is 0.
int32_t lud8(int16_t n, int16_t p, double* a, double* b, double* c, double* d)
{
    const double factor = n > 0 ? std::sqrt(static_cast<double>(n - 1) / n) : 0;
    for (int i = 1; i <= p; ++i) {
        a[i] = factor * b[i];
        c[i] = d[i];
    }
    return 1;
}

KOVA_EXPORT(lud8)

}  // namespace kovatevi
