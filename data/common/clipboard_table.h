// Clipboard text as a data table: the scan of its first line that decides
// whether it is a table (and how many columns it has), and the parse of its
// lines into a matrix of values, one sample a line. The program menu's
// clipboard watch and the data programs' clipboard import share them.
#pragma once

#include "data_set.h"

#include <string>
#include <string_view>

namespace kova::data {

struct TableShape {
    int columns = 0;
    int rows = 0;                 // lines of the text, the first included
    bool refused = false;         // the first line holds a letter or sign that no table holds
    bool blank_separated = false; // numbers separated by blanks or commas rather than tabs
};

// Columns: one for each number of the first line; the exponent of a number
// ("1E+03") is part of it. Rows: every line, a last line without a line
// break included.
TableShape scan_table_text(std::string_view text);

// At least 3 columns or 3 rows, at most 999 columns and 32000 rows.
bool is_data_table(const TableShape& shape);

// The text on the clipboard and its shape, when it is a data table; false
// when it is none or cannot be read (the clipboard is left as it is). The
// text is scanned in memory: a scratch file of the clipboard text left over
// (kovatemp.tmp) is removed.
bool read_clipboard_table(std::string& text, TableShape& shape);

// How a tab-separated field is read: as it stands, or with only the
// characters a number is made of (a thousands comma, blanks and letters
// dropped: "1,234" reads 1234).
enum class TabFields { as_they_stand, number_characters };

// The table as the data set `d` (shape.columns variables named "var 1",
// "var 2", ..., shape.rows samples): sample j is line j; each field is the
// number it holds; a missing field, or one that holds no number, is -999;
// fields past the column count are dropped. Tab-separated lines split at
// tabs, others at blanks and commas. The path is left to the caller.
void parse_table_text(std::string_view text, const TableShape& shape, DataSet& d,
                      TabFields tab_fields = TabFields::as_they_stand);

}  // namespace kova::data
