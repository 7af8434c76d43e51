// The statistics of the two-group multiple comparison as plain functions:
// p-values and their texts, critical F values, the covariance listing, the
// inverse and determinant of a covariance matrix and the test of equal
// covariance matrices. Matrices are k by k, stored by columns with k + 1
// elements a column (kova::Mat), as the routine libraries take them.
#pragma once

#include "arrays.h"
#include "p_values.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kovamlth {

// The p-values in percent come from the shared analysis library
// (p_values.h). The F value whose upper-tail probability is alpha (a
// fraction), as a single.
float critical_f(float alpha, float first_df, float second_df);

// "P<0.0001", "P=1.0000" or "P=0." and four digits; a negative p-value
// counts as 0.
std::string make_p_text(double percent);
// The P text of an F value: its p-value as a single, then the text.
std::string p_text_of_f(float f, float first_df, float second_df, float* percent = nullptr);
// The P texts of a p-value in percent adjusted for k comparisons:
// Bonferroni p·k, Sidak 100·(1 - (1 - p/100)^k).
std::string bonferroni_p_text(double percent, int k);
std::string sidak_p_text(double percent, int k);

// The lower triangle of S in blocks of seven columns, labelled with the
// variable numbers (labels[1..k]).
std::vector<std::string> covariance_listing(const kova::Mat<double>& s, const std::vector<int16_t>& labels);

// S⁻¹, or nothing when S is singular (a 1 x 1 matrix of 0 too).
std::optional<kova::Mat<double>> invert_covariance_matrix(const kova::Mat<double>& s);
// The determinant by elimination without row exchange; one that the
// elimination cannot form counts as 0.
double matrix_determinant(kova::Mat<double> a);

// Box's chi-square of equal covariance matrices, with k(k + 1)/2 degrees of
// freedom; nothing when a determinant is not positive or the arithmetic
// fails.
std::optional<double> box_chi_square(double det1, double det2, const kova::Mat<double>& pooled, int n1, int n2,
                                     int k);

}  // namespace kovamlth
