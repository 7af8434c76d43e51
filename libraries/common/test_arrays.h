// Arrays for the routine libraries' tests, laid out as the routines take
// them: element 0 unused, elements 1..n the values.
#pragma once

#include <initializer_list>
#include <vector>

namespace kova_test {

inline std::vector<float> one_based(std::initializer_list<float> values)
{
    std::vector<float> a{0.0f};
    a.insert(a.end(), values);
    return a;
}

inline std::vector<float> one_based(const std::vector<float>& values)
{
    std::vector<float> a{0.0f};
    a.insert(a.end(), values.begin(), values.end());
    return a;
}

}  // namespace kova_test
