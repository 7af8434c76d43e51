// A data set saved as a CSV file through the converter to CSV (kovatran),
// so that an old file of that name is replaced, never deleted first: the
// data set pair lies under a temporary name beside the CSV file, the
// converter makes the CSV file of that temporary name, and only that
// complete file replaces the old one (a rename). A failure, also a kill at
// any moment, leaves the old file as it was; what a failed save made is
// removed at once, what a killed one left at the next save in the folder.
#pragma once

#include "data_set.h"

#include <string>
#include <vector>

namespace kova::data {

// Writes `d` as a pair under a temporary name beside `csv` and converts it
// as convert_pair_into does. Errors: those of the pair writer (the path of
// a failed write is `csv`), and those of convert_pair_into.
DataFileResult save_csv_by_converter(const std::string& csv, const DataSet& d,
                                     const std::vector<std::string>& replaced = {});

// Converts the pair already written as `header` and its values file: the
// pair is moved to a temporary name, converted there, and the CSV file
// replaces `csv`; then the files `replaced` (the pair of the user's name,
// which the user agreed to replace and whose data the CSV file now holds)
// are removed, as the converter removes the pair it converts. When the
// converter makes no CSV file: write_failed (path `csv`, the reason in
// `text`), and the pair is back under its own name.
DataFileResult convert_pair_into(const std::string& header, const std::string& csv,
                                 const std::vector<std::string>& replaced = {});

}  // namespace kova::data
