// Reading the text of data files. The package's own files are Shift-JIS, but
// a CSV file or header saved by a spreadsheet or an editor on Linux is
// usually UTF-8; the platform's rule tells which (text_encoding.h). Files the
// package writes stay Shift-JIS with CR LF.
#pragma once

#include "text_encoding.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace kova::data {

using kova::EncodingCheck;

// Text of the file's encoding as UTF-8 (a byte-order mark dropped).
inline std::string decode(std::string_view bytes, bool utf8) { return decode_text(bytes, utf8); }

// The lines of a file, read through a large buffer: each without its CR LF
// or LF; a last line without a line end counts; a Ctrl-Z at the start of a
// line ends the file, as it did for text files on the package's original
// platform.
class LineReader {
public:
    // Raises the run time's error when the file cannot be opened.
    explicit LineReader(const std::string& path);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The next line's bytes, valid until the next call; false at the end.
    bool next(std::string_view& line);

private:
    bool fill();

    FILE* f_ = nullptr;
    std::string path_;
    std::vector<char> buf_;
    size_t pos_ = 0, end_ = 0;
    bool done_ = false;
};

}  // namespace kova::data
