// Selecting samples by a range or a flag, 0/1 variables at a cut-off,
// finding and replacing values, and reordering rows. Tables have column
// stride n + 1.
#include "kovapask.h"
#include "missing.h"
#include "routine_table.h"

#include <cmath>
#include <cstdint>

namespace kovapask {

namespace {

enum class Cut { Above, AtOrBelow, Zero };

// y(i) = 1 when x(i) lies on the chosen side of c, else 0 (always 0 for
// Zero); missing codes are copied.
void dichotomise(int32_t n, Cut side, float c, const float* x, float* y)
{
    for (int32_t i = 1; i <= n; ++i) {
        const float v = x[i];
        if (kova::is_missing(v)) y[i] = v;
        else if (side == Cut::Above) y[i] = v > c ? 1.0f : 0.0f;
        else if (side == Cut::AtOrBelow) y[i] = v <= c ? 1.0f : 0.0f;
        else y[i] = 0.0f;
    }
}

}  // namespace

// Moves the y(i) whose x(i) is not missing and lies in [a, b] to y(1..m) in
// their order.
int32_t optn(int16_t n, float a, float b, float* x, float* y, int16_t* m)
{
    int32_t c = 0;
    for (int32_t i = 1; i <= n; ++i)
        if (!kova::is_missing(x[i]) && x[i] >= a && x[i] <= b) y[++c] = y[i];
    *m = static_cast<int16_t>(c);
    return 1;
}
KOVA_EXPORT(optn)

// cnt grows by the number of values that are not missing with a < x <= b.
int32_t damm(int16_t n, float a, float b, float* x, int16_t* cnt)
{
    for (int32_t i = 1; i <= n; ++i)
        if (!kova::is_missing(x[i]) && x[i] > a && x[i] <= b) ++*cnt;
    return 1;
}
KOVA_EXPORT(damm)

// A 0/1 variable at the cut-off c: dir 0 gives 1 above c, dir 1 gives 1 at
// or below c, any other dir gives 0. Missing codes are copied.
int32_t lifs(int16_t n, int16_t dir, float c, float* x, float* y)
{
    dichotomise(n, dir == 0 ? Cut::Above : dir == 1 ? Cut::AtOrBelow : Cut::Zero, c, x, y);
    return 1;
}
KOVA_EXPORT(lifs)

// A 0/1 variable at the cut-off c: dir 0 gives 1 above c, any other dir 1
// at or below c. Missing codes are copied.
int32_t cutv(int16_t n, int16_t dir, float c, float* x, float* y)
{
    dichotomise(n, dir == 0 ? Cut::Above : Cut::AtOrBelow, c, x, y);
    return 1;
}
KOVA_EXPORT(cutv)

// x(i) = x(i) + y(i).
int32_t plus(int16_t n, float* x, float* y)
{
    for (int32_t i = 1; i <= n; ++i) x[i] += y[i];
    return 1;
}
KOVA_EXPORT(plus)

// x(i) = c x(i).
int32_t plut(int16_t n, float* x, float* c)
{
    for (int32_t i = 1; i <= n; ++i) x[i] *= *c;
    return 1;
}
KOVA_EXPORT(plut)

// Copies the rows whose flag is exactly 0 from the n x k table x to y.
int32_t mlti(int16_t n, int16_t k, float* flag, float* x, float* y, int16_t* m)
{
    const int32_t s = n + 1;
    int32_t c = 0;
    for (int32_t i = 1; i <= n; ++i) {
        if (flag[i] != 0) continue;
        ++c;
        for (int32_t j = 0; j < k; ++j) y[c + s * j] = x[i + s * j];
    }
    *m = static_cast<int16_t>(c);
    return 1;
}
KOVA_EXPORT(mlti)

// Row i of x goes to row d of y, d = the whole part of r(i), or n + 1 - d
// when rev = 1; rows that tie go to the same row (the later stays). A row
// whose d lies outside 1..n is not copied.
int32_t sory(int16_t n, int16_t k, float rev, float* r, float* x, float* y)
{
    const int32_t s = n + 1;
    for (int32_t i = 1; i <= n; ++i) {
        const float whole = std::trunc(r[i]);
        if (!(whole >= 1 && whole <= n)) continue;
        int32_t d = static_cast<int32_t>(whole);
        if (rev == 1) d = n + 1 - d;
        for (int32_t c = 0; c < k; ++c) y[d + s * c] = x[i + s * c];
    }
    return 1;
}
KOVA_EXPORT(sory)

// The pairs (a(i), b(i)) with g(i) < 0.5 go to a0, b0, the others to a1,
// b1, each in their order.
int32_t numb(int16_t n, float* a0, float* b0, float* a1, float* b1, float* a, float* b, float* g, int16_t* cnt0,
             int16_t* cnt1)
{
    int32_t c0 = 0, c1 = 0;
    for (int32_t i = 1; i <= n; ++i) {
        if (g[i] < 0.5f) {
            ++c0;
            a0[c0] = a[i];
            b0[c0] = b[i];
        } else {
            ++c1;
            a1[c1] = a[i];
            b1[c1] = b[i];
        }
    }
    *cnt0 = static_cast<int16_t>(c0);
    *cnt1 = static_cast<int16_t>(c1);
    return 1;
}
KOVA_EXPORT(numb)

// idx(1..m) = the indices i with x(i) = v, ascending.
int32_t kens(int16_t n, float v, float* x, int16_t* idx, int16_t* m)
{
    int32_t c = 0;
    for (int32_t i = 1; i <= n; ++i)
        if (x[i] == v) idx[++c] = static_cast<int16_t>(i);
    *m = static_cast<int16_t>(c);
    return 1;
}
KOVA_EXPORT(kens)

// Every x(i) equal to a becomes b.
int32_t kent(int16_t n, float a, float b, float* x)
{
    for (int32_t i = 1; i <= n; ++i)
        if (x[i] == a) x[i] = b;
    return 1;
}
KOVA_EXPORT(kent)

// a = b for n doubles, and cm = dm for the n x n matrix of stride n + 1.
int32_t adfp(int16_t n, double* a, double* b, double* cm, double* dm)
{
    const int32_t s = n + 1;
    for (int32_t i = 1; i <= n; ++i) a[i] = b[i];
    for (int32_t j = 0; j < n; ++j)
        for (int32_t i = 1; i <= n; ++i) cm[i + s * j] = dm[i + s * j];
    return 1;
}
KOVA_EXPORT(adfp)

}  // namespace kovapask
