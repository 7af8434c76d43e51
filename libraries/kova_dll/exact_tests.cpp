// Contingency tables and exact tests: the chi-square of an r x c table, the
// exact McNemar (sign) test of two discordant counts and Fisher's exact test
// of a two-by-two table. The probabilities of mcne and fish are proportions.
#include "kova_dll.h"
#include "routine_table.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>

namespace kova_dll {

namespace {

// ln(m! / (m - j)!) as the sum ln m + ln(m - 1) + ... over j terms.
double ln_falling(int32_t m, int32_t j)
{
    double s = 0;
    for (int32_t i = 0; i < j; ++i) s += std::log(static_cast<double>(m - i));
    return s;
}

}  // namespace

// Chi-square of the r x c table t (column stride r + 1). rsum and csum
// receive the row and column totals added to what they hold. err = 1, with
// chi = 0, for a table with an empty row or column or a total of 0.
int32_t caau(int16_t r, int16_t c, const float* t, float* rsum, float* csum, double* chi, int16_t* err)
{
    *err = 0;
    *chi = 0;
    const int32_t stride = r + 1;
    auto at = [&](int32_t i, int32_t j) { return t[i + stride * (j - 1)]; };
    for (int32_t i = 1; i <= r; ++i) {
        bool empty = true;
        for (int32_t j = 1; j <= c; ++j) empty = empty && at(i, j) == 0;
        if (empty) {
            *err = 1;
            return 1;
        }
    }
    for (int32_t j = 1; j <= c; ++j) {
        bool empty = true;
        for (int32_t i = 1; i <= r; ++i) empty = empty && at(i, j) == 0;
        if (empty) {
            *err = 1;
            return 1;
        }
    }
    double total = 0;
    for (int32_t j = 1; j <= c; ++j) {
        for (int32_t i = 1; i <= r; ++i) {
            rsum[i] += at(i, j);
            csum[j] += at(i, j);
            total += at(i, j);
        }
    }
    if (total == 0) {
        *err = 1;
        return 1;
    }
    double sum = 0;
    for (int32_t j = 1; j <= c; ++j) {
        for (int32_t i = 1; i <= r; ++i) {
            const double e = static_cast<double>(rsum[i]) * csum[j] / total;
            const double dev = at(i, j) - e;
            sum += dev * dev / e;
        }
    }
    *chi = sum;
    return 1;
}
KOVA_EXPORT(caau)

// Two-sided exact probability of a split as uneven as b : c under even odds:
// twice the binomial tail of the smaller count (at most 1), 1 for an even split
// (including b = c = 0, no discordant pair). A count that is not a finite
// number gives a p that is not a number.
int32_t mcne(float b, float c, double* p)
{
    if (!std::isfinite(b) || !std::isfinite(c)) {
        *p = NAN;
        return 1;
    }
    double lo = b, other = c;
    if (lo > other) std::swap(lo, other);
    const double n = lo + other;
    if (n == 0) {
        *p = 1;
        return 1;
    }
    const double ln2n = n * std::log(2.0);
    double g = std::exp(-ln2n);
    if (lo != 0 && other != 0) {
        if (lo == other) {
            g = 0.5;
        } else {
            // Term i is C(n, i) / 2^n; its logarithm is built up term by term.
            const int64_t last = lo < INT32_MAX ? static_cast<int64_t>(lo) : INT32_MAX;
            double s = 0;
            for (int64_t i = 1; i <= last; ++i) {
                const double di = static_cast<double>(i);
                s += std::log(n - di + 1) - std::log(di);
                g += std::exp(s - ln2n);
            }
        }
    }
    // Twice a tail that holds the middle count (b and c one apart) passes 1
    // by a rounding.
    *p = std::min(2 * g, 1.0);
    return 1;
}
KOVA_EXPORT(mcne)

// Fisher's exact test of the table a b / c d. w receives the probabilities
// of the first cell's possible values lo..hi (w is indexed from 0 up to
// min(a + b, a + c)). p1 is the one-sided probability in the direction of
// a (the upper tail when a is above its expected value), p2 the two-sided
// probability: the sum over tables no more likely than the observed one.
int32_t fish(int16_t a16, int16_t b16, int16_t c16, int16_t d16, double* w, double* p1, double* p2)
{
    const int32_t a = a16, b = b16, c = c16, d = d16;
    if (a < 0 || b < 0 || c < 0 || d < 0) return 1;
    const int32_t r1 = a + b, r2 = c + d, k = a + c, n = r1 + r2;
    const int32_t lo = std::max(0, a - d), hi = std::min(r1, k);

    auto ln_point = [&](int32_t x) {
        return -ln_falling(n, k) + ln_falling(r2, k - x) + ln_falling(r1, x) + ln_falling(k, x) -
               ln_falling(x, x);
    };
    // w(x) / w(x - 1)
    auto step = [&](int32_t x) {
        return static_cast<double>(r1 - x + 1) * (k - x + 1) / (static_cast<double>(x) * (r2 - k + x));
    };

    const double ln_lo = ln_point(lo);
    if (ln_lo >= std::log(DBL_MIN)) {
        w[lo] = std::exp(ln_lo);
        for (int32_t x = lo + 1; x <= hi; ++x) w[x] = w[x - 1] * step(x);
    } else {
        // w(lo) would underflow (large tables): start at the mode, whose
        // probability is at least 1 / (hi - lo + 1), and walk both ways.
        int32_t mode = static_cast<int32_t>(static_cast<int64_t>(r1 + 1) * (k + 1) / (n + 2));
        mode = std::clamp(mode, lo, hi);
        w[mode] = std::exp(ln_point(mode));
        for (int32_t x = mode + 1; x <= hi; ++x) w[x] = w[x - 1] * step(x);
        for (int32_t x = mode - 1; x >= lo; --x) w[x] = w[x + 1] / step(x + 1);
    }

    // The tail on a's side of its expected value r1 k / n (compared exactly),
    // summed directly: 1 minus the other tail would lose small p-values.
    double one = 0;
    if (static_cast<int64_t>(a) * n > static_cast<int64_t>(r1) * k) {
        for (int32_t x = a; x <= hi; ++x) one += w[x];
    } else {
        for (int32_t x = lo; x <= a; ++x) one += w[x];
    }

    // Tables as likely as the observed one, up to rounding, count as no more
    // likely: their probabilities may come out of different products.
    const double bound = w[a] * (1 + 1e-7);
    double two = 0;
    for (int32_t x = lo; x <= hi; ++x)
        if (w[x] <= bound) two += w[x];

    if (one >= 0.9999999999999) two = 1;
    *p1 = std::min(one, 1.0);
    *p2 = std::min(two, 1.0);
    return 1;
}
KOVA_EXPORT(fish)

}  // namespace kova_dll
