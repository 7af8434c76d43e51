// The save of a new data set made by an analysis program: the save dialog
// in the folder of the last data file, the shared name rule and its
// replacement check, the header and values files written whole, and the
// converter that makes the CSV file of them.
#pragma once

#include "data_set.h"
#include "frame.h"

namespace analyses {

// Saves `d` under a name the user chooses. False when the dialog is
// cancelled, the replacement declined or a name refused (a character that
// the header cannot hold, told to the user): nothing is written. A name of the
// loaded data set's own files (loaded_path) is refused and asked again.
// The restart question is the error exit while the dialog is open, the
// caller's `on_write_error` while the files are written; then the
// system-error exit again. `before_writing` (may be nullptr) runs once the
// name is settled.
bool save_data_set_with_dialog(const kova::data::DataSet& d, const std::string& loaded_path,
                               frame::Step on_write_error, void (*before_writing)() = nullptr);

// Tells the user that a name of the data set is refused (a name_not_sjis
// result of the pair writer), naming the character.
void tell_name_refused(const kova::data::DataFileResult& r);

// The lines that name the file and the reason of the last failed write of a
// data set or a CSV file ("" when none failed): the failure messages add
// them below their own text.
const std::string& last_write_failure();
void note_write_failure(const kova::data::DataFileResult& r);

}  // namespace analyses
