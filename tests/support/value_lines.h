// The numbers of a values file (one value a line, as the data programs
// write them: 6 significant digits) and their comparison with the values
// expected.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace kova_test {

inline std::vector<double> numbers_of(const std::vector<std::string>& lines)
{
    std::vector<double> v;
    for (const std::string& line : lines) v.push_back(std::strtod(line.c_str(), nullptr));
    return v;
}

// Each value within the rounding of its 6 significant digits.
inline void expect_values_near(const std::vector<double>& got, const std::vector<double>& expected)
{
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], expected[i], 5e-6 * std::abs(expected[i]) + 1e-9) << "value " << i + 1;
}

}  // namespace kova_test
