// The significance marks of correlation coefficients: the critical absolute
// correlation of a two-sided t test at a level, and the two-character mark
// of a coefficient by a table of such thresholds.
#pragma once

#include <string>

namespace analyses {

// The levels of the marks, from the strictest: "\\", "\ ", "**", "* ".
constexpr float kMarkLevels[4] = {0.0001f, 0.001f, 0.01f, 0.05f};

// The critical absolute correlations of kMarkLevels in the same order.
struct MarkThresholds {
    float t[4] = {2, 2, 2, 2};
};

// sqrt(F / (F + f)) with F the upper `level` point of F(1, f): the absolute
// correlation at which the two-sided t test with f degrees of freedom
// reaches the level.
double critical_correlation(float level, float f);

// The thresholds for f degrees of freedom; with f <= 0 every threshold is 2,
// so that no coefficient gets a mark.
MarkThresholds compute_mark_thresholds(float f);

// The mark of |x|: the first threshold it exceeds (equal does not reach),
// or two blanks.
std::string significance_mark(double x, const MarkThresholds& thresholds);

}  // namespace analyses
