// The listing of two typed columns in the result text: a heading, a rule,
// one line per sample number with each column's value in the mask its
// decimals need (blank past a shorter column), and an empty line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace analyses {

// The number mask of a listed column, by the decimals its n values need.
std::string choose_listing_mask(int16_t n, float* column);

// Columns 1-based: first[1..n1], second[1..n2].
std::vector<std::string> two_column_listing(float* first, int16_t n1, float* second, int16_t n2);

}  // namespace analyses
