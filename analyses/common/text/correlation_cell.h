// A correlation coefficient (or a loading) in a cell of a result table.
#pragma once

#include "statistic_mask.h"

#include <string>

namespace analyses {

// r in nine characters, a blank first: every r of at least 0.001 in
// magnitude keeps three significant digits ("-0.00882", "-0.0255"), a
// smaller one is written in exponent form, and a cell never runs into the
// mark or the text before it.
inline std::string correlation_cell(double r) { return kova::format_statistic("#####.###", r); }

}  // namespace analyses
