// The fields of CSV records as spreadsheets and R write them: a field in
// double quotes may hold commas, line ends and doubled double quotes (one
// quote each); blanks before an opening quote are dropped; any other field
// runs to the next comma as it stands. And the value of one cell: a number
// only when the whole cell (blanks around it aside) spells one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kova::data {

// True when the record, from the state `inside_quotes` at the start of the
// line, ends inside a quoted field: it goes on past the line end.
bool record_goes_on(std::string_view line, bool inside_quotes);

// The fields of one record. False when it holds more than `max_fields`
// (fields then holds the first max_fields). `stray_quote` tells whether a
// double quote stood where quoting cannot explain it (inside an unquoted
// field, or an opening quote that is never closed).
bool split_csv_record(std::string_view record, std::vector<std::string>& fields, size_t max_fields,
                      bool* stray_quote = nullptr);

// A field as written: in double quotes, with its quotes doubled, when it
// holds a comma, a double quote or a line end; otherwise as it stands.
std::string csv_quoted(std::string_view field);

enum class CsvCell {
    number,        // the whole cell is a number that fits a single
    missing,        // empty or blank, ".", or holding "/0" (a spreadsheet's division error)
    not_available,  // "NA": the missing value, reported as the cells that are no number are
    not_a_number,   // anything else: the value is the missing value
    out_of_range,   // a number beyond a single
};

// The value of one cell; -999 unless it is a number.
CsvCell csv_cell_value(std::string_view field, float& value);

}  // namespace kova::data
