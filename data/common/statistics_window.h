// The small window FORM2 beside the sheet that shows the statistics of one
// variable (mean, standard deviation, minimum, maximum, count), shared by
// the data editor and the data transform program. The window keeps the
// number of the variable it shows, so that the command repeated while it is
// open steps on to the next variable.
#pragma once

#include "data_set.h"
#include "forms.h"

#include <cstdint>
#include <string>

namespace kova::data {

struct StatisticsWindow {
    bool loaded = false;         // FORM2 is loaded
    float shown_variable = 0;    // the variable it shows (or showed last)
    // It shows a variable's statistics (not another window's content, such
    // as the normality comparison).
    bool shows_statistics = false;
};

extern StatisticsWindow statistics_window;

// Unloads FORM2 when it is loaded, its always-on-top state cleared first.
void unload_statistics_window();
// The same, with the main form brought to the front.
void close_statistics_window();

// FORM2 loaded, shown and cleared under the caption `label` + " - BASIC
// STATISTICS", the hourglass pointer on the main form while it is drawn.
kova::Form& open_statistics_window(const std::string& label);
// FORM2 kept on top beside the main form, brought to the front.
void pin_statistics_window();

// The lines of the mean, standard deviation, smallest and largest value
// in a statistics window (the masks " 平 均 値 #########.###" ...): the
// mean and standard deviation with three significant digits at least, the
// smallest and largest value with every digit they hold.
void print_statistics_lines(kova::Form& f, double mean, double sd, float min, float max);

// The statistics of variable `current` in FORM2, or of the variable after
// the one shown when the window is open with a variable's statistics
// (after the last comes variable 1,
// with a beep). Fewer than 3 usable values show no window. `label` heads
// the caption. True when the window is shown.
bool show_variable_statistics_window(const DataSet& d, int16_t current, const std::string& label);

}  // namespace kova::data
