// Checks whether variables can carry an analysis (enough values, some
// spread), a count above a cut, and compactions that keep the usable rows.
#include "cross_products.h"
#include "kovatevi.h"
#include "missing.h"
#include "routine_table.h"

#include <cmath>
#include <cstdint>

namespace kovatevi {

using kova::is_missing;

namespace {

// Count, mean and sum of squared deviations (about the mean, in a second
// pass) of the usable values of one group.
template <typename InGroup>
kova::Moments spread(int n, const float* x, InGroup in_group)
{
    return kova::centred_moments(
        n, [x](int32_t i) { return static_cast<double>(x[i]); },
        [x, &in_group](int32_t i) { return !is_missing(x[i]) && in_group(i); });
}

// No spread at the values' own scale: a variable measured in small units or
// far from 0 passes as long as its values differ at all.
bool no_spread(const kova::Moments& s) { return kova::no_spread(s.ss, s.count, s.mean); }

}  // namespace

// bad(i) = 1 for a variable with fewer than 5 usable values or no spread,
// else 0.
int32_t sikc(int16_t n, int16_t k, float* X, float* bad)
{
    const long stride = n + 1;
    for (int v = 1; v <= k; ++v) {
        const kova::Moments s = spread(n, X + stride * (v - 1), [](int) { return true; });
        bad[v] = (s.count < 5 || no_spread(s)) ? 1.0f : 0.0f;
    }
    return 1;
}
KOVA_EXPORT(sikc)

// Sets bad(i) = 1 for a variable that cannot be used in two groups (rows with
// g > c form group 1, the others group 2): fewer than 5 usable values, fewer
// than 3 in either group, or no spread within either group. Flags of usable
// variables are left as the caller set them.
int32_t siki(int16_t n, int16_t k, float c, float* X, float* g, float* bad)
{
    const long stride = n + 1;
    for (int v = 1; v <= k; ++v) {
        const float* x = X + stride * (v - 1);
        const kova::Moments s1 = spread(n, x, [&](int i) { return g[i] > c; });
        const kova::Moments s2 = spread(n, x, [&](int i) { return !(g[i] > c); });
        if (s1.count + s2.count < 5 || s1.count < 3 || s2.count < 3 || no_spread(s2) || no_spread(s1))
            bad[v] = 1.0f;
    }
    return 1;
}
KOVA_EXPORT(siki)

// cnt = the number of x(i) > c; missing codes are ordinary numbers here.
int32_t siku(int16_t n, float c, float* x, int16_t* cnt)
{
    int count = 0;
    for (int i = 1; i <= n; ++i)
        if (x[i] > c) ++count;
    *cnt = static_cast<int16_t>(count);
    return 1;
}
KOVA_EXPORT(siku)

// Keeps, in their order, the rows whose value in column col is not missing,
// moving all k columns up; m = their number; rows m + 1 to n keep what they
// held.
int32_t hhyo(int16_t n, int16_t k, int16_t col, float* X, int16_t* m)
{
    const long stride = n + 1;
    const float* key = X + stride * (col - 1);
    int kept = 0;
    for (int i = 1; i <= n; ++i) {
        if (is_missing(key[i])) continue;
        ++kept;
        if (kept == i) continue;
        for (int j = 0; j < k; ++j) X[kept + stride * j] = X[i + stride * j];
    }
    *m = static_cast<int16_t>(kept);
    return 1;
}
KOVA_EXPORT(hhyo)

// The complete triples, as rows (y, x, z) of the three-column V (stride n + 1).
int32_t scri(int16_t n, float* x, float* y, float* z, float* V, int16_t* m)
{
    const long stride = n + 1;
    int t = 0;
    for (int i = 1; i <= n; ++i) {
        if (is_missing(x[i]) || is_missing(y[i]) || is_missing(z[i])) continue;
        ++t;
        V[t] = y[i];
        V[t + stride] = x[i];
        V[t + 2 * stride] = z[i];
    }
    *m = static_cast<int16_t>(t);
    return 1;
}
KOVA_EXPORT(scri)

}  // namespace kovatevi
