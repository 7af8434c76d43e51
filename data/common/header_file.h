// The header file of a data set written alone, for a renaming that keeps
// the values where they are.
#pragma once

#include "data_set.h"
#include "data_set_files.h"

#include <string>

namespace kova::data {

// Writes the variable count, the names and the sample count to `header`
// under a temporary name that replaces the old header only when complete.
DataFileResult write_doc_header(const std::string& header, const DataSet& d);

// Copies the values file `from` to `to`, whole or not at all.
DataFileResult copy_values_file(const std::string& from, const std::string& to);

}  // namespace kova::data
