// The names of data files: which reader a chosen path goes to, how the
// header and the values file of a data set are named from one another, and
// the base name the saves use. The tests look at the file name only, never
// at its folders (a folder named "docs" makes no header of x.dat), and
// compare bytes: only "doc"/"DOC" and "csv"/"CSV" count.
#pragma once

#include <string>
#include <string_view>

namespace kova::data {

// The file name of a path: what follows its last "/".
std::string_view file_name(std::string_view path);

// The kind of a chosen data file, by its file name.
enum class FileKind {
    csv,          // holds ".csv" (or ".CSV" when upper case counts) and ends in it
    bad_csv,      // holds ".csv" without ending in it: no reader takes it
    data_set,     // holds "doc" or "DOC": a header and values pair
    other,        // neither: a CSV file only when its first two lines hold commas
};
FileKind file_kind(std::string_view path, bool upper_case_csv = true);

// The header of a data set from a chosen path: ".doc" appended to a file
// name without a point; a file name that ends in neither ".doc" nor ".DOC"
// gets "doc" in place of its extension.
std::string header_path(std::string_view path);

// The values file of a header: its extension replaced by "txt" (DATA.DOC
// pairs with DATA.txt), or by "TXT" when only that file exists.
std::string values_path(std::string_view header);

// The values file written beside a header: its extension replaced by
// "txt", always in lower case.
std::string written_values_path(std::string_view header);

// True for an existing file that is no folder (a plain stat: data files are
// never looked up in the installation folder).
bool is_data_file(const std::string& path);

// The path without its four-byte extension (".doc", ".csv", ".dat").
std::string base_name(std::string_view path);

// The file's name without its folders: the part after the last "/" or "\".
std::string name_without_folders(std::string_view path);

}  // namespace kova::data
