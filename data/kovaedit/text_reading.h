// Text files of numbers read into a data set, without a window: the fields
// of one line, in fixed columns or free format, and the reading of all
// lines, which stops at a line that cannot be read and keeps the samples
// read before it. Lines are Shift-JIS bytes; columns count bytes.
#pragma once


#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kovaedit {

// The missing value of the free-format mode and the default missing code.
constexpr float kMissingValue = -999.0f;

// A variable's place on the line: its first column (from 1) and its width.
struct FixedColumn {
    int16_t start = 1;
    int16_t length = 1;
};

// The field at a variable's columns: a field without any digit (blanks, a
// lone point, a part beyond the line's end) holds the missing code;
// another field its number, 0 included.
float fixed_field_value(std::string_view line, const FixedColumn& column, float missing);

// The free-format fields of a line: numbers separated by blanks, tabs or
// commas; a comma also closes an empty field, blanks after the last number
// close none. A character other than a number character, a blank, a tab or
// a comma joins its field as a point. How many fields the line holds.
int count_free_fields(std::string_view line);
// The first `n` fields of the line as values: a field with a digit its
// number, others -999; fields the line lacks -999 too.
void read_free_fields(std::string_view line, int n, float* values);

// A reading of lines into samples 1, 2, ...: `next_line` gives the next line
// (false at the end), `read_line` reads one into sample j, `shown` is told
// each sample number. A run-time error in reading a line drops that line
// and ends the reading.
struct TextReading {
    int samples = 0;      // samples read
    int failed_line = 0;  // the line that could not be read; 0 when none
};
TextReading read_text_lines(const std::function<bool(std::string&)>& next_line, int max_lines,
                            const std::function<void(const std::string&, int)>& read_line,
                            const std::function<void(int)>& shown);

// The message of a line that could not be read.
std::string reading_error_text(const TextReading& r);

// A number of a text as a single: beyond a single's range it raises the
// overflow error (6).
float single_value(std::string_view text);

// The Shift-JIS bytes of a line read from a text file (UTF-8 in memory).
std::string line_bytes(std::string line);

}  // namespace kovaedit
