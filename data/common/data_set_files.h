// The data set pair on disk: the header file (variable count, one name a
// line, sample count; Shift-JIS, CR LF) and the values file (one number a
// line, variable after variable, through the value reader and writer of
// kovasexi, finp and foup), and the data editors' working copy
// kvtempo.doc / kvtempo.txt in the same form.
//
// A name is written as it is held, not cut; a name that Shift-JIS cannot
// hold is refused (never written as "?"), except in the working copy, whose
// header is then UTF-8 with its mark. A name that the readers would
// not take back whole (one holding a comma, beginning or ending with a
// blank, or beginning with a double quote) is written in double quotes, as
// the header's input fields allow; a double quote inside quotes is doubled.
#pragma once

#include "data_set.h"
#include "file_text.h"

#include <functional>
#include <optional>
#include <string>

namespace kova::data {

// The header: counts and names into `d` (no values). Errors: unreadable,
// count_not_a_number, count_out_of_range (variables 1..999, samples
// 1..32000). Lines after the sample count (a tag line) are not read.
DataFileResult read_doc_header(const std::string& header, DataSet& d);

// The values of the counts in `d` from the values file; the file's size is
// checked against the counts before the matrix is made. Errors:
// values_missing, values_short.
DataFileResult read_data_values(const std::string& values, DataSet& d);

// A chosen path read as a data set: header_path() and values_path() of
// file_names.h, then both files; d.path is the header's path.
DataFileResult read_data_set(const std::string& chosen, DataSet& d);

// The header's line for one name (UTF-8, without the line end).
std::string header_name_line(const std::string& name);

// The header's bytes: the variable count, the names, the sample count and
// the tag line when there is one, each with CR LF, in `encoding`.
std::string doc_header_bytes(const DataSet& d, TextEncoding encoding,
                             const std::optional<std::string>& tag_line = std::nullopt);

// name_not_sjis (with the character) when a name holds a character that
// Shift-JIS cannot hold; `path` is the file that would have held it.
DataFileResult refuse_non_sjis_names(const DataSet& d, const std::string& path);

// Writes the header and the values file. Both are written whole under
// temporary names in their folders; then the values replace the old values
// file and the header the old header. A failure leaves the old files as
// they were and no temporary file. Errors: cannot_replace (an old file is
// there and its folder may not be written, or a folder stands in its
// place), write_failed, name_not_sjis (nothing written). A `tag_line` (the working copy's tag) follows the
// sample count in the header. Values that are still those of the values
// file last read in the writer's form (the same file, unchanged since, and
// not changed in the second before it was read) are written as a copy of
// that file: the same bytes, without formatting every value anew.
DataFileResult write_data_set_files(const std::string& header, const std::string& values, const DataSet& d,
                                    const std::optional<std::string>& tag_line = std::nullopt);

// base + ".doc" and base + ".txt".
DataFileResult write_data_set(const std::string& base, const DataSet& d);

// The working copy in the work folder: a leftover kvtempo.tmp is deleted,
// then kvtempo.doc and kvtempo.txt are written as a pair.
DataFileResult write_working_copy(const DataSet& d, const std::optional<std::string>& tag_line = std::nullopt);
// Reads the working copy back (the caller checks that both files exist).
DataFileResult read_working_copy(DataSet& d);

// True when the file exists and cannot be replaced (see above).
bool cannot_replace(const std::string& path);

// Writes a text file of one line per sample, `row(r, line)` appending
// sample r's text, after `first_line` (the file's bytes, without the line
// end) when there is one: whole under a
// temporary name that replaces `path` only when complete. Error:
// write_failed with the run time's error number.
DataFileResult write_sample_lines(const std::string& path, const std::optional<std::string>& first_line, int samples,
                                  const std::function<void(int, std::string&)>& row);

}  // namespace kova::data
