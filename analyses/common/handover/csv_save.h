// Scores and other columns of an analysis saved as a CSV data set that the
// data programs open: the user names the file in the save dialog, which
// starts in the remembered data folder; the save-name rule gives it ".csv";
// an existing file is replaced only when the user agrees and only by a file
// written whole (Shift-JIS, or UTF-8 with its mark when a name needs it;
// CR LF; the names row, each name quoted where it holds a comma or a quote,
// then one row a sample).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace analyses {

enum class CsvSave {
    Written,
    NotChosen,  // the dialog cancelled, or the replacement declined: nothing written
    Failed,     // the file could not be written: nothing of it is left
};

// `row(r, line)` appends sample r's fields (1..rows) to `line`. The dialog
// and the name run under the restart question as the error exit; the exit
// in force before is armed again afterwards.
CsvSave save_csv_data(const std::vector<std::string>& names, int rows,
                      const std::function<void(int, std::string&)>& row);

}  // namespace analyses
