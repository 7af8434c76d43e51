// The decimals test of the print-width routines: the fractional parts of
// a = |v| + 0.0001, 10a and 100a, each rounded to a single; the digit after
// the d-th decimal counts as 0 when frac[d] < 0.1. The data sheet takes a
// column's decimals by the same test, so it lives here once.
#pragma once

#include <cmath>
#include <cstdint>

namespace kova {

struct Fractions {
    float frac[3];
};

// a - floor(a) for a >= 0 (NaN and infinity give 0, which counts as 0 as
// their NaN does): below 2^23 the truncation to an integer is the floor and
// exact; from 2^23 on every single is whole. No call to floor in the loop.
inline float fraction_of(float a) { return a < 8388608.0f ? a - static_cast<float>(static_cast<int32_t>(a)) : 0.0f; }

inline Fractions fractions(float v)
{
    const float a = static_cast<float>(std::fabs(v) + 0.0001);
    const float a10 = a * 10.0f;
    const float a100 = a10 * 10.0f;
    return {{fraction_of(a), fraction_of(a10), fraction_of(a100)}};
}

// The decimals (0 to 3) of a value for the column's count: the highest d + 1
// whose fraction frac[d] is at least 0.1, or 0.
inline int shown_decimals(float v)
{
    const Fractions f = fractions(v);
    return f.frac[2] >= 0.1f ? 3 : f.frac[1] >= 0.1f ? 2 : f.frac[0] >= 0.1f ? 1 : 0;
}

// The decimals of x[1..n] as spec reports them: the largest of the values'
// shown_decimals, the missing codes -99 and -999 and 0 left out.
inline int16_t column_shown_decimals(int32_t n, const float* x)
{
    int dec = 0;
    for (int32_t i = 1; i <= n && dec < 3; ++i) {
        const float v = x[i];
        if (v == 0 || v == -99.0f || v == -999.0f) continue;
        const int d = shown_decimals(v);
        if (d > dec) dec = d;
    }
    return static_cast<int16_t>(dec);
}

}  // namespace kova
