// CSV data files: a row of names, then one row a sample, fields separated
// by single commas, no quoting; Shift-JIS (or UTF-8, see file_text.h) with
// CR LF or LF line ends.
//
// Read rules shared by every reader:
// - the variable count is the number of fields of line 2 (an empty line 2 is
//   refused); the sample count the number of lines after line 1; a line of
//   more than 1000 fields is refused;
// - a field reads -999 when it is empty or blank, ".", holds "/0" (a
//   spreadsheet's division error) or begins with no number ("NA"), wherever
//   it stands in its line; otherwise the number it begins with; cells past
//   the end of a short row are -999;
// - after reading: trailing samples whose values are all -999 are dropped
//   (a first sample is never dropped for itself), then trailing variables
//   that have no name and hold only 0 and -999.
// The readers differ in the steps that CsvReadRules switches.
#pragma once

#include "data_set.h"

#include <string>
#include <string_view>

namespace kova::data {

// How one program's reader differs. The defaults are the data editor's.
struct CsvReadRules {
    // An empty names row is refused (the menu's copy).
    bool names_row_required = false;
    // Variables past the end of the names row are named "var" and their
    // number ("var 3") once the data are tidied; otherwise they stay unnamed.
    bool var_names_past_names_row = false;
    // A names row of which no name holds a character other than digits,
    // "-", "." and blanks is the first sample, and the names become "var 1",
    // "var 2", ... (the menu's copy decides so without asking).
    bool numeric_names_row_is_data = false;
    // When a name holds a double quote or an apostrophe, every name becomes
    // "var 1", "var 2", ... (CsvReadInfo::names_replaced tells the caller to
    // show its warning).
    bool replace_forbidden_names = true;
    // From the second variable on, a variable without a name whose values
    // are all -999, or all 0, is removed.
    bool drop_unnamed_constant_variables = true;
};

// What the reader found that the caller shows or asks about.
struct CsvReadInfo {
    bool names_replaced = false;  // forbidden characters: the names are "var N"
    bool names_doubtful = false;  // the names look like data: the name-line check
};

// Reads a CSV file into `d` (d.path = path). Errors: unreadable,
// empty_names_row, empty_second_line, too_many_fields, value_out_of_range,
// too_many_samples, too_many_variables, no_data.
DataFileResult read_csv_file(const std::string& path, DataSet& d, const CsvReadRules& rules = {},
                             CsvReadInfo* info = nullptr);

// The value of one field by the rules above; false when its number
// overflows a single.
bool csv_field_value(std::string_view field, float& value);

// True when the first two lines of the file both hold a comma (a file of
// another name is then read as CSV).
bool first_two_lines_hold_commas(const std::string& path);

// The CSV form of a data set's name row holds at most this many variables.
constexpr int kMaxCsvVariables = 256;

// Writes the data set as a CSV file: the first name, when it begins with
// "ID", as "ＩＤ" and the rest, written whole (the data set's name changes
// too); every other name cut to 34 bytes; values in the CSV number form
// (".5", "-999"). The file is written whole and then replaces an old one.
// Errors (nothing is written): too_many_variables (more than
// `max_variables`: a spreadsheet's 256 for the data editor), cannot_replace;
// write_failed.
DataFileResult write_csv_file(const std::string& path, DataSet& d, int max_variables = kMaxCsvVariables);

}  // namespace kova::data
