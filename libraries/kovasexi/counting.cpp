// Counting by code and by threshold, classes by cut points, recoding, the
// angular transform and the plain column copy.
#include "kovasexi.h"
#include "missing.h"
#include "routine_table.h"

#include <cmath>
#include <cstdint>

namespace kovasexi {

using kova::is_missing;

// Counts the values equal to b, else equal to a, else any other value; the
// missing values count nowhere. b is tested first, so with a == b every match
// counts in nb.
int32_t chan(int16_t n, float a, float b, float* x, int16_t* na, int16_t* nb, int16_t* nother)
{
    *na = 0;
    *nb = 0;
    *nother = 0;
    for (int i = 1; i <= n; ++i) {
        const float v = x[i];
        if (is_missing(v)) continue;
        if (v == b)
            ++*nb;
        else if (v == a)
            ++*na;
        else
            ++*nother;
    }
    return 1;
}
KOVA_EXPORT(chan)

// Counts the values above c and the others, skipping missing values.
int32_t sepa(int16_t n, float c, float* x, int16_t* nle, int16_t* ngt)
{
    *nle = 0;
    *ngt = 0;
    for (int i = 1; i <= n; ++i) {
        if (is_missing(x[i])) continue;
        if (x[i] > c)
            ++*ngt;
        else
            ++*nle;
    }
    return 1;
}
KOVA_EXPORT(sepa)

// Counts the values equal to -999 and those equal to 0 (-99 counts in neither).
int32_t zero(int16_t n, float* x, int16_t* nmiss, int16_t* nzero)
{
    *nmiss = 0;
    *nzero = 0;
    for (int i = 1; i <= n; ++i) {
        if (x[i] == kova::kMissing) ++*nmiss;
        if (x[i] == 0.0f) ++*nzero;
    }
    return 1;
}
KOVA_EXPORT(zero)

// Four zones of the (x, y) plane split at x = a and y = b.
int32_t sibu(int16_t n, float a, float b, float* x, float* y, float* code, int16_t* count1,
             int16_t* count2, int16_t* count3, int16_t* count4)
{
    int16_t* counts[] = {count1, count2, count3, count4};
    for (int16_t* c : counts) *c = 0;
    for (int i = 1; i <= n; ++i) {
        if (is_missing(x[i]) || is_missing(y[i])) {
            code[i] = kova::kMissing;
            continue;
        }
        int zone;
        if (y[i] < b)
            zone = x[i] < a ? 1 : 2;
        else
            zone = x[i] < a ? 3 : 4;
        code[i] = static_cast<float>(zone);
        ++*counts[zone - 1];
    }
    return 1;
}
KOVA_EXPORT(sibu)

// Three zones: low (x < a and y < c), high (x >= b or y >= d), and between.
int32_t sabu(int16_t n, float a, float b, float c, float d, float* x, float* y, float* code,
             int16_t* count1, int16_t* count2, int16_t* count3)
{
    int16_t* counts[] = {count1, count2, count3};
    for (int16_t* k : counts) *k = 0;
    for (int i = 1; i <= n; ++i) {
        if (is_missing(x[i]) || is_missing(y[i])) {
            code[i] = kova::kMissing;
            continue;
        }
        int zone;
        if (x[i] < a && y[i] < c)
            zone = 1;
        else if (x[i] >= b || y[i] >= d)
            zone = 3;
        else
            zone = 2;
        code[i] = static_cast<float>(zone);
        ++*counts[zone - 1];
    }
    return 1;
}
KOVA_EXPORT(sabu)

// Two-by-two table of the complete pairs by x <= c and y <= c. A pair that
// fits no cell (a value that is not a number) sets err and ends the count.
int32_t tabl(int16_t n, float c, float* x, float* y, int16_t* t11, int16_t* t21, int16_t* t12,
             int16_t* t22, int16_t* err)
{
    *err = 0;
    *t11 = 0;
    *t21 = 0;
    *t12 = 0;
    *t22 = 0;
    for (int i = 1; i <= n; ++i) {
        const float u = x[i], v = y[i];
        if (is_missing(u) || is_missing(v)) continue;
        if (u <= c && v <= c)
            ++*t11;
        else if (u > c && v <= c)
            ++*t21;
        else if (u <= c && v > c)
            ++*t12;
        else if (u > c && v > c)
            ++*t22;
        else {
            *err = 1;
            return 1;
        }
    }
    return 1;
}
KOVA_EXPORT(tabl)

// Replaces each value by its class 0 to 8 under the ascending upper limits
// cut[0] to cut[k-2] and adds 1 to cnt[class] (cnt and cut indexed from 0).
// Classes above 8 merge into 8. With fewer than two classes there are no
// limits to read and every value is class 0.
int32_t cals(int16_t n, int16_t k, float* x, float* cnt, float* cut)
{
    for (int i = 1; i <= n; ++i) {
        const float v = x[i];
        if (is_missing(v)) continue;
        int cls = 0;
        if (k >= 2 && !(v <= cut[0])) {
            cls = 8;
            for (int j = 0; j <= 7; ++j) {
                if (j + 2 == k) {
                    cls = k - 1;
                    break;
                }
                if (cut[j] < v && v <= cut[j + 1]) {
                    cls = j + 1;
                    break;
                }
            }
        }
        cnt[cls] += 1.0f;
        x[i] = static_cast<float>(cls);
    }
    return 1;
}
KOVA_EXPORT(cals)

// Adds 1 to every value that is not missing (class numbers 0.. become 1..).
int32_t calt(int16_t n, float* x)
{
    for (int i = 1; i <= n; ++i)
        if (!is_missing(x[i])) x[i] += 1.0f;
    return 1;
}
KOVA_EXPORT(calt)

// Dichotomises at c: with below set, 1 for x < c; otherwise 1 for x >= c.
int32_t ben8(int16_t n, int16_t below, float c, float* x)
{
    for (int i = 1; i <= n; ++i) {
        const bool hit = below != 0 ? x[i] < c : x[i] >= c;
        x[i] = hit ? 1.0f : 0.0f;
    }
    return 1;
}
KOVA_EXPORT(ben8)

// Adds the counts of values at or below c and above c to nle and ngt.
int32_t logj(int16_t n, float c, float* x, int16_t* nle, int16_t* ngt)
{
    for (int i = 1; i <= n; ++i) {
        if (x[i] <= c)
            ++*nle;
        else
            ++*ngt;
    }
    return 1;
}
KOVA_EXPORT(logj)

// Adds the counts of values >= 0 and < 0 to the single counters.
int32_t logm(int16_t n, float* x, float* npos, float* nneg)
{
    for (int i = 1; i <= n; ++i) {
        if (x[i] >= 0.0f)
            *npos += 1.0f;
        else
            *nneg += 1.0f;
    }
    return 1;
}
KOVA_EXPORT(logm)

// Collects the distinct values of x[first+1..last] after the cnt already in
// values[1..cnt]. At most 15 are kept: the sixteenth new value makes cnt 16
// and stops the scan without being stored. A cnt already at 16 or more means
// the list is full and nothing is scanned; a negative cnt counts as empty.
int32_t rec1(int16_t last, int16_t first, int16_t* cnt, float* x, float* values)
{
    constexpr int kMaxValues = 15;
    if (*cnt > kMaxValues) return 1;
    int count = *cnt < 0 ? 0 : *cnt;
    for (int i = first + 1; i <= last; ++i) {
        const float v = x[i];
        if (is_missing(v)) continue;
        bool known = false;
        for (int j = 1; j <= count && !known; ++j) known = values[j] == v;
        if (known) continue;
        ++count;
        if (count > kMaxValues) break;
        values[count] = v;
    }
    *cnt = static_cast<int16_t>(count);
    return 1;
}
KOVA_EXPORT(rec1)

// Recodes each value that is not missing by its first match in from[1..k].
int32_t rec2(int16_t n, int16_t k, float* x, float* from, float* to)
{
    for (int i = 1; i <= n; ++i) {
        if (is_missing(x[i])) continue;
        for (int j = 1; j <= k; ++j) {
            if (x[i] == from[j]) {
                x[i] = to[j];
                break;
            }
        }
    }
    return 1;
}
KOVA_EXPORT(rec2)

// dst[1..n] = src[1..n], missing codes included.
int32_t move(int16_t n, float* src, float* dst)
{
    for (int i = 1; i <= n; ++i) dst[i] = src[i];
    return 1;
}
KOVA_EXPORT(move)

// Angular transform: with y = x k in single precision, x becomes the arc sine
// of y in degrees, computed as atan(y / sqrt(1 - y^2)); y = 1 gives 90.
// Missing values stay as they are: the data programs transform whole columns
// and rely on their missing codes surviving.
int32_t kurt(int16_t n, float k, float* x)
{
    constexpr double kPi = 3.141592653589793;
    for (int i = 1; i <= n; ++i) {
        if (is_missing(x[i])) continue;
        const float y = x[i] * k;
        if (y == 1.0f) {
            x[i] = 90.0f;
            continue;
        }
        const double t = y;
        x[i] = static_cast<float>(std::atan(t / std::sqrt(1.0 - t * t)) * 180.0 / kPi);
    }
    return 1;
}
KOVA_EXPORT(kurt)

}  // namespace kovasexi
