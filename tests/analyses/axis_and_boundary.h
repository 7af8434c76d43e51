// Checks shared by the scale tests of the programs that split one data file
// by a typed boundary and draw a vertical value axis: the boundary typed in
// each scaled form, and the labels of the axis read from the drawing.
#pragma once

#include "scaled_data.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace analyses_test {

// 339.6998 in `form`, typed with every digit of its single ("%.9g").
inline std::string typed_boundary(const kova_test::ScaledForm& form)
{
    char typed[40];
    std::snprintf(typed, sizeof typed, "%.9g", 339.6998 * form.scale + form.offset);
    return typed;
}

// How the result text names that boundary in each form of kScaledForms. In
// R, b <- f32(339.6998 * scale + offset), the fewest digits d for which
// f32(as.numeric(formatC(b, digits = d, format = "g"))) == b: 339.6998,
// 100339.7, 1000339.7, 3.396998e-04, 3.396998e-05 (with six digits 100339.7
// would read 100340 and 1000339.7 1.00034E+06).
inline const char* const kBoundaryShown[] = {"339.6998", "100339.7", "1000339.7", "3.396998E-04", "3.396998E-05"};

// The label of each tick row of a vertical axis, from the drawing items
// "x,y \"c\"" of its characters (drawn from a label's last character
// leftwards, none right of `label_end_x`, their tops 8 pixels above the
// tick).
inline std::map<int, std::string> vertical_axis_labels(const std::vector<std::string>& items, int label_end_x)
{
    std::map<int, std::string> label_at;
    for (const std::string& item : items) {
        int x = 0, y = 0;
        char c = 0;
        if (std::sscanf(item.c_str(), "%d,%d \"%c\"", &x, &y, &c) == 3 && x <= label_end_x)
            label_at[y + 8].insert(0, 1, c);
    }
    return label_at;
}

}  // namespace analyses_test
