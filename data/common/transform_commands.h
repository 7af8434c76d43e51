// The transformation commands of the sheet on its current variable: the
// logarithms, the square root, the 0/1 split and the undo; the data
// transform program's standardisation (its kind 10); and the data editor's
// special transformations (logit, standardisation, reciprocal, angular,
// normal probability and quantile, ranks). Each appends its label to the
// variable's name and is remembered for the undo (sheet_undo.h); a refusal
// shows its box and changes nothing. The undo puts back the latest change
// of the session, the sheet drawn at that change with the cursor on its
// variable; without one, it undoes the logarithm or root that the current
// variable's name ends with, or says in a box that nothing is to undo and
// returns at once. Every other command, that undo of a label too, ends
// with the sheet drawn anew from its first cell (its menus back).
#pragma once

#include "dialogs.h"
#include "sheet.h"
#include "value_transforms.h"

#include <cstdint>
#include <functional>
#include <string>

namespace kova::data {

// What a transformation needs of the program that runs it.
struct TransformScreen {
    std::string caption;  // of the message boxes
    // The icon of the box after an undo that could not find the decimals.
    kova::Icon restore_icon = kova::Icon::Question;
    std::function<void()> disable_menus, stop_mouse_traps;
};

// Kinds 1, 2, 3, 7, 9 and the data transform program's 10.
void transform_log_root(Sheet& s, int16_t kind, const ColumnRecords& records, const TransformScreen& screen);
// The data editor's codes 10 to 16.
void reciprocal_logit_standardise(Sheet& s, int16_t code, const ColumnRecords& records,
                                  const TransformScreen& screen);

}  // namespace kova::data
