// The short texts of a p-value in percent, as the regression, polynomial and
// rank correlation programs print them: the frame's forms on the p-value as
// a single (a negative p counts as 0).
#pragma once

#include "p_value_text.h"

#include <string>

namespace analyses {

using frame::PForm;

// The text of p in one of the forms, p taken as a single. NaN or infinity
// raise error 6.
std::string p_value_form(double percent, PForm form);
// "*" when p is below 5, else one blank.
std::string significance_star(double percent);

// The bare text of a p-value the caller has computed.
std::string coefficient_p_text(double percent);
// The upper-tail F test (df1 = 1: the t test of the square root of F) in the
// text form with its leading blank.
std::string f_test_p_text(float f, float df1, float df2);
// The two-sided t test in a cell form.
std::string t_p_cell_text(float t, float df, PForm form);

}  // namespace analyses
