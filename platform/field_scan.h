// The scan of an unquoted field of a text file: the run of plain bytes up
// to a separator (a comma, a colon, a line end) or a byte of a double-byte
// character. Used by TextFile's reader only.
#pragma once

#include "text.h"

#include <array>
#include <bit>
#include <cstddef>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kova::field_scan {

// The bytes that end an unquoted field's run of plain bytes: separators
// (a comma, a colon, a line end) and the bytes of double-byte characters.
enum : unsigned char { kPlain, kSeparator, kLead, kHigh };
inline const std::array<unsigned char, 256> kByteKinds = [] {
    std::array<unsigned char, 256> k{};
    for (int c = 0x80; c < 256; ++c) k[c] = sjis_lead_byte(static_cast<unsigned char>(c)) ? kLead : kHigh;
    k[','] = k[':'] = k['\n'] = k['\r'] = kSeparator;
    return k;
}();

// The first byte of b[p, end) that is not plain, or end; sixteen bytes at
// a time where the processor compares them at once.
inline std::size_t skip_plain(const unsigned char* b, std::size_t p, std::size_t end)
{
#if defined(__SSE2__)
    const __m128i comma = _mm_set1_epi8(','), colon = _mm_set1_epi8(':'), lf = _mm_set1_epi8('\n'),
                  cr = _mm_set1_epi8('\r');
    for (; p + 16 <= end; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + p));
        const __m128i separators = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, comma), _mm_cmpeq_epi8(v, colon)),
                                                _mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr)));
        // The high bit of each byte: a separator's mask or a byte of 0x80 and up.
        const auto hit = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(separators, v)));
        if (hit) return p + static_cast<std::size_t>(std::countr_zero(hit));
    }
#endif
    while (p < end && kByteKinds[b[p]] == kPlain) ++p;
    return p;
}

}  // namespace kova::field_scan
