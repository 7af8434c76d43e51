// The input box for one variable's name, shared by the data editor and the
// data transform program.
#pragma once

#include "data_set.h"

#include <cstdint>
#include <string>

namespace kova::data {

// Asks for a new name of `variable`, its present name the default, under
// the caption title + " - 変数番号" + the number. A name holding a comma, a
// double quote, an apostrophe or a semicolon beeps and asks again; the name
// taken is cut to 34 bytes on a whole character. False (the name kept) for
// a cancelled box or an empty answer.
bool enter_variable_name(DataSet& d, int16_t variable, const std::string& title);

}  // namespace kova::data
