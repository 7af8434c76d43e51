// The choice of a data file in the data programs: the hint about the file
// types, the open dialog that starts in the remembered folder, and the
// warning about names that were replaced (the reader is data_file.h).
#pragma once

#include <string>

namespace kova::data {

// Draws the hint about the file types under the screen's middle.
void show_file_type_hint();

// The open dialog; gives the chosen path (its folder remembered for the
// next dialog) or kova::kCancelled.
std::string choose_data_file();

// The two lines that say that the CSV names were replaced by "var N".
void show_replaced_names_warning();

}  // namespace kova::data
