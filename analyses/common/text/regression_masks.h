// The print masks of the regression reports, chosen by the routine libraries
// from the value they are to print: the sums of squares (18 characters), the
// mean squares (15), a coefficient or intercept (12, signed), an interval's
// limit (12), and the minimum or maximum of a statistics table.
#pragma once

#include <string>

namespace analyses {

std::string sums_of_squares_mask(double x);  // kovatevi lud5
std::string mean_squares_mask(double x);     // kovatevi lud6
std::string coefficient_mask(double x);      // kovatevi izu8
std::string interval_mask(double x);         // kovatevi izu0

// A blank, "#####" and the 8-character mask that kovaakim aki4 chooses for
// the value, applied to it (integral values print without decimals) with
// every digit its single holds (digits_kept): 14 characters unless a value
// needs more, the value never running into the text before it.
std::string min_max_text(float value);

}  // namespace analyses
