// Both tails of the regularised incomplete beta and gamma functions, each
// formed directly where it is the smaller one, so that a small tail keeps
// its digits instead of coming out as 1 minus a number near 1 (which loses
// them, and can fall below 0 or rise above 1 by a rounding).
#pragma once

namespace kova {

struct Tails {
    double lower;  // P(X <= x)
    double upper;  // P(X > x)
};

// I_x(a, b) and 1 - I_x(a, b) for a, b > 0. The caller gives x and y = 1 - x
// separately, each formed from its own numerator (t^2 / (df + t^2) rather
// than 1 - df / (df + t^2)), so that neither loses digits near 0.
Tails incomplete_beta(double x, double y, double a, double b);

// P(a, x) and Q(a, x) = 1 - P(a, x), the regularised incomplete gamma
// function, for a > 0 and x >= 0.
Tails incomplete_gamma(double a, double x);

}  // namespace kova
