// Unnamed columns that hold nothing: removed after a CSV file was read and
// after the data transform program handed a CSV file over.
#pragma once

#include "data_set.h"

namespace kova::data {

// From the second variable on, every variable without a name whose values
// are all -999, or all 0 (counted by kovasexi's zero), is removed; the
// others close up in their order. A single variable is never removed.
void drop_empty_columns(DataSet& d);

}  // namespace kova::data
