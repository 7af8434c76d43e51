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

// The minimum width for a sample count: whole part of log10(count) + 2.
int minimum_width(int samples);

}  // namespace kovaspec
