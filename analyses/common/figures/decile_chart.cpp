#include "decile_chart.h"

#include <cmath>

namespace analyses {

namespace {

// The column of a fraction after the 32 characters of numbers: halves
// away from zero.
int column(float fraction) { return static_cast<int>(std::round(fraction / 0.025f)) + 1; }

std::string blanks(int n) { return std::string(static_cast<size_t>(n > 0 ? n : 0), ' '); }

}  // namespace

std::string decile_scale() { return blanks(33) + "|---+---+---+---+---|---+---+---+---+---|"; }

std::string decile_marks(float expected_fraction, float observed_fraction)
{
    const int e = column(expected_fraction), o = column(observed_fraction);
    if (e == o) return blanks(e) + "*";
    if (e < o) return blanks(e) + "*" + blanks(o - e - 1) + "+";
    return blanks(o) + "+" + blanks(e - o - 1) + "*";
}

}  // namespace analyses
