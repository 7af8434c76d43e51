// The hand-over of a data set from the data transform program to its
// caller (an analysis, the data input and edit utility, the data list
// program): the task header kovatemp.tmp (the variable count, one name a
// line as held, the sample count, then the data file's path without its
// extension) and the values kovatemp.dat (variable by variable, through
// kovasexi's foup and finp). The values are written last: their presence
// tells the caller that the header is complete. The header is Shift-JIS
// with CR LF, or UTF-8 with its mark when a name or the path holds a
// character that Shift-JIS cannot hold.
#pragma once

#include "data_set.h"

#include <string>

namespace kova::data {

// Writes both task files (old ones deleted first). On a failure neither
// file is left. Error: write_failed (path: the file that failed, with the
// run time's error number).
DataFileResult write_task_files(const DataSet& d, const std::string& base_path);

// Counts and names into `d` (no values), the data file's path without its
// extension into `base_path` ("" when the line is missing). Each name is
// its whole line, so a name keeps its commas, quotes and colons. Errors:
// unreadable (missing, or ends before the sample count),
// count_not_a_number, count_out_of_range (variables 1..999, samples
// 1..32000).
DataFileResult read_task_header(const std::string& path, DataSet& d, std::string& base_path);

// The task header's counts and names and the values of kovatemp.dat: what
// write_task_files wrote. Errors: those of read_task_header and of
// read_data_values.
DataFileResult read_task_files(DataSet& d, std::string& base_path);

}  // namespace kova::data
