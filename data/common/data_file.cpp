/*
 * Clears leftovers of unfinished saves from the chosen file's folder, then picks a reader by the
 * kind of the name and hands back its outcome together with the CSV details.
 */
#include "data_file.h"

#include "data_set_files.h"
#include "file_names.h"
#include "files.h"

namespace kova::data {

DataFileRead read_data_file(const std::string& path, DataSet& d, const CsvReadRules& rules)
{
    DataFileRead read;
    // Saves in the folder that a killed program left unfinished go first.
    const size_t slash = path.rfind('/');
    // "a/b.csv" gives "a" and a bare "b.csv" gives "."; "/b.csv" needs its own case, as the text
    // before its slash is empty.
    remove_abandoned_files(slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash));
    switch (file_kind(path)) {
    case FileKind::bad_csv:
        read.loaded_from_csv = true;
        read.result = failure(DataFileError::csv_name_not_csv, path);
        break;
    case FileKind::csv:
        read.loaded_from_csv = true;
        read.result = read_csv_file(path, d, rules, &read.csv);
        break;
    case FileKind::data_set: read.result = read_data_set(path, d); break;
    case FileKind::other:
        if (first_two_lines_hold_commas(path))
            read.result = read_csv_file(path, d, rules, &read.csv);
        else
            read.result = failure(DataFileError::not_a_data_file, path);
        break;
    }
    return read;
}

}  // namespace kova::data
