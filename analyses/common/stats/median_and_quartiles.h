// The median, quartiles and range of one list of values, as the two-group
// graphs draw them.
#pragma once

#include <vector>

namespace analyses {

struct Quartiles {
    float median = 0;
    float min = 0;
    float max = 0;
    float lower = 0;  // lower quartile
    float upper = 0;  // upper quartile
    std::vector<float> sorted;  // the values in descending order, 1-based (element 0 unused)
};

// The list's median by `medx`; the quartiles at the positions (k + 1) / 4 and
// 3 (k + 1) / 4 of the descending copy, the mean of the two neighbours when a
// position falls between two places. k must be 1 or more.
Quartiles median_and_quartiles(const std::vector<float>& values);

}  // namespace analyses
