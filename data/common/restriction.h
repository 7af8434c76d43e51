// The restriction of the samples by a range of one variable: the prompt
// lines show the variable's usable range and ask whether the samples in a
// range are used or excluded (the buttons 使用 and 除外, or the keys 1 and
// 2), then for the range's bounds. Both data programs restrict this way.
#pragma once

#include "data_set.h"
#include "sheet.h"

#include <cstdint>

namespace kova::data {

// True when samples were dropped (the data set keeps the others, in their
// order); false when the data set is unchanged: no usable value, the whole
// usable range chosen, nothing left, or the bounds refused.
bool restrict_by_range(DataSet& d, int16_t variable);

// The exclusion: the lowest and highest value to exclude asked on row 22,
// then the samples in that range removed. False, silently, for an empty
// bound, a range outside [min, max] (the usable range) or reversed, and a
// range that would leave fewer than two samples.
bool exclude_value_range(DataSet& d, int16_t variable, float min, float max);

// The way back to the sheet's loop when the restriction ends without a
// change: the entry prompt and the sheet's menus back.
void cancel_restriction(Sheet& s);

}  // namespace kova::data
