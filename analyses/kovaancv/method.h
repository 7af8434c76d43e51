// The texts that the result text and the saved data set take from numbers
// and names.
#pragma once

#include "arrays.h"

#include <cstdint>
#include <string>

namespace kovaancv {

// The verdict of the unadjusted t test from its P in percent: significant
// below 0.1, 1 and 5 %, else no significant difference.
std::string verdict(double p_percent);
// The mask of the model's F: more places before the point as F grows; an F
// of at most 1 takes the smallest (no logarithm of 0).
std::string f_mask(double f);
// The saved data set's name of the adjusted values: the analysed variable's
// name with "の補正値", a name of more than 10 bytes cut to 10 (never inside
// a double-byte character) with " の補正値".
std::string adjusted_variable_name(const std::string& name);
// The 2 x n adjusted values of the scratch file (group codes, then values)
// into `x` (n x 2). False when the scratch file cannot be read whole.
bool read_adjusted_values(const std::string& scratch, int16_t n, kova::Mat<float>& x);

}  // namespace kovaancv
