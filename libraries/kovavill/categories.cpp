// Looking over, selecting, recoding and classifying the values of a variable
// or the rows of a data matrix before a program computes with them. A usable
// value is one that is neither -999 nor -99.
#include "float_key.h"
#include "kovavill.h"
#include "missing.h"
#include "routine_table.h"
#include "value_range.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace kovavill {

using kova::is_missing;

namespace {

bool is_whole(float v) { return v == std::trunc(v); }

// Copies `cols` columns of row `from` of X (stride sx) to row `to` of Y (stride sy).
void copy_row(const float* X, long sx, int from, float* Y, long sy, int to, int cols)
{
    for (int j = 0; j < cols; ++j) Y[to + sy * j] = X[from + sx * j];
}

}  // namespace

// The number of values equal to 0 or to -999 (a -99 is not counted).
int32_t datx(int16_t n, float* x, int16_t* cnt)
{
    int count = 0;
    for (int i = 1; i <= n; ++i)
        if (x[i] == 0.0f || x[i] == kova::kMissing) ++count;
    *cnt = static_cast<int16_t>(count);
    return 1;
}
KOVA_EXPORT(datx)

// Widens lo and hi to the usable values and counts the usable values that
// are not whole numbers. Callers preset lo = 999999 and hi = -999999: a range
// with lo above hi holds no value yet, and its first value starts it, so
// that values beyond those presets give their own range.
int32_t tccc(int16_t n, float* x, int16_t* nf, float* lo, float* hi)
{
    int fractions = 0;
    kova::ValueRange range;
    if (!(*lo > *hi)) {
        range.add(*lo);
        range.add(*hi);
    }
    for (int i = 1; i <= n; ++i) {
        const float v = x[i];
        if (is_missing(v)) continue;
        range.add(v);
        if (!is_whole(v)) ++fractions;
    }
    if (range.any) {
        *lo = range.lo;
        *hi = range.hi;
    }
    *nf = static_cast<int16_t>(fractions);
    return 1;
}
KOVA_EXPORT(tccc)

// Reverses a scale: each usable value becomes (lo + hi) - value.
int32_t tccd(int16_t n, float* x, float* lo, float* hi)
{
    const float c = *lo + *hi;
    for (int i = 1; i <= n; ++i)
        if (!is_missing(x[i])) x[i] = c - x[i];
    return 1;
}
KOVA_EXPORT(tccd)

// Range and fraction count of the usable values, and nb: the number of usable
// values met while the running range reaches outside 0 to 20.
int32_t cass(int16_t n, float* x, float* mx, float* mn, float* nf, float* nb)
{
    kova::ValueRange range;
    float fractions = 0.0f, outside = 0.0f;
    for (int i = 1; i <= n; ++i) {
        const float v = x[i];
        if (is_missing(v)) continue;
        range.add(v);
        if (!is_whole(v)) fractions += 1.0f;
        if (range.lo < 0.0f || range.hi > 20.0f) outside += 1.0f;
    }
    *mx = range.high_or(-999999.0f);
    *mn = range.low_or(999999.0f);
    *nf = fractions;
    *nb = outside;
    return 1;
}
KOVA_EXPORT(cass)

// sel(i) = 1 when a <= x(i) <= b, else 0; m = the number of 1s. Missing codes
// are ordinary numbers here.
int32_t joga(int16_t n, float a, float b, float* x, int16_t* sel, int16_t* m)
{
    int count = 0;
    for (int i = 1; i <= n; ++i) {
        const bool in = a <= x[i] && x[i] <= b;
        sel[i] = in ? 1 : 0;
        count += in;
    }
    *m = static_cast<int16_t>(count);
    return 1;
}
KOVA_EXPORT(joga)

// Moves the rows with sel(i) = 0 up in their order over all k columns of the
// n x k matrix X; m = their number; rows m + 1 to n keep their contents.
int32_t jogi(int16_t n, int16_t k, float* X, int16_t* sel, int16_t* m)
{
    const long stride = n + 1;
    int kept = 0;
    for (int i = 1; i <= n; ++i) {
        if (sel[i] != 0) continue;
        ++kept;
        if (kept != i) copy_row(X, stride, i, X, stride, kept, k);
    }
    *m = static_cast<int16_t>(kept);
    return 1;
}
KOVA_EXPORT(jogi)

// Duplicate values: each later occurrence of a value gets mark 1, and the
// first position of each repeated value is listed in first(1..m). Positions
// the caller marked beforehand take no part.
int32_t idch(int16_t n, float* x, int16_t* first, int16_t* mark, int16_t* m)
{
    // The first position of each value, found by a table instead of a
    // comparison of every pair (-0 and +0 one value; a NaN repeats nothing).
    std::unordered_map<float, int32_t, kova::FloatKeyHash> seen;
    std::vector<char> repeated(static_cast<size_t>(n > 0 ? n : 0) + 1, 0);
    for (int32_t j = 1; j <= n; ++j) {
        if (mark[j] != 0 || std::isnan(x[j])) continue;
        const auto [at, added] = seen.emplace(x[j], j);
        if (added) continue;
        mark[j] = 1;
        repeated[static_cast<size_t>(at->second)] = 1;
    }
    int count = 0;
    for (int32_t j = 1; j <= n; ++j)
        if (repeated[static_cast<size_t>(j)] != 0) first[++count] = static_cast<int16_t>(j);
    *m = static_cast<int16_t>(count);
    return 1;
}
KOVA_EXPORT(idch)

// Adds to cnt(j) the number of values equal to level j (the first equal
// level); tot = the sum of all k counts, in single precision.
int32_t nors(int16_t n, int16_t k, float* x, float* lev, float* cnt, float* tot)
{
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= k; ++j) {
            if (x[i] == lev[j]) {
                cnt[j] += 1.0f;
                break;
            }
        }
    }
    float sum = 0.0f;
    for (int j = 1; j <= k; ++j) sum += cnt[j];
    *tot = sum;
    return 1;
}
KOVA_EXPORT(nors)

// Sorts the rows of X into the classes b(j-1) < X(r, col) <= b(j), j = 1..g
// (b indexed from 0): class by class, the first c values of each row of the
// class go to the next row of Y, cls(r) = j, and cum(j) = rows placed so far.
// A row is placed once, in its first class, so Y never receives more than N
// rows even when the cut points are not ascending.
int32_t caky(int16_t rows, int16_t c, int16_t g, int16_t col, float* X, float* Y, int16_t* cls, float* b,
             float* cum)
{
    const long stride = rows + 1;
    const float* key = X + stride * (col - 1);
    std::vector<char> placed(rows > 0 ? rows + 1 : 1, 0);
    int next = 0;
    for (int j = 1; j <= g; ++j) {
        for (int r = 1; r <= rows; ++r) {
            if (placed[r] || !(b[j - 1] < key[r] && key[r] <= b[j])) continue;
            placed[r] = 1;
            cls[r] = static_cast<int16_t>(j);
            copy_row(X, stride, r, Y, stride, ++next, c);
        }
        cum[j] = static_cast<float>(next);
    }
    return 1;
}
KOVA_EXPORT(caky)

// The number of cells of the r x c table below 2.
int32_t cgry(int16_t r, int16_t c, float* E, int16_t* cnt)
{
    int count = 0;
    for (int j = 1; j <= c; ++j)
        for (int i = 1; i <= r; ++i)
            if (E[i + static_cast<long>(r + 1) * (j - 1)] < 2.0f) ++count;
    *cnt = static_cast<int16_t>(count);
    return 1;
}
KOVA_EXPORT(cgry)

// x(i) = x(i) to the power p, by the C library's pow.
int32_t capp(int16_t n, double p, float* x)
{
    for (int i = 1; i <= n; ++i) x[i] = static_cast<float>(std::pow(static_cast<double>(x[i]), p));
    return 1;
}
KOVA_EXPORT(capp)

// Dummy variables: D(i, j) = 1 when b(j) < x(i) <= b(j+1), else 0, for
// j = 1..k-1; -999 in every column for a missing x(i).
int32_t dada(int16_t n, int16_t k, float* b, float* x, float* D)
{
    const long stride = n + 1;
    for (int i = 1; i <= n; ++i) {
        const bool missing = is_missing(x[i]);
        for (int j = 1; j <= k - 1; ++j) {
            float v = kova::kMissing;
            if (!missing) v = (b[j] < x[i] && x[i] <= b[j + 1]) ? 1.0f : 0.0f;
            D[i + stride * (j - 1)] = v;
        }
    }
    return 1;
}
KOVA_EXPORT(dada)

namespace {

// Lists in pos(1..m) the positions first..last whose value equals x(first)
// (first itself always); marks them when mark is given.
void list_equal(int last, int first, int16_t* m, const float* x, float* mark, float* pos)
{
    int count = 0;
    for (int j = first; j <= last; ++j) {
        if (j != first && x[j] != x[first]) continue;
        if (mark) mark[j] = 1.0f;
        pos[++count] = static_cast<float>(j);
    }
    *m = static_cast<int16_t>(count);
}

}  // namespace

// Positions from first to last holding the value at first, with marks.
int32_t daty(int16_t last, int16_t first, int16_t* m, float* x, float* mark, float* pos)
{
    list_equal(last, first, m, x, mark, pos);
    return 1;
}
KOVA_EXPORT(daty)

// The same as daty, without marks.
int32_t datz(int16_t last, int16_t start, int16_t* m, float* x, float* pos)
{
    list_equal(last, start, m, x, nullptr, pos);
    return 1;
}
KOVA_EXPORT(datz)

}  // namespace kovavill
