// The help line of the sheet, shared by the data editor and the data
// transform program: while the mouse pointer rests on the header row or the
// column of sample numbers, the label TEXT1 tells what a click there does.
#pragma once

#include "sheet.h"

#include <cstdint>
#include <string>

namespace kova::data {

// "ファイル名：　" and the data set's name (a name longer than 28 bytes as
// "･･" and its last 26 bytes): the hint of header column 5.
std::string file_name_hint(const std::string& name);

// The hint of the border cell at `row` 0 (by column) or `column` 0 (by
// row); `file_hint` is the one of header column 5.
std::string sheet_edge_hint(const Sheet& s, int row, int column, const std::string& file_hint);

// The hint of the cell under the pointer in TEXT1, which the caller has
// bound. (shown_row, shown_column) is the cell whose hint TEXT1 shows
// (20, 10: none); the same cell is not written again, and the sheet's body
// or a place outside it empties TEXT1.
void show_hover_hint(const Sheet& s, const std::string& file_hint, int16_t& shown_row, int16_t& shown_column);

}  // namespace kova::data
