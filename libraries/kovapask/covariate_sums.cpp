// Small sums of the covariate-adjusted two-group comparison, the analysis of
// covariance, the logistic regression and the discriminant function: counts
// about a cut, means, sums of squares and products, group sums and class
// counts. Arrays are singles from index 1; sums are doubles. Routines that
// accumulate add to what the caller's variables hold.
#include "kovapask.h"
#include "missing.h"
#include "routine_table.h"

#include <cstdint>

namespace kovapask {

namespace {

double sum_of(int n, const float* x)
{
    double s = 0;
    for (int i = 1; i <= n; ++i) s += x[i];
    return s;
}

double squares_about(int n, const float* x, double m)
{
    double s = 0;
    for (int i = 1; i <= n; ++i) s += (x[i] - m) * (x[i] - m);
    return s;
}

double products_about(int n, const float* x, double mx, const float* y, double my)
{
    double s = 0;
    for (int i = 1; i <= n; ++i) s += (x[i] - mx) * (y[i] - my);
    return s;
}

double squares(int n, const float* x)
{
    double s = 0;
    for (int i = 1; i <= n; ++i) s += static_cast<double>(x[i]) * x[i];
    return s;
}

}  // namespace

// ngt = the number of x(i) > c, nlt = the number of x(i) < c.
int32_t cunt(int16_t n, float c, float* x, float* ngt, float* nlt)
{
    int above = 0, below = 0;
    for (int i = 1; i <= n; ++i) {
        if (x[i] > c) ++above;
        if (x[i] < c) ++below;
    }
    *ngt = static_cast<float>(above);
    *nlt = static_cast<float>(below);
    return 1;
}
KOVA_EXPORT(cunt)

// sumy = sum y, meany = sumy / n, meanx = sum x / n; with no values the
// sum and both means are 0.
int32_t cott(int16_t n, float* x, float* y, double* sumy, float* meany, double* meanx)
{
    *sumy = sum_of(n, y);
    *meany = n > 0 ? static_cast<float>(*sumy / n) : 0.0f;
    *meanx = n > 0 ? sum_of(n, x) / n : 0.0;
    return 1;
}
KOVA_EXPORT(cott)

// The pooled within-group sum of squares of x1 about m1 and x2 about m2.
int32_t comr(int16_t cnt1, int16_t cnt2, float m1, float m2, float* x1, float* x2, double* ss)
{
    *ss = squares_about(cnt1, x1, m1) + squares_about(cnt2, x2, m2);
    return 1;
}
KOVA_EXPORT(comr)

// ssx, ssy and sp: the sums of squares and of products about mx and my.
int32_t coms(int16_t n, float my, double mx, float* x, float* y, double* sp, double* ssx, double* ssy)
{
    *ssx = squares_about(n, x, mx);
    *ssy = squares_about(n, y, my);
    *sp = products_about(n, x, mx, y, my);
    return 1;
}
KOVA_EXPORT(coms)

// Copies y and x, and adds the sum of squares of x about mx to ssx and the
// sum of products about mx and my to sp.
int32_t comt(int16_t n, double mx, float my, float* x, float* y, float* ycopy, float* xcopy, double* ssx,
             double* sp)
{
    for (int i = 1; i <= n; ++i) {
        ycopy[i] = y[i];
        xcopy[i] = x[i];
    }
    *ssx += squares_about(n, x, mx);
    *sp += products_about(n, x, mx, y, my);
    return 1;
}
KOVA_EXPORT(comt)

// s += sum x.
int32_t comv(int16_t n, float* x, double* s)
{
    *s += sum_of(n, x);
    return 1;
}
KOVA_EXPORT(comv)

// sx += sum x; sy += sum y.
int32_t cmwL(int32_t n, float* x, float* y, double* sx, double* sy)
{
    *sx += sum_of(n, x);
    *sy += sum_of(n, y);
    return 1;
}
KOVA_EXPORT(cmwL)

int32_t comw(int16_t n, float* x, float* y, double* sx, double* sy) { return cmwL(n, x, y, sx, sy); }
KOVA_EXPORT(comw)

// ss += the sum of squares of x about m.
int32_t comx(int16_t n, double m, float* x, double* ss)
{
    *ss += squares_about(n, x, m);
    return 1;
}
KOVA_EXPORT(comx)

// Group sums of x split by g: g(i) <= c to group 1, else group 2; a missing
// x (-99 or -999) adds 1 to nmiss instead. All results accumulate.
int32_t stdm(int16_t n, float c, float* x, float* g, double* s1, double* ss1, double* s2, double* ss2,
             int16_t* nmiss, int16_t* cnt1, int16_t* cnt2)
{
    for (int i = 1; i <= n; ++i) {
        const double v = x[i];
        if (kova::is_missing(x[i])) {
            ++*nmiss;
        } else if (g[i] <= c) {
            *s1 += v;
            *ss1 += v * v;
            ++*cnt1;
        } else {
            *s2 += v;
            *ss2 += v * v;
            ++*cnt2;
        }
    }
    return 1;
}
KOVA_EXPORT(stdm)

// s = sum x1 + sum x2; ss = the sums of squares of x1 and x2 added.
int32_t diss(int16_t cnt1, int16_t cnt2, float* x1, float* x2, double* s, double* ss)
{
    *s = sum_of(cnt1, x1) + sum_of(cnt2, x2);
    *ss = squares(cnt1, x1) + squares(cnt2, x2);
    return 1;
}
KOVA_EXPORT(diss)

// Class counts of x in cnt(0..2k+1) (accumulated): cnt(0) above 2a,
// cnt(1)..cnt(k) the positive classes ((k - j) b, (k - j + 1) b] from the
// top down, cnt(k+1)..cnt(2k) the negative classes [-j b, (1 - j) b) from
// zero down, cnt(2k+1) below -2a. A value in no class is not counted.
int32_t disw(int16_t n, int16_t k, double a, double b, float* x, float* cnt)
{
    for (int i = 1; i <= n; ++i) {
        const double v = x[i];
        if (v > 2 * a) {
            cnt[0] += 1;
            continue;
        }
        if (v < -2 * a) {
            cnt[2 * k + 1] += 1;
            continue;
        }
        for (int j = 1; j <= k; ++j) {
            if (-j * b <= v && v < (1 - j) * b) {
                cnt[k + j] += 1;
                break;
            }
            if ((k - j) * b < v && v <= (k - j + 1) * b) {
                cnt[j] += 1;
                break;
            }
        }
    }
    return 1;
}
KOVA_EXPORT(disw)

// s += w(i) for every i = first..last with x(i) > c.
int32_t dfpr(int16_t first, int16_t last, float c, float* x, float* w, double* s)
{
    for (int i = first; i <= last; ++i) {
        if (x[i] > c) *s += w[i];
    }
    return 1;
}
KOVA_EXPORT(dfpr)

}  // namespace kovapask
