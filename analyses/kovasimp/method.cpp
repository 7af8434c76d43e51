// The straight line and the quadratic by least squares, and the F test of
// the difference of two slopes against their common slope (the test of
// parallel lines in the analysis of covariance: Snedecor and Cochran,
// Statistical Methods, 8th ed., section 18.3).
#include "method.h"

#include "kova_dll.h"
#include "kovavill.h"

#include <algorithm>
#include <cmath>

namespace kovasimp {

namespace {

// A residual at or below this share of the total sum of squares is taken
// as none: the points lie on the line.
constexpr double kNoResidual = 1e-12;

// The routines only read their data.
float* data_of(const Column& c) { return const_cast<float*>(c.data()); }

// The X values less a centre c that every one of them loses exactly (the
// single nearest their mean, or 0 when a difference would round): the sums
// of X and X² far from 0 then keep their digits.
std::vector<float> shifted_x(int n, const Column& x, float& c)
{
    double sum = 0;
    for (int i = 1; i <= n; ++i) sum += x[static_cast<size_t>(i)];
    c = static_cast<float>(sum / n);
    std::vector<float> u(x.size(), 0.0f);
    for (int i = 1; i <= n; ++i) {
        const double d = static_cast<double>(x[static_cast<size_t>(i)]) - c;
        u[static_cast<size_t>(i)] = static_cast<float>(d);
        if (static_cast<double>(u[static_cast<size_t>(i)]) != d) {
            c = 0;
            return x;
        }
    }
    return u;
}

}  // namespace

PairStatistics pair_statistics(int16_t n, const Column& x, const Column& y)
{
    PairStatistics s;
    float low = 0, high = 0, count = 0;
    kova_dll::mean(n, data_of(x), s.mean_x, s.sd_x, low, high, count);
    kova_dll::mean(n, data_of(y), s.mean_y, s.sd_y, low, high, count);
    s.sxx = s.sd_x * s.sd_x * (n - 1);
    s.syy = s.sd_y * s.sd_y * (n - 1);
    return s;
}

Line fit_line(int16_t n, const Column& x, const Column& y, const PairStatistics& s)
{
    Line l;
    double covariance = 0;
    kova_dll::vari(n, data_of(x), data_of(y), covariance, l.sxy);
    l.slope = l.sxy / s.sxx;
    l.intercept = s.mean_y - l.slope * s.mean_x;
    l.regression_ss = l.sxy * l.sxy / s.sxx;
    l.total_ss = s.syy;
    // From the residuals themselves: the total less the regression sum of
    // squares loses the digits of a close fit.
    l.residual_ss = 0;
    for (int i = 1; i <= n; ++i) {
        const size_t at = static_cast<size_t>(i);
        const double e = (static_cast<double>(y[at]) - s.mean_y) - l.slope * (static_cast<double>(x[at]) - s.mean_x);
        l.residual_ss += e * e;
    }
    l.exact = l.residual_ss <= l.total_ss * kNoResidual;
    if (l.exact) l.residual_ss = 0;
    l.residual_ms = l.residual_ss / (n - 2);
    l.t_value = l.exact ? 0.0f : static_cast<float>(std::sqrt(l.regression_ss / l.residual_ms));
    l.correlation_r = l.exact ? 1.0f : static_cast<float>(std::sqrt(l.regression_ss / l.total_ss));
    if (l.slope < 0) {
        l.t_value = -l.t_value;
        l.correlation_r = -l.correlation_r;
    }
    return l;
}

CoefficientHalfWidths coefficient_half_widths(double residual_ms, double n, double mean_x, double sxx, double f_crit)
{
    return {std::sqrt(f_crit * residual_ms / sxx),
            std::sqrt(f_crit * residual_ms * (1 / n + mean_x * mean_x / sxx))};
}

Band interval_band(double n, double residual_ms, double sd_x, double f_crit, int16_t kind)
{
    Band band;
    band.k = f_crit * residual_ms;
    band.a = band.k / n;
    band.b = band.k / ((n - 1) * sd_x * sd_x);
    band.p = kind * band.k;
    return band;
}

BandLimits band_limits_at(const Band& band, double intercept, double slope, double mean_x, double x)
{
    const double h = std::sqrt(band.p + band.a + (x - mean_x) * (x - mean_x) * band.b);
    const double centre = intercept + slope * x;
    return {centre - h, centre + h};
}

Quadratic fit_quadratic(int16_t n, const Column& x, const Column& y)
{
    Quadratic q;
    float c = 0;
    std::vector<float> u = shifted_x(n, x, c);
    // The fit of Y on u = X - c and u², then its terms in X:
    // b2 X² + (b1u - 2 b2 c) X + (a_u - b1u c + b2 c²).
    double mean_u2 = 0, mean_u = 0, mean_y = 0, s2y = 0, s1y = 0, s22 = 0, s12 = 0;
    kovavill::simm(n, mean_u2, mean_u, mean_y, s22, s12, q.syy, s2y, s1y, q.s11, u.data(), data_of(y));
    const double det = s22 * q.s11 - s12 * s12;
    if (det == 0 || q.syy == 0) return q;
    const double b2 = (s2y * q.s11 - s1y * s12) / det, b1u = (s1y * s22 - s2y * s12) / det;
    q.det = det;
    // The centred sum of squares of X² = u² + 2 c u + c².
    q.s22 = s22 + 4.0 * c * s12 + 4.0 * c * c * q.s11;
    q.quad_coef = b2;
    q.linear_coef = b1u - 2.0 * b2 * c;
    q.intercept = mean_y - b2 * mean_u2 - b1u * mean_u - b1u * c + b2 * c * c;
    q.regression_ss = b2 * s2y + b1u * s1y;
    q.residual_ss = q.syy - q.regression_ss;
    // A fit through every point leaves no residual.
    if (q.residual_ss <= q.syy * kNoResidual) q.residual_ss = 0;
    q.residual_ms = n - 3 < 1 ? 0 : q.residual_ss / (n - 3);
    q.multiple_r = std::sqrt(std::fmin(1.0, q.regression_ss / q.syy));
    q.fitted = true;
    return q;
}

GroupFit group_sums(int n, const float* x, const float* y)
{
    GroupFit g;
    float cnt = 0;
    kova_dll::meaL(n, const_cast<float*>(x), g.mean_x, g.sd_x, g.min_x, g.max_x, cnt);
    kova_dll::meaL(n, const_cast<float*>(y), g.mean_y, g.sd_y, g.min_y, g.max_y, cnt);
    double covariance = 0;
    kova_dll::varL(n, const_cast<float*>(x), const_cast<float*>(y), covariance, g.sxy);
    g.sxx = g.sd_x * g.sd_x * (n - 1);
    g.syy = g.sd_y * g.sd_y * (n - 1);
    return g;
}

bool has_spread(const GroupFit& g) { return g.min_x < g.max_x && g.min_y < g.max_y; }

void fit_group_line(GroupFit& g)
{
    g.b = g.sxy / g.sxx;
    g.a = g.mean_y - g.b * g.mean_x;
    g.rss = g.syy - g.b * g.sxy;
    g.exact = g.rss <= g.syy * kNoResidual;
    if (g.exact) g.rss = 0;
    g.r = g.exact ? (g.b < 0 ? -1.0f : 1.0f) : static_cast<float>(g.sxy / std::sqrt(g.sxx * g.syy));
}

// D on 1 and the residual of the separate lines on N1 + N2 - 4 degrees of
// freedom. A D below 0 by rounding is 0.
SlopeFigures slope_difference(const GroupFit& g1, const GroupFit& g2, float n1, float n2)
{
    SlopeFigures t;
    const double sxx = g1.sxx + g2.sxx, sxy = g1.sxy + g2.sxy, syy = g1.syy + g2.syy;
    const double df = n1 + n2 - 4;
    t.rss_sep = syy - g1.b * g1.sxy - g2.b * g2.sxy;
    if (t.rss_sep <= syy * kNoResidual) t.rss_sep = 0;
    t.common_slope = sxy / sxx;
    t.rss_common = syy - sxy * sxy / sxx;
    t.d = std::max(0.0, g1.b * g1.sxy + g2.b * g2.sxy - sxy * sxy / sxx);
    t.f_computable = t.rss_sep > 0;
    t.f = t.f_computable ? static_cast<float>(t.d / t.rss_sep * df) : 0.0f;
    return t;
}

}  // namespace kovasimp
