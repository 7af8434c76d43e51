// The texts of the classification table, the cross table and its
// chi-square line: plain functions of the program's state.
#pragma once

#include "kovacate.h"
#include "method.h"

#include <string>
#include <vector>

namespace kovacate {

// The mask of the limits 1..count of a variable by the decimals they need:
// "#######  ", "######.# ", "#####.## " or "####.### "; limits in small
// units (a nonzero one below 0.001, the 0th among them where it is shown)
// take the whole width, "#########", so that their exponent form keeps
// three significant digits (" 2.42E-05").
const char* limit_mask(const kova::Vec<float>& limits, int count);

// The heading, an empty line and one line a category; for the result text
// also the total and an empty line.
std::vector<std::string> class_table_lines(const State& s, bool with_total);

// " * *   ク ロ ス 集 計 表    * *" (with the note of excluded samples) and
// an empty line.
std::vector<std::string> cross_heading_lines(bool missing_excluded);

// The narrow table of the summary text: four columns to a block (then six),
// no totals, and the notes.
std::vector<std::string> summary_table_lines(const State& s);
// The wide table of the result text: six columns to a block (then the
// rest), the column totals, and the notes.
std::vector<std::string> result_table_lines(const State& s);

// The chi-square test's result line: the statistic with its degrees of
// freedom and P, or the note that a row or column without cases leaves it
// uncomputed (`chi_square` < 0).
std::string chi_square_line(double chi_square, float df);

}  // namespace kovacate
