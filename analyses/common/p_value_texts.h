// The short texts of a p-value in percent, as the regression, polynomial and
// rank correlation programs print them. Every form shares one rule on the
// p-value as a single: a negative p counts as 0; below 0.01 the form's "low"
// text, from 99.995 its "high" text, otherwise four digits of 100 p rounded
// half up (3.456 gives 0346).
#pragma once

#include <string>

namespace analyses {

enum class PForm {
    Text,          // " P<0.0001", " P=1.0000", " P=0.dddd"
    Bare,          // the same without the leading blank
    Cell,          // " <.0001 ", " 1.0000 ", "  .dddd "
    ShortOneCell,  // " <.0001 ", "  1.000 ", "  .dddd "
    WideCell,      // " <0.0001  ", "  1.0000  ", "  0.dddd  "
    BoundedCell,   // " <.0001 ", " >.9999 ", "  .dddd "
};

// The text of p in one of the forms. NaN or infinity raise error 6.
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
