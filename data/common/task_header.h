// The task header kovatemp.tmp that the data transform program leaves for
// its caller: the variable count, one name a line (names are not cut), the
// sample count, then the chosen data file's path without its extension.
#pragma once

#include "data_set.h"

#include <string>

namespace kova::data {

// Counts and names into `d` (no values), the data file's path without its
// extension into `base_path` ("" when the line is missing). Each name is
// its whole line, so a name keeps its commas and colons. Errors:
// unreadable (missing, or ends before the sample count),
// count_not_a_number, count_out_of_range (variables 1..999, samples
// 1..32000).
DataFileResult read_task_header(const std::string& path, DataSet& d, std::string& base_path);

}  // namespace kova::data
