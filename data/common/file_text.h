// Reading the text of data files. The package's own files are Shift-JIS, but
// a CSV file or header saved by a spreadsheet or an editor on Linux is
// usually UTF-8: a file that starts with the UTF-8 byte-order mark, or whose
// bytes beyond ASCII all form valid UTF-8 sequences (at least one of them),
// is read as UTF-8, every other file as Shift-JIS. Files the package writes
// stay Shift-JIS with CR LF.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace kova::data {

// Watches the lines of a file to tell its encoding.
class EncodingCheck {
public:
    void line(std::string_view bytes);
    bool utf8() const { return bom_ || (valid_ && multibyte_); }

private:
    bool first_ = true, bom_ = false, valid_ = true, multibyte_ = false;
};

// Text of the file's encoding as UTF-8 (a byte-order mark dropped).
std::string decode(std::string_view bytes, bool utf8);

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
