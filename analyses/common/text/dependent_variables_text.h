// The variables that are linear combinations of each other, named for a
// refusal or a note: "X(3) skin、X(4) bmi、X(7) sb", each variable's number
// in the data set and its name.
#pragma once

#include "arrays.h"
#include "linear_dependence.h"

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

// The dependent variables of a matrix of sums of products (or covariances
// or correlations) over some of the data set's variables:
// `numbers[i - 1]` is the data set's number of the matrix's variable i and
// `names[v - 1]` the name of variable v. Empty when the matrix shows no
// dependence (every variable keeps a part of its own).
inline std::string dependent_variables_text(const kova::Mat<double>& products, const std::vector<int>& numbers,
                                            const std::vector<std::string>& names)
{
    std::vector<int> set;
    std::vector<std::string> set_names;
    for (const int i : linearly_dependent_variables(products)) {
        const int v = numbers[static_cast<size_t>(i - 1)];
        set.push_back(v);
        set_names.push_back(v >= 1 && static_cast<size_t>(v) <= names.size() ? names[static_cast<size_t>(v - 1)] : "");
    }
    return dependent_variables_text(set, set_names);
}

// The one-line reason of a matrix that cannot be inverted: the dependent
// variables named, or (when the rule finds none, a matrix singular only at
// its own rounding) the plain statement.
inline std::string singular_matrix_reason(const kova::Mat<double>& products, const std::vector<int>& numbers,
                                          const std::vector<std::string>& names)
{
    const std::string set = dependent_variables_text(products, numbers, names);
    if (set.empty()) return "行列が特異のため逆行列を計算できません";
    return "変数が一次従属（線形従属）のため逆行列を計算できません：" + set;
}

}  // namespace analyses
