// The small routines that several methods of the case-control program share
// for their screen and result text lines.
#pragma once

#include <string>
#include <vector>

namespace kovacase {

// A p-value in percent as "P<0.0001", "P=1.0000" or "P=0." and four digits,
// without a leading blank.
std::string format_p_value(float percent);
// The upper-tail chi-square probability in percent.
float chi_square_p_value(float chi_square, float df);
// Three blanks and the p-value text of a chi-square value.
std::string chi_square_p_text(float chi_square, float df);
// Ten blanks and 50 "-".
std::string separator_line();

struct ColumnRange {
    float minimum = 0, maximum = 0;
};
// The smallest and largest value of a column ([0] unused), the missing
// codes -99 and -999 skipped.
ColumnRange column_range(std::vector<float> column);

struct OddsRatio {
    float odds = 0, lower = 0, upper = 0;
    bool zero_cell = false;  // 0.5 was added to every cell
};
// The odds ratio ad/bc of a 2 x 2 table with its 95% limits.
OddsRatio odds_ratio_interval(float a, float b, float c, float d);

}  // namespace kovacase
