// The chart of a decile table: per decile the expected fraction ("*") and
// the observed fraction ("+") marked under a scale from 0 to 1, one
// character for each 0.025 from column 33.
#pragma once

#include <string>

namespace analyses {

// The scale line: 33 blanks and "|---+---+---+---+---|---+---+---+---+---|".
std::string decile_scale();
// The marks of one decile, to follow its 32 characters of numbers: "*"
// alone when both fall in one column, side by side when one apart.
std::string decile_marks(float expected_fraction, float observed_fraction);

// One decile's row: its number, the observed count, the expected count and
// the mean probability (each statistic with three significant digits at
// least, a blank before it), then its marks; `size` samples a decile.
std::string decile_row(int decile, float observed, float expected, float mean, int size);

}  // namespace analyses
