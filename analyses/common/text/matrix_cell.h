// A cell of a listed matrix (covariances) in a result line.
#pragma once

#include "kovatevi.h"
#include "statistic_mask.h"

#include <string>

namespace analyses {

// `value` in 14 characters whose decimals shrink as the value grows
// (kovatevi lud1), the first position kept blank: a value that fills the
// cell never runs into the cell or the row number before it.
inline std::string matrix_cell(double value)
{
    std::string mask(14, ' ');
    kovatevi::lud1(value, 14, mask.data());
    mask[0] = ' ';
    return kova::format_statistic(mask, value);
}

}  // namespace analyses
