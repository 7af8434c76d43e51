/*
 * Writes a data set's header alone or copies its values file, and turns run-time errors raised on
 * the way into a write_failed result with their number.
 */
#include "header_file.h"

#include "files.h"
#include "runtime_error.h"

namespace kova::data {

DataFileResult write_doc_header(const std::string& header, const DataSet& d)
{
    if (cannot_replace(header)) return failure(DataFileError::cannot_replace, header, kPermissionDenied);
    // The bytes below are Shift-JIS whatever the names hold, so this check comes before the file
    // is opened.
    DataFileResult refused = refuse_non_sjis_names(d, header);
    if (!refused.ok()) return refused;
    TextFile out;
    try {
        out.open(header, FileMode::Output, true);
        out.write_bytes(doc_header_bytes(d, TextEncoding::sjis));
        // Closed inside the try, so an error from closing also leads to abandon.
        out.close();
    } catch (const RunTimeError& e) {
        out.abandon();
        return failure(DataFileError::write_failed, header, e.number());
    }
    return {};
}

DataFileResult copy_values_file(const std::string& from, const std::string& to)
{
    if (cannot_replace(to)) return failure(DataFileError::cannot_replace, to, kPermissionDenied);
    try {
        write_file_bytes_replacing(to, read_file_bytes(from));
    } catch (const RunTimeError& e) {
        return failure(DataFileError::write_failed, to, e.number());
    }
    return {};
}

}  // namespace kova::data
