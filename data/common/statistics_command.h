// The entry of the statistics commands of the sheet, shared by the data
// editor and the data transform program: 1 the statistics window of one
// variable, 2 the table of all variables, 3 the normality check (the data
// editor's hand-over to kovanorm, the data transform program's own
// comparison) and 4 the outlier test.
#pragma once

#include "data_set.h"
#include "statistics_table.h"

#include <cstdint>
#include <functional>
#include <string>

namespace kova::data {

struct StatisticsCommandScreen {
    std::string title;      // heads FORM2's caption
    std::string data_name;  // heads the table
    StatisticsTableScreen table;
    std::function<void()> disable_menus, enable_menus;
    bool transform_program = false;  // the data transform program's tests
};

// Runs command `code` on the data set with the sheet's current variable.
// True when the table was shown and the sheet is to be set up anew; false
// when the sheet's loop goes on (its closing lines and the statistics menu
// drawn and enabled again).
bool statistics_command(int16_t code, const DataSet& d, int16_t current, const StatisticsCommandScreen& screen);

// The common end of a command: the sheet's closing lines, the statistics
// menu enabled, the normal pointer.
void end_statistics_command();

}  // namespace kova::data
