// Whether a clipboard text looks like a data table: its first line is
// scanned for the columns (tabs, or a separator in front of a number) and
// for characters that no table holds, and its other lines are counted as rows.
#pragma once

#include <string_view>

namespace menu {

struct TableShape {
    int columns = 0;
    int rows = 0;             // lines after the first
    bool refused = false;     // the first line holds a letter or sign that no table holds
    bool blank_separated = false;
};

TableShape scan_table_text(std::string_view text);

// At least 3 columns or 3 rows, at most 999 columns and 32000 rows.
bool is_data_table(const TableShape& shape);

}  // namespace menu
