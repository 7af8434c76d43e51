// A saved CSV file of numbers read as a test reads a values file: its names
// row as read back by the package's CSV reader, and its values variable
// after variable (all samples of the first variable, then the second ...),
// each as its text in the file.
#pragma once

#include "csv_file.h"

#include <sstream>
#include <string>
#include <vector>

namespace kova_test {

// The values of the rows after the names row, variable after variable.
inline std::vector<std::string> csv_values_by_variable(const std::string& csv_bytes)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(csv_bytes);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> fields;
        for (size_t from = 0;;) {
            const size_t comma = line.find(',', from);
            fields.push_back(line.substr(from, comma - from));
            if (comma == std::string::npos) break;
            from = comma + 1;
        }
        rows.push_back(fields);
    }
    std::vector<std::string> out;
    for (size_t c = 0; !rows.empty() && c < rows.front().size(); ++c)
        for (const auto& r : rows) out.push_back(c < r.size() ? r[c] : std::string());
    return out;
}

// The names of the CSV file as the package reads them back.
inline std::vector<std::string> csv_names(const std::string& path)
{
    kova::data::DataSet d;
    if (!kova::data::read_csv_file(path, d).ok()) return {};
    return d.names;
}

}  // namespace kova_test
