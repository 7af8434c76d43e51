// Text results of the routine libraries: a routine copies
// exactly `len` bytes of its fixed-width, blank-padded Shift-JIS text into
// the caller's buffer, byte for byte, and writes no NUL within its text.
//
// A `len` larger than the text's width never reads past the text: the bytes
// beyond the width are blanks. A `len` of 0 or less writes nothing.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kova {

// A constant text of exactly W bytes: the literal, padded with blanks when it
// is shorter. Tables of fixed-width texts are built from it at compile time.
template <size_t W>
struct FixedText {
    char bytes[W];
    // The literal's length without its padding.
    size_t length;
    consteval FixedText(const char* text) : bytes{}, length(0)
    {
        while (text[length]) {
            if (length == W) throw "text longer than its width";  // a compile-time error
            bytes[length] = text[length];
            ++length;
        }
        for (size_t i = length; i < W; ++i) bytes[i] = ' ';
    }
};

// Copies `len` bytes of the `width`-byte text to dst, blanks beyond the width.
inline void copy_text_result(const char* text, int32_t width, int32_t len, char* dst)
{
    if (!dst) return;
    for (int32_t i = 0; i < len; ++i) dst[i] = i < width ? text[i] : ' ';
}

}  // namespace kova
