// The missing values of the sheet's current variable: the removal of the
// samples that hold one (both data programs) and the data editor's
// insertion of the variable's mean in their place.
#pragma once

#include "sheet.h"
#include "transform_commands.h"

#include <cstdint>

namespace kova::data {

// The data set keeps its first `kept` samples; the sheet is drawn anew
// from its first cell.
void apply_kept_samples(Sheet& s, int16_t kept);

// Asks first; on Yes the samples whose value of the current variable is
// missing go, the others move up in every variable, and the sheet is drawn
// anew. Nothing changes (silently) when fewer than two samples would stay.
// True when the sheet was drawn anew; false when the caller's loop goes on
// unchanged.
bool remove_missing_samples(Sheet& s, const TransformScreen& screen);

// Offers the mean rounded to three decimals for the missing values; on Yes
// they take it and the sheet is drawn anew. No question without a missing
// value. True when the values changed.
bool insert_group_mean(Sheet& s, const TransformScreen& screen);
// The mean that insert_group_mean fills in: rounded half up at the third
// decimal, or at the third significant digit when |mean| < 0.1.
float rounded_mean(double mean);

}  // namespace kova::data
