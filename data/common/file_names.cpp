/*
 * Sorts chosen files by name and derives the names of a data set's partner files by cutting and
 * joining text. The kind and extension tests look only at what file_name returns, so a point in a
 * folder name is never taken for an extension. The disk is asked only when values_path checks
 * candidates through is_data_file.
 */
#include "file_names.h"

#include <sys/stat.h>

namespace kova::data {

namespace {

bool ends_with(std::string_view s, std::string_view end)
{
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

bool holds(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

// The path without the extension of its file name (the point kept).
std::string_view without_extension(std::string_view path)
{
    std::string_view name = file_name(path);
    size_t point = name.rfind('.');
    if (point == std::string_view::npos) return path;
    // For "a/x.dat" the name has 5 bytes and its point is at 1, so 5 - 1 - 1 = 3 bytes go and
    // "a/x." is left, ready for "doc" or "txt".
    return path.substr(0, path.size() - (name.size() - point - 1));
}

}  // namespace

std::string_view file_name(std::string_view path)
{
    size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

FileKind file_kind(std::string_view path, bool upper_case_csv)
{
    std::string_view name = file_name(path);
    bool lower = holds(name, ".csv"), upper = upper_case_csv && holds(name, ".CSV");
    if (lower || upper) {
        bool ends = (lower && ends_with(name, ".csv")) || (upper && ends_with(name, ".CSV"));
        return ends ? FileKind::csv : FileKind::bad_csv;
    }
    // Tested after CSV, so "doc.csv" is a CSV file.
    if (holds(name, "doc") || holds(name, "DOC")) return FileKind::data_set;
    return FileKind::other;
}

std::string header_path(std::string_view path)
{
    std::string_view name = file_name(path);
    if (name.find('.') == std::string_view::npos) return std::string(path) + ".doc";
    if (ends_with(name, ".doc") || ends_with(name, ".DOC")) return std::string(path);
    return std::string(without_extension(path)) + "doc";
}

std::string written_values_path(std::string_view header)
{
    std::string stem(without_extension(header));
    // Without a point the stem is the whole path, so "DATA" needs one added to give "DATA.txt".
    if (file_name(header).find('.') == std::string_view::npos) stem += ".";
    return stem + "txt";
}

std::string values_path(std::string_view header)
{
    std::string lower = written_values_path(header);
    std::string upper = lower.substr(0, lower.size() - 3) + "TXT";
    // The lower-case name wins when both files exist, and also when neither does.
    if (!is_data_file(lower) && is_data_file(upper)) return upper;
    return lower;
}

bool is_data_file(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string base_name(std::string_view path)
{
    return std::string(path.substr(0, path.size() < 4 ? 0 : path.size() - 4));
}

std::string name_without_folders(std::string_view path)
{
    const size_t slash = path.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace kova::data
