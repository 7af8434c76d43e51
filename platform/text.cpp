#include "text.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <iconv.h>
#include <stdexcept>

namespace kova {

namespace {

// Converts one run of non-ASCII text between UTF-8 and CP932; what cannot
// convert becomes "?".
void convert_run(iconv_t cd, std::string_view in, bool from_sjis_side, std::string& out)
{
    const char* p = in.data();
    size_t left = in.size();
    char buf[256];
    while (left > 0) {
        char* q = buf;
        size_t room = sizeof buf;
        char* src = const_cast<char*>(p);
        size_t r = iconv(cd, &src, &left, &q, &room);
        out.append(buf, q - buf);
        p = src;
        if (r == static_cast<size_t>(-1)) {
            if (errno == E2BIG) continue;
            // An invalid or incomplete sequence: replace one unit and go on.
            size_t skip = 1;
            if (!from_sjis_side) {
                // A lead byte and the continuation bytes (10xxxxxx) that
                // follow it, up to its sequence's length: a byte that is not
                // a continuation starts the next unit.
                unsigned char c = static_cast<unsigned char>(*p);
                size_t units = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 1;
                while (skip < units && skip < left && (static_cast<unsigned char>(p[skip]) & 0xC0) == 0x80) ++skip;
            }
            out += '?';
            p += skip;
            left -= skip;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
}

// One conversion between UTF-8 and CP932. Both keep the bytes 0 to 127 as
// ASCII, so ASCII runs are copied and only the runs between them go through
// iconv: a result text of mostly digits converts several times faster. A
// Shift-JIS double-byte character stays whole (its second byte may lie in
// the ASCII range).
std::string convert(const char* to, const char* from, std::string_view in, bool from_sjis_side)
{
    std::string out;
    out.reserve(in.size() * 3 / 2 + 4);
    iconv_t cd = reinterpret_cast<iconv_t>(-1);
    size_t i = 0, n = in.size();
    while (i < n) {
        size_t start = i;
        while (i < n && static_cast<unsigned char>(in[i]) < 0x80) ++i;
        out.append(in.substr(start, i - start));
        start = i;
        while (i < n && static_cast<unsigned char>(in[i]) >= 0x80)
            i += from_sjis_side && sjis_lead_byte(static_cast<unsigned char>(in[i])) ? 2 : 1;
        i = std::min(i, n);
        if (i == start) continue;
        if (cd == reinterpret_cast<iconv_t>(-1)) {
            cd = iconv_open(to, from);
            if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv: CP932 is not available");
        }
        convert_run(cd, in.substr(start, i - start), from_sjis_side, out);
    }
    if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
    return out;
}

}  // namespace

std::string to_sjis(std::string_view utf8) { return convert("CP932", "UTF-8", utf8, false); }

std::string from_sjis(std::string_view sjis) { return convert("UTF-8", "CP932", sjis, true); }

bool sjis_lead_byte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

int sjis_width(std::string_view utf8) { return static_cast<int>(to_sjis(utf8).size()); }

std::string sjis_bytes_left(std::string_view s, int width, bool pad_split)
{
    std::string out;
    int i = 0, n = static_cast<int>(s.size());
    while (i < n && i < width) {
        int len = (sjis_lead_byte(static_cast<unsigned char>(s[i])) && i + 1 < n) ? 2 : 1;
        if (i + len > width) {
            if (pad_split) out += ' ';
            break;
        }
        out.append(s.substr(i, len));
        i += len;
    }
    return out;
}

std::string sjis_left(std::string_view utf8, int width, bool pad_split)
{
    if (width <= 0) return {};
    return from_sjis(sjis_bytes_left(to_sjis(utf8), width, pad_split));
}

std::string sjis_mid(std::string_view utf8, int start, int width, bool pad_split)
{
    if (start < 1) start = 1;
    if (width <= 0) return {};
    std::string s = to_sjis(utf8);
    const int64_t n = static_cast<int64_t>(s.size());
    const int64_t from = start - 1, to = from + width;  // bytes [from, to); no int overflow
    std::string out;
    int64_t i = 0;
    while (i < n && i < to) {
        const int64_t len = (sjis_lead_byte(static_cast<unsigned char>(s[i])) && i + 1 < n) ? 2 : 1;
        if (i + len <= from) {
            i += len;
            continue;
        }
        if (i < from || i + len > to) {
            // A character straddling either end of the cut.
            if (pad_split) out += ' ';
        } else {
            out.append(s, static_cast<size_t>(i), static_cast<size_t>(len));
        }
        i += len;
    }
    return from_sjis(out);
}

std::string sjis_fit(std::string_view utf8, int width)
{
    if (width <= 0) return {};
    std::string s = sjis_bytes_left(to_sjis(utf8), width, true);
    s.resize(static_cast<size_t>(width), ' ');
    return from_sjis(s);
}

}  // namespace kova
