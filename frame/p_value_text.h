// The texts of a p-value given in percent, in every form the result texts
// and tables use: the form's "low" text below 0.01 %, its "high" text from
// 99.995 %, otherwise its text around four digits of 100 p rounded half up
// (3.456 gives 0346). A negative p counts as below 0.01 %.
#pragma once

#include <string>

namespace frame {

enum class PForm {
    Digits,        // "<0.0001", "=1.0000", "=0.dddd"
    Bare,          // "P<0.0001", "P=1.0000", "P=0.dddd"
    Text,          // the same with a leading blank
    Cell,          // " <.0001 ", " 1.0000 ", "  .dddd "
    ShortOneCell,  // " <.0001 ", "  1.000 ", "  .dddd "
    WideCell,      // " <0.0001  ", "  1.0000  ", "  0.dddd  "
    BoundedCell,   // " <.0001 ", " >.9999 ", "  .dddd "
};

// How the bounds and the digits are computed: in double precision, or on
// the p-value taken as a single, as the programs that hold it as one do.
enum class PPrecision { Double, Single };

// The text of p in one of the forms. NaN or infinity raise error 6.
std::string p_value_in(double percent, PForm form, PPrecision precision = PPrecision::Double);

}  // namespace frame
