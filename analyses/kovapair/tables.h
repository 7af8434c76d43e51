// The tables that kovapair writes into its result text: the t and P tables
// of the pairs of groups, the masks of the basic statistics, and the
// listing of typed data.
#pragma once

#include "arrays.h"
#include "method.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kovapair {

using Lines = std::vector<std::string>;

// The mask of a t value by its magnitude: every cell 7 characters wide. A
// cell that holds NaN (a t value that cannot be computed) is 7 blanks in
// both tables.
const char* t_cell_mask(float t);
// The one mask of a t table: three decimals and room for its largest
// magnitude with its sign ("###.###" up to 9.9995), two places more where
// a nonzero t is below 0.1.
std::string t_matrix_mask(const TMatrix& pair, int k);
// The t table: the lower triangle with the diagonal, under the group
// numbers; every cell a blank and the mask's width (blanks for NaN).
Lines t_matrix_lines(const TMatrix& pair, int k);
// A P value in percent as a cell of the P table: "<0.0001", " 1.0000", or a
// blank, "0." and four digits.
std::string p_cell(float p);
Lines p_matrix_lines(const PairMatrix& pair, int k);

// The 10-character mask of a minimum or maximum: a blank, "#", the mask that
// aki4 chooses by the value's magnitude. With the blank in the mask itself a
// value in exponent form fills the field with three significant digits
// ("-5.91E-06") and still stands apart from the value before it.
std::string min_max_mask(float x);

// The listing of typed data (rows 1..n, columns 1..k of `matrix`) in blocks
// of at most 11 columns, each closed by an empty line; each column as wide
// as its mask, its number over its right end.
Lines typed_data_listing(const kova::Mat<float>& matrix, int n, int k, const std::vector<std::string>& masks);

}  // namespace kovapair
