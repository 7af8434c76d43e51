// The texts of the two-group comparison's p-values and of the F test's
// verdict, kept apart from the statistics (method.h) that give the numbers.
#pragma once

#include "method.h"

#include <string>

namespace kovatest {

// " P=0.0123", " P<0.0001", " P=1.0000".
std::string p_value_text(double p_percent);
// The F test's three-digit text: " P<0.001", " P=1.000", " P=0.123".
std::string f_p_digits(double p_percent);
// The F test's p-value and its verdict on the variances:
// " P=0.078 (両側検定)---> 「等分散」".
std::string f_test_text(const FTest& f);

}  // namespace kovatest
