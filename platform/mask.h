// Formatted printing with masks, as the package's print-using statement does.
//
//   "#"   a digit position; a run of "#" with at most one "." is a number
//         field, right-aligned, rounded half away from zero to its decimals,
//         with a 0 before the point when the field has a position for it;
//         a minus sign takes a digit position;
//   "+"   just before a number field: a position for the sign, "+" or "-";
//   "&  &" a text field as wide as the mask from the first "&" to the second,
//         the text left-aligned, padded with blanks and cut to the width in
//         Shift-JIS bytes (a double-byte character that the cut would split
//         becomes a blank);
//   anything else is written unchanged.
// A number too wide for its field is written whole, never marked: the
// field's decimals are dropped one by one while the value keeps the
// significant digits it holds (7 for a single's value, 15 for a double's)
// until it fits; otherwise a blank and the narrower of that fixed form and
// the exponent form ("1.000065E+06"), wider than the field.
// With several values, fields are filled in order and the mask starts again
// when it has no field left; output stops at the first field without a value.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace kova {

using MaskValue = std::variant<double, std::string>;

std::string format_using(std::string_view mask, std::initializer_list<MaskValue> values);
std::string format_using(std::string_view mask, double value);
std::string format_using(std::string_view mask, std::string_view text);

}  // namespace kova
