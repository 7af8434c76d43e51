// Print widths of a column of values: the decimals it needs (0 to 3) and the
// characters of its integer part, a leading blank or minus sign included.
#include "cross_products.h"
#include "kova_dll.h"
#include "routine_table.h"
#include "value_decimals.h"
#include "value_range.h"

#include <cmath>
#include <cstdint>

namespace kova_dll {

namespace {

// The class of a value: the first d (0, 1, 2) whose test it passes, else 3.
int decimals_of(float v)
{
    const kova::Fractions f = kova::fractions(v);
    for (int d = 0; d < 3; ++d)
        if (f.frac[d] < 0.1f) return d;
    return 3;
}

bool is99(float v) { return v == -99.0f; }
bool is999(float v) { return v == -999.0f; }

// The width of the integer part from the smallest and largest value, with
// room for the missing codes that were seen.
int16_t integer_width(float mn, float mx, bool seen99, bool seen999)
{
    float magnitude;
    int w;
    if (mx < 0) {
        magnitude = -mn;
        w = 3;
    } else if (mn > 0) {
        magnitude = mx;
        w = 2;
    } else {
        magnitude = mx > -mn ? mx : -mn;
        w = 3;
    }
    if (magnitude >= 10) w += static_cast<int>(std::floor(std::log10(magnitude)));
    if (seen99 && w < 4) w = 4;
    if (seen999 && w < 5) w = 5;
    return static_cast<int16_t>(w);
}

// The decimals of a column: the largest class of its values that are
// neither 0 nor missing.
int column_decimals(int32_t n, const float* x)
{
    int dec = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const float v = x[i];
        if (v == 0 || is99(v) || is999(v)) continue;
        const int d = decimals_of(v);
        if (d > dec) dec = d;
    }
    return dec;
}

}  // namespace

// The decimals (0 to 3) that the values other than 0 and the missing codes
// need.
int32_t keta(int16_t n, float* x, float* dec)
{
    *dec = static_cast<float>(column_decimals(n, x));
    return 1;
}
KOVA_EXPORT(keta)

// Width of the integer part and decimals of a column.
int32_t ket1(int16_t n, float* x, int16_t* width, int16_t* dec)
{
    kova::ValueRange range;
    bool seen99 = false, seen999 = false;
    for (int32_t i = 1; i <= n; ++i) {
        const float v = x[i];
        if (v == 0) continue;
        if (is99(v)) {
            seen99 = true;
        } else if (is999(v)) {
            seen999 = true;
        } else {
            range.add(v);
        }
    }
    *dec = static_cast<int16_t>(column_decimals(n, x));
    *width = integer_width(range.low_or(999999.0f), range.high_or(-999999.0f), seen99, seen999);
    return 1;
}
KOVA_EXPORT(ket1)

// Width, decimals, mean, smallest and largest of the values that are not
// missing, and their number. The decimals count each value's digits after
// the first, second and third decimal on their own.
int32_t spec(int16_t n, float* x, int16_t* width, int16_t* dec, double* mean, float* min, float* max,
             int16_t* cnt)
{
    kova::ValueRange all, nonzero;
    bool seen99 = false, seen999 = false;
    for (int32_t i = 1; i <= n; ++i) {
        const float v = x[i];
        if (is99(v)) {
            seen99 = true;
            continue;
        }
        if (is999(v)) {
            seen999 = true;
            continue;
        }
        all.add(v);
        if (v == 0) continue;
        nonzero.add(v);
    }
    const kova::Moments m = kova::centred_moments_of(n, x);
    *cnt = static_cast<int16_t>(m.count);
    if (m.count == 0) {
        *mean = -999.0;
        return 1;
    }
    *mean = m.mean;
    const float lo = all.lo, hi = all.hi;
    *dec = kova::column_shown_decimals(n, x);
    if (std::fabs(*mean) < 1 && std::fabs(hi) < 10 && std::fabs(lo) < 10) {
        int16_t w = 2;
        if (lo < 0) w = 3;
        if (seen99) w = 4;
        if (seen999) w = 5;
        *width = w;
    } else {
        *width = integer_width(nonzero.low_or(999999.0f), nonzero.high_or(-999999.0f), seen99, seen999);
    }
    *min = lo;
    *max = hi;
    return 1;
}
KOVA_EXPORT(spec)

}  // namespace kova_dll
