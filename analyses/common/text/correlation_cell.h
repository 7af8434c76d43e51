// A correlation coefficient (or a loading) in a cell of a result table.
#pragma once

#include "statistic_mask.h"

#include <string>

namespace analyses {

// r in ten characters, a blank first: every r in [-1, 1] other than 0 keeps
// three significant digits ("-0.00882", "-0.0255", "-2.55E-04"), and a cell
// never runs into the mark or the text before it.
inline std::string correlation_cell(double r) { return kova::format_statistic(" #####.###", r); }

}  // namespace analyses
