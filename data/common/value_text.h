// Values of the data in result fields and messages with every digit that
// their single holds.
#pragma once

#include <string>
#include <string_view>

namespace kova::data {

// A value of the data (a minimum, maximum or median) in the number field
// `mask`: as the statistic mask shows it when that text reads back as the
// same single; otherwise every digit that the single holds, right-aligned
// in the field's width with a blank before them (1000146.75 in a field of
// whole numbers), unless those digits take an exponent form that the field
// cannot hold with a blank before it, where the statistic mask's form
// stands; with `widen`, a list whose values must all show whole, such an
// exponent form goes past the field too.
std::string value_field(std::string_view mask, float x, bool widen = false);
// A value in a message as the number text shapes it (a blank or "-" before
// it, none after), with every digit that the single holds: 1000146.75, not
// 1.00015E+06.
std::string value_text(float x);
// "(" + label + min + " ～" + max + ")" with each end in the print
// statement's shape and every digit of its single where the text fits in
// `columns`, else with the print statement's six digits (two exponent forms
// of eight digits need 34 columns).
std::string range_text(const std::string& label, float min, float max, int columns);

}  // namespace kova::data
