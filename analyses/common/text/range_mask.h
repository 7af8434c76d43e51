// The mask of a smallest or largest value in a table of basic statistics:
// "###" followed by the 8-character mask that kovaakim aki4 chooses for the
// value, so that every such value takes 11 characters.
#pragma once

#include <string>

namespace analyses {

std::string range_mask(float value);

}  // namespace analyses
