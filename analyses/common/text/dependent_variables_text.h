// The variables that are linear combinations of each other, named for a
// refusal or a note: "X(3) skin、X(4) bmi、X(7) sb".
#pragma once

#include <string>
#include <vector>

namespace analyses {

// Each variable as "X(" its data-set number ") " its name, joined by "、";
// a variable without a name is "X(n)" alone.
inline std::string dependent_variables_text(const std::vector<int>& numbers, const std::vector<std::string>& names)
{
    std::string text;
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) text += "、";
        text += "X(" + std::to_string(numbers[i]) + ")";
        if (i < names.size() && !names[i].empty()) text += " " + names[i];
    }
    return text;
}

}  // namespace analyses
