// A statistic through a print mask, never shown as 0 when it is not.
#pragma once

#include "mask.h"

#include <string>
#include <string_view>

namespace kova {

// As format_using with a mask of one number field, but a value that is not
// 0 is never shown as 0 nor with fewer than three significant digits: when
// the field would show only zeros, or fewer than three significant digits of
// a value that it cannot hold exactly, the value is written with the decimals
// that show three ("0.880" in "####.##") where the value is at least 0.001
// and they fit in the field with a blank before them (or fill a field that
// follows a blank), else in exponent
// form in the field's width ("3.45E-06"; a blank before the sign unless the
// field follows one; the mantissa's decimals as the width allows).
// A field too narrow for three significant digits with the blank before
// them gets them all the same, the value written wider than the field
// (" 0.0123" for "##.###", " -3.45E-06" for "#####.###"); a value written
// exactly (a count, 0.25) keeps the fixed form.
std::string format_statistic(std::string_view mask, double value);

// As format_statistic, but the field keeps its width (a cell of the data
// sheet): a field too narrow for an exponent form with more digits keeps its
// fixed form, and an exponent form gives up decimals to fit ("1E-05").
std::string format_cell(std::string_view mask, double value);

// Several values into the fields of one mask in order, each as above; a
// text value, a text field, or more values than fields: as format_using.
std::string format_statistic(std::string_view mask, std::initializer_list<MaskValue> values);

}  // namespace kova
