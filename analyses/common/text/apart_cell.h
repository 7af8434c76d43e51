// A cell of a table whose cells follow each other without a blank in their
// masks (the matrices printed by masks chosen by magnitude).
#pragma once

#include <string>

namespace analyses {

// The cell as it stands when it starts with a blank; otherwise a blank
// before it, so that a value filling its whole field never runs into the
// value before it.
inline std::string apart_cell(const std::string& cell)
{
    return !cell.empty() && cell[0] != ' ' ? " " + cell : cell;
}

}  // namespace analyses
