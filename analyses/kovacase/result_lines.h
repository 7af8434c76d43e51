// The small routines that several methods of the case-control program share
// for their screen and result text lines.
#pragma once

#include <string>
#include <vector>

namespace kovacase {

// A p-value in percent as "P<0.0001", "P=1.0000" or "P=0." and four digits,
// without a leading blank.
std::string format_p_value(float percent);
// Three blanks and the p-value text of a chi-square value.
std::string chi_square_p_text(float chi_square, float df);
// Ten blanks and 50 "-".
std::string separator_line();

}  // namespace kovacase
