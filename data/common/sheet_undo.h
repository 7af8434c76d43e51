// The undo of the sheet: each operation that changes a variable in place
// (a transformation, the 0/1 split, a recoding, a typed value) remembers
// what it changes, and the undo puts back the latest change, whichever
// cell the cursor is on, with the cursor on the variable it changed.
#pragma once

#include "sheet.h"

#include <cstdint>

namespace kova::data {

// The changes kept; older ones are forgotten.
constexpr size_t kMaxSheetChanges = 50;

// Before an operation changes `count` samples of `variable` from
// `first_sample` on (0: all of them) or its name.
void remember_change(Sheet& s, int16_t variable, int16_t first_sample = 1, int16_t count = 0);
// After it: the change is kept when the operation changed anything, else
// forgotten.
void settle_change(Sheet& s);
// Puts back the latest change that still stands (the variable holds what
// the operation left). False when there is none: nothing is changed, and
// the changes that no longer stand are forgotten.
bool undo_last_change(Sheet& s, SheetChange& undone);
// Forgets every change (another data set is on the sheet).
void forget_changes(Sheet& s);

}  // namespace kova::data
