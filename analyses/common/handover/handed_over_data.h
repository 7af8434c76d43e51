// The data set a program has just been handed over, taken as its own.
#pragma once

#include "data_set.h"

namespace analyses {

// Every variable of the data set just handed over (the frame's loaded data
// set), copied variable by variable into `to`; the handed-over values are
// released.
void take_handed_over_data(kova::data::DataSet& to);

}  // namespace analyses
