// Ranks with ties averaged, the tie correction of rank tests, medians,
// exchange sorts and the distinct values of a variable.
#include "kova_dll.h"
#include "missing.h"
#include "routine_table.h"

#include <cstdint>
#include <utility>

namespace kova_dll {

namespace {

// The marker that `life` writes over every repeat of a value.
constexpr float kRepeat = 100000000.0f;

// Mid-rank of x(i) among x(1..n): (e + 1) / 2 + s, with e the number of
// equal values (i included) and s the number of smaller ones; with
// skip_missing the missing codes are not compared against.
float mid_rank(int32_t n, const float* x, int32_t i, bool skip_missing, int32_t* ties)
{
    int32_t e = 0, s = 0;
    for (int32_t j = 1; j <= n; ++j) {
        if (skip_missing && kova::is_missing(x[j])) continue;
        if (x[j] == x[i]) ++e;
        else if (x[j] < x[i]) ++s;
    }
    if (ties) *ties = e;
    return static_cast<float>((e + 1) / 2.0 + s);
}

// Exchange sort of w(1..m), descending; equal elements are never exchanged.
void sort_descending(int32_t m, float* w)
{
    for (int32_t i = 1; i < m; ++i)
        for (int32_t j = i + 1; j <= m; ++j)
            if (w[j] > w[i]) std::swap(w[i], w[j]);
}

// Median of m sorted values.
float median_of(int32_t m, const float* w)
{
    if (m % 2 == 1) return w[(m + 1) / 2];
    return static_cast<float>((static_cast<double>(w[m / 2]) + w[m / 2 + 1]) / 2.0);
}

}  // namespace

// r(i) = mid-rank of x(i) among x(1..n), missing codes included.
int32_t rank(int16_t n, float* x, float* r)
{
    for (int32_t i = 1; i <= n; ++i) r[i] = mid_rank(n, x, i, false, nullptr);
    return 1;
}
KOVA_EXPORT(rank)

// Mid-ranks as `rank`, and t(i) = the size of the tie group of x(i).
int32_t ranc(int16_t n, float* x, float* r, float* t)
{
    for (int32_t i = 1; i <= n; ++i) {
        int32_t e = 0;
        r[i] = mid_rank(n, x, i, false, &e);
        t[i] = static_cast<float>(e);
    }
    return 1;
}
KOVA_EXPORT(ranc)

// Mid-ranks among the values that are not missing; a missing value keeps
// its code as its rank.
int32_t ramk(int16_t n, float* x, float* r)
{
    for (int32_t i = 1; i <= n; ++i)
        r[i] = kova::is_missing(x[i]) ? x[i] : mid_rank(n, x, i, true, nullptr);
    return 1;
}
KOVA_EXPORT(ramk)

// Tie correction: the sum over tie groups of t^3 - t. Elements whose done
// flag is 1 are skipped; every element of a group found is marked done.
int32_t hose(int16_t n, float* x, float* done, double* tc)
{
    double sum = 0;
    for (int32_t i = 1; i <= n; ++i) {
        if (done[i] == 1) continue;
        int32_t t = 0;
        for (int32_t j = 1; j <= n; ++j) {
            if (x[j] != x[i]) continue;
            done[j] = 1;
            ++t;
        }
        if (t > 1) sum += static_cast<double>(t) * (t + 1) * (t - 1);
    }
    *tc = sum;
    return 1;
}
KOVA_EXPORT(hose)

// w = x sorted descending, its median, and its extremes.
int32_t medx(int16_t n, float* x, float* w, float* med, float* min, float* max)
{
    if (n < 1) return 1;
    for (int32_t i = 1; i <= n; ++i) w[i] = x[i];
    sort_descending(n, w);
    *med = median_of(n, w);
    *max = w[1];
    *min = w[n];
    return 1;
}
KOVA_EXPORT(medx)

// Median of the values that are not missing, which are copied to w(1..cnt)
// and sorted descending. With no such value med is the missing value -999.
int32_t medi(int16_t n, float* x, float* w, float* med, float* cnt)
{
    int32_t m = 0;
    for (int32_t i = 1; i <= n; ++i)
        if (!kova::is_missing(x[i])) w[++m] = x[i];
    sort_descending(m, w);
    *cnt = static_cast<float>(m);
    *med = m > 0 ? median_of(m, w) : kova::kMissing;
    return 1;
}
KOVA_EXPORT(medi)

// Exchange sort, ascending.
int32_t sort(int16_t n, float* x)
{
    for (int32_t i = 1; i < n; ++i)
        for (int32_t j = i; j <= n; ++j)
            if (x[j] < x[i]) std::swap(x[i], x[j]);
    return 1;
}
KOVA_EXPORT(sort)

// Exchange sort of key, ascending, with a and b moved along.
int32_t junk(int16_t n, float* key, float* a, float* b)
{
    for (int32_t i = 1; i < n; ++i)
        for (int32_t j = i + 1; j <= n; ++j)
            if (key[j] < key[i]) {
                std::swap(key[i], key[j]);
                std::swap(a[i], a[j]);
                std::swap(b[i], b[j]);
            }
    return 1;
}
KOVA_EXPORT(junk)

// The distinct values of t ascending, then 100000000 once for each repeat.
int32_t life(int16_t n, float* t, float* u)
{
    for (int32_t i = 1; i <= n; ++i) u[i] = t[i];
    for (int32_t i = 1; i < n; ++i)
        for (int32_t j = i + 1; j <= n; ++j) {
            if (u[j] < u[i]) std::swap(u[i], u[j]);
            if (u[j] == u[i]) u[j] = kRepeat;
        }
    return 1;
}
KOVA_EXPORT(life)

// The distinct values that are not missing, in order of first appearance,
// into cat(1..maxk); k = maxk + 1 tells that there are more (the scan then
// stops and cat(maxk + 1) is not written). allmiss = 1 when every value is
// missing; k is then not written.
int32_t gory(int16_t n, int16_t maxk, float* x, float* cat, int16_t* k, int16_t* allmiss)
{
    *allmiss = 0;
    int32_t i = 1;
    while (i <= n && kova::is_missing(x[i])) ++i;
    if (i > n) {
        *allmiss = 1;
        return 1;
    }
    int32_t found = 1;
    if (maxk >= 1) cat[1] = x[i];
    for (++i; i <= n && found <= maxk; ++i) {
        const float v = x[i];
        if (kova::is_missing(v)) continue;
        bool known = false;
        for (int32_t c = 1; c <= found && !known; ++c) known = cat[c] == v;
        if (known) continue;
        ++found;
        if (found <= maxk) cat[found] = v;
    }
    *k = static_cast<int16_t>(found);
    return 1;
}
KOVA_EXPORT(gory)

}  // namespace kova_dll
