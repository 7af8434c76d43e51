// Which variable or pair a refusal of the data names: the first variable
// without spread, the first pair correlated as plus or minus 1.
#pragma once

#include "arrays.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace analyses {

// The first of the p columns (1-based) whose n values (1-based) are all
// equal; 0 when none is.
inline int first_constant_column(const kova::Mat<float>& data, int n, int p)
{
    for (int j = 1; j <= p; ++j) {
        const float* x = data.column(j);
        if (n > 0 && std::all_of(x + 1, x + 1 + n, [x](float v) { return v == x[1]; })) return j;
    }
    return 0;
}

// The size above which kovatevi lud7 takes a correlation as plus or minus 1.
inline constexpr double kPerfectCorrelation = 0.99999;

// The first pair (i < j) of the p by p correlations whose size is above
// kPerfectCorrelation; {0, 0} when none is.
inline std::pair<int, int> first_perfect_pair(const kova::Mat<double>& r, int p)
{
    for (int i = 1; i < p; ++i)
        for (int j = i + 1; j <= p; ++j)
            if (std::fabs(r(i, j)) > kPerfectCorrelation) return {i, j};
    return {0, 0};
}

}  // namespace analyses
