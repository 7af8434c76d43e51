// The column profile of a variable on the data sheet: its base name (the
// name cut to 34 bytes, which a transformation's undo looks for in the
// transformed name) and its number of decimals (0 to 3, as kova_dll's
// spec counts them over its values).
#pragma once

#include "data_set.h"

#include <cstdint>
#include <string>

namespace kova::data {

struct ColumnProfile {
    std::string base_name;
    int16_t decimals = 0;
};

ColumnProfile column_profile(const DataSet& d, int variable);

}  // namespace kova::data
