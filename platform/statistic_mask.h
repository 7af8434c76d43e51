// A statistic through a print mask, never shown as 0 when it is not.
#pragma once

#include "mask.h"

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

// As format_using, but a value that is not 0 is never shown as 0: where the
// field would show only zeros, the value is written in exponent form in the
// field's width as above; any other value prints as format_using prints it.
std::string format_nonzero(std::string_view mask, double value);

// Several values into the fields of one mask in order, each as above; a
// text value, a text field, or more values than fields: as format_using.
std::string format_nonzero(std::string_view mask, std::initializer_list<MaskValue> values);

}  // namespace kova
