// The mask of a smallest or largest value in a table of basic statistics:
// a blank and "##" followed by the 8-character mask that kovaakim aki4
// chooses for the value, so that every such value takes 11 characters and
// one that fills its field (-1234567890) never runs into the text before it.
#pragma once

#include <string>

namespace analyses {

std::string range_mask(float value);

// The value of the data that `masked` shows in its field, unless the field
// drops a digit that the single holds (100007.5 in "########" shows 100008):
// then the same fixed form with as many more decimals as give the single
// back (100007.5, 1000146.75), right-aligned in the field and never running
// into the text before it. An exponent form (a value in millionths) keeps
// its three significant digits.
std::string digits_kept(const std::string& masked, float value);

// range_mask's field applied to the value with every digit its single
// holds: 11 characters unless a value needs more.
std::string range_text(float value);

}  // namespace analyses
