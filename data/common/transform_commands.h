// The transformation commands of the sheet on its current variable: the
// logarithms, the square root, the 0/1 split and the undo of the first
// three; the data transform program's standardisation (its kind 10); and
// the data editor's special transformations (logit, standardisation,
// reciprocal, angular, normal probability and quantile, ranks). Each
// appends its label to the variable's name; a refusal shows its box and
// changes nothing. Every command ends with the sheet drawn anew from its
// first cell (its menus back), except an undo that finds no label, which
// returns at once.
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
