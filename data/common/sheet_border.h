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

struct BorderStep {
    std::string step;  // the step command, "STEP" and the count
    Move move;
};

// The step of the border cell (row, column): none for another cell or for
// a page-step label that is empty.
std::optional<BorderStep> border_step(const Sheet& s, int row, int column);

// The jumps and the cell click: rows 1 / 19 of the sample-number column to
// the first / last sample (20 samples or more), columns 1 / 9 of the header
// row to the first / last variable (9 variables or more), a cell of the data
// to the cursor. False when the click does none of them.
bool click_jump_or_cell(Sheet& s, int row, int column);

}  // namespace kova::data
