// The left button on the sheet, as both data programs take it. The border
// cells act as step buttons: columns 2 to 8 of the header row step left and
// right, rows 2 to 5 and 15 to 18 of the sample-number column step up and
// down, by fixed counts or by the page-step labels; the corner cells of the
// borders jump to the first or last sample or variable; a cell of the data
// takes the cursor.
#pragma once

#include "sheet.h"

#include <optional>
#include <string>

namespace kova::data {

// The left button at pixel (x, y) of the main form. A border step leaves
// its step command in the entry buffer and returns its key (an arrow) for
// the program's key dispatch; a jump or a cell click is done here and
// returns nothing. The corner cell (row 0, column 0) shows the first page
// again: with `corner_always` whatever the sample count, else with 20
// samples or more. Rows 1 / 19 of the sample-number column go to the first
// / last sample (20 samples or more), columns 1 / 9 of the header row to the
// first / last variable (9 variables or more).
std::optional<std::string> sheet_left_click(Sheet& s, int x, int y, bool corner_always);

}  // namespace kova::data
