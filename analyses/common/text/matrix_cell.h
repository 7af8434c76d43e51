// A cell of a listed matrix (covariances) in a result line.
#pragma once

#include "kovatevi.h"
#include "statistic_mask.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace analyses {

// `value` in 14 characters whose decimals shrink as the value grows
// (kovatevi lud1), the first position kept blank: a value that fills the
// cell never runs into the cell or the row number before it. A value whose
// whole part the cell cannot hold (2.5e12, or -2e9 with its sign) widens
// its cell to two blanks and the value in fixed form with the decimals that
// a double keeps (at most two), never in an exponent form that drops digits
// ("2.5E+12").
inline std::string matrix_cell(double value)
{
    const double magnitude = std::fabs(value);
    if (value >= 0 ? magnitude < 9999999999.995 : magnitude < 999999999.995) {
        std::string mask(14, ' ');
        kovatevi::lud1(value, 14, mask.data());
        mask[0] = ' ';
        return kova::format_statistic(mask, value);
    }
    const int digits = static_cast<int>(std::floor(std::log10(std::round(magnitude)))) + 1;
    const int decimals = std::clamp(15 - digits, 0, 2);
    const std::string mask = "  " + std::string(static_cast<size_t>(digits + (value < 0 ? 1 : 0)), '#') +
                             (decimals > 0 ? "." + std::string(static_cast<size_t>(decimals), '#') : "");
    return kova::format_statistic(mask, value);
}

}  // namespace analyses
