// The move of one variable of the sheet to another position: the prompt
// that asks for the position, and the new order, in which the variable is
// taken out and put in at its new place while the others close up behind
// it. The data editor and the data transform program both move this way.
#pragma once

#include "data_set.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace kova::data {

// The prompt lines ask for the new position of variable `current`; the
// answer typed at column 51 of row 22. 0 when the answer is not a whole
// number from 1 to `variables`, or is the current position: nothing moves.
int16_t ask_move_position(int16_t current, int16_t variables);

// Names and values of variable `from` moved to position `to`.
void move_variable(DataSet& d, int from, int to);

// A record kept per variable (entry 0 for variable 1) moved the same way,
// so that it stays with its variable.
template <class T>
void move_variable_entry(std::vector<T>& records, int from, int to)
{
    if (from < 1 || to < 1 || static_cast<size_t>(std::max(from, to)) > records.size()) return;
    auto a = records.begin() + (from - 1), b = records.begin() + (to - 1);
    if (to < from)
        std::rotate(b, a, a + 1);
    else
        std::rotate(a, a + 1, b + 1);
}

}  // namespace kova::data
