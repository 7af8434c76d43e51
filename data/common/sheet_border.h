// The border cells of the sheet that act as step buttons: columns 2 to 8 of
// the header row step left and right, rows 2 to 5 and 15 to 18 of the
// sample-number column step up and down, by fixed counts or by the page-step
// labels. Both data programs' left button uses them.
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

}  // namespace kova::data
