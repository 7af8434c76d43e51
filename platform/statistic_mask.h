// A statistic through a print mask, never shown as 0 when it is not.
#pragma once

#include <string>
#include <string_view>

namespace kova {

// As format_using with a mask of one number field, but a value that is not
// 0 is never shown as 0: when the field would show only zeros, or fewer
// than three significant digits of a value that it cannot hold exactly, the
// value is written in exponent form in the field's width ("3.45E-06"; a
// blank, "+" for a field with a plus sign, or "-" first; the mantissa's
// decimals as the width allows).
std::string format_statistic(std::string_view mask, double value);

}  // namespace kova
