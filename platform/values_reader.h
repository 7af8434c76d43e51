// The reader of values files: numbers separated by white space (one a line
// as they are written), the values of a matrix column after column. The
// library's value reader and the data programs' reader of a data set's
// values file both read through it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kova {

// How a read of a values file ended.
struct ValuesRead {
    enum class End {
        complete,      // every number asked for was read
        file_short,    // the file ended before them
        not_a_number,  // a value that is not wholly a number ("abc", "2x", "inf")
        too_large,     // a number too large for a single ("1e39")
        too_many,      // more numbers than asked for (only when they are counted)
        unopened,      // the file cannot be opened
    };
    End end = End::complete;
    // The numbers read; with too_many, all the numbers of the file.
    int64_t numbers = 0;
    // not_a_number and too_large: the line of the value (from 1) and its
    // text as it stands in the file (at most 64 bytes of it).
    int64_t line = 0;
    std::string text;
    // unopened: the errno.
    int error = 0;
    // read_values_checking_form: the file is byte for byte the value
    // writer's text of the numbers read (data_value_chars, CR LF after
    // each, nothing else), so a copy of it is what writing them would give.
    bool written_form = false;

    bool ok() const { return end == End::complete; }
};

// Reads c columns of r numbers into x, element (row, col) at index
// row + (r + 1)(col - 1), column after column. A value counts as a number
// only when all of it spells one (an optional sign, digits with an optional
// point, an optional exponent); a number below the smallest single reads as
// zero or the nearest subnormal. The elements not read keep what they held.
// With `count_rest` the numbers after the last one asked for are counted
// too (too_many when there are any); otherwise they are not read. A large
// file is read in a few parts at once, on threads of their own.
ValuesRead read_values(const char* path, int16_t c, int16_t r, float* x, bool count_rest);
// The same read with the file cut into parts that begin at the byte
// offsets `starts` (the first 0, rising), whatever its size; in one pass
// when `starts` is empty.
ValuesRead read_values_in_parts(const char* path, int16_t c, int16_t r, float* x, bool count_rest,
                                const std::vector<int64_t>& starts);
// read_values with the numbers after the last counted, which also tells
// whether the file stands in written form (written_form). x need not be
// set beforehand: element 0 of every column is set to 0, and when the read
// fails, so is every element after the numbers read. A large file is read
// in a few parts at once, on threads of their own.
ValuesRead read_values_checking_form(const char* path, int16_t c, int16_t r, float* x);
// The same read with the file cut into parts that begin at the byte
// offsets `starts` (the first 0, rising), whatever its size.
ValuesRead read_values_checking_form_in_parts(const char* path, int16_t c, int16_t r, float* x,
                                              const std::vector<int64_t>& starts);

}  // namespace kova
