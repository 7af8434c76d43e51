// The deletion of the current variable or the current sample on the sheet,
// shared by the data editor and the data transform program. The doomed
// column or row is highlighted, BUTTON2 "削 除" and BUTTON1 "Cancel" are
// shown, and the keys Y and N answer as the buttons do; other keys wait on.
#pragma once

#include "data_set.h"
#include "sheet.h"

#include <functional>

namespace kova::data {

struct DeletionScreen {
    // Where the warning goes: the hint label TEXT1 (the data editor) or
    // row 22 of the sheet (the data transform program).
    bool warning_in_text1 = true;
    std::function<void()> disable_menus, stop_mouse_traps;
};

// Variable v removed: the later variables move one place to the left,
// names and values.
void delete_variable(DataSet& d, int v);

// The confirmation, then the deletion when the answer is yes. Either way
// the sheet is drawn anew from its first cell and its menus come back.
// Nothing happens with a single variable (sample) left. True when deleted.
bool delete_current_variable(Sheet& s, const DeletionScreen& screen);
bool delete_current_sample(Sheet& s, const DeletionScreen& screen);

}  // namespace kova::data
