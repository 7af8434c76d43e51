#include "correlation_test.h"

#include "p_values.h"

#include <cmath>

namespace analyses {

namespace {

// The P values (percent) that part the marks.
constexpr double kLevels[3] = {5, 1, static_cast<double>(0.1f)};

// A matrix of correlations asks for one t test after another with the same
// degrees of freedom, and each P value is a series of about df / 2 terms.
// Where P falls below a level is found once for the degrees of freedom:
// the |t| at which it does, by halving an interval. A |t| well away from
// that point is on its side without the series; one close to it (within a
// relative 1e-5, many units in the last place of a single, where only
// rounding could make the series step back) is tested as before.
struct Thresholds {
    float df = NAN;
    double t[3] = {0, 0, 0};
};

double t_of_level(double level, float df)
{
    double below = 0, above = 1;  // P(below) > level >= P(above)
    while (t_test_p(static_cast<float>(above), df) > level && above < 1e30) {
        below = above;
        above *= 2;
    }
    for (int i = 0; i < 200 && above - below > 1e-9 * above; ++i) {
        const double middle = (below + above) / 2;
        (t_test_p(static_cast<float>(middle), df) > level ? below : above) = middle;
    }
    return above;
}

const Thresholds& thresholds_for(float df)
{
    static Thresholds cached;
    if (!(cached.df == df)) {
        for (int k = 0; k < 3; ++k) cached.t[k] = t_of_level(kLevels[k], df);
        cached.df = df;
    }
    return cached;
}

// The number of levels that P of |t| lies at or below: 0 for P > 5.
int levels_met(float t, float df)
{
    const double p = t_test_p(t, df);
    int met = 0;
    while (met < 3 && !(p > kLevels[met])) ++met;
    return met;
}

int levels_met_fast(float t, float df)
{
    if (!std::isfinite(t) || !(df >= 1) || !std::isfinite(df)) return levels_met(t, df);
    const double a = std::fabs(static_cast<double>(t));
    const Thresholds& th = thresholds_for(df);
    int met = 0;
    for (int k = 0; k < 3; ++k) {
        if (a < th.t[k] * (1 - 1e-5)) break;
        if (a <= th.t[k] * (1 + 1e-5)) return levels_met(t, df);
        met = k + 1;
    }
    return met;
}

}  // namespace

CorrelationMark mark_correlation(double r, float n)
{
    const float df = n - 2;
    const double t = std::fabs(r) > static_cast<double>(0.99999f) ? 99.999 : r * std::sqrt(df / (1 - r * r));
    switch (levels_met_fast(static_cast<float>(t), df)) {
    case 0: return {"  ", "P>0.05"};
    case 1: return {"* ", "P<0.05"};
    case 2: return {"**", "P<0.01"};
    default: return {"\\\\", "P<0.001"};
    }
}

}  // namespace analyses
