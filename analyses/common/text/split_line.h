// The result line of a data file split into two groups by a variable's
// values: "変数 1 のデータで分割（基準値は 0.5 ）", the boundary with every
// digit its single holds (100070.5, not 100070) and its 0 before the point.
#pragma once

#include "number_text.h"
#include "value_print_text.h"

#include <string>

namespace analyses {

inline std::string split_line(int variable, float boundary)
{
    std::string value = value_print_text(boundary);  // " .5 ", "-.25 ", " 1000070.5 ", " 3.00E-06 "
    const size_t point = value.find_first_of(".");
    if (point != std::string::npos && (point == 0 || value[point - 1] == ' ' || value[point - 1] == '-'))
        value.insert(point, "0");
    return std::string(12, ' ') + "変数" + kova::print_form(variable) + "のデータで分割（基準値は" + value + "）";
}

}  // namespace analyses
