// The values file's form of a single ("%lg" of the single widened to double,
// three exponent digits) without the formatted-output machinery: six
// significant digits rounded half to even from the exact binary value, as
// C's formatted output rounds, in integer arithmetic. Values too small for
// that arithmetic (below about 1e-26) take formatted output itself.
#include "number_text.h"

#include <cmath>
#include <cstdio>
#include <cstring>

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
bool scaled(uint32_t m, int e, int k, uint64_t& out)
{
    if (k >= 0 && k <= 12 && e < 0 && e > -64) {
        // The common case in 64 bits: m 10^k < 2^24 10^12 < 2^64.
        const uint64_t n = m * static_cast<uint64_t>(kPowers.p[k]);
        const int s = -e;
        const uint64_t q = n >> s, r = n & ((uint64_t(1) << s) - 1), half = uint64_t(1) << (s - 1);
        out = q + ((r > half || (r == half && (q & 1))) ? 1 : 0);
        return true;
    }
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

char* write_digits(char* p, uint32_t v, int count)
{
    for (int i = count - 1; i >= 0; --i, v /= 10) p[i] = static_cast<char>('0' + v % 10);
    return p + count;
}

// The formatted-output form, for the values the integer path cannot take.
char* formatted(float v, char* out)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%lg", static_cast<double>(v));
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

}  // namespace

char* data_value_chars(float v, char* out)
{
    if (std::signbit(v)) *out++ = '-';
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
    uint64_t digits = 0;
    for (;;) {
        if (!scaled(m, e, 5 - x, digits)) return formatted(v, out - (std::signbit(v) ? 1 : 0));
        if (digits < 100000) --x;
        else if (digits > 1000000) ++x;
        else break;
    }
    if (digits == 1000000) {  // rounded up to the next power of ten
        digits = 100000;
        ++x;
    }
    uint32_t d = static_cast<uint32_t>(digits);
    int kept = 6;  // significant digits without trailing zeros
    while (d % 10 == 0) d /= 10, --kept;
    if (x < -4 || x >= 6) {
        // d.ddddde±xxx
        char lead[8] = {};
        write_digits(lead, d, kept);
        *out++ = lead[0];
        if (kept > 1) {
            *out++ = '.';
            std::memcpy(out, lead + 1, kept - 1);
            out += kept - 1;
        }
        *out++ = 'e';
        *out++ = x < 0 ? '-' : '+';
        return write_digits(out, static_cast<uint32_t>(x < 0 ? -x : x), 3);
    }
    if (x < 0) {
        // 0.000ddd
        *out++ = '0';
        *out++ = '.';
        for (int i = 0; i < -x - 1; ++i) *out++ = '0';
        return write_digits(out, d, kept);
    }
    // ddd.ddd: x + 1 digits before the point.
    char all[8] = {};
    write_digits(all, d, kept);
    for (int i = 0; i <= x; ++i) *out++ = i < kept ? all[i] : '0';
    if (kept > x + 1) {
        *out++ = '.';
        std::memcpy(out, all + x + 1, kept - x - 1);
        out += kept - x - 1;
    }
    return out;
}

std::string data_value_form(float v)
{
    char buf[40];
    return std::string(buf, data_value_chars(v, buf));
}

}  // namespace kova
