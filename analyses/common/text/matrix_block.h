// The columns of one block of a listed matrix of 14-character cells
// (matrix_cell): five after the four places of the row number, so that a
// block's lines keep within the result viewer's 80 columns (74 of them).
#pragma once

namespace analyses {

inline constexpr int kMatrixBlockColumns = 5;

// The width of the result viewer's lines: the widest line of a listed matrix
// whose cells widen with large values (TriangleListing::line_width), and of
// a table's row (fitted_line).
inline constexpr int kViewerColumns = 80;

}  // namespace analyses
