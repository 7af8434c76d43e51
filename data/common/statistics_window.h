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
#include <string_view>

namespace kova::data {

struct StatisticsWindow {
    bool loaded = false;         // FORM2 is loaded
    float shown_variable = 0;    // the variable it shows (or showed last)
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

// A value of the data (a minimum, maximum or median) in the number field
// `mask`: as the statistic mask shows it when that text reads back as the
// same single; otherwise every digit that the single holds, right-aligned
// in the field's width with a blank before them (1000146.75 in a field of
// whole numbers), unless those digits take the exponent form, where the
// statistic mask's form stands.
std::string value_field(std::string_view mask, float x);
// A value in a message as the number text shapes it (a blank or "-" before
// it, none after), with every digit that the single holds: 1000146.75, not
// 1.00015E+06.
std::string value_text(float x);

// The statistics of variable `current` in FORM2, or of the variable after
// the one shown when the window is open (after the last comes variable 1,
// with a beep). Fewer than 3 usable values show no window. `label` heads
// the caption. True when the window is shown.
bool show_variable_statistics_window(const DataSet& d, int16_t current, const std::string& label);

}  // namespace kova::data
