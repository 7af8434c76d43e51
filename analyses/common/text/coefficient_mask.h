// The print mask of a coefficient in a regression equation: 12 characters
// whose decimals shrink as the value grows (kovavill simq).
#pragma once

#include <string>

namespace analyses {

// "##########.#" above 9999.999 in magnitude, down to "#####.######" for
// values of magnitude at most 0.999999.
std::string choose_coefficient_mask(double coefficient);

}  // namespace analyses
