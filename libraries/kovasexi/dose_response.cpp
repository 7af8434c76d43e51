// Data preparation of the benchmark dose and Weibull survival analyses (the
// dose-response pair check, complete rows, life-table counts) and the times
// and curves of fitted Weibull and probit-type models.
#include "cross_products.h"
#include "kovasexi.h"
#include "missing.h"
#include "normal_deviate.h"
#include "routine_table.h"
#include "value_range.h"

#include <cmath>
#include <cstdint>

namespace kovasexi {

namespace {

constexpr float kEndOfTimes = 9999998.0f;

// The tabled normal point of the tail probability q: q equal to one of the
// four tabled probabilities as a double, or as the single that a level
// handed over in single precision becomes (0.025 as a single is
// 0.0250000004). A mirrored level such as 1 - 0.975 matches neither.
bool tabled_point(double q, double& z)
{
    static constexpr double kTable[4][2] = {
        {0.05, 1.64485}, {0.025, 1.95996}, {0.01, 2.32635}, {0.005, 2.57583}};
    for (const auto& row : kTable) {
        if (q == row[0] || q == static_cast<double>(static_cast<float>(row[0]))) {
            z = row[1];
            return true;
        }
    }
    return false;
}

}  // namespace

// Checks the dose-response pairs (x in XY[1..n], y in XY[n+2..2n+1]): the
// complete pairs are compacted in place, m counts them and ymin is the
// smallest y. err = 1 when ymin < 0 or m < 3 (t left as it was); otherwise
// t is Pearson r of the pairs as a t value with m - 2 degrees of freedom,
// and sign is the sign of r (0 when r is 0 or a sum of squares vanishes).
int32_t ben6(int16_t n, float* XY, int16_t* m, float* t, float* sign, int16_t* err, float* ymin)
{
    float* x = XY;
    float* y = XY + n + 1;
    *sign = 0;
    float smallest = 9999999.0f;
    int kept = 0;
    for (int j = 1; j <= n; ++j) {
        const float xj = x[j], yj = y[j];
        if (kova::is_missing(xj) || kova::is_missing(yj)) continue;
        ++kept;
        x[kept] = xj;
        y[kept] = yj;
        if (yj < smallest) smallest = yj;
    }
    *m = static_cast<int16_t>(kept);
    *ymin = smallest;
    if (smallest < 0 || kept < 3) {
        *err = 1;
        return 1;
    }
    *err = 0;
    const kova::CentredProducts c = kova::centred_products(kept, {x, y});
    // A variable without spread at its own scale: t = 0.
    if (kova::no_spread(c.ss(1), kept, c.mean(1)) || kova::no_spread(c.ss(2), kept, c.mean(2))) {
        *t = 0;
        return 1;
    }
    const double r = c.correlation(1, 2);
    if (r > 0) *sign = 1;
    if (r < 0) *sign = -1;
    *t = static_cast<float>(r * std::sqrt(kept - 2.0) / std::sqrt(1.0 - r * r));
    return 1;
}
KOVA_EXPORT(ben6)

// Copies the rows of X (column length n) that hold no missing value in the
// k + 2 columns cols[1..k+2] into Y (column length n), compacted: column l
// of Y takes column cols[l] of X. m is the number of rows copied.
int32_t ben7(int16_t n, int16_t k, float* X, float* Y, int16_t* cols, int16_t* m)
{
    const long stride = n + 1L;
    const int width = k + 2;
    int taken = 0;
    for (int j = 1; j <= n; ++j) {
        bool complete = true;
        for (int l = 1; l <= width && complete; ++l) complete = !kova::is_missing(X[j + stride * (cols[l] - 1)]);
        if (!complete) continue;
        ++taken;
        for (int l = 1; l <= width; ++l) Y[taken + stride * (l - 1)] = X[j + stride * (cols[l] - 1)];
    }
    *m = static_cast<int16_t>(taken);
    return 1;
}
KOVA_EXPORT(ben7)

// Life-table counts at the distinct times t (ascending, then values of
// 9999998 or more): m is the number of times, tout the times, events
// (accumulated) the events at each time, atrisk the number at risk.
int32_t life(int16_t n, float* m, float* t, float* tall, float* status, float* tout, float* atrisk, float* events)
{
    atrisk[1] = n;
    int count = 0;
    for (int j = 1; j <= n; ++j) {
        if (t[j] < kEndOfTimes) ++count;
    }
    *m = static_cast<float>(count);
    for (int j = 1; j <= count; ++j) {
        tout[j] = t[j];
        int dead = 0, censored = 0;
        for (int i = 1; i <= n; ++i) {
            if (tall[i] != t[j]) continue;
            if (status[i] == 1.0f) ++dead;
            if (status[i] == 0.0f) ++censored;
        }
        events[j] += dead;
        if (j < count) atrisk[j + 1] = atrisk[j] - censored - events[j];
    }
    return 1;
}
KOVA_EXPORT(life)

// The time at which the Weibull model with log scale mu and shape kappa
// reaches the level a + b (sign <= 0) or 1 - a - b (sign > 0) of survival,
// and the same with the shape at kappa + 1.95996 se.
int32_t invp(float sign, float a, float b, double mu, double kappa, double se, double /*unused*/, float* t1,
             float* t2)
{
    const double level = sign > 0 ? 1.0 - a - b : static_cast<double>(a) + b;
    const double u = std::log(-std::log(level) / std::exp(mu));
    *t1 = static_cast<float>(std::exp(u / kappa));
    *t2 = static_cast<float>(std::exp(u / (kappa + 1.95996 * se)));
    return 1;
}
KOVA_EXPORT(invp)

// A Weibull curve on an even grid of n points from the smallest to the
// largest V(i, 1) (V: n x 4, column length n): the grid in column 3 and the
// cumulative failure (sign > 0) or the survival in column 4.
int32_t yosj(int16_t n, float sign, double lnlam, double kappa, float* V)
{
    const long stride = n + 1L;
    kova::ValueRange range;
    for (int i = 1; i <= n; ++i) range.add(V[i]);
    const float lo = range.lo, hi = range.hi;
    // One point (callers pass two or more) is the grid's start alone.
    const double step = n > 1 ? (static_cast<double>(hi) - lo) / (n - 1) : 0.0;
    const double scale = std::exp(lnlam);
    for (int u = 1; u <= n; ++u) {
        const float v = static_cast<float>(lo + (u - 1) * step);
        V[u + 2 * stride] = v;
        const double s = std::exp(-scale * std::pow(static_cast<double>(v), kappa));
        V[u + 3 * stride] = static_cast<float>(sign > 0 ? 1.0 - s : s);
    }
    return 1;
}
KOVA_EXPORT(yosj)

// Probit-type inverse: t = exp(-(z beta[1] + beta[idx])) for the point z
// that the standard normal distribution exceeds with probability h, where
// h = a + b when c d > 0 and 1 - (a + b) otherwise.
int32_t yosh(int16_t idx, float a, float b, float c, double d, double* beta, double* t)
{
    const double sum = static_cast<double>(a) + b;
    const double h = c * d > 0 ? sum : 1.0 - sum;
    double z = 0;
    if (h != 0.5) {
        const double q = h > 0.5 ? 1.0 - h : h;
        if (!tabled_point(q, z)) z = kova::normal_deviate(q);
        if (h > 0.5) z = -z;
    }
    *t = std::exp(-(z * beta[1] + beta[idx]));
    return 1;
}
KOVA_EXPORT(yosh)

}  // namespace kovasexi
