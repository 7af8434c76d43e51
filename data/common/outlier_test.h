// The Grubbs-Smirnov outlier test of the sheet's current variable, shared by
// the data editor and the data transform program: the two-sided test at
// 0.05 through kovapask's nor2, its results in message boxes. The two
// programs word the box without outliers differently and show their list
// with different icons.
#pragma once

#include "data_set.h"

#include <cstdint>
#include <string>

namespace kova::data {

enum class OutlierWording {
    editor,     // "…外れ値はありません", stop icons
    transform,  // "…では有意な外れ値がありません", information icons
};

// Tests variable `current`; `label` heads the boxes' captions. Fewer than
// three valid values, or valid values all equal, show nothing.
void test_outliers(const DataSet& d, int16_t current, const std::string& label, OutlierWording wording);

// The share of outliers as the question shows it: a percentage with one
// decimal, "0.3" for a share of 1/300, "0" when it rounds to nothing.
std::string outlier_percentage_text(float share);

}  // namespace kova::data
