// Why a data file could not be written, in the user's words, and whether
// another program holds the file.
#pragma once

#include "data_set.h"

#include <string>

namespace kova::data {

// The reason of a failed write: a folder that may not be written, a full
// disk, a missing folder, a folder in the file's place, or the run time's
// error.
std::string write_failure_reason(const DataFileResult& result);

// The lines that a failure message adds below its own text: the file and the
// reason of a failed write, or the refused character of a name; "" for a
// failure that no write caused (a value that the file form cannot hold).
std::string write_failure_lines(const DataFileResult& result);

// The file, when it exists, is held by another program: one holds a lock on
// it, or a spreadsheet program that has it open keeps its lock file
// (".~lock.NAME#") beside it.
bool held_by_another_program(const std::string& path);

}  // namespace kova::data
