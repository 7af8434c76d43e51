// The check of a typed correlation matrix: the diagonal is set to 1, and
// every pair of entries that differ, or of which one is 1 or more in size,
// gives a screen line.
#pragma once

#include "arrays.h"

#include <string>
#include <vector>

namespace analyses {

// The screen lines of the faults of x (v by v), in the order of the pairs
// a > b, b from 1 to v - 1; empty when the matrix passes.
std::vector<std::string> check_correlation_matrix(kova::Mat<float>& x, int v);

// Shows the lines, an empty line, and when there were faults asks
// "入力ミスです。最初から入れ直しますか ?". True when the matrix passed;
// false when the user chose to type it again or to give it up (the reply
// text tells which).
bool show_matrix_check(const std::vector<std::string>& faults);

}  // namespace analyses
