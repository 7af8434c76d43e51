// The scratch file of the adjusted values: the group codes, then the
// values, one a line.
#pragma once

#include "arrays.h"

#include <cstdint>
#include <string>

namespace kovaancv {

// The 2 x n adjusted values of the scratch file (group codes, then values)
// into `x` (n x 2). False when the scratch file cannot be read whole.
bool read_adjusted_values(const std::string& scratch, int16_t n, kova::Mat<float>& x);

}  // namespace kovaancv
