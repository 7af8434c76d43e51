// The variable-name screen of the data programs: lists the names 18 rows a
// page, lets the user retype them and mark each one, and returns on Esc or
// the end button with the edited names. It writes no file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kova::data {

// The names are cleaned first (cut to 34 bytes, a name holding a double
// quote, an apostrophe, a comma or a semicolon emptied, an empty name
// "var" and its number). `samples` is shown in the title; `notice`, when
// not empty, on row 20. The screen binds the left mouse button for itself:
// callers bind theirs again afterwards.
void variable_name_screen(std::vector<std::string>& names, int32_t samples, const std::string& notice);

}  // namespace kova::data
