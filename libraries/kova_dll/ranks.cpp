// Ranks with ties averaged, the tie correction of rank tests, medians,
// exchange sorts and the distinct values of a variable. Each routine sorts
// once (n log n) and gives the results of the package's pairwise counts
// and exchange sorts exactly; a NaN, which orders nothing, takes the
// exchanges themselves.
#include "exchange_sort.h"
#include "float_key.h"
#include "kova_dll.h"
#include "missing.h"
#include "routine_table.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_set>
#include <utility>
#include <vector>

namespace kova_dll {

namespace {

// The marker that `life` writes over every repeat of a value.
constexpr float kRepeat = 100000000.0f;

// The values that a rank is counted among: not NaN (it equals and precedes
// nothing), and with skip_missing not a missing code.
bool ranked(float v, bool skip_missing) { return !std::isnan(v) && !(skip_missing && kova::is_missing(v)); }

// Mid-rank of each ranked x(i) among the ranked values: (e + 1) / 2 + s,
// with e the number of equal values (i included) and s the number of
// smaller ones; ties(i) = e when ties is given. A NaN gets e = 0, s = 0;
// with skip_missing the missing codes are left as they are in r.
void mid_ranks(int32_t n, const float* x, bool skip_missing, float* r, float* ties)
{
    std::vector<int32_t> at;  // the starting index of each ranked value
    std::vector<float> v{0.0f};
    for (int32_t i = 1; i <= n; ++i) {
        if (ranked(x[i], skip_missing)) {
            at.push_back(i);
            v.push_back(x[i]);
        } else if (std::isnan(x[i])) {
            r[i] = 0.5f;
            if (ties) ties[i] = 0.0f;
        }
    }
    const int32_t m = static_cast<int32_t>(at.size());
    const std::vector<int32_t> order = kova::stable_ascending_order(m, v.data());
    for (int32_t a = 0, b; a < m; a = b) {
        for (b = a + 1; b < m && v[order[b]] == v[order[a]]; ++b) {}
        const float mid = static_cast<float>((b - a + 1) / 2.0 + a);
        for (int32_t p = a; p < b; ++p) {
            r[at[order[p] - 1]] = mid;
            if (ties) ties[at[order[p] - 1]] = static_cast<float>(b - a);
        }
    }
}

// w(1..m) sorted descending as the exchange sort leaves it.
void sort_descending(int32_t m, float* w)
{
    if (kova::has_nan(m, w)) kova::sort_by_exchanges(m, w, true);
    else kova::exchange_sort_values(m, w, true);
}

// Median of m sorted values.
float median_of(int32_t m, const float* w)
{
    if (m % 2 == 1) return w[(m + 1) / 2];
    return static_cast<float>((static_cast<double>(w[m / 2]) + w[m / 2 + 1]) / 2.0);
}

// `life` by its exchanges: after each comparison an element equal to u(i)
// becomes the repeat marker.
void life_by_exchanges(int32_t n, float* u)
{
    for (int32_t i = 1; i < n; ++i)
        for (int32_t j = i + 1; j <= n; ++j) {
            if (u[j] < u[i]) std::swap(u[i], u[j]);
            if (u[j] == u[i]) u[j] = kRepeat;
        }
}

}  // namespace

// r(i) = mid-rank of x(i) among x(1..n), missing codes included.
int32_t rnkL(int32_t n, float* x, float* r)
{
    mid_ranks(n, x, false, r, nullptr);
    return 1;
}
KOVA_EXPORT(rnkL)

int32_t rank(int16_t n, float* x, float* r) { return rnkL(n, x, r); }
KOVA_EXPORT(rank)

// Mid-ranks as `rank`, and t(i) = the size of the tie group of x(i).
int32_t ranc(int16_t n, float* x, float* r, float* t)
{
    mid_ranks(n, x, false, r, t);
    return 1;
}
KOVA_EXPORT(ranc)

// Mid-ranks among the values that are not missing; a missing value keeps
// its code as its rank.
int32_t ramk(int16_t n, float* x, float* r)
{
    for (int32_t i = 1; i <= n; ++i)
        if (kova::is_missing(x[i])) r[i] = x[i];
    mid_ranks(n, x, true, r, nullptr);
    return 1;
}
KOVA_EXPORT(ramk)

// Tie correction: the sum over tie groups of t^3 - t. A group whose
// elements all have the done flag 1 is skipped; every element of a group
// counted is marked done. A NaN belongs to no group and stays unmarked.
int32_t hosL(int32_t n, float* x, float* done, double* tc)
{
    std::vector<int32_t> at;
    std::vector<float> v{0.0f};
    for (int32_t i = 1; i <= n; ++i)
        if (!std::isnan(x[i])) {
            at.push_back(i);
            v.push_back(x[i]);
        }
    const int32_t m = static_cast<int32_t>(at.size());
    const std::vector<int32_t> order = kova::stable_ascending_order(m, v.data());
    double sum = 0;
    for (int32_t a = 0, b; a < m; a = b) {
        bool open = false;
        for (b = a; b < m && v[order[b]] == v[order[a]]; ++b) open = open || done[at[order[b] - 1]] != 1;
        if (!open) continue;
        for (int32_t p = a; p < b; ++p) done[at[order[p] - 1]] = 1;
        const int32_t t = b - a;
        if (t > 1) sum += static_cast<double>(t) * (t + 1) * (t - 1);
    }
    *tc = sum;
    return 1;
}
KOVA_EXPORT(hosL)

int32_t hose(int16_t n, float* x, float* done, double* tc) { return hosL(n, x, done, tc); }
KOVA_EXPORT(hose)

// w = x sorted descending, its median, and its extremes.
int32_t mdxL(int32_t n, float* x, float* w, float* med, float* min, float* max)
{
    if (n < 1) return 1;
    for (int32_t i = 1; i <= n; ++i) w[i] = x[i];
    sort_descending(n, w);
    *med = median_of(n, w);
    *max = w[1];
    *min = w[n];
    return 1;
}
KOVA_EXPORT(mdxL)

int32_t medx(int16_t n, float* x, float* w, float* med, float* min, float* max) { return mdxL(n, x, w, med, min, max); }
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
    if (kova::has_nan(n, x)) kova::sort_by_exchanges(n, x, false);
    else kova::exchange_sort_values(n, x, false);
    return 1;
}
KOVA_EXPORT(sort)

// Exchange sort of key, ascending, with a and b moved along.
int32_t jnkL(int32_t n, float* key, float* a, float* b)
{
    if (kova::has_nan(n, key)) {
        kova::sort_by_exchanges(n, key, false, {a, b});
        return 1;
    }
    const std::vector<int32_t> order = kova::exchange_sort_order(n, key, false);
    for (float* column : {key, a, b}) {
        std::vector<float> moved(order.size());
        for (size_t p = 0; p < order.size(); ++p) moved[p] = column[order[p]];
        std::copy(moved.begin(), moved.end(), column + 1);
    }
    return 1;
}
KOVA_EXPORT(jnkL)

int32_t junk(int16_t n, float* key, float* a, float* b) { return jnkL(n, key, a, b); }
KOVA_EXPORT(junk)

// The distinct values of t ascending, then 100000000 once for each repeat.
int32_t life(int16_t n, float* t, float* u)
{
    for (int32_t i = 1; i <= n; ++i) u[i] = t[i];
    // Above the marker the exchanges leave values and markers in an order
    // of their own (each value before the markers of its own repeats): such
    // data, and NaN, take the exchanges themselves.
    if (kova::has_nan(n, u) || std::any_of(u + 1, u + n + 1, [](float v) { return v > kRepeat; })) {
        life_by_exchanges(n, u);
        return 1;
    }
    kova::exchange_sort_values(n, u, false);
    std::vector<float> distinct;
    for (int32_t i = 1; i <= n; ++i)
        if (distinct.empty() || u[i] != distinct.back()) distinct.push_back(u[i]);
    // Of zeros of both signs the first one stays: every pass that meets a
    // zero first makes the later zeros before the next smaller value
    // repeats, and carries the first one on.
    const float* first_zero = std::find(t + 1, t + n + 1, 0.0f);
    if (first_zero != t + n + 1) *std::find(distinct.begin(), distinct.end(), 0.0f) = *first_zero;
    std::fill_n(std::copy(distinct.begin(), distinct.end(), u + 1), n - static_cast<int32_t>(distinct.size()), kRepeat);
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
    std::unordered_set<float, kova::FloatKeyHash> known{x[i]};
    for (++i; i <= n && found <= maxk; ++i) {
        const float v = x[i];
        if (kova::is_missing(v) || !known.insert(v).second) continue;
        ++found;
        if (found <= maxk) cat[found] = v;
    }
    *k = static_cast<int16_t>(found);
    return 1;
}
KOVA_EXPORT(gory)

}  // namespace kova_dll
