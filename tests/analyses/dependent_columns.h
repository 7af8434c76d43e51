// Data of the edge tests of the component and factor analyses: three
// columns of whole numbers and the sum of the first two, which makes the
// correlation matrix singular; the same columns in reverse sample order.
#pragma once

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace edge_test {

inline const std::vector<double> kA = {3, 7, 2, 9, 4, 6, 8, 1, 5, 7, 3, 6};
inline const std::vector<double> kB = {5, 2, 8, 3, 6, 1, 4, 7, 2, 9, 5, 3};
inline const std::vector<double> kD = {2, 4, 1, 5, 7, 3, 8, 2, 6, 4, 9, 1};

inline std::vector<double> sum(const std::vector<double>& x, const std::vector<double>& y)
{
    std::vector<double> s;
    for (size_t i = 0; i < x.size(); ++i) s.push_back(x[i] + y[i]);
    return s;
}

inline std::vector<double> reversed(std::vector<double> v)
{
    std::reverse(v.begin(), v.end());
    return v;
}

// A case of the singular data: the names, the columns and the variables
// that the program names as linearly dependent.
struct DependentCase {
    const char* name;
    std::vector<std::string> names;
    std::vector<std::vector<double>> columns;
    const char* dependent;
};

inline void PrintTo(const DependentCase& c, std::ostream* os) { *os << c.name; }

// The sum of two, the same in reverse sample order, and with the variables
// permuted.
inline std::vector<DependentCase> dependent_cases()
{
    return {{"SumOfTwo", {"a", "b", "c", "d"}, {kA, kB, sum(kA, kB), kD}, "X(1) a、X(2) b、X(3) c"},
            {"ReverseOrder",
             {"a", "b", "c", "d"},
             {reversed(kA), reversed(kB), reversed(sum(kA, kB)), reversed(kD)},
             "X(1) a、X(2) b、X(3) c"},
            {"Permuted", {"d", "c", "a", "b"}, {kD, sum(kA, kB), kA, kB}, "X(2) c、X(3) a、X(4) b"}};
}

}  // namespace edge_test
