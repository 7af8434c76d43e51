// The two-sided t test of a correlation coefficient as the component and
// factor analysis programs report it: the mark beside a coefficient and the
// short P text of the correlation of two score columns.
#pragma once

#include <string>

namespace analyses {

// The significance mark of a correlation (two characters) and its text.
struct CorrelationMark {
    std::string mark;
    std::string text;
};

// The mark of r for n samples by the two-sided t test with n - 2 degrees
// of freedom; |r| above 0.99999 counts as a t of 99.999.
CorrelationMark mark_correlation(double r, float n);

}  // namespace analyses
