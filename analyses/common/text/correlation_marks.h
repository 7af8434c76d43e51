// The significance marks of correlation coefficients: the critical absolute
// correlation of a two-sided t test at a level, and the two-character mark
// of a coefficient by a table of such thresholds.
#pragma once

#include <string>

namespace analyses {

// The levels of the marks, from the strictest: "\\", "\ ", "**", "* ".
constexpr float kMarkLevels[4] = {0.0001f, 0.001f, 0.01f, 0.05f};

// A set of marks: up to four levels from the strictest with the mark of
// each, and whether a coefficient exactly at a critical value (P exactly at
// the level) takes the mark.
struct MarkTable {
    int count;
    float levels[4];
    const char* marks[4];
    bool mark_at_critical_value;
};

// The four marks of kMarkLevels; equal to a critical value does not reach.
inline constexpr MarkTable kFourLevelMarks{
    4, {kMarkLevels[0], kMarkLevels[1], kMarkLevels[2], kMarkLevels[3]}, {"\\\\", "\\ ", "**", "* "}, false};

// Three marks by P: "\\\\" at 0.1 %, "**" at 1 %, "* " at 5 %; a P exactly at
// a level takes its mark.
inline constexpr MarkTable kThreeLevelMarks{3, {0.001f, 0.01f, 0.05f, 0}, {"\\\\", "**", "* ", "  "}, true};

// The critical absolute correlations of a table's levels in the same order.
struct MarkThresholds {
    double t[4] = {2, 2, 2, 2};  // in double: a coefficient at a critical value is compared at its digits
    const MarkTable* table = &kFourLevelMarks;
};

// sqrt(F / (F + f)) with F the upper `level` point of F(1, f): the absolute
// correlation at which the two-sided t test with f degrees of freedom
// reaches the level.
double critical_correlation(float level, float f);

// The thresholds of a table for f degrees of freedom; with f <= 0 every
// threshold is 2, so that no coefficient gets a mark.
MarkThresholds compute_mark_thresholds(float f, const MarkTable& table = kFourLevelMarks);

// The mark of |x|: that of the first threshold it exceeds (or reaches, where
// the table marks a coefficient at its critical value), or two blanks.
std::string significance_mark(double x, const MarkThresholds& thresholds);

}  // namespace analyses
