// The statistics of the scatter plot by group: plain functions over the
// X, Y and group code columns, giving the group table's rows and the
// overall fit. No forms and no files here; report.cpp writes the results.
#pragma once

#include "arrays.h"

namespace kovafigu {

// One row of the group table: the codes 0 to 4, and row 5 for every other
// code.
struct GroupRow {
    bool active = false;  // more than 2 pairs
    int count = 0;
    double r = 0, t = 0;
    bool tested = false;  // r was tested: X and Y both vary
    bool constant = false;  // active, but X or Y has no spread in it: no r
    double p = 0;         // the two-sided P of t in percent
};

// The least-squares line of Y on X over the complete pairs, r with its
// test and interval (Fisher's z), the ranges of the axes.
struct OverallFit {
    double mean_x = 0, mean_y = 0, sd_x = 0, sd_y = 0;
    double sxx = 0, syy = 0, sxy = 0;
    double b = 0, a = 0, s2 = 0;
    double r = 0;
    bool tested = false;  // |r| below 0.99: its t and P follow
    double t = 0, p = 0;  // P in percent
    float lower = 0, upper = 0;  // the 95 % interval of r
    bool interval = false;       // computed (|r| at most 0.9994, N at least 4)
    float x_min = 0, x_max = 0, y_min = 0, y_max = 0;
};

// The group row of a code: 0 to 4 their own, every other code row 5.
int group_row(float code);

// Listwise deletion: the pairs with neither X nor Y missing (-99, -999)
// moved to the front of x, y and code, in order; their number.
int keep_complete_pairs(kova::Vec<float>& x, kova::Vec<float>& y, kova::Vec<float>& code, int samples);

// The group rows' counts over the n pairs, and which rows are active.
void count_group_rows(const kova::Vec<float>& code, int n, GroupRow (&groups)[6]);

// Each active group's r, t and P; a row whose X or Y values are all equal
// has r = 0 and no test.
void correlate_groups(kova::Vec<float>& x, kova::Vec<float>& y, kova::Vec<float>& code, int n, GroupRow (&groups)[6]);

// The first of X (1) and Y (2) without spread over the n pairs, 0 when
// both vary: the line and r do not exist then.
int constant_axis(const kova::Vec<float>& x, const kova::Vec<float>& y, int n);

// The overall line, r and the ranges; false when X has no spread or a pair
// was left out of r.
bool fit_overall_line(kova::Vec<float>& x, kova::Vec<float>& y, int n, OverallFit& f);

// The t of r with df degrees of freedom, r sqrt(df / (1 - r^2)).
double correlation_t(double r, double df);

}  // namespace kovafigu
