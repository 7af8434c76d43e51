// What the regression programs share on their way to an analysis: the data
// set from the data transform program with its size checks, the result
// text's header of the data set, and the layout of a variable's number
// entry below a list.
#pragma once

#include "number_entry.h"

#include <cstdint>
#include <string>

namespace analyses {

// The data transform program's data set: fewer than `least_variables`
// variables go to the restart question; fewer than `least_samples` samples
// drop the data and ask "データが小さいため計算できません。別のファイルで
// おこないますか" (Yes: the main screen, No: the restart question); else the
// caption from the data file.
void take_regression_data(int16_t least_variables, int16_t least_samples);

// The label with the date and time, the method title, "File - " and the
// data file path, an empty line.
void write_data_file_header(const std::string& path);

// The number at column 30, the name at 35 in colour 3 (39 blanks first),
// `help_text` in colour 1 on the row below the prompt (43 blanks over it
// when a number is accepted, the cursor left on the prompt's row), no
// message strip, Backspace dropping the first digit.
NumberEntrySettings list_entry_settings(const char* help_text);

}  // namespace analyses
