// The summary of a loaded data set, and the check screen of a names row that looks like data: the names are
// listed fifteen a page (eighteen rows, the pages overlapping by three)
// with the sample count; 実行 accepts them, 中止 stops the check. The data
// editor and the data transform program show it after reading a CSV file.
#pragma once

#include "data_set.h"

#include <cstdint>
#include <string>

namespace kova::data {

// The summary of a data set on the main form: "Filename :  " and its display
// name (a long one shortened around " … "), and its counts, each in a box.
void show_data_summary(const std::string& name, int variables, int samples);

// Shows the screen for the names of `d` and waits for 実行 or Esc (true) or
// 中止 (false). `arrow_command` is the program's code of the menu items ↑
// (1) and ↓ (3), which page the list.
bool run_name_check_screen(const DataSet& d, int16_t& arrow_command);

// The names row as sample 1: every sample moves down by one, the first
// sample of variable i is the number name i holds (0 when none), and the
// variables are named var 1, var 2, ...
void names_to_first_sample(DataSet& d);

}  // namespace kova::data
