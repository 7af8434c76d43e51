// The routine libraries take arrays whose element 0 is unused: a copy of
// values laid out that way.
#pragma once

#include <vector>

namespace analyses {

inline std::vector<float> one_based(const std::vector<float>& values)
{
    std::vector<float> a{0.0f};
    a.insert(a.end(), values.begin(), values.end());
    return a;
}

}  // namespace analyses
