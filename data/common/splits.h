// The data editor's derived grouping variables (編集 > 分割変数): a
// four-way or three-way split by two variables, and the categorisation of
// the current variable into 2 to 9 areas by typed limits or quartiles. Each
// asks on the main form's text screen and appends its variable after the
// last one.
#pragma once

#include "data_set.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kova::data {

enum class SplitKind : int16_t { four_way = 1, three_way = 2, areas = 3 };

enum class SplitOutcome {
    no_room,    // 999 variables: nothing shown, the sheet's loop goes on
    unchanged,  // declined or abandoned: the sheet drawn anew
    appended,   // a new last variable: the sheet drawn anew with its layout
};

struct SplitScreen {
    std::string label;  // the caption of the boxes
    std::function<void()> disable_menus, stop_mouse_traps;
};

// The confirmation screen with the diagram of the split, then the split.
SplitOutcome split_by_variables(SplitKind kind, DataSet& d, int16_t current, const SplitScreen& screen);

// The title and diagram of one kind of split.
void draw_split_diagram(SplitKind kind);

// The categorisation of variable `current` (after the confirmation).
SplitOutcome categorise_variable(DataSet& d, int16_t current);

// The lower quartile, median and upper quartile as the area limits: over
// the values sorted from largest to smallest, QL from place 3(m + 1)/4 and
// QU from place (m + 1)/4, a place between two taking the mean of S(j) and
// S(j + 1) with j = INT(3m/4), respectively INT(m/4).
struct QuartileLimits {
    float lower = 0, median = 0, upper = 0;
};
QuartileLimits quartile_limits(std::vector<float> values);

// A new last variable named `name` (its cells -999); gives its column.
float* append_variable(DataSet& d, const std::string& name);

// A variable's range over its valid values (999999 to -999999 when it has
// none), shown as "(" min " ～" max ")" at column 40 of `row`.
struct ValueRange {
    float min = 0, max = 0;
};
ValueRange show_value_range(const DataSet& d, int16_t variable, int row);

}  // namespace kova::data
