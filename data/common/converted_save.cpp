#include "converted_save.h"

#include "data_set_files.h"
#include "files.h"
#include "programs.h"
#include "replacement_file.h"
#include "runtime_error.h"

#include <cerrno>
#include <cstdio>

namespace kova::data {

namespace {

// The pair and the CSV file under one temporary base.
struct TemporaryFiles {
    std::string header, values, csv;
    explicit TemporaryFiles(const std::string& base) : header(base + ".doc"), values(base + ".txt"), csv(base + ".csv")
    {
    }
    void remove() const
    {
        for (const std::string* p : {&header, &values, &csv}) std::remove(p->c_str());
    }
};

// The values file beside a header: its path with "txt" for the last three
// characters, as the converter takes it.
std::string values_beside(const std::string& header) { return header.substr(0, header.size() - 3) + "txt"; }

// Runs the converter on the temporary pair; its CSV file then replaces
// `csv`. A failure leaves the temporary pair (when the converter made
// nothing) to the caller, never a temporary CSV file that was not kept.
DataFileResult convert_temporary(const TemporaryFiles& t, const std::string& csv, const std::vector<std::string>& replaced)
{
    try {
        start_program("kovatran.exe", t.header, kNormal, true);
    } catch (const RunTimeError&) {
        // No converter to start: the same as one that made nothing.
    }
    if (!file_exists(t.csv) || file_exists(t.header)) {
        std::remove(t.csv.c_str());
        DataFileResult r = failure(DataFileError::write_failed, csv);
        r.text = "CSV ファイルへの変換ができませんでした";
        return r;
    }
    if (std::rename(t.csv.c_str(), csv.c_str()) != 0) {
        // (the caller removes the temporary CSV file)
        return failure(DataFileError::write_failed, csv, errno_error(errno));
    }
    for (const std::string& old : replaced)
        if (old != csv) std::remove(old.c_str());
    return {};
}

}  // namespace

DataFileResult save_csv_by_converter(const std::string& csv, const DataSet& d, const std::vector<std::string>& replaced)
{
    const TemporaryFiles t(temporary_base(csv));
    DataFileResult r = write_data_set_files(t.header, t.values, d);
    if (!r.ok()) {
        t.remove();
        if (r.error != DataFileError::name_not_sjis) r.path = csv;
        return r;
    }
    r = convert_temporary(t, csv, replaced);
    if (!r.ok()) t.remove();
    return r;
}

DataFileResult convert_pair_into(const std::string& header, const std::string& csv,
                                 const std::vector<std::string>& replaced)
{
    const TemporaryFiles t(temporary_base(csv));
    const std::string values = values_beside(header);
    if (std::rename(header.c_str(), t.header.c_str()) != 0 || std::rename(values.c_str(), t.values.c_str()) != 0) {
        const int e = errno_error(errno);
        std::rename(t.header.c_str(), header.c_str());
        return failure(DataFileError::write_failed, csv, e);
    }
    const DataFileResult r = convert_temporary(t, csv, replaced);
    if (!r.ok() && file_exists(t.header)) {
        // The pair is the user's data set: it goes back under its name.
        std::rename(t.header.c_str(), header.c_str());
        std::rename(t.values.c_str(), values.c_str());
    }
    if (!r.ok()) std::remove(t.csv.c_str());
    return r;
}

}  // namespace kova::data
