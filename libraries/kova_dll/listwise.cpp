// Listwise deletion: marking the samples in which a variable is missing (-99
// or -999), counting them, and compacting variables, pairs and table rows to
// the complete samples, keeping their order.
#include "kova_dll.h"
#include "missing.h"
#include "routine_table.h"

#include <cstdint>

namespace kova_dll {

using kova::is_missing;

// flag(i) = 1 wherever x(i) is missing; other flags are left as they are, so
// calls for several variables on one flag array mark the union.
int32_t sak1(int16_t n, float* x, float* flag)
{
    for (int i = 1; i <= n; ++i)
        if (is_missing(x[i])) flag[i] = 1.0f;
    return 1;
}
KOVA_EXPORT(sak1)

// cnt = the number of flags equal to 1.
int32_t sak0(int16_t n, float* flag, float* cnt)
{
    float count = 0.0f;
    for (int i = 1; i <= n; ++i)
        if (flag[i] == 1.0f) count += 1.0f;
    *cnt = count;
    return 1;
}
KOVA_EXPORT(sak0)

// Moves the elements whose flag is not 1 to x(1..m) in their order.
int32_t sak2(int16_t n, float* x, float* flag, int16_t* m)
{
    int kept = 0;
    for (int i = 1; i <= n; ++i)
        if (flag[i] != 1.0f) x[++kept] = x[i];
    *m = static_cast<int16_t>(kept);
    return 1;
}
KOVA_EXPORT(sak2)

// The pairs with neither value missing, to xo(1..m) and yo(1..m).
int32_t sak3(int16_t n, float* x, float* y, float* xo, float* yo, int16_t* m)
{
    int kept = 0;
    for (int i = 1; i <= n; ++i) {
        if (is_missing(x[i]) || is_missing(y[i])) continue;
        ++kept;
        xo[kept] = x[i];
        yo[kept] = y[i];
    }
    *m = static_cast<int16_t>(kept);
    return 1;
}
KOVA_EXPORT(sak3)

// The pairs whose flag is exactly 0, to xo(1..m) and yo(1..m).
int32_t lire(int16_t n, float* x, float* y, float* xo, float* yo, float* flag, int16_t* m)
{
    int kept = 0;
    for (int i = 1; i <= n; ++i) {
        if (flag[i] != 0.0f) continue;
        ++kept;
        xo[kept] = x[i];
        yo[kept] = y[i];
    }
    *m = static_cast<int16_t>(kept);
    return 1;
}
KOVA_EXPORT(lire)

// Copies every row of the n x k table x (stride n + 1) whose value in column
// col is not missing, all k columns, to the next row of y (stride ldo + 1).
// y holds ldo rows: rows beyond them are not copied, and m counts the rows
// copied.
int32_t caat(int16_t n, int16_t k, int16_t col, int16_t ldo, float* x, float* y, int16_t* m)
{
    const long sx = n + 1, sy = ldo + 1;
    int copied = 0;
    for (int i = 1; i <= n && copied < ldo; ++i) {
        if (is_missing(x[i + sx * (col - 1)])) continue;
        ++copied;
        for (int j = 0; j < k; ++j) y[copied + sy * j] = x[i + sx * j];
    }
    *m = static_cast<int16_t>(copied);
    return 1;
}
KOVA_EXPORT(caat)

// w(1..n) = 0; cnt = the number of x(i) equal to 1; first = the index of the
// first of them, written only when there is one.
int32_t mine(int16_t n, float* x, float* w, int16_t* first, int16_t* cnt)
{
    int count = 0;
    for (int i = 1; i <= n; ++i) {
        w[i] = 0.0f;
        if (x[i] != 1.0f) continue;
        if (++count == 1) *first = static_cast<int16_t>(i);
    }
    *cnt = static_cast<int16_t>(count);
    return 1;
}
KOVA_EXPORT(mine)

}  // namespace kova_dll
