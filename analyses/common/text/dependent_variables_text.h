// The variables that a refusal names as linearly dependent, in the form
// "X(3) skin、X(4) bmi、X(7) sb": each variable's number in the data set and
// its name, from a matrix of sums of products (or covariances or
// correlations) over some of the data set's variables.
#pragma once

#include "arrays.h"
#include "linear_dependence.h"

#include <string>
#include <vector>

namespace analyses {

// `numbers[i - 1]` is the data set's number of the matrix's variable i and
// `names[v - 1]` the name of variable v. Empty when the matrix shows no
// dependence (every variable keeps a part of its own).
inline std::string dependent_variables_text(const kova::Mat<double>& products, const std::vector<int>& numbers,
                                            const std::vector<std::string>& names)
{
    std::string text;
    for (const int i : linearly_dependent_variables(products)) {
        const int v = numbers[static_cast<size_t>(i - 1)];
        const std::string name = v >= 1 && static_cast<size_t>(v) <= names.size() ? names[static_cast<size_t>(v - 1)] : "";
        text += (text.empty() ? "" : "、") + std::string("X(") + std::to_string(v) + ") " + name;
    }
    return text;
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
