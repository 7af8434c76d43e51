// Reading the text of data files. The package's own files are Shift-JIS, but
// a CSV file or header saved by a spreadsheet or an editor on Linux is
// usually UTF-8; the platform's rule tells which (text_encoding.h). Files the
// package writes are Shift-JIS with CR LF, except a CSV file read as UTF-8
// (written back as it was read) and files whose names Shift-JIS cannot hold
// (UTF-8 with its mark, never a "?" in a name's place).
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

// How a text file is written.
enum class TextEncoding { sjis, utf8, utf8_bom };

// The encoding in which a file was read (EncodingCheck).
TextEncoding encoding_read(const EncodingCheck& check);

// The first character of a UTF-8 text that Shift-JIS cannot hold, "" when
// it holds them all.
std::string first_non_sjis_character(std::string_view utf8);

// The encoding in which texts go to a file that prefers `wanted`: Shift-JIS
// turns into UTF-8 with its mark when one of the texts holds a character
// that Shift-JIS cannot hold.
TextEncoding encoding_for(const std::vector<std::string>& texts, TextEncoding wanted);

// A UTF-8 text as the bytes of a file in `encoding` (no mark).
std::string encode(std::string_view utf8, TextEncoding encoding);

// The text cut to `width` Shift-JIS bytes, never splitting a character; a
// character that Shift-JIS cannot hold counts two bytes and stays as it is
// (never a "?").
std::string sjis_cut_whole(std::string_view utf8, int width);

// The byte-order mark that a file in `encoding` begins with ("" or EF BB BF).
std::string_view encoding_mark(TextEncoding encoding);

// What stands at `path` where a data file should be, in the user's words,
// when it is no file that can be read: a folder, a named pipe (FIFO), a
// device or socket, symbolic links that lead round in a loop. "" for a
// plain file and for a path where nothing is. The reads
// and the saves of data files name it alike.
std::string not_a_file_reason(const std::string& path);

// A data file opened for reading ("rb"); anything but a plain file is
// refused without being opened for reading (a named pipe would wait for a
// writer). Raises the run time's error of a file that cannot be opened.
FILE* open_data_file(const std::string& path);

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
