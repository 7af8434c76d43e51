// The column formats of the data list: a run of "#" with an optional
// decimal part, from the width and decimals that `spec` finds for a column.
#pragma once

#include <cstdint>
#include <string>

namespace kovaspec {

// The screen's format (every format at least 4 wide; "#####" for a column
// without valid values) or, with `for_print`, the print format ("##" in
// front of every format; "##" alone for a column without valid values).
// `minimum` is one more than the digits of the sample count.
std::string column_format(int16_t width, int16_t decimals, int16_t valid, int minimum, bool for_print);

// `format` widened so that it rounds away no digit of the column's values
// x[1..n] (the missing codes left out): more decimals where a value has
// more than the format shows (480.3872, 1000146.75), or, where a value
// needs the exponent form (values in small units, which the format shows
// as 0), a field as wide as the longest of them with `blanks` before it.
// The format as it is when it holds every value.
std::string whole_column_format(const std::string& format, int32_t n, const float* x, size_t blanks);

// A value of a column in its format (from whole_column_format): the
// format's text, or the digits of the single where that text would lose
// one.
std::string column_value_text(const std::string& format, float x);

// The minimum width for a sample count: whole part of log10(count) + 2.
int minimum_width(int samples);

}  // namespace kovaspec
