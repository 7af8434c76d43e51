// The tables that kovapair writes into its result text: the t and P tables
// of the pairs of groups, the masks of the basic statistics, and the
// listing of typed data.
#pragma once

#include "arrays.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kovapair {

using Lines = std::vector<std::string>;
// k by k singles from 1: element (r, c) belongs to the groups r and c.
using PairMatrix = kova::Mat<float>;

// The mask of a t value by its magnitude: every cell 7 characters wide. A
// cell that holds NaN (a t value that cannot be computed) is 7 blanks in
// both tables.
const char* t_cell_mask(float t);
// The one mask of a t table: three decimals and room for its largest
// magnitude with its sign ("###.###" up to 9.9995).
std::string t_matrix_mask(const PairMatrix& pair, int k);
// The t table: the lower triangle with the diagonal, under the group
// numbers; every cell a blank and the mask's width (blanks for NaN).
Lines t_matrix_lines(const PairMatrix& pair, int k);
// A P value in percent as a cell of the P table: "<0.0001", " 1.0000", or a
// blank, "0." and four digits.
std::string p_cell(float p);
Lines p_matrix_lines(const PairMatrix& pair, int k);

// Dunnett's two-sided critical t values at 5 % and 1 % for k groups (one a
// control) and n paired samples, from the two tables of 22 rows by 8
// columns: rows 1-16 for 5-20 degrees of freedom, then 24, 30, 40, 60, 120
// and infinitely many, interpolated in n between those rows. false when the
// design has no criteria: k outside 3..10, n outside 6..6121, or empty tables.
bool dunnett_criteria(const kova::Mat<float>& table5, const kova::Mat<float>& table1, int k, int n, float& c5,
                      float& c1);

// P values as the analyses hold them: singles, in percent.
float chi_square_p(float chi, float df);
float f_test_p(float f, float df1, float df2);
float t_test_p(float t, float df);
double f_quantile(float probability, float df1, float df2);

// The 10-character mask of a minimum or maximum: "#", the mask that aki4
// chooses by the value's magnitude, a blank.
std::string min_max_mask(float x);

// The listing mask of a typed column by the decimals its values need (keta):
// 9 characters, 0 to 3 decimals. `column` is the column's element 0.
std::string typed_column_mask(int16_t n, float* column);
// The listing of typed data (rows 1..n, columns 1..k of `matrix`) in blocks
// of at most 11 columns, each closed by an empty line.
Lines typed_data_listing(const kova::Mat<float>& matrix, int n, int k, const std::vector<std::string>& masks);

}  // namespace kovapair
