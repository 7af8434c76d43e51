// Fixed-width export files: one line a sample, one field a variable, no
// separators, no names, no counts. Each variable's field is a print mask
// ("#####.##") built from the width and decimals that kova_dll's ket1 gives
// for its values.
#pragma once

#include "data_set.h"

#include <string>
#include <vector>

namespace kova::data {

// The widest line the export writes.
constexpr int kMaxFixedWidthLine = 1000;

// The fewest decimals whose fixed form of v reads back as v.
int fewest_decimals(float v);

// The mask of each variable: w + 1 "#" (at most 20) from ket1, then "."
// and d "#" when d > 0, d the largest fewest_decimals of its values.
std::vector<std::string> fixed_width_masks(const DataSet& d);

// Writes the export to the chosen file (the name as chosen, whatever its
// case). The line width is checked before anything is touched; the file is
// written whole and then replaces an old one. Errors: line_too_wide
// (nothing written), cannot_replace, write_failed.
DataFileResult write_fixed_width_file(const std::string& path, const DataSet& d);

// Writes the export with the given masks, whatever the line width, whole
// or not at all. A value that its mask cannot hold (a field wider than the
// mask, which would shift the columns after it) stops the writing: nothing
// is written. Errors: cannot_replace, write_failed.
DataFileResult write_fixed_width_lines(const std::string& path, const DataSet& d,
                                       const std::vector<std::string>& masks);

}  // namespace kova::data
