// The main form's caption of a run on two data files: the first file's
// caption line with the second file's short name added.
#pragma once

#include <string>

namespace analyses {

// The file name of a path without its folders, cut to its first 8 bytes
// and marked "･･" when it is longer.
std::string short_file_name(const std::string& path);

// caption_line + " & " + the short name of `second_path` becomes the main
// form's caption when the caption line is not empty and the whole is at most
// 69 bytes. Gives the caption line in force afterwards.
std::string add_second_file_to_caption(const std::string& caption_line, const std::string& second_path);

}  // namespace analyses
