// CSV data files: a row of names, then one row a sample, fields separated
// by commas and quoted as spreadsheets and R quote them (csv_fields.h);
// Shift-JIS or UTF-8 (see file_text.h), with or without a byte-order mark,
// with CR LF or LF line ends.
//
// Read rules shared by every reader:
// - the variable count is the number of fields of the second record (an
//   empty line 2 is refused), or of the names row when that is longer and
//   names columns that later records fill; the sample count the number of
//   records after the names row; a record of more than 1000 fields is
//   refused;
// - a cell is a number only when the whole of it spells one; an empty or
//   blank cell, ".", "NA" and a cell holding "/0" (a spreadsheet's division
//   error) are missing values (-999); "NA" and any other text that is no
//   number read -999 and are reported (CsvReadInfo); cells past the end of
//   a short row are missing (-999) too and fields past the variable count
//   are not read, and both kinds of row are counted, the short ones with
//   the columns they left missing (CsvReadInfo); a name holding a control
//   character is refused; names that are the same but for the case of
//   ASCII letters are kept as they are and reported;
// - after reading: trailing samples whose values are all -999 are dropped
//   (a first sample is never dropped for itself), then trailing variables
//   that have no name and hold only 0 and -999.
// The readers differ in the steps that CsvReadRules switches.
#pragma once

#include "data_set.h"
#include "file_text.h"

#include <cstdint>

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
    // When the names row holds a double quote that its quoting does not
    // explain, every name becomes "var 1", "var 2", ...
    // (CsvReadInfo::names_replaced tells the caller to show its warning).
    bool replace_forbidden_names = true;
    // From the second variable on, a variable without a name whose values
    // are all -999, or all 0, is removed.
    bool drop_unnamed_constant_variables = true;
};

// Variables (numbered from 1) whose names are the same but for the case
// of ASCII letters; `name` is the first one's.
struct NameClash {
    std::string name;
    std::vector<int> variables;
};
std::vector<NameClash> clashing_names(const std::vector<std::string>& names);
// The clashes in one line ("" when none).
std::string name_clash_message(const std::vector<NameClash>& clashes);

// What the reader found that the caller shows or asks about.
struct CsvReadInfo {
    bool names_replaced = false;  // forbidden characters: the names are "var N"
    bool names_doubtful = false;  // the names look like data: the name-line check
    // The file's encoding: a save of the data set to CSV writes in it.
    TextEncoding encoding = TextEncoding::sjis;
    // Cells that are no number, as the file numbers them (the names row is
    // row 1, the first column 1): the first kMaxNotedCells, and how many
    // there were.
    struct Cell {
        int64_t row = 0;
        int column = 0;
        std::string text;
    };
    static constexpr size_t kMaxNotedCells = 20;
    std::vector<Cell> not_numbers;
    int64_t not_number_count = 0;
    // Records (the names row too when it is read as data) with more fields
    // than the variable count, and with fewer.
    int64_t rows_with_extra_fields = 0;
    int64_t rows_with_missing_fields = 0;
    int variables_read = 0;  // the variable count the records were measured by
    // The columns that short records left missing (file's numbers), with
    // their names and the cells so left.
    struct ShortColumn {
        int column = 0;
        std::string name;
        int64_t cells = 0;
    };
    std::vector<ShortColumn> short_columns;
    std::vector<NameClash> name_clashes;
};

// The message of the first cell that is no number ("" when every cell read
// was one).
std::string not_a_number_message(const CsvReadInfo& info);

// The counts of records with more and with fewer fields than the variables,
// what was done with them, a line each, the columns the short ones left
// missing ("" when every record fit).
std::string ragged_rows_message(const CsvReadInfo& info);

// What a read of the file tells the user: the first cell that is no number,
// the records that did not fit and the names that clash, a line each (""
// when nothing).
std::string csv_read_message(const CsvReadInfo& info);

// Reads a CSV file into `d` (d.path = path). Errors: unreadable,
// empty_names_row, empty_second_line, too_many_fields, value_out_of_range
// (with the cell's row, column and text), too_many_samples,
// too_many_variables, no_data, name_control_character (with the column).
DataFileResult read_csv_file(const std::string& path, DataSet& d, const CsvReadRules& rules = {},
                             CsvReadInfo* info = nullptr);

// True when the first two lines of the file both hold a comma (a file of
// another name is then read as CSV).
bool first_two_lines_hold_commas(const std::string& path);

// The CSV form of a data set's name row holds at most this many variables.
constexpr int kMaxCsvVariables = 256;

// The names row as the file's bytes, a byte-order mark in front when the
// encoding has one: each name quoted as csv_quoted() quotes it.
std::string csv_names_row(const std::vector<std::string>& names, TextEncoding encoding);

// Writes the data set as a CSV file: the first name, when it begins with
// "ID", as "ＩＤ" and the rest, written whole (the data set's name changes
// too); every other name cut to 34 bytes (Shift-JIS measure); values in the
// CSV number form (".5", "-999"). The file is in `encoding`, or UTF-8 with
// its mark when a name holds a character that Shift-JIS cannot hold. The
// file is written whole and then replaces an old one. Errors (nothing is
// written): too_many_variables (more than `max_variables`: a spreadsheet's
// 256 for the data editor), cannot_replace; write_failed.
DataFileResult write_csv_file(const std::string& path, DataSet& d, int max_variables = kMaxCsvVariables,
                              TextEncoding encoding = TextEncoding::sjis);

}  // namespace kova::data
