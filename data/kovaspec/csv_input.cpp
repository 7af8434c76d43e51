// The CSV reader of the data list program. Fields are split as spreadsheets
// and R write them (quoted fields with commas, line ends and doubled
// quotes); the values keep the program's own rules, which
// the Datafile Checker points at: a field of letters reads 0, a short row
// has 0 in its missing variables, a names line made only of numbers is the
// first sample, and trailing samples and variables of 0 and -999 are
// dropped. Counts beyond the package's limits (999 variables, 32000
// samples, 1000 fields a line) are a failure: nothing is loaded.
#include "kovaspec.h"

#include "csv_fields.h"
#include "files.h"
#include "kovavill.h"
#include "number_text.h"
#include "runtime_error.h"

#include <limits>
#include <string>
#include <vector>

namespace kovaspec {

namespace {

constexpr int kRowFields = 1000;
constexpr float kMissing = -999.0f;

float field_value(const std::string& field)
{
    if (field == " " || field == "." || field.empty() || field.find("/0") != std::string::npos) return kMissing;
    return static_cast<float>(kova::val(field));
}

// True when every name is made of minus signs, digits, points and blanks.
bool names_are_numbers(const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        if (name.find_first_not_of("-0123456789. ") != std::string::npos) return false;
    return true;
}

bool sample_is_empty(const kova::data::DataSet& d, int s)
{
    for (int v = 1; v <= d.variables; ++v)
        if (d.at(s, v) != 0.0f && d.at(s, v) != kMissing) return false;
    return true;
}

// One record: a quoted field may run on past the line end.
std::string read_record(kova::TextFile& in)
{
    std::string record = in.read_line();
    bool inside = kova::data::record_goes_on(record, false);
    while (inside && !in.eof()) {
        const std::string line = in.read_line();
        record += '\n';
        record += line;
        inside = kova::data::record_goes_on(line, true);
    }
    return record;
}

// Reads the file into state.data; false on any failure.
bool read_csv_values(const std::string& path)
{
    kova::data::DataSet& d = state.data;
    std::string names_line, first_line;
    {
        kova::TextFile in(path, kova::FileMode::Input);
        if (!in.eof()) names_line = read_record(in);
        if (!in.eof()) first_line = read_record(in);
        in.close();
    }
    if (names_line.empty() || first_line.empty()) return false;
    std::vector<float> row(kRowFields + 1);
    int variables = split_csv_row(first_line, row);
    if (variables < 1 || variables > kova::data::kMaxVariables) return false;
    std::vector<std::string> names = split_csv_names(names_line, variables);
    bool names_as_data = names_are_numbers(names);
    long records = 0;
    {
        kova::TextFile in(path, kova::FileMode::Input);
        while (!in.eof()) {
            read_record(in);
            ++records;
        }
        in.close();
    }
    long samples = records - 1 + (names_as_data ? 1 : 0);
    if (samples > kova::data::kMaxSamples) return false;
    d.variables = static_cast<int16_t>(variables);
    d.samples = static_cast<int16_t>(samples);
    d.allocate(0.0f);
    int s = 1;
    if (names_as_data) {
        for (int v = 1; v <= variables; ++v) {
            d.at(1, v) = static_cast<float>(kova::val(names[static_cast<size_t>(v - 1)]));
            names[static_cast<size_t>(v - 1)] = "var" + kova::text_form(v);
        }
        s = 2;
    }
    kova::TextFile in(path, kova::FileMode::Input);
    read_record(in);
    for (; s <= d.samples; ++s) {
        if (split_csv_row(read_record(in), row) < 0) return false;
        for (int v = 1; v <= variables; ++v) d.at(s, v) = row[static_cast<size_t>(v)];
    }
    in.close();
    int16_t kept_samples = d.samples;
    while (kept_samples > 0 && sample_is_empty(d, kept_samples)) --kept_samples;
    if (kept_samples == 0) return false;
    d.shrink(d.variables, kept_samples);
    int16_t kept_variables = d.variables;
    for (int16_t count = 0; kept_variables > 0; --kept_variables) {
        kovavill::datx(d.samples, d.column(kept_variables), count);
        if (count != d.samples) break;
    }
    if (kept_variables == 0) return false;
    d.shrink(kept_variables, d.samples);
    names.resize(static_cast<size_t>(kept_variables));
    d.names = std::move(names);
    return true;
}

}  // namespace

int split_csv_row(const std::string& line, std::vector<float>& row)
{
    std::fill(row.begin(), row.end(), 0.0f);
    std::vector<std::string> fields;
    if (!kova::data::split_csv_record(line, fields, kRowFields)) return -1;
    for (size_t f = 0; f < fields.size(); ++f) row[f + 1] = field_value(fields[f]);
    return static_cast<int>(fields.size());
}

std::vector<std::string> split_csv_names(const std::string& line, int variables)
{
    std::vector<std::string> names;
    kova::data::split_csv_record(line, names, std::numeric_limits<size_t>::max());
    if (static_cast<int>(names.size()) > variables) names.resize(static_cast<size_t>(variables));
    for (int v = static_cast<int>(names.size()) + 1; v <= variables; ++v) names.push_back("var" + kova::text_form(v));
    return names;
}

bool read_list_csv(const std::string& path)
{
    state.kind = InputKind::csv;
    state.data.path = path;
    state.data_path = path.substr(0, path.size() - 4);
    bool ok = false;
    try {
        ok = read_csv_values(path);
    } catch (const kova::RunTimeError&) {
        ok = false;
    }
    if (!ok) state.data = kova::data::DataSet{};
    return state.loaded = ok;
}

}  // namespace kovaspec
