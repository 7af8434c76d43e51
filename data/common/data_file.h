// A chosen data file read by the kind its name gives (file_names.h): a CSV
// file, a data set pair, or a file of another name that is read as CSV when
// its first two lines hold commas. The data editor and the data transform
// program read their chosen files through it.
#pragma once

#include "csv_file.h"
#include "data_set.h"

#include <string>

namespace kova::data {

struct DataFileRead {
    DataFileResult result;
    // The name holds ".csv" (or ".CSV"): saves of the data set go to CSV.
    bool loaded_from_csv = false;
    CsvReadInfo csv;
};

// Errors: csv_name_not_csv (a name holding ".csv" that does not end in
// it), not_a_data_file (the caller asks for another file), and those of
// read_data_set and read_csv_file.
DataFileRead read_data_file(const std::string& path, DataSet& d, const CsvReadRules& rules = {});

}  // namespace kova::data
