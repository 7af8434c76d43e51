#include "task_header.h"

#include "files.h"
#include "number_text.h"
#include "runtime_error.h"

#include <cmath>

namespace kova::data {

namespace {

// A count line: a whole number within 1..limit, rounded as the header's
// counts are.
bool read_count(kova::TextFile& in, int limit, int16_t& count, DataFileError& error)
{
    if (in.eof()) {
        error = DataFileError::unreadable;
        return false;
    }
    std::string line = in.read_line();
    if (line.find_first_of("0123456789") == std::string::npos) {
        error = DataFileError::count_not_a_number;
        return false;
    }
    double v = std::nearbyint(kova::val(line));
    if (!(v >= 1 && v <= limit)) {
        error = DataFileError::count_out_of_range;
        return false;
    }
    count = static_cast<int16_t>(v);
    return true;
}

}  // namespace

DataFileResult read_task_header(const std::string& path, DataSet& d, std::string& base_path)
{
    d = DataSet{};
    base_path.clear();
    DataFileError error = DataFileError::none;
    try {
        kova::TextFile in(path, kova::FileMode::Input);
        if (!read_count(in, kMaxVariables, d.variables, error)) return failure(error, path);
        d.names.resize(static_cast<size_t>(d.variables));
        for (std::string& name : d.names) {
            if (in.eof()) return failure(DataFileError::unreadable, path);
            name = in.read_line();
        }
        if (!read_count(in, kMaxSamples, d.samples, error)) return failure(error, path);
        if (!in.eof()) base_path = in.read_line();
        in.close();
    } catch (const kova::RunTimeError& e) {
        return failure(DataFileError::unreadable, path, e.number());
    }
    return {};
}

}  // namespace kova::data
