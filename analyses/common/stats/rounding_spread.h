// Spreads that are the rounding of the data alone. Values held as singles
// carry the rounding of their typing: pairs typed 100000.3 and 100000.2 are
// held as 100000.3125 and 100000.203125, so differences that were typed
// alike vary by about a unit in the last place of the values themselves,
// however small the differences are. A spread of differences no larger
// than that is no spread, and a statistic that would divide by it does not
// exist; it is judged against the magnitude of the values the differences
// are formed from, never against the differences' own mean.
#pragma once

#include "arrays.h"
#include "rounding_only.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace analyses {

// The largest |x(i)| and |y(i)|, i = 1..n (1-based singles; y may be null).
inline double largest_magnitude(int n, const float* x, const float* y = nullptr)
{
    double m = 0;
    for (int i = 1; i <= n; ++i) {
        m = std::max(m, std::fabs(static_cast<double>(x[i])));
        if (y) m = std::max(m, std::fabs(static_cast<double>(y[i])));
    }
    return m;
}

// True when a standard deviation sd of differences formed of values no
// larger than magnitude is 0 or the rounding of those values only.
inline bool spread_of_rounding(double sd, double magnitude)
{
    return !(sd > 0) || kova::rounding_only(sd, magnitude);
}

// The rows and columns of a covariance matrix s (order s.rows()) whose
// variance is the rounding of values no larger than magnitude[j] alone,
// set to 0, so that the matrix is singular in them and says so rather
// than being inverted through rounding.
inline void clear_rounding_spread(kova::Mat<double>& s, const std::vector<double>& magnitude)
{
    const int k = s.rows();
    for (int j = 1; j <= k; ++j) {
        if (!spread_of_rounding(std::sqrt(std::max(s(j, j), 0.0)), magnitude[static_cast<size_t>(j)])) continue;
        for (int l = 1; l <= k; ++l) s(j, l) = s(l, j) = 0;
    }
}

}  // namespace analyses
