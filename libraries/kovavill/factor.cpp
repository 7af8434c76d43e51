// Matrix work of the factor analysis: the summary and correlation matrix of a
// data matrix, a symmetric copy, the ordering of loadings, loadings and
// communalities from eigenvectors, the normalised and the raw varimax
// rotation, the scaling of rows whose communality exceeds 1, and factor
// scores by the regression method.
//
// Matrices are doubles (the data and scores singles) stored by columns from
// index 1; element (i, j) of a matrix with column stride s lies at
// i + s (j - 1).
#include "cross_products.h"
#include "kovavill.h"
#include "matrix_index.h"
#include "routine_table.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace kovavill {

namespace {

using kova::elem;

constexpr int kVarimaxSweeps = 2000;

// The angle of one varimax rotation of a pair of factors from the sums
// A = sum u, B = sum v, C = sum (u^2 - v^2), D = sum 2uv over the rows, with
// m the divisor. With num and den both 0 (for instance two factors whose
// loadings are all 0) no angle is defined and the pair stays as it is:
// `defined` is then false.
struct PairAngle {
    double phi;
    bool defined;
};

PairAngle pair_angle(double A, double B, double C, double D, double m, bool pi_when_num_zero)
{
    const double pi = std::acos(-1.0);
    const double num = D - 2 * A * B / m;
    const double den = C - (A * A - B * B) / m;
    if (num == 0 && den == 0) return {0, false};
    double t = std::atan(num / den);
    // A negative den puts 4 phi in the other half-turn; a den of exactly 0
    // leaves the arctangent at +-pi / 2, which is already the maximum.
    if (den < 0 || std::isnan(den)) {
        const bool up = pi_when_num_zero ? num >= 0 : num > 0;
        t = up ? t + pi : t - pi;
    }
    return {t / 4, true};
}

// The sums of one pair of columns j1, j2 of L over p rows, each row divided
// by scale(i) (1 for the raw rotation).
template <typename Scale>
PairAngle varimax_pair(double* l, int p, int j1, int j2, double m, bool pi_when_num_zero, Scale scale)
{
    double A = 0, B = 0, C = 0, D = 0;
    for (int i = 1; i <= p; ++i) {
        const double d = scale(i);
        const double x = l[elem(i, j1, p + 1)] / d, y = l[elem(i, j2, p + 1)] / d;
        const double u = x * x - y * y, v = 2 * x * y;
        A += u;
        B += v;
        C += u * u - v * v;
        D += 2 * u * v;
    }
    return pair_angle(A, B, C, D, m, pi_when_num_zero);
}

void rotate_pair(double* l, int p, int j1, int j2, double phi)
{
    const double c = std::cos(phi), s = std::sin(phi);
    for (int i = 1; i <= p; ++i) {
        double& a = l[elem(i, j1, p + 1)];
        double& b = l[elem(i, j2, p + 1)];
        const double x = a, y = b;
        a = c * x + s * y;
        b = c * y - s * x;
    }
}

}  // namespace

// Per variable of the n x p data X (stride n + 1): mean, largest and smallest
// value, variance (divisor n - 1) and standard deviation, and the p x p
// correlation matrix R (stride p + 1). err = 1 at the first variable without
// spread; that variable and the ones before it have their mean, max and min,
// and var holds their sums of squared deviations; sd and R are not written.
//
// A constant variable is recognised by its largest value equalling its
// smallest, as well as by a sum of squared deviations (about the mean, in
// the shared centred kernel) of 0.
int32_t shok(int16_t n_, int16_t p_, float* X, double* mean, float* max, float* min, double* sd, double* var,
             double* R, int16_t* err)
{
    const int n = n_, p = p_;
    *err = 0;
    if (n < 1) {
        if (p >= 1) *err = 1;
        return 1;
    }
    const kova::CentredProducts c = kova::centred_products(n, kova::matrix_columns(p, X, n + 1));
    for (int j = 1; j <= p; ++j) {
        float lo = X[elem(1, j, n + 1)], hi = lo;
        for (int s = 1; s <= n; ++s) {
            const float v = X[elem(s, j, n + 1)];
            if (v < lo) lo = v;
            if (v > hi) hi = v;
        }
        const double ss = c.ss(j);
        mean[j] = c.mean(j);
        min[j] = lo;
        max[j] = hi;
        var[j] = ss;
        if (!(ss > 0) || lo == hi) {
            *err = 1;
            return 1;
        }
    }
    for (int i = 1; i <= p; ++i)
        for (int j = i + 1; j <= p; ++j) {
            const double r = c.sp(i, j) / std::sqrt(var[i] * var[j]);
            R[elem(i, j, p + 1)] = r;
            R[elem(j, i, p + 1)] = r;
        }
    for (int j = 1; j <= p; ++j) {
        R[elem(j, j, p + 1)] = 1;
        var[j] = var[j] / (n - 1);
        sd[j] = std::sqrt(var[j]);
    }
    return 1;
}

KOVA_EXPORT(shok)

// B(i, j) = B(j, i) = A(i, j) for i <= j (stride p + 1); A and B may be the
// same array.
int32_t shon(int16_t p_, double* A, double* B)
{
    const int p = p_;
    for (int j = 1; j <= p; ++j)
        for (int i = 1; i <= j; ++i) {
            const double a = A[elem(i, j, p + 1)];
            B[elem(i, j, p + 1)] = a;
            B[elem(j, i, p + 1)] = a;
        }
    return 1;
}

KOVA_EXPORT(shon)

// ss(j) = the sum of squares of column j of the p x k loadings L (stride
// p + 1); the columns and ss in descending order of ss, equal sums kept in
// their order.
int32_t shoq(int16_t p_, int16_t k_, double* ss, double* L)
{
    const int p = p_, k = k_;
    for (int j = 1; j <= k; ++j) {
        double sum = 0;
        for (int i = 1; i <= p; ++i) sum += L[elem(i, j, p + 1)] * L[elem(i, j, p + 1)];
        ss[j] = sum;
    }
    for (int i = 1; i <= k - 1; ++i)
        for (int j = i + 1; j <= k; ++j)
            if (ss[j] > ss[i]) {
                std::swap(ss[i], ss[j]);
                for (int t = 1; t <= p; ++t) std::swap(L[elem(t, i, p + 1)], L[elem(t, j, p + 1)]);
            }
    return 1;
}

KOVA_EXPORT(shoq)

// Loadings L(i, j) = sqrt(ev(j)) V(i, j) (p x k, stride p + 1), communalities
// h(i) and new uniquenesses u(i) = 1 - h(i); cnt = the number of variables
// whose communality moved by less than 1e-14 from the 1 - u(i) handed in.
int32_t vari(int16_t p_, int16_t k_, double* L, double* ev, double* V, double* h, double* u, int16_t* cnt)
{
    const int p = p_, k = k_;
    *cnt = 0;
    for (int i = 1; i <= p; ++i) {
        double sum = 0;
        for (int j = 1; j <= k; ++j) {
            const double l = std::sqrt(ev[j]) * V[elem(i, j, p + 1)];
            L[elem(i, j, p + 1)] = l;
            sum += l * l;
        }
        h[i] = sum;
        if (std::fabs(u[i] + h[i] - 1) < 1e-14) ++*cnt;
        u[i] = 1 - h[i];
    }
    return 1;
}

KOVA_EXPORT(vari)

// Kaiser's normalised varimax rotation of the p x k loadings L (stride p + 1)
// with communalities h, m the divisor of the angle formula: sweeps over all
// pairs of factors until the criterion moves by less than 1e-13; h is
// recomputed after every sweep. err = 1 when 2000 sweeps pass without that,
// L then holding the loadings of the last sweep.
int32_t vark(int16_t m_, int16_t p_, int16_t k_, double* h, double* L, int16_t* err)
{
    const int p = p_, k = k_;
    const double m = m_;
    *err = 0;
    auto l = [&](int i, int j) -> double& { return L[elem(i, j, p + 1)]; };
    double previous = 0;
    for (int sweep = 0;;) {
        double criterion = 0;
        for (int j = 1; j <= k; ++j) {
            double squares = 0, sum = 0;
            for (int i = 1; i <= p; ++i) {
                const double w = l(i, j) * l(i, j) / h[i];
                squares += w * w;
                sum += w;
            }
            criterion += p * squares - sum * sum;
        }
        if (std::fabs(criterion - previous) < 1e-13) return 1;

        for (int j1 = 1; j1 <= k - 1; ++j1)
            for (int j2 = j1 + 1; j2 <= k; ++j2) {
                const PairAngle angle =
                    varimax_pair(L, p, j1, j2, m, true, [&](int i) { return std::sqrt(h[i]); });
                if (angle.defined) rotate_pair(L, p, j1, j2, angle.phi);
            }
        for (int i = 1; i <= p; ++i) {
            double sum = 0;
            for (int j = 1; j <= k; ++j) sum += l(i, j) * l(i, j);
            h[i] = sum;
        }
        if (++sweep == kVarimaxSweeps) {
            *err = 1;
            return 1;
        }
        previous = criterion;
    }
}

KOVA_EXPORT(vark)

// One sweep of the raw varimax rotation of the p x k loadings L (stride
// p + 1), p the divisor; a pair is rotated only when its angle exceeds
// 1e-12, and flag = 1 when any was, else 0.
int32_t varl(int16_t p_, int16_t k_, double* L, float* flag)
{
    const int p = p_, k = k_;
    *flag = 0;
    for (int j1 = 1; j1 <= k - 1; ++j1)
        for (int j2 = j1 + 1; j2 <= k; ++j2) {
            const PairAngle angle = varimax_pair(L, p, j1, j2, p, false, [](int) { return 1.0; });
            if (angle.defined && std::fabs(angle.phi) > 1e-12) {
                rotate_pair(L, p, j1, j2, angle.phi);
                *flag = 1;
            }
        }
    return 1;
}

KOVA_EXPORT(varl)

// L = A (p x k, stride p + 1) with every row whose communality exceeds 1
// scaled to communality 1; h = the communalities before scaling; cnt = the
// number of rows scaled.
int32_t varm(int16_t p_, int16_t k_, double* L, double* A, double* h, int16_t* cnt)
{
    const int p = p_, k = k_;
    *cnt = 0;
    for (int i = 1; i <= p; ++i) {
        double sum = 0;
        for (int j = 1; j <= k; ++j) {
            const double x = A[elem(i, j, p + 1)];
            L[elem(i, j, p + 1)] = x;
            sum += x * x;
        }
        h[i] = sum;
        if (sum > 1) {
            const double root = std::sqrt(sum);
            for (int j = 1; j <= k; ++j) L[elem(i, j, p + 1)] /= root;
            ++*cnt;
        }
    }
    return 1;
}

KOVA_EXPORT(varm)

// Factor score coefficients by the regression method, W(f, i) = the sum over
// t of L(t, f) Ri(t, i) (k x p, stride k + 1), and the scores of the n
// samples, S(s, f) = the sum over i of the standardised X(s, i) times
// W(f, i) (n x k singles, stride n + 1). No value is skipped as missing.
int32_t scor(int16_t n_, int16_t p_, int16_t k_, double* L, double* Ri, double* W, float* X, double* mean,
             double* var, float* S)
{
    const int n = n_, p = p_, k = k_;
    for (int f = 1; f <= k; ++f)
        for (int i = 1; i <= p; ++i) {
            double sum = 0;
            for (int t = 1; t <= p; ++t) sum += L[elem(t, f, p + 1)] * Ri[elem(t, i, p + 1)];
            W[elem(f, i, k + 1)] = sum;
        }
    std::vector<double> sd(static_cast<size_t>(p > 0 ? p + 1 : 1));
    for (int i = 1; i <= p; ++i) sd[static_cast<size_t>(i)] = std::sqrt(var[i]);
    // The standardised values of a block of samples are formed once, column
    // by column as the data lie, and serve every factor: each score is the
    // same sum, term for term in the same order, as when they are formed
    // again for each factor.
    constexpr int kBlock = 64;
    const size_t row = static_cast<size_t>(p > 0 ? p : 1);
    std::vector<double> z(static_cast<size_t>(kBlock) * row);
    for (int first = 1; first <= n; first += kBlock) {
        const int last = std::min(n, first + kBlock - 1);
        for (int i = 1; i <= p; ++i)
            for (int s = first; s <= last; ++s)
                z[static_cast<size_t>(s - first) * row + static_cast<size_t>(i - 1)] =
                    (X[elem(s, i, n + 1)] - mean[i]) / sd[static_cast<size_t>(i)];
        for (int s = first; s <= last; ++s) {
            const double* zs = z.data() + static_cast<size_t>(s - first) * row;
            for (int f = 1; f <= k; ++f) {
                double sum = 0;
                for (int i = 1; i <= p; ++i) sum += zs[i - 1] * W[elem(f, i, k + 1)];
                S[elem(s, f, n + 1)] = static_cast<float>(sum);
            }
        }
    }
    return 1;
}

KOVA_EXPORT(scor)

}  // namespace kovavill
