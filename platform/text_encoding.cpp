#include "text_encoding.h"

#include "text.h"

namespace kova {

size_t utf8_sequence(std::string_view s, size_t i)
{
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n;
    unsigned min;
    if (c >= 0xC2 && c <= 0xDF) n = 2, min = 0x80;
    else if (c >= 0xE0 && c <= 0xEF) n = 3, min = 0x800;
    else if (c >= 0xF0 && c <= 0xF4) n = 4, min = 0x10000;
    else return 0;
    if (i + n > s.size()) return 0;
    unsigned cp = c & (0xFF >> (n + 1));
    for (size_t k = 1; k < n; ++k) {
        unsigned char t = static_cast<unsigned char>(s[i + k]);
        if ((t & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (t & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

void EncodingCheck::line(std::string_view bytes)
{
    if (first_) {
        first_ = false;
        if (bytes.substr(0, 3) == kBom) {
            bom_ = true;
            return;
        }
    }
    if (bom_ || !valid_) return;
    for (size_t i = 0; i < bytes.size();) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        size_t n = utf8_sequence(bytes, i);
        if (n == 0) {
            valid_ = false;
            return;
        }
        multibyte_ = true;
        i += n;
    }
}

std::string decode_text(std::string_view bytes, bool utf8)
{
    if (!utf8) return from_sjis(bytes);
    if (bytes.substr(0, 3) == kBom) bytes.remove_prefix(3);
    return std::string(bytes);
}

bool well_formed_sjis(std::string_view bytes)
{
    for (size_t i = 0; i < bytes.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80 || (c >= 0xA1 && c <= 0xDF)) continue;
        if (!sjis_lead_byte(c) || i + 1 >= bytes.size()) return false;
        unsigned char t = static_cast<unsigned char>(bytes[++i]);
        if (t < 0x40 || t == 0x7F || t > 0xFC) return false;
    }
    return true;
}

DecodedText decode_either(std::string_view bytes)
{
    EncodingCheck check;
    check.line(bytes);
    DecodedText out;
    out.utf8 = check.utf8();
    bool bom = bytes.substr(0, 3) == kBom;
    bool sjis = well_formed_sjis(bytes);
    // Pure ASCII reads alike either way; a byte-order mark says UTF-8.
    bool beyond_ascii = false;
    for (char c : bytes) beyond_ascii = beyond_ascii || static_cast<unsigned char>(c) >= 0x80;
    out.certain = bom || !beyond_ascii || out.utf8 != sjis;
    out.text = decode_text(bytes, out.utf8);
    return out;
}

}  // namespace kova
