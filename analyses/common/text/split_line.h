// The result line of a data file split into two groups by a variable's
// values: "変数 1 のデータで分割（基準値は 0.5 ）", the boundary as the
// print statement writes a single but with its 0 before the point.
#pragma once

#include "number_text.h"

#include <string>

namespace analyses {

inline std::string split_line(int variable, float boundary)
{
    std::string value = kova::print_form(boundary);  // " .5 ", "-.25 "
    const size_t point = value.find_first_of(".");
    if (point != std::string::npos && (point == 0 || value[point - 1] == ' ' || value[point - 1] == '-'))
        value.insert(point, "0");
    return std::string(12, ' ') + "変数" + kova::print_form(variable) + "のデータで分割（基準値は" + value + "）";
}

}  // namespace analyses
