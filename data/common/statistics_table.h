// The statistics table of all variables (mean, standard deviation, minimum,
// maximum, median and missing count of each), shared by the data editor and
// the data transform program: written to the work file kovainfo.tmp, shown
// in the result box EDIT1 and, in the data editor, printed on request.
#pragma once

#include "data_set.h"

#include <functional>
#include <string>

namespace kova::data {

// Above this sample count the median column is left out.
constexpr int kMedianSampleLimit = 5000;

// The table's text, lines ending in CR LF. `name` is the data set's name
// (its file path without the extension); empty for none.
std::string statistics_table_text(const DataSet& d, const std::string& name);

struct StatisticsTableScreen {
    // The data editor: BUTTON2 "印刷" and the key P print, Enter or BUTTON1
    // leaves. Otherwise (the data transform program): BUTTON1 alone, any key
    // leaves, and the work file goes as soon as the box holds its text.
    bool printing = true;
    std::function<void()> stop_mouse_traps;
};

// Writes kovainfo.tmp, shows the table and waits for the user; leaves with
// kovainfo.tmp deleted, EDIT1 emptied and hidden, the buttons hidden.
void statistics_table(const DataSet& d, const std::string& name, const StatisticsTableScreen& screen);

}  // namespace kova::data
