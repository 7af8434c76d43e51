// Small pieces of the analysis programs' graph scaling: the tick step of a
// value axis, the value ranges of mean-and-spread plots and of a pair of
// coordinate arrays, the horizontal layout of a profile plot, and the tallest
// histogram bar outside a band of pixel rows.
#include "kovatevi.h"
#include "routine_table.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kovatevi {

namespace {

// Widens the range [lo, hi] (double) by the mean m plus and minus 1.5 spreads s.
void widen(double m, double s, double& lo, double& hi)
{
    lo = std::min(lo, m - 1.5 * s);
    hi = std::max(hi, m + 1.5 * s);
}

// The 16-bit index a caller keeps in a single (the assignment rounds half to even).
int variable_index(float v)
{
    return static_cast<int>(std::nearbyint(v));
}

}  // namespace

// logh: the tick step of an axis of n classes.
int32_t logh(int16_t n, float* step)
{
    float s = 2;
    if (n > 16) s = 4;
    if (n > 25) s = 5;
    if (n > 40) s = 10;
    if (n > 60) s = 15;
    if (n > 80) s = 20;
    *step = s;
    return 1;
}

// logz: lo and hi = the least mean - 1.5 sd and the greatest mean + 1.5 sd
// over the variables idx(1..k), in double precision; k < 1 leaves them.
int32_t logz(int16_t k, float* lo, float* hi, double* mean, double* sd, int16_t* idx)
{
    if (k < 1) return 1;
    double l = mean[idx[1]] - 1.5 * sd[idx[1]];
    double h = mean[idx[1]] + 1.5 * sd[idx[1]];
    for (int i = 2; i <= k; ++i) widen(mean[idx[i]], sd[idx[i]], l, h);
    *lo = static_cast<float>(l);
    *hi = static_cast<float>(h);
    return 1;
}

// tev1: the same range over two groups (means m1, m2 and spreads s1, s2 by
// variable) for the variables idx(1..k), whose indices are held as singles.
int32_t tev1(int16_t k, float* m1, float* s1, float* m2, float* s2, float* idx, float* hi, float* lo)
{
    if (k < 1) return 1;
    int v = variable_index(idx[1]);
    double l = static_cast<double>(m1[v]) - 1.5 * s1[v];
    double h = static_cast<double>(m1[v]) + 1.5 * s1[v];
    for (int i = 1; i <= k; ++i) {
        v = variable_index(idx[i]);
        widen(m1[v], s1[v], l, h);
        widen(m2[v], s2[v], l, h);
    }
    *hi = static_cast<float>(h);
    *lo = static_cast<float>(l);
    return 1;
}

// izu7: the least and greatest of x(1..n) and of y(1..n), each value rounded
// to single before it is compared; n < 1 leaves the results.
int32_t izu7(int16_t n, double* x, double* y, float* minx, float* maxx, float* miny, float* maxy)
{
    if (n < 1) return 1;
    float x0 = static_cast<float>(x[1]), y0 = static_cast<float>(y[1]);
    float lx = x0, hx = x0, ly = y0, hy = y0;
    for (int i = 2; i <= n; ++i) {
        float xi = static_cast<float>(x[i]), yi = static_cast<float>(y[i]);
        lx = std::min(lx, xi);
        hx = std::max(hx, xi);
        ly = std::min(ly, yi);
        hy = std::max(hy, yi);
    }
    *minx = lx;
    *maxx = hx;
    *miny = ly;
    *maxy = hy;
    return 1;
}

// tev9: the profile layout, entries 0 to 15. Entry r serves r + 2 points:
// a(r) is the x of the first point and b(r) the distance between
// neighbours, so that the points are centred on x = 340.
int32_t tev9(int16_t* a, int16_t* b)
{
    static constexpr int16_t kFirst[16] = {0,   190, 175, 140, 150, 130, 137, 120,
                                           133, 120, 131, 112, 133, 116, 130, 116};
    static constexpr int16_t kGap[16] = {0, 150, 110, 100, 76, 70, 58, 55, 46, 44, 38, 38, 32, 32, 28, 28};
    for (int r = 0; r < 16; ++r) {
        a[r] = kFirst[r];
        b[r] = kGap[r];
    }
    return 1;
}

// izu5: the greatest count of two 41-bin histograms among the bins whose row
// (y = 276 - 6i for bin i) lies outside the band b - 3 .. a + 3 (for x) or
// d - 3 .. c + 3 (for y); 0 when there is none.
int32_t izu5(int16_t a, int16_t b, int16_t c, int16_t d, int16_t* x, int16_t* y, int16_t* m)
{
    int16_t most = 0;
    for (int i = 1; i <= 41; ++i) {
        int row = 276 - 6 * i;
        if (x[i] > most && (row > a + 3 || row < b - 3)) most = x[i];
    }
    for (int i = 1; i <= 41; ++i) {
        int row = 276 - 6 * i;
        if (y[i] > most && (row > c + 3 || row < d - 3)) most = y[i];
    }
    *m = most;
    return 1;
}

KOVA_EXPORT(logh)
KOVA_EXPORT(logz)
KOVA_EXPORT(tev1)
KOVA_EXPORT(izu7)
KOVA_EXPORT(tev9)
KOVA_EXPORT(izu5)

}  // namespace kovatevi
