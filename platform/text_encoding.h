// Telling the encoding of a text file. The package's own files are
// Shift-JIS, but a text file saved by a spreadsheet or an editor on Linux is
// usually UTF-8: a text that starts with the UTF-8 byte-order mark, or whose
// bytes beyond ASCII all form valid UTF-8 sequences (at least one of them),
// is UTF-8, every other text Shift-JIS.
#pragma once

#include <string>
#include <string_view>

namespace kova {

// The UTF-8 byte-order mark.
inline constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Length of the valid UTF-8 sequence at s[i] (beyond ASCII), 0 when invalid.
size_t utf8_sequence(std::string_view s, size_t i);

// Watches the lines of a file (or its whole text at once) to tell its
// encoding.
class EncodingCheck {
public:
    void line(std::string_view bytes);
    bool utf8() const { return bom_ || (valid_ && multibyte_); }
    bool bom() const { return bom_; }
    // Nothing beyond ASCII (and no mark): the same bytes in either encoding.
    bool ascii() const { return !bom_ && valid_ && !multibyte_; }

private:
    bool first_ = true, bom_ = false, valid_ = true, multibyte_ = false;
};

// Text of the file's encoding as UTF-8 (a byte-order mark dropped).
std::string decode_text(std::string_view bytes, bool utf8);

// True when every byte beyond ASCII stands in a well-formed Shift-JIS
// character (a half-width katakana, or a lead byte with its second byte).
bool well_formed_sjis(std::string_view bytes);

// A whole text read by the rule above. `certain` is false when the rule
// could not tell: bytes beyond ASCII that read as UTF-8 and as Shift-JIS
// alike (without a byte-order mark), or as neither.
struct DecodedText {
    std::string text;
    bool utf8 = false;
    bool certain = true;
};
DecodedText decode_either(std::string_view bytes);

}  // namespace kova
