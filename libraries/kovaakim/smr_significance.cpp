// Significance of a standardised mortality ratio (observed / expected count)
// by the exact two-sided Poisson test. For an observed count O the critical
// ratios are O / E, E the expected count at which one Poisson tail of O
// equals half the level:
//   lower limit (SMR at or below it significant): P(X <= O | E) = a / 2,
//     that is Q(O + 1, E) = a / 2, so E = qchisq(1 - a / 2, 2 O + 2) / 2;
//   upper limit (SMR at or above it significant): P(X >= O | E) = a / 2,
//     that is P(O, E) = a / 2, so E = qchisq(a / 2, 2 O) / 2;
// P and Q the regularised incomplete gamma function and its complement.
#include "kovaakim.h"
#include "routine_table.h"
#include "tail_probabilities.h"

#include <cmath>
#include <cstdint>

namespace kovaakim {

namespace {

// The largest observed count judged.
constexpr double kMaxObserved = 10000;

// The expected count E at which the tail of the observed count o reaches
// half of the level `level`: the lower limit's tail Q(o + 1, E) falls with
// E, the upper limit's P(o, E) rises with it. Bisection on log E between
// bounds that hold every E for o up to kMaxObserved at levels down to 1 %,
// until the bounds agree to a few units in the last place.
double expected_at_level(double o, double level, bool lower)
{
    const double half = level / 2;
    double lo = std::log(1e-300), hi = std::log(o + 20 * std::sqrt(o) + 50);
    for (int i = 0; i < 200 && hi - lo > 1e-15; ++i) {
        const double mid = (lo + hi) / 2;
        const double e = std::exp(mid);
        const bool beyond = lower ? kova::incomplete_gamma(o + 1, e).upper < half
                                  : kova::incomplete_gamma(o, e).lower > half;
        (beyond ? hi : lo) = mid;
    }
    return std::exp((lo + hi) / 2);
}

double critical_ratio(double o, double level, bool lower) { return o / expected_at_level(o, level, lower); }

}  // namespace

// smrr: k = 0 (not significant), 1 (5 %) or 2 (1 %) for the SMR f of the
// observed count x; p and q are the critical ratios at 5 % and 1 % on the
// side of 1 where f lies (the lower limits for f <= 1). A count outside 0 to
// 10000 leaves k, p and q at 0. An observed count of 0 is never judged
// significant: no SMR can be told from 0 without the expected count.
int32_t smrr(float x, double f, int16_t* k, double* p, double* q)
{
    *k = 0;
    *p = 0;
    *q = 0;
    const double o = x;
    if (!(o > 0 && o <= kMaxObserved)) return 1;
    const bool lower = f <= 1;
    *p = critical_ratio(o, 0.05, lower);
    *q = critical_ratio(o, 0.01, lower);
    if (lower) {
        if (f <= *p) *k = 1;
        if (f <= *q) *k = 2;
    } else {
        if (f >= *p) *k = 1;
        if (f >= *q) *k = 2;
    }
    return 1;
}

KOVA_EXPORT(smrr)

}  // namespace kovaakim
