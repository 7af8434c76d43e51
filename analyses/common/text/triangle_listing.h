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
    // Above 0: the widest line of a block. Every head and cell then takes
    // the width of the widest of them (blanks in front), and a block holds
    // no more columns than keep its lines within line_width, so that cells
    // widened by large values stay under their heads and within the result
    // viewer. 0: blocks of block_columns, each head and cell as it is.
    int line_width = 0;
};

std::vector<std::string> triangle_listing(const TriangleListing& t);

}  // namespace analyses
