// Matrix inverse by repeated elimination, the test of equal trailing
// eigenvalues, the raw varimax rotation and the scaling and ordering of
// loadings.
//
// Matrices are doubles stored by columns from index 1; each routine names its
// column stride, and element (i, j) with stride s lies at i + s (j - 1).
#include "kova_dll.h"
#include "matrix_index.h"
#include "routine_table.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace kova_dll {

namespace {

using kova::elem;

// The largest number of varimax sweeps rota makes.
constexpr int kVarimaxSweeps = 1000;

}  // namespace

// The inverse of a, column by column. Column i of the result solves
// a x = e(i) by forward elimination, back substitution and a final division,
// and is stored as row i of b, so b holds the transpose of the inverse (the
// inverse itself for a symmetric a). sing = 1 when a pivot or a diagonal
// element is zero (b is then untouched), or when a column of the result
// overflows or holds a nan (the columns before it stay in b); else sing = 0.
//
// The elimination of a itself (pivot choice, row exchanges, reduced rows) does
// not depend on the right-hand side, so it is done once and its row exchanges
// and multipliers are replayed on each unit vector; every element of the
// result is computed by the same operations, in the same order, as a fresh
// elimination of [a | e(i)] would use.
int32_t jaco(int16_t n_, double* a, double* b, double* /*w*/, int16_t* sing)
{
    const int n = n_;
    const int s = n + 1;
    *sing = 0;
    if (n < 1) return 1;

    // [a | e(i)] is held in local storage rather than in the caller's work
    // array, which some callers size smaller than n + 1 columns of n + 1.
    std::vector<double> w(static_cast<size_t>(s) * static_cast<size_t>(n + 1) + 1);
    auto W = [&](int r, int c) -> double& { return w[elem(r, c, s)]; };

    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r) W(r, c) = a[elem(r, c, n)];

    // Row exchanged into place j at stage j, and the multiplier numerators of
    // that stage (element (r, j) before it is reduced), by position.
    std::vector<int> swap_with(static_cast<size_t>(n + 1));
    std::vector<double> mult(static_cast<size_t>(n + 1) * static_cast<size_t>(n + 1));
    auto M = [&](int r, int j) -> double& { return mult[elem(r, j, s)]; };

    for (int j = 1; j <= n - 1; ++j) {
        // Pivot: the first row whose element in column j is not zero and whose
        // later elements survive a division by it and the multiplication back
        // (to 1e-13 of themselves, so that the same row qualifies at every
        // scale of the matrix: a bound in absolute terms passed over rows of
        // large elements, and then a zero head could stay as the pivot).
        int pivot = j;
        for (int r = j; r <= n; ++r) {
            const double head = W(r, j);
            if (head == 0) continue;
            bool survives = true;
            for (int c = j + 1; c <= n && survives; ++c)
                survives = std::fabs((W(r, c) / head) * head - W(r, c)) <= 1e-13 * std::fabs(W(r, c));
            if (survives) {
                pivot = r;
                break;
            }
        }
        swap_with[static_cast<size_t>(j)] = pivot;
        if (pivot != j)
            for (int c = j; c <= n; ++c) std::swap(W(pivot, c), W(j, c));

        const double d = W(j, j);
        if (d == 0) {
            *sing = 1;
            return 1;
        }
        for (int r = j + 1; r <= n; ++r) M(r, j) = W(r, j);
        // Column j itself is reduced last, after every later column has used
        // its old value.
        for (int c = n; c >= j; --c) {
            const double top = W(j, c);
            for (int r = j + 1; r <= n; ++r) W(r, c) = W(r, c) - M(r, j) * top / d;
        }
    }
    for (int k = 1; k <= n; ++k)
        if (W(k, k) == 0) {
            *sing = 1;
            return 1;
        }

    std::vector<double> x(static_cast<size_t>(n + 1));
    for (int i = 1; i <= n; ++i) {
        // Column n + 1 of w carries the right-hand side e(i).
        for (int r = 1; r <= n; ++r) W(r, n + 1) = r == i ? 1.0 : 0.0;
        for (int j = 1; j <= n - 1; ++j) {
            const int pivot = swap_with[static_cast<size_t>(j)];
            if (pivot != j) std::swap(W(pivot, n + 1), W(j, n + 1));
            const double top = W(j, n + 1);
            const double d = W(j, j);
            for (int r = j + 1; r <= n; ++r) W(r, n + 1) = W(r, n + 1) - M(r, j) * top / d;
        }
        for (int d = n; d >= 2; --d) {
            const double rhs = W(d, n + 1);
            const double diag = W(d, d);
            for (int r = d - 1; r >= 1; --r) W(r, n + 1) = W(r, n + 1) - W(r, d) * rhs / diag;
        }
        // A nearly singular a can overflow; such a column is not a result.
        for (int k = 1; k <= n; ++k) {
            x[static_cast<size_t>(k)] = W(k, n + 1) / W(k, k);
            if (!std::isfinite(x[static_cast<size_t>(k)])) {
                *sing = 1;
                return 1;
            }
        }
        for (int k = 1; k <= n; ++k) b[elem(i, k, s)] = x[static_cast<size_t>(k)];
    }
    return 1;
}

KOVA_EXPORT(jaco)

// Tests that the last p - i eigenvalues are equal, i = 0..k - 1, with the
// chi-square statistic corrected for the i eigenvalues left out: chi(i + 1)
// and its degrees of freedom df(i + 1). lam holds k eigenvalues in
// descending order, nobs the number of observations.
int32_t comk(int16_t p, int16_t k, int16_t nobs, double* lam, double* chi, float* df, int16_t* err)
{
    *err = 0;
    double total = 0, logs = 0;
    for (int j = 1; j <= k; ++j) {
        if (lam[j] <= 0) {
            *err = 1;
            return 1;
        }
        total += lam[j];
        logs += std::log(lam[j]);
    }
    double m = total / p;
    for (int i = 0; i <= k - 1; ++i) {
        const int e = p - i;
        double g = 0;
        if (i > 0) {
            total -= lam[i];
            logs -= std::log(lam[i]);
            if (e != 0) m = total / e;
            for (int j = 1; j <= i; ++j) {
                if (lam[j] == m) {
                    *err = 1;
                    return 1;
                }
                g += 1 / ((lam[j] - m) * (lam[j] - m));
            }
        }
        if (e == 0) {
            *err = 1;
            return 1;
        }
        const double correction = (nobs - 1 - i) - (2.0 * e * e + e + 2) / (6.0 * e) + g * m * m;
        if (m < 1e-10) m = 1e-10;
        chi[i + 1] = correction * (e * std::log(m) - logs);
        df[i + 1] = static_cast<float>((e - 1) * (e + 2) / 2.0);
    }
    return 1;
}

KOVA_EXPORT(comk)

// Raw varimax rotation of the p x k loadings l (stride p + 1) in place, by
// sweeps over all pairs of columns until a sweep changes nothing. iter = the
// number of sweeps. err = 1 when a pair's angle has a zero (or no finite)
// denominator, or when the sweeps have not settled after a thousand (l then
// holds the loadings rotated so far).
int32_t rota(int16_t p_, int16_t k_, double* l, int16_t* iter, int16_t* err)
{
    const int p = p_, k = k_;
    const int s = p + 1;
    *iter = 0;
    *err = 0;
    auto L = [&](int r, int c) -> double& { return l[elem(r, c, s)]; };
    const double pi = std::acos(-1.0);
    for (;;) {
        if (*iter == kVarimaxSweeps) {
            *err = 1;
            return 1;
        }
        ++*iter;
        bool changed = false;
        // Without rows there is nothing to rotate: one sweep changes nothing.
        for (int i = 1; i <= (p > 0 ? k - 1 : 0); ++i)
            for (int j = i + 1; j <= k; ++j) {
                double sa = 0, sb = 0, sc = 0, sd = 0;
                for (int r = 1; r <= p; ++r) {
                    const double x = L(r, i), y = L(r, j);
                    const double u = x * x - y * y, v = 2 * x * y;
                    sa += u;
                    sb += v;
                    sc += u * u - v * v;
                    sd += 2 * u * v;
                }
                const double den = sc - (sa * sa - sb * sb) / p;
                const double num = sd - 2 * sa * sb / p;
                if (den == 0 || !std::isfinite(den) || !std::isfinite(num)) {
                    *err = 1;
                    return 1;
                }
                double phi4 = std::atan(num / den);
                if (den < 0) phi4 = num > 0 ? phi4 + pi : phi4 - pi;
                const double phi = phi4 / 4;
                if (std::fabs(phi) <= 1e-8) continue;
                const double cs = std::cos(phi), sn = std::sin(phi);
                for (int r = 1; r <= p; ++r) {
                    const double x = L(r, i), y = L(r, j);
                    L(r, i) = x * cs + y * sn;
                    L(r, j) = y * cs - x * sn;
                }
                changed = true;
            }
        if (!changed) return 1;
    }
}

KOVA_EXPORT(rota)

// Loadings l(i, j) = sqrt(w(i)) v(i, j) (stride p + 2) with the column sums
// of squares in row p + 1; v (stride p + 1) and ss receive the loadings and
// sums with the factors in descending order of their sums of squares, or in
// the given order when two factors tie. order(j) = the rank of factor j.
int32_t rott(int16_t p_, int16_t k_, double* l, double* v, double* w, float* order, double* ss)
{
    const int p = p_, k = k_;
    auto L = [&](int r, int c) -> double& { return l[elem(r, c, p + 2)]; };
    auto V = [&](int r, int c) -> double& { return v[elem(r, c, p + 1)]; };
    for (int j = 1; j <= k; ++j) {
        double sum = 0;
        for (int i = 1; i <= p; ++i) {
            L(i, j) = std::sqrt(w[i]) * V(i, j);
            sum += L(i, j) * L(i, j);
        }
        L(p + 1, j) = sum;
    }
    for (int i = 1; i <= k; ++i) {
        int above = 0, equal = 0;
        for (int j = 1; j <= k; ++j) {
            if (L(p + 1, j) > L(p + 1, i)) ++above;
            if (L(p + 1, j) == L(p + 1, i)) ++equal;
        }
        const float rank = static_cast<float>(above) + 0.5f * static_cast<float>(equal);
        order[i] = std::floor(rank + 0.5f);
    }
    bool tied = false;
    for (int i = 1; i <= k && !tied; ++i)
        for (int j = i + 1; j <= k && !tied; ++j) tied = order[i] == order[j];
    for (int j = 1; j <= k; ++j) {
        const int to = tied ? j : static_cast<int>(order[j]);
        ss[to] = L(p + 1, j);
        for (int i = 1; i <= p; ++i) V(i, to) = L(i, j);
    }
    return 1;
}

KOVA_EXPORT(rott)

}  // namespace kova_dll
