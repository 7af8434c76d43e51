// The folder of the last data file chosen in a file dialog (kovafile.kvb,
// one line), so that the next dialog starts there.
#pragma once

#include <string>

namespace kova::data {

// The remembered folder, "" when none; `take` deletes the file after
// reading it. A file that cannot be read gives "".
std::string last_folder(bool take);

// Writes the folder of a chosen full path (up to and including its last
// "/") as the only line of kovafile.kvb; other paths and write errors
// write nothing.
void remember_data_folder(const std::string& path);

}  // namespace kova::data
