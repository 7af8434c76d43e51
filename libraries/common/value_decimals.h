// The decimals test of the print-width routines: the fractional parts of
// a = |v| + 0.0001, 10a and 100a, each rounded to a single; the digit after
// the d-th decimal counts as 0 when frac[d] < 0.1. The data sheet takes a
// column's decimals by the same test, so it lives here once.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

namespace kova {

struct Fractions {
    float frac[3];
};

// a - floor(a) for a >= 0 (NaN and infinity give 0, which counts as 0 as
// their NaN does): below 2^23 the truncation to an integer is the floor and
// exact; from 2^23 on every single is whole. No call to floor and no branch
// in the loop: a larger a is replaced by 0 before the truncation.
inline float fraction_of(float a)
{
    const float t = a < 8388608.0f ? a : 0.0f;
    return t - static_cast<float>(static_cast<int32_t>(t));
}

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

// The decimals that values show as bits: bit d - 1 set for d decimals (a
// value's highest set bit is its shown_decimals), none for the missing
// codes -99 and -999 and for 0.
inline unsigned decimals_bits(float v)
{
    const Fractions f = fractions(v);
    const unsigned counted = static_cast<unsigned>(v != 0) & static_cast<unsigned>(v != -99.0f) &
                             static_cast<unsigned>(v != -999.0f);
    const unsigned bits = static_cast<unsigned>(f.frac[0] >= 0.1f) | static_cast<unsigned>(f.frac[1] >= 0.1f) << 1 |
                          static_cast<unsigned>(f.frac[2] >= 0.1f) << 2;
    return bits & (0u - counted);
}

// decimals_bits of four values at once, ORed: the same arithmetic in the
// same widths, lane by lane.
inline unsigned decimals_bits4(const float* x)
{
    using F4 = float __attribute__((vector_size(16)));
    using I4 = int32_t __attribute__((vector_size(16)));
    using D4 = double __attribute__((vector_size(32)));
    F4 v;
    std::memcpy(&v, x, sizeof v);
    const F4 magnitude = reinterpret_cast<F4>(reinterpret_cast<I4>(v) & 0x7FFFFFFF);
    const F4 a = __builtin_convertvector(__builtin_convertvector(magnitude, D4) + 0.0001, F4);
    const F4 a10 = a * 10.0f;
    const F4 a100 = a10 * 10.0f;
    const auto fraction = [](F4 y) {
        const F4 t = y < 8388608.0f ? y : F4{};
        return t - __builtin_convertvector(__builtin_convertvector(t, I4), F4);
    };
    const I4 counted = (v != 0.0f) & (v != -99.0f) & (v != -999.0f);
    const I4 bits = ((fraction(a) >= 0.1f) & 1) | ((fraction(a10) >= 0.1f) & 2) | ((fraction(a100) >= 0.1f) & 4);
    const I4 lanes = bits & counted;
    return static_cast<unsigned>(lanes[0] | lanes[1] | lanes[2] | lanes[3]);
}

// The decimals of x[1..n] as spec reports them: the largest of the values'
// shown_decimals, the missing codes -99 and -999 and 0 left out. The values
// are taken four at a time, up to the first block of them that shows 3.
inline int16_t column_shown_decimals(int32_t n, const float* x)
{
    constexpr int32_t kBlock = 64;
    unsigned seen = 0;
    int32_t i = 1;
    for (; n - i + 1 >= kBlock && seen < 4; i += kBlock)
        for (int32_t k = 0; k < kBlock; k += 4) seen |= decimals_bits4(x + i + k);
    for (; i <= n && seen < 4; ++i) seen |= decimals_bits(x[i]);
    return static_cast<int16_t>(seen >= 4 ? 3 : seen >= 2 ? 2 : seen);
}

}  // namespace kova
