#include "decile_chart.h"

#include "mask.h"
#include "statistic_mask.h"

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

std::string decile_row(int decile, float observed, float expected, float mean, int size)
{
    // 32 characters before the marks; the two statistics have room for the
    // exponent form with three digits (a decile far from the cut expects
    // 2.35E-04). Counts reach 6400 (two files of 32000).
    return kova::format_using("    ##", decile) + kova::format_using("#####", observed) +
           kova::format_statistic(" #######.#", expected) + kova::format_statistic(" ####.####", mean) + " " +
           decile_marks(mean, observed / static_cast<float>(size));
}

}  // namespace analyses
