// The mask of a smallest or largest value in a table of basic statistics:
// a blank and "##" followed by the 8-character mask that kovaakim aki4
// chooses for the value, so that every such value takes 11 characters and
// one that fills its field (-1234567890) never runs into the text before it.
#pragma once

#include <string>

namespace analyses {

std::string range_mask(float value);

}  // namespace analyses
