// The lower triangle of a symmetric matrix (diagonal included) in the result
// text, listed in blocks of columns: each block a line of column heads, one
// line per row from the block's first column down, and an empty line.
#pragma once

#include "correlation_cell.h"

#include <functional>
#include <string>
#include <vector>

namespace analyses {

// Rows and columns numbered 1..size. The head line starts with four blanks,
// over the row labels' four places; a row is its label and then its cells.
struct TriangleListing {
    int size = 0;
    int block_columns = 0;
    std::function<std::string(int column)> head;
    std::function<std::string(int row)> label;
    std::function<double(int row, int column)> value;  // row >= column
    std::function<std::string(double value)> cell;
    // When set: the columns of a block cut to as many as the widest cell
    // leaves room for in this width, so that cells written wider than their
    // layout (values too large for their masks) keep the lines within it.
    int width = 0;
};

std::vector<std::string> triangle_listing(const TriangleListing& t);

}  // namespace analyses
