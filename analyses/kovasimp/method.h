// The arithmetic of the linear regression program: plain functions over
// the complete pairs (1-based columns of singles), each giving a result
// struct. No forms and no files here; the screens and the result text are
// written from these results.
#pragma once

#include <cstdint>
#include <vector>

namespace kovasimp {

using Column = std::vector<float>;  // element 0 unused

// Means, SDs (divisor n - 1) and the centred sums of squares of X and Y.
struct PairStatistics {
    double mean_x = 0, mean_y = 0, sd_x = 0, sd_y = 0, sxx = 0, syy = 0;
};

PairStatistics pair_statistics(int16_t n, const Column& x, const Column& y);

// The least-squares line of Y on X with its analysis of variance. Points
// exactly on a line leave no residual: r is ±1, t and F are not finite.
struct Line {
    double sxy = 0, slope = 0, intercept = 0;
    double regression_ss = 0, total_ss = 0, residual_ss = 0, residual_ms = 0;
    float t_value = 0, correlation_r = 0;
    bool exact = false;
};

Line fit_line(int16_t n, const Column& x, const Column& y, const PairStatistics& s);

// Half the widths of the 95% intervals of the slope and the intercept, from
// the line's residual mean square and the quantile F(0.95; 1, n - 2).
struct CoefficientHalfWidths {
    double slope = 0, intercept = 0;
};

CoefficientHalfWidths coefficient_half_widths(double residual_ms, double n, double mean_x, double sxx, double f_crit);

// The 95% band of the line (kind 0) or of observed values (kind 1): the
// terms of the squared half width p + a + (x - mean x)² b, from the residual
// mean square and the quantile F(0.95; 1, n - 2).
struct Band {
    double k = 0, a = 0, b = 0, p = 0;
};

Band interval_band(double n, double residual_ms, double sd_x, double f_crit, int16_t kind);

// The band's limits at x about the line's value there, in double: data far
// from 0 keep the digits of their spread.
struct BandLimits {
    double lower = 0, upper = 0;
};

BandLimits band_limits_at(const Band& band, double intercept, double slope, double mean_x, double x);

// Y = b2 X² + b1 X + a by least squares, fitted on X less a centre that
// every X loses exactly. s11 and s22 are the centred sums of squares of X
// and X², det the determinant of their matrix, syy that of Y; the
// residual mean square is 0 with fewer than four pairs.
struct Quadratic {
    double quad_coef = 0, linear_coef = 0, intercept = 0;
    double s11 = 0, s22 = 0, det = 0, syy = 0;
    double regression_ss = 0, residual_ss = 0, residual_ms = 0;
    double multiple_r = 0;
    bool fitted = false;  // false when det or syy is 0 (only s11, s22 = 0 and syy set)
};

Quadratic fit_quadratic(int16_t n, const Column& x, const Column& y);

// One group's statistics in the slope comparison, or (means, SDs and
// ranges only) both groups together.
struct GroupFit {
    double mean_x = 0, sd_x = 0, mean_y = 0, sd_y = 0;
    float min_x = 0, max_x = 0, min_y = 0, max_y = 0;
    double sxy = 0, sxx = 0, syy = 0, b = 0, a = 0, rss = 0;
    float r = 0;
    bool exact = false;  // the points on a line: r is ±1, t has no value
};

// The means, ranges and sums of the n pairs x[1..n], y[1..n] (32-bit
// counts: two files pooled pass 32767).
GroupFit group_sums(int n, const float* x, const float* y);
// A group without spread in X or in Y has no line and no correlation.
bool has_spread(const GroupFit& g);
// The group's line, residual and r.
void fit_group_line(GroupFit& g);

// The test of the slope difference: the residual sums of the separate lines
// and of the common slope, the sum of the difference D and F on 1 and
// n1 + n2 - 4 degrees of freedom.
struct SlopeFigures {
    double rss_sep = 0, common_slope = 0, rss_common = 0, d = 0;
    float f = 0;
    bool f_computable = true;  // false without a residual (RSS_sep 0)
};

SlopeFigures slope_difference(const GroupFit& g1, const GroupFit& g2, float n1, float n2);

}  // namespace kovasimp
