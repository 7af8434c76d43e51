// Correlations, the interval of a correlation, Spearman's coefficient with
// ties, trend removal, and the sums of a polynomial regression of y on x up
// to the fifth power.
#include "kovasexi.h"
#include "missing.h"
#include "routine_table.h"

#include <cmath>
#include <cstdint>

namespace kovasexi {

namespace {

// The moment matrix is 6 x 6 with column length 6: element (i, j) at
// i + 7 (j - 1).
constexpr long moment(int i, int j)
{
    return i + 7L * (j - 1);
}

// tanh(u) written as (exp(2u) - 1) / (exp(2u) + 1).
double fisher_back(double u)
{
    const double e = std::exp(2.0 * u);
    return (e - 1.0) / (e + 1.0);
}

}  // namespace

// Pearson r of x[1..n] and y[1..n] about the means sx / n and sy / n; r = 0
// when either sum of squares is 0. No value is treated as missing.
int32_t lgiL(int32_t n, double sx, double sy, float* r, float* x, float* y)
{
    double sxx = 0, syy = 0, sxy = 0;
    if (n > 0) {
        const double mx = sx / n, my = sy / n;
        for (int32_t i = 1; i <= n; ++i) {
            const double dx = x[i] - mx, dy = y[i] - my;
            sxx += dx * dx;
            syy += dy * dy;
            sxy += dx * dy;
        }
    }
    *r = (sxx == 0 || syy == 0) ? 0.0f : static_cast<float>(sxy / std::sqrt(sxx * syy));
    return 1;
}
KOVA_EXPORT(lgiL)

int32_t logi(int16_t n, double sx, double sy, float* r, float* x, float* y) { return lgiL(n, sx, sy, r, x, y); }
KOVA_EXPORT(logi)

// 95% interval of the correlation r from n pairs by Fisher's z; the caller
// passes |r| < 1 and n > 3.
int32_t kukn(float r, float n, float* hi, float* lo)
{
    const double z = 0.5 * std::log((1.0 + r) / (1.0 - r));
    const double e = 1.96 / std::sqrt(n - 3.0);
    *hi = static_cast<float>(fisher_back(z + e));
    *lo = static_cast<float>(fisher_back(z - e));
    return 1;
}
KOVA_EXPORT(kukn)

// Spearman's coefficient from the sum of squared rank differences d2 and the
// tie sums tx and ty (each the sum of t^3 - t over groups of t tied ranks).
int32_t kukr(float n, double tx, double ty, double d2, double* rs)
{
    const double nn = n;
    const double n3 = nn * (nn - 1.0) * (nn + 1.0);
    const double denominator = (n3 - tx) * (n3 - ty);
    *rs = denominator == 0 ? 0.0 : (n3 - 6.0 * d2 - (tx + ty) / 2.0) / std::sqrt(denominator);
    return 1;
}
KOVA_EXPORT(kukr)

// Removes a linear trend: y[i] -= (x[i] - m) b, the product rounded to
// single precision before the subtraction.
int32_t lgdL(int32_t n, float m, double b, float* x, float* y)
{
    for (int32_t i = 1; i <= n; ++i) {
        const float d = x[i] - m;
        const float product = static_cast<float>(d * b);
        y[i] = y[i] - product;
    }
    return 1;
}
KOVA_EXPORT(lgdL)

int32_t logd(int16_t n, float m, double b, float* x, float* y) { return lgdL(n, m, b, x, y); }
KOVA_EXPORT(logd)

// Compacts the pairs of x and y in which neither value is missing into the
// columns x, x^2, ..., x^5 and y of the polynomial regression, and gives the
// six column means in mom[1..6] and the number of pairs in m.
int32_t tako(int16_t n, float* x, float* y, double* X1, double* X2, double* X3, double* X4, double* X5,
             double* Y, double* mom, float* m)
{
    for (int i = 1; i <= 6; ++i) mom[i] = 0;
    int count = 0;
    for (int j = 1; j <= n; ++j) {
        if (kova::is_missing(x[j]) || kova::is_missing(y[j])) continue;
        ++count;
        const double v = x[j];
        const double p2 = v * v, p3 = p2 * v, p4 = p3 * v, p5 = p4 * v;
        X1[count] = v;
        X2[count] = p2;
        X3[count] = p3;
        X4[count] = p4;
        X5[count] = p5;
        Y[count] = y[j];
        mom[1] += v;
        mom[2] += p2;
        mom[3] += p3;
        mom[4] += p4;
        mom[5] += p5;
        mom[6] += y[j];
    }
    if (count > 0) {
        for (int i = 1; i <= 6; ++i) mom[i] /= count;
    }
    *m = static_cast<float>(count);
    return 1;
}
KOVA_EXPORT(tako)

// Sums of cross products of deviations S(i, j) of the m x 6 polynomial
// matrix X (column length m) about mean[1..6], and the standard deviations
// sd[i] = sqrt(S(i, i) / (m - 1)). With fewer than two rows there is no
// spread: sd is 0 rather than the NaN of 0 / 0, so that logf gives each
// variable correlation 0.
int32_t logc(int16_t m, double* X, double* mean, double* S, double* sd)
{
    const long stride = m + 1L;
    for (int i = 1; i <= 6; ++i) {
        for (int j = i; j <= 6; ++j) {
            double s = 0;
            for (int k = 1; k <= m; ++k) {
                s += (X[k + stride * (i - 1)] - mean[i]) * (X[k + stride * (j - 1)] - mean[j]);
            }
            S[moment(i, j)] = s;
            S[moment(j, i)] = s;
        }
        sd[i] = m >= 2 ? std::sqrt(S[moment(i, i)] / (m - 1)) : 0.0;
    }
    return 1;
}
KOVA_EXPORT(logc)

// Correlation matrix from the sums S and standard deviations sd: r below the
// diagonal, its t value with m - 2 degrees of freedom above (99.999 with the
// sign of r when |r| >= 0.9999), 1 on the diagonal, 0 in the row and column
// of a constant variable (sd 0: the caller judges a spread that is only the
// rounding of equal values, at the data's own scale, and gives it sd 0).
int32_t logf(int16_t m, double* R, double* S, double* sd)
{
    for (int i = 1; i <= 6; ++i) {
        R[moment(i, i)] = 1;
        for (int j = i + 1; j <= 6; ++j) {
            const double sds = sd[i] * sd[j];
            if (!(sds > 0)) {
                R[moment(j, i)] = 0;
                R[moment(i, j)] = 0;
                continue;
            }
            const double r = S[moment(j, i)] / (sds * (m - 1));
            R[moment(j, i)] = r;
            if (std::fabs(r) < 0.9999) {
                R[moment(i, j)] = r * std::sqrt((m - 2) / (1 - r * r));
            } else {
                R[moment(i, j)] = r < 0 ? -99.999 : 99.999;
            }
        }
    }
    return 1;
}
KOVA_EXPORT(logf)

// Fitted values, residuals and the sums of a polynomial model: the terms are
// the columns k = 1..5 of X with sel[k] = 11, in order, with coefficients
// b[1], b[2], ...; b[0] is the intercept. ss gains the residual sum of
// squares and dw the Durbin-Watson numerator (both accumulated).
int32_t logg(int16_t m, float* sel, double* b, double* X, double* obs, double* pred, double* res, double* ss,
             double* dw)
{
    const long stride = m + 1L;
    double previous = 0;
    for (int i = 1; i <= m; ++i) {
        const double y = X[i + stride * 5];
        double fit = b[0];
        int term = 0;
        for (int k = 1; k <= 5; ++k) {
            if (sel[k] == 11.0f) fit += b[++term] * X[i + stride * (k - 1)];
        }
        const double r = y - fit;
        obs[i] = y;
        pred[i] = fit;
        res[i] = r;
        *ss += r * r;
        if (i > 1) *dw += (r - previous) * (r - previous);
        previous = r;
    }
    return 1;
}
KOVA_EXPORT(logg)

// Copies src[1..n] to dst.
int32_t loge(int16_t n, double* src, double* dst)
{
    for (int i = 1; i <= n; ++i) dst[i] = src[i];
    return 1;
}
KOVA_EXPORT(loge)

// Standardises columns 2..k of the n x k matrix X (column length n):
// X(j, i) becomes (X(j, i) - mean[i]) / sd[i]; column 1 is left alone.
int32_t invq(int16_t n, int16_t k, float* X, double* mean, double* sd)
{
    const long stride = n + 1L;
    for (int i = 2; i <= k; ++i) {
        for (int j = 1; j <= n; ++j) {
            float& v = X[j + stride * (i - 1)];
            v = static_cast<float>((v - mean[i]) / sd[i]);
        }
    }
    return 1;
}
KOVA_EXPORT(invq)

}  // namespace kovasexi
