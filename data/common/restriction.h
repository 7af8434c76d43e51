// The restriction of the samples by a range of one variable: the prompt
// lines show the variable's usable range and ask whether the samples in a
// range are used or excluded (the buttons 使用 and 除外, or the keys 1 and
// 2), then for the range's bounds. Both data programs restrict this way.
#pragma once

#include "data_set.h"

#include <cstdint>

namespace kova::data {

// True when samples were dropped (the data set keeps the others, in their
// order); false when the data set is unchanged: no usable value, the whole
// usable range chosen, nothing left, or the bounds refused.
bool restrict_by_range(DataSet& d, int16_t variable);

}  // namespace kova::data
