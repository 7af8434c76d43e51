// The message of a data file that the data programs cannot read: shown in a
// box (OK, stop icon, the package label as caption) before the user chooses
// another file.
#pragma once

#include "data_set.h"

#include <string>

namespace kova::data {

// Why the file could not be read, in the user's words.
std::string read_failure_reason(const DataFileResult& result);

// "データファイルを読み込めません", the file and the reason, one a line.
std::string read_failure_text(const std::string& path, const std::string& reason);

// "エラーが発生しました" with the run time's error number and text: the box
// of a run-time error that ends a data program.
std::string run_time_error_text(int number);

}  // namespace kova::data
