// The data set header and CSV readers of data/common on any file (the first
// byte chooses the reader and the CSV rules): counts within the package's
// limits, one name a variable, a matrix of finite values of the counts'
// size, and a header name read back whole from the line its writer makes.
// (A last sample may hold only -999 once a trailing variable is dropped:
// samples are tidied before variables.)
#include "csv_file.h"
#include "data_set_files.h"
#include "fuzz_file.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

using namespace kova::data;

void check_counts(const DataSet& d, bool matrix)
{
    if (d.variables < 1 || d.variables > kMaxVariables || d.samples < 1 || d.samples > kMaxSamples) std::abort();
    if (d.names.size() != static_cast<size_t>(d.variables)) std::abort();
    if (!matrix) return;
    if (d.values.size() < static_cast<size_t>(d.samples + 1) * static_cast<size_t>(d.variables)) std::abort();
    for (int c = 1; c <= d.variables; ++c)
        for (int r = 1; r <= d.samples; ++r)
            if (!std::isfinite(d.at(r, c))) std::abort();
}

// Each name, written as the header writer writes it into a UTF-8 header,
// reads back whole.
void check_names_read_back(const DataSet& d)
{
    const std::string& path = fuzz::input_path(".doc");
    for (const std::string& name : d.names) {
        std::string text = "\xEF\xBB\xBF 1 \r\n" + header_name_line(name) + "\r\n 1 \r\n";
        fuzz::write_input(reinterpret_cast<const uint8_t*>(text.data()), text.size(), ".doc");
        DataSet back;
        if (!read_doc_header(path, back).ok() || back.names.size() != 1 || back.names[0] != name) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const uint8_t choice = in.ConsumeIntegral<uint8_t>();
    const std::string bytes = in.ConsumeRemainingBytesAsString();
    const std::string& path = fuzz::write_input(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    DataSet d;
    if (choice & 1) {
        if (!read_doc_header(path, d).ok()) return 0;
        check_counts(d, false);
        check_names_read_back(d);
        return 0;
    }
    CsvReadRules rules;
    rules.names_row_required = choice & 2;
    rules.var_names_past_names_row = choice & 4;
    rules.numeric_names_row_is_data = choice & 8;
    rules.replace_forbidden_names = choice & 16;
    rules.drop_unnamed_constant_variables = choice & 32;
    CsvReadInfo info;
    if (!read_csv_file(path, d, rules, &info).ok()) return 0;
    check_counts(d, true);
    return 0;
}
