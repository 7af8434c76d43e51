// The plain value replacement of the sheet: the prompt lines ask for the
// value to replace and the new value (-9999 for either cancels), then every
// value of the variable exactly equal to the first becomes the second
// (missing codes included), through kovapask's kent.
#pragma once

#include "data_set.h"

#include <cstdint>

namespace kova::data {

// True when a replacement was made (it may have found no equal value).
bool replace_value_in_variable(DataSet& d, int16_t variable);

}  // namespace kova::data
