// The statistics of the tests of proportions: plain functions over the
// counts typed on the screen, each giving a result struct. No forms and no
// files here; report.cpp writes the results.
#pragma once

#include "arrays.h"
#include "exact_binomial.h"
#include "two_by_two.h"

#include <cstdint>

namespace kovajobs {

// A two-by-two table, cells [1..4] row by row (element 0 unused).
using Cells = float[5];

// Fisher's exact probabilities (Fisher, Statistical Methods for Research
// Workers) as proportions, the table turned so that its smallest cell
// (the first on ties) comes first. Not computed when a cell passes 5000 or
// the routine's two-sided probability falls below the one-sided one.
struct Fisher {
    bool computed = false;
    double one_sided = 0, two_sided = 0;
};
Fisher fisher_exact(const Cells& x);

// Pearson's chi-square with and without Yates' correction, 1 degree of
// freedom.
struct ChiSquares {
    double plain = 0, yates = 0;
};
ChiSquares two_by_two_chi_squares(const Cells& x);

// The exposure reading: the odds ratio with its 95 % interval (`zero`
// marks an approximation; an upper limit past 999999 is infinite); the
// relative risks of the disease and of the exposure (Rothman, Modern
// Epidemiology) are analyses::relative_risk.
struct OddsRatio {
    float zero = 0, odds = 0, hi = 0, lo = 0;
};
OddsRatio odds_ratio(const Cells& x);

// An interval of a proportion.
using Limits = analyses::ProportionLimits;

// The test reading: sensitivity x4 / (x4 + x2), specificity x1 / (x1 + x3),
// the positive and negative predictive values, each with its exact 95 %
// limits (Clopper-Pearson), and the likelihood ratios.
struct Proportion {
    bool written = false;  // its denominator is 2 or more
    float x = 0, y = 0;
    double value = 0;
    bool limited = false;  // x is not 0: the limits follow
    Limits limits;
};
struct TestEstimates {
    bool computed = false;  // 10 or more in the table
    Proportion rows[4];     // sensitivity, specificity, PV+, PV-
    bool ratios = false;    // no proportion is 0
    bool positive_infinite = false;  // the specificity is 1
    double positive_ratio = 0, negative_ratio = 0;
};
TestEstimates test_estimates(const Cells& x);

// McNemar's test of x12 and x21 discordant pairs, corrected for continuity
// (McNemar, Psychometrika 12, 1947), the exact binomial probability below
// 10001 pairs, and the conditional odds ratio x12 / x21 with its exact 95 %
// limits.
enum class OddsLimits { Both = 0, LowerOnly = 1, UpperOnly = 2, None = 3 };
struct McNemar {
    double chi = 0;
    bool exact_computed = false;
    double exact_p = 0;  // a proportion
    OddsLimits limits = OddsLimits::Both;
    double odds = 0;  // with an upper limit
    double lower = 0, upper = 0;
};
McNemar mcnemar(float x12, float x21);

// x of n: the proportion, its standard error and its 95 % and 99 % limits,
// exact below 1000 (Clopper and Pearson), otherwise Wilson's score interval
// with continuity correction (Newcombe, Statistics in Medicine 17, 1998).
struct ProportionEstimate {
    double p = 0, se = 0;
    Limits at95, at99;
};
// The interval with tail probability a on each side.
Limits proportion_limits(double x, double n, float a);
ProportionEstimate estimate_proportion(double x, double n);

// Pearson's chi-square of an M x N table (rows x columns of `t`), its
// degrees of freedom and P, or none for a table that has none: a row or
// column of zeros, a total of 0, or a negative cell (a cell left at the
// entry's fill value -999 among them).
struct TableChiSquare {
    bool computed = false;
    double chi = 0;
    float df = 0;
    double p = 0;  // in percent
};
TableChiSquare table_chi_square(const kova::Mat<float>& t);

// The Mantel-Haenszel chi-square and common odds ratio of 2 x 2 strata
// (Mantel and Haenszel, JNCI 22, 1959) with the odds ratio's 95 % interval
// from the variance of its logarithm that the routine gives. `table` holds
// x1..x4 of stratum s in column s.
struct MantelHaenszel {
    float chi = 0, odds = 0, variance = 0;
    bool computed = false;  // all finite and the odds ratio above 0
    float lower = 0, upper = 0;
};
MantelHaenszel mantel_haenszel(const kova::Mat<float>& table);

// Log-normal 95 % and 99 % limits of a ratio with the standard error of
// its logarithm.
struct RatioLimits {
    double lower95, upper95, lower99, upper99;
};

// The standardized mortality ratio observed / expected: Rothman's limits
// for a single study group by the observed count's Poisson standard error
// (no interval without an observed case), the tabled Poisson judgement at
// 5 % and 1 % (up to 10000 observed), and the chi-square of the counts
// (Rothman and Greenland, Modern Epidemiology, 2nd ed.).
struct Smr {
    double smr = 0;
    RatioLimits limits{};
    bool tabled = false;
    int16_t flag = 0;  // 2 P<0.01, 1 P<0.05, 0 not significant
    double at5 = 0, at1 = 0;  // the tabled SMRs of the two levels
    double chi = 0;
};
Smr compute_smr(double observed, double expected);

// Two incidence rates: a1 cases in t1 person-time against a0 in t0, the
// rate ratio with Wald limits and the score chi-square of the exposed
// cases against their expectation under one common rate (Rothman and
// Greenland, Modern Epidemiology, 2nd ed.).
struct TwoRates {
    double i1 = 0, i0 = 0, ratio = 0;
    RatioLimits limits{};
    double chi = 0;
};
TwoRates compare_rates(double a1, double t1, double a0, double t0);

}  // namespace kovajobs
