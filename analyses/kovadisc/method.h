// The discriminant program's small procedures that hold no screen: the P
// value text, the determinant and the inverse of a model matrix, and the
// print masks of its reports.
#pragma once

#include "arrays.h"
#include "data_set.h"

#include <string>
#include <vector>

namespace kovadisc {

// A P value in percent as the reports write it: "P<0.0001" below 0.01 %
// (compared in single precision), "P=1.0000" from 99.995 %, else "P=0."
// and four digits.
std::string format_p_value(double percent);

// The determinant of the leading n x n block of `w` by elimination without
// row exchange; `w` is overwritten. False when a pivot is 0 or a value
// overflows: the determinant cannot be computed.
bool determinant_of_work(kova::Mat<double>& w, int n, double& determinant);

// The inverse of the leading n x n block of `a` into `inverse` (n x n).
// False when the matrix is singular.
bool invert_model_matrix(const kova::Mat<double>& a, int n, kova::Mat<double>& inverse);

// The mask of a coefficient by its magnitude, with its sign.
const char* coefficient_mask(double coefficient);
// The mask of D², F or T² by its value.
const char* value_mask(double value);
// The mask of each variable's values (1..variables) by the decimals that
// its non-missing, non-zero values in the first `samples` rows need.
std::vector<std::string> make_value_masks(kova::data::DataSet& group, int samples);

// One decile of the decile check: group-2 samples observed, the expected
// count, the mean probability.
struct Decile {
    float observed = 0, expected = 0, mean = 0;
};
constexpr int kCalibrationPasses = 100;

// Scales the expected counts (deciles 1..10) to the observed total; an
// expected count above the decile size is capped just below it. Repeats
// while a pass caps more than one decile, at most kCalibrationPasses
// times; then each mean probability is its expected count / size. Gives
// the number of passes made.
int calibrate_deciles(Decile (&deciles)[11], int size, double observed_total, double expected_total);

}  // namespace kovadisc
