// The values file's form of a single: C's "%lg" of the single widened to
// double, with a three-digit exponent, whenever its six digits read back as
// the single; otherwise the fewest digits that do (seven to nine), shown as
// "%.<n>lg" shows n digits. The six digits are rounded half to even from the
// exact binary value, as C's formatted output rounds, in integer
// arithmetic; values too small for that arithmetic (below about 1e-26) take
// formatted output itself.
#include "number_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

namespace kova {

namespace {

using u128 = unsigned __int128;

constexpr u128 power_of_ten(int k)
{
    u128 p = 1;
    while (k-- > 0) p *= 10;
    return p;
}

// Powers of ten that leave room for a 24-bit significand in 127 bits.
constexpr int kMaxPower = 31;
struct PowerTable {
    u128 p[kMaxPower + 1];
    constexpr PowerTable() : p{}
    {
        for (int k = 0; k <= kMaxPower; ++k) p[k] = power_of_ten(k);
    }
};
constexpr PowerTable kPowers;

// n / d rounded half to even.
u128 divide_rounded(u128 n, u128 d)
{
    u128 q = n / d, r = n % d;
    if (2 * r > d || (2 * r == d && (q & 1))) ++q;
    return q;
}

// m 2^e 10^k rounded half to even to an integer; false when the exact
// arithmetic would not fit in 128 bits.
// The other cases of scaled, in 128 bits.
[[gnu::noinline]] bool scaled_wide(uint32_t m, int e, int k, uint64_t& out)
{
    u128 n = m, d = 1;
    if (k >= 0) {
        if (k > kMaxPower) return false;
        n *= kPowers.p[k];
    } else {
        if (-k > kMaxPower) return false;
        d = kPowers.p[-k];
    }
    if (e >= 0) {
        if (e > 100 || (n >> (126 - e)) != 0) return false;
        n <<= e;
    } else {
        if (-e > 120 || (d >> (126 + e)) != 0) return false;
        if (d == 1) {
            // A power of two: shift and round.
            const int s = -e;
            const u128 q = n >> s, r = n & ((u128(1) << s) - 1), half = u128(1) << (s - 1);
            out = static_cast<uint64_t>(q + ((r > half || (r == half && (q & 1))) ? 1 : 0));
            return true;
        }
        d <<= -e;
    }
    out = static_cast<uint64_t>(divide_rounded(n, d));
    return true;
}

bool scaled(uint32_t m, int e, int k, uint64_t& out)
{
    if (k >= 0 && k <= 12 && e < 0 && e > -64) {
        // The common case in 64 bits: m 10^k < 2^24 10^12 < 2^64.
        const uint64_t n = m * static_cast<uint64_t>(kPowers.p[k]);
        const int s = -e;
        const uint64_t q = n >> s, r = n & ((uint64_t(1) << s) - 1), half = uint64_t(1) << (s - 1);
        // Without branches: the remainder's comparison is a coin toss.
        out = q + static_cast<uint64_t>((r > half) | ((r == half) & (q & 1)));
        return true;
    }
    return scaled_wide(m, e, k, out);
}

// Powers of ten as doubles from 10^kLowestTen: the first guess of a value's
// decimal exponent is checked against the next power (inexact below 1, as
// it is only a guess; the digits decide).
constexpr int kLowestTen = -46, kHighestTen = 40;
struct TenTable {
    double p[kHighestTen - kLowestTen + 1];
    constexpr TenTable() : p{}
    {
        p[-kLowestTen] = 1.0;
        for (int k = 1; k <= kHighestTen; ++k) p[k - kLowestTen] = p[k - 1 - kLowestTen] * 10.0;
        for (int k = -1; k >= kLowestTen; --k) p[k - kLowestTen] = p[k + 1 - kLowestTen] / 10.0;
    }
    constexpr double ten_to(int k) const { return p[k - kLowestTen]; }
};
constexpr TenTable kTens;

// "00" .. "99".
struct DigitPairs {
    char c[200];
    constexpr DigitPairs() : c{}
    {
        for (int i = 0; i < 100; ++i) c[2 * i] = static_cast<char>('0' + i / 10), c[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
};
constexpr DigitPairs kPairs;

// Characters in a word, the first in its lowest byte.
uint64_t pair_chars(uint32_t i)
{
    return static_cast<unsigned char>(kPairs.c[2 * i]) | static_cast<uint64_t>(static_cast<unsigned char>(kPairs.c[2 * i + 1])) << 8;
}

// The six digits of d (100000 <= d < 1000000) followed by two '0': three
// pairs of digits in 16-bit lanes, each split into its tens and ones at
// once (x * 103 >> 10 is x / 10 for x < 100, and no lane overflows).
uint64_t six_digits(uint32_t d)
{
    const uint32_t high = d / 10000, low = d % 10000;
    const uint64_t pairs = high | static_cast<uint64_t>(low / 100) << 16 | static_cast<uint64_t>(low % 100) << 32;
    const uint64_t tens = ((pairs * 103) >> 10) & 0x0000000F000F000Fu;
    const uint64_t ones = pairs - tens * 10;
    return tens | ones << 8 | 0x3030303030303030u;
}

// Writes the eight characters of w at out.
void put_chars(char* out, uint64_t w)
{
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(out, &w, 8);
    } else {
        for (int i = 0; i < 8; ++i) out[i] = static_cast<char>(w >> (8 * i));
    }
}

// The formatted-output form ("%lg" as to_chars gives it, whatever the
// locale), for the values the integer path cannot take.
[[gnu::noinline, gnu::cold]] char* formatted(float v, char* out)
{
    char buf[64];
    *std::to_chars(buf, buf + sizeof buf - 1, static_cast<double>(v), std::chars_format::general, 6).ptr = '\0';
    const char* e = std::strchr(buf, 'e');
    if (!e) {
        const size_t len = std::strlen(buf);
        std::memcpy(out, buf, len);
        return out + len;
    }
    std::memcpy(out, buf, e + 2 - buf);  // up to and with the exponent's sign
    out += e + 2 - buf;
    const size_t digits = std::strlen(e + 2);
    for (size_t i = digits; i < 3; ++i) *out++ = '0';
    std::memcpy(out, e + 2, digits);
    return out + digits;
}

// True when the text [b, e) reads back as v.
bool reads_back(const char* b, const char* e, float v)
{
    float w = 0;
    const auto [p, ec] = std::from_chars(b, e, w);
    return ec == std::errc() && p == e && w == v;
}

// The form of a value whose six digits do not read back as it: its fewest
// digits that do, as "%.<n>lg" shows n of them (at least six), at out.
[[gnu::noinline]] char* shortest_form(float v, char* out)
{
    char digits[16];
    int x = 0;
    const int n = shortest_digits(v, digits, x);
    const int precision = n > 6 ? n : 6;
    if (std::signbit(v)) *out++ = '-';
    if (x < -4 || x >= precision) {
        *out++ = digits[0];
        if (n > 1) {
            *out++ = '.';
            out = std::copy(digits + 1, digits + n, out);
        }
        *out++ = 'e';
        *out++ = x < 0 ? '-' : '+';
        const int ax = x < 0 ? -x : x;
        *out++ = static_cast<char>('0' + ax / 100);
        std::memcpy(out, kPairs.c + 2 * (ax % 100), 2);
        return out + 2;
    }
    if (x < 0) {
        *out++ = '0';
        *out++ = '.';
        out = std::fill_n(out, -x - 1, '0');
        return std::copy(digits, digits + n, out);
    }
    // x + 1 digits before the point (zeros after the digits when there are
    // fewer), the rest after it.
    const int before = x + 1;
    out = std::copy(digits, digits + std::min(n, before), out);
    if (n <= before) return std::fill_n(out, before - n, '0');
    *out++ = '.';
    return std::copy(digits + before, digits + n, out);
}

// How many of the six digits in w are left without the trailing zeros.
int significant_digits(uint64_t w)
{
    // The bytes that are not '0' among the first six; the first is one.
    const uint64_t other = (w ^ 0x3030303030303030u) & 0xFFFFFFFFFFFFu;
    return (63 - std::countl_zero(other)) / 8 + 1;
}

// The form of a value whose six digits are `digits` (100000 <= digits <
// 1000000) and whose decimal exponent is x, at out; its end.
[[gnu::always_inline]] inline char* digits_form(uint64_t digits, int x, char* out)
{
    // The six digits and the significant ones; the characters are written
    // eight at a time, kept in part.
    const uint64_t w = six_digits(static_cast<uint32_t>(digits));
    const int kept = significant_digits(w);
    if (x < -4 || x >= 6) {
        // d.ddddde±xxx
        *out++ = static_cast<char>(w);
        if (kept > 1) {
            *out = '.';
            put_chars(out + 1, w >> 8);
            out += kept;
        }
        *out++ = 'e';
        *out++ = x < 0 ? '-' : '+';
        const int ax = x < 0 ? -x : x;
        *out++ = static_cast<char>('0' + ax / 100);
        put_chars(out, pair_chars(static_cast<uint32_t>(ax % 100)));
        return out + 2;
    }
    if (x < 0) {
        // 0.000ddd
        put_chars(out, 0x3030303030302E30u);  // "0.000000"
        out += 1 - x;
        put_chars(out, w);
        return out + kept;
    }
    // ddd.ddd: x + 1 digits before the point (the trailing ones may be
    // zeros), then the point and the digits after it when there are any,
    // without branches.
    put_chars(out, w);
    out += x + 1;
    *out = '.';
    put_chars(out + 1, w >> (8 * (x + 1)));
    const int after = kept - x - 1;
    return out + (after > 0 ? after + 1 : 0);
}

// The form of the common values, 1e-4 <= |v| < 1e6 whose first guess of
// the exponent holds, in 64-bit arithmetic without calls; nullptr for any
// other value, which value_form takes.
[[gnu::always_inline]] inline char* fixed_form(float v, char* out)
{
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    const int biased = static_cast<int>(bits >> 23 & 0xFF);
    // a = m 2^e exactly, its highest bit p = e + 23.
    const uint32_t m = (bits & 0x7FFFFFu) | 0x800000u;
    const int e = biased - 150;
    int x = ((biased - 127) * 78913) >> 18;
    x += static_cast<double>(std::fabs(v)) >= kTens.ten_to(x + 1);
    // From 1e-4 to 1e6 the value is normal and e lies between -37 and -4.
    if (x < -4 || x > 5) return nullptr;
    const uint64_t n = m * static_cast<uint64_t>(kPowers.p[5 - x]);
    const int s = -e;
    const uint64_t q = n >> s, r = n & ((uint64_t(1) << s) - 1), half = uint64_t(1) << (s - 1);
    const uint64_t digits = q + static_cast<uint64_t>((r > half) | ((r == half) & (q & 1)));
    if (digits - 100000 >= 900000) return nullptr;  // another exponent after all
    // The six digits read back as the value when their quotient by 10^(5 - x)
    // is the value: both are singles exactly (digits < 2^24, 10^k for k <= 10)
    // and one division rounds their exact quotient as the reader rounds the
    // text.
    static constexpr float kTensF[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f};
    if (static_cast<float>(digits) / kTensF[5 - x] != std::fabs(v)) return shortest_form(v, out);
    *out = '-';
    return digits_form(digits, x, out + (bits >> 31));
}

// The form at out, which has room for 24 bytes; its end.
char* value_form(float v, char* out)
{
    *out = '-';
    out += std::signbit(v);
    const float a = std::fabs(v);
    if (a == 0.0f) {
        *out++ = '0';
        return out;
    }
    if (!std::isfinite(a)) return formatted(v, out - (std::signbit(v) ? 1 : 0));
    // a = m 2^e exactly.
    uint32_t bits;
    std::memcpy(&bits, &a, sizeof bits);
    const int biased = static_cast<int>(bits >> 23);
    const uint32_t m = biased ? (bits & 0x7FFFFFu) | 0x800000u : bits;
    const int e = biased ? biased - 150 : -149;
    // The decimal exponent x of the value rounded to six digits: digits
    // holds those six digits (100000 <= digits < 1000000). The first guess,
    // floor(log10 2^p) for the highest bit p of a, is x or one below it.
    const int p = e + 31 - __builtin_clz(m);
    int x = (p * 78913) >> 18;
    if (static_cast<double>(a) >= kTens.ten_to(x + 1)) ++x;
    uint64_t digits = 0;
    char* const start = out - (std::signbit(v) ? 1 : 0);
    for (;;) {
        if (!scaled(m, e, 5 - x, digits)) {
            char* const end = formatted(v, start);
            return reads_back(start, end, v) ? end : shortest_form(v, start);
        }
        if (digits < 100000) --x;
        else if (digits > 1000000) ++x;
        else break;
    }
    if (digits == 1000000) {  // rounded up to the next power of ten
        digits = 100000;
        ++x;
    }
    char* const end = digits_form(digits, x, out);
    return reads_back(start, end, v) ? end : shortest_form(v, start);
}

}  // namespace

char* data_value_chars(float v, char* out)
{
    if (char* end = fixed_form(v, out)) return end;
    return value_form(v, out);
}

std::string data_value_form(float v)
{
    char buf[40];
    return std::string(buf, data_value_chars(v, buf));
}

}  // namespace kova
