// The rules of the mean's interval method that need no screen: the label of
// a value under its bell curve and the choice between the two means.
#pragma once

#include <string>

namespace kovacase {

// A value rounded by its size for the picture: to a whole number from three
// digits before the point on, to one decimal with two, else to three.
std::string format_curve_label(float w);

// From the normality measures of the raw (q1) and the log-transformed (q3)
// values: the geometric mean only when the logarithms fit clearly better.
bool geometric_by_normality(float q1, float q3);

}  // namespace kovacase
