// The result texts of the analysis of covariance, from the method's results:
// the verdict and masks, the table of the groups' statistics, the unadjusted
// t tests, the adjusted comparison and the model's coefficients.
#pragma once

#include "method.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kovaancv {

using Lines = std::vector<std::string>;

// The verdict of the unadjusted t test from its P in percent: significant
// below 0.1, 1 and 5 %, else no significant difference.
std::string verdict(double p_percent);
// The mask of the model's F: more places before the point as F grows; an F
// of at most 1 takes the smallest (no logarithm of 0), one below 0.1 (not 0)
// a field of nine that shows three significant digits.
std::string f_mask(double f);
// The saved data set's name of the adjusted values: the analysed variable's
// name with "の補正値", a name of more than 10 bytes cut to 10 (never inside
// a double-byte character) with " の補正値".
std::string adjusted_variable_name(const std::string& name);
// The P text of the program's result texts (with its leading blank).
std::string p_value_text(double percent);
std::string statistics_rule();

// The table of both groups' statistics.
Lines statistics_table(const Unadjusted& u, float n1, float n2);
// The unadjusted t tests: the result lines and the summary's lines (the
// summary is empty when the groups do not vary).
struct TTestTexts {
    Lines result, summary;
};
TTestTexts t_test_texts(const Unadjusted& u);

// The adjusted comparison: the groups' adjusted means and SDs with the t
// test of their difference, as the result text and as the summary.
struct AdjustedResult {
    double mean1 = 0, mean2 = 0, sd1 = 0, sd2 = 0;
    AdjustedTest test;
    float df = 0;
    bool exact = false;  // no residual: the adjusted page has no t test
};
Lines adjusted_block(const AdjustedResult& a);
Lines adjusted_summary(const AdjustedResult& a);
// The model's F test and each term's coefficient with its t test; a term's
// name is names[term - 1].
// At an exact fit (no residual) the coefficients alone, with the line that
// says why F and t are left out.
Lines coefficient_lines(const Model& m, const std::vector<int16_t>& term_list, const std::vector<std::string>& names);
// The line of an exact fit, in the result text and the summary.
std::string exact_fit_line();

}  // namespace kovaancv
