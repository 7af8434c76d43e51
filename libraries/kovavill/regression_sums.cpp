// Splitting the rows of a data matrix into two groups by a threshold, the
// centred sums of a quadratic regression, the fitted values and residuals of
// a multiple regression, and the log-likelihood of a logistic model.
#include "cross_products.h"
#include "kovavill.h"
#include "missing.h"
#include "routine_table.h"

#include <cmath>
#include <cstdint>

namespace kovavill {

namespace {

// Rows with g at or below thr go to A, those above to B, in X's order; rows
// whose g is missing are dropped. With an indicator, column c + 1 of each
// row placed is 0 in A and 1 in B. A table that already holds as many rows
// as its column length takes no more.
void split_rows(int16_t N, int16_t c, int16_t la, int16_t lb, float thr, const float* g, const float* X, float* A,
                float* B, int16_t* na, int16_t* nb, bool indicator)
{
    const long sx = N + 1L, sa = la + 1L, sb = lb + 1L;
    int ra = 0, rb = 0;
    for (int i = 1; i <= N; ++i) {
        if (kova::is_missing(g[i])) continue;
        const bool upper = g[i] > thr;
        float* T = upper ? B : A;
        const long st = upper ? sb : sa;
        int& row = upper ? rb : ra;
        if (row >= (upper ? lb : la)) continue;
        ++row;
        for (int j = 1; j <= c; ++j) T[row + st * (j - 1)] = X[i + sx * (j - 1)];
        if (indicator) T[row + st * c] = upper ? 1.0f : 0.0f;
    }
    *na = static_cast<int16_t>(ra);
    *nb = static_cast<int16_t>(rb);
}

}  // namespace

// Splits the N rows of X (c columns, column length N) into A (column length
// la) and B (column length lb) by the group values g and the threshold thr.
int32_t siml(int16_t N, int16_t c, int16_t la, int16_t lb, float thr, float* g, float* X, float* A, float* B,
             int16_t* na, int16_t* nb)
{
    split_rows(N, c, la, lb, thr, g, X, A, B, na, nb, false);
    return 1;
}
KOVA_EXPORT(siml)

// As siml, with the group indicator (0 in A, 1 in B) in column c + 1.
int32_t simk(int16_t N, int16_t c, int16_t la, int16_t lb, float thr, float* g, float* X, float* A, float* B,
             int16_t* na, int16_t* nb)
{
    split_rows(N, c, la, lb, thr, g, X, A, B, na, nb, true);
    return 1;
}
KOVA_EXPORT(simk)

// Centred sums of squares and products of y on x and q = x^2 (means first,
// then sums of products of deviations): the means mq, mx, my and Sxx are
// set; Sqq, Sxq, Syy, Sqy and Sxy are added to the caller's (cleared)
// values. With no values the means
// and Sxx are 0 and the other sums are left as they were.
int32_t simm(int16_t n, double* mq, double* mx, double* my, double* Sqq, double* Sxq, double* Syy, double* Sqy,
             double* Sxy, double* Sxx, float* x, float* y)
{
    if (n < 1) {
        *mq = *mx = *my = *Sxx = 0;
        return 1;
    }
    auto xv = [x](int32_t i) { return static_cast<double>(x[i]); };
    auto yv = [y](int32_t i) { return static_cast<double>(y[i]); };
    auto qv = [x](int32_t i) { return static_cast<double>(x[i]) * x[i]; };
    const kova::PairMoments qx = kova::centred_pair(n, qv, xv), qy = kova::centred_pair(n, qv, yv),
                            xy = kova::centred_pair(n, xv, yv);
    *mq = qx.x.mean;
    *mx = qx.y.mean;
    *my = qy.y.mean;
    *Sxx = qx.y.ss;
    *Sqq += qx.x.ss;
    *Sxq += qx.sp;
    *Syy += qy.y.ss;
    *Sqy += qy.sp;
    *Sxy += xy.sp;
    return 1;
}
KOVA_EXPORT(simm)

// Fitted values yh = b0 + sum of X(i, column) b[j] over the columns whose
// role is 11 (j counting those columns), observed values y from the column
// whose role is 12, residuals e = y - yh (taken from the fit in double; all
// three stored as singles), and the
// sums sse of e^2, se of e and dwn of the squared successive differences.
int32_t duwr(int16_t n, int16_t k, double b0, float* X, float* y, float* yh, float* e, double* b, float* role,
             double* sse, double* dwn, double* se)
{
    const long stride = n + 1L;
    *sse = 0;
    *dwn = 0;
    *se = 0;
    int dependent = 0;
    for (int col = 1; col <= k; ++col) {
        if (role[col] == 12.0f) dependent = col;
    }
    double previous = 0;
    for (int i = 1; i <= n; ++i) {
        double fit = b0;
        int term = 0;
        for (int col = 1; col <= k; ++col) {
            if (role[col] == 11.0f) fit += X[i + stride * (col - 1)] * b[++term];
        }
        yh[i] = static_cast<float>(fit);
        y[i] = dependent > 0 ? X[i + stride * (dependent - 1)] : 0.0f;
        // The residual from the fit in double: far from 0 the fitted value
        // rounded to a single would lose the residual's digits.
        const double r = y[i] - fit;
        e[i] = static_cast<float>(r);
        *sse += r * r;
        *se += r;
        if (i > 1) {
            const double d = r - previous;
            *dwn += d * d;
        }
        previous = r;
    }
    return 1;
}
KOVA_EXPORT(duwr)

// Adds to ll the log-likelihood of the n samples of a logistic model: eta =
// b[col] + sum over j = 1..k of X(i, j) b[j], the event being X(i, col) > c.
int32_t mlra(int16_t n, int16_t k, int16_t col, float c, double* b, float* X, double* ll)
{
    const long stride = n + 1L;
    for (int i = 1; i <= n; ++i) {
        double eta = b[col];
        for (int j = 1; j <= k; ++j) eta += X[i + stride * (j - 1)] * b[j];
        if (X[i + stride * (col - 1)] > c) eta = -eta;
        // ln(1 + exp(eta)) without overflow for a large eta.
        *ll -= eta > 0 ? eta + std::log1p(std::exp(-eta)) : std::log1p(std::exp(eta));
    }
    return 1;
}
KOVA_EXPORT(mlra)

}  // namespace kovavill
