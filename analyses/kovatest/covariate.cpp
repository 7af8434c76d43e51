#include "covariate.h"

#include "cross_products.h"
#include "kovapask.h"
#include "kovasexi.h"
#include "one_based.h"

#include <cmath>

namespace kovatest {

using analyses::one_based;

namespace {

// A group's mean of x and its sums of squares and products of y and x about
// their means (my, the group's mean of y), in double.
struct GroupSums {
    double mx = 0;
    double sxy = 0, syy = 0, sxx = 0;
};

GroupSums group_sums(const Column& y, const Column& x, double my)
{
    GroupSums g;
    for (float v : x) g.mx += v;
    g.mx /= static_cast<double>(x.size());
    for (size_t i = 0; i < x.size(); ++i) {
        const double dx = x[i] - g.mx, dy = y[i] - my;
        g.sxx += dx * dx;
        g.syy += dy * dy;
        g.sxy += dx * dy;
    }
    return g;
}

// The mean and standard deviation of a group's y adjusted to the common
// mean mx of x by the slope b, from the adjusted values in double; returns
// their sum of squares about their mean, the group's residual sum of
// squares about its line of slope b.
double adjusted_group(const Column& y, const Column& x, double mx, double b, double& mean, double& sd)
{
    std::vector<double> a(y.size());
    double sum = 0;
    for (size_t i = 0; i < y.size(); ++i) sum += a[i] = y[i] - (x[i] - mx) * b;
    mean = sum / static_cast<double>(a.size());
    double ss = 0;
    for (double v : a) ss += (v - mean) * (v - mean);
    sd = std::sqrt(ss / static_cast<double>(a.size() - 1));
    return ss;
}

}  // namespace

CovariateAdjustment adjust_for_covariate(const Column& y1, const Column& x1, const Column& y2, const Column& x2,
                                         double mean1, double mean2)
{
    CovariateAdjustment a;
    // One group of one data file each; the pooled count of two files passes
    // 32767 and goes to the 32-bit form of the correlation routine.
    const int32_t n1 = static_cast<int32_t>(y1.size()), n2 = static_cast<int32_t>(y2.size());
    const int32_t n = n1 + n2;
    const GroupSums g1 = group_sums(y1, x1, mean1), g2 = group_sums(y2, x2, mean2);
    a.mx1 = g1.mx;
    a.mx2 = g2.mx;
    a.wxx = g1.sxx + g2.sxx;
    a.df = n - 2;
    a.correlations = g1.syy * g1.sxx != 0 && g2.syy * g2.sxx != 0;
    if (a.correlations) {
        a.r1 = static_cast<float>(g1.sxy / std::sqrt(g1.syy * g1.sxx));
        a.r2 = static_cast<float>(g2.sxy / std::sqrt(g2.syy * g2.sxx));
    }
    if (a.wxx == 0) return a;

    // The pooled columns, group 1 above group 2: the correlation over both.
    std::vector<float> px = one_based(x1), py = one_based(y1);
    px.insert(px.end(), x2.begin(), x2.end());
    py.insert(py.end(), y2.begin(), y2.end());
    double sum_x = 0, sum_y = 0;
    kovapask::cmwL(n, px.data(), py.data(), sum_x, sum_y);
    kovasexi::lgiL(n, sum_x, sum_y, a.r, px.data(), py.data());
    const double wyy = g1.syy + g2.syy, wxy = g1.sxy + g2.sxy;
    a.b = wxy / a.wxx;
    // The residual sum of squares from the residuals themselves: as Wyy less
    // Wxy^2 / Wxx it loses its digits where y is nearly a line of x. One at
    // the rounding of y's own magnitude is none (y a line of x).
    const double residual = adjusted_group(y1, x1, sum_x / n, a.b, a.adjusted_mean1, a.adjusted_sd1) +
                            adjusted_group(y2, x2, sum_x / n, a.b, a.adjusted_mean2, a.adjusted_sd2);
    const double mean_y = (mean1 * n1 + mean2 * n2) / n;
    a.mse = kova::no_spread(residual, n, std::sqrt(mean_y * mean_y + wyy / n)) ? 0 : residual / (a.df - 1);

    const double difference = a.adjusted_mean1 - a.adjusted_mean2;
    a.difference = difference;
    // A residual mean square of 0, or below 0 by rounding (y an exact line
    // of x with one slope), leaves no standard error to divide by.
    if (a.mse > 0) {
        const double dm = a.mx1 - a.mx2;
        const double se = std::sqrt((1.0 / n1 + 1.0 / n2 + dm * dm / a.wxx) * a.mse);
        a.standard_error = se;
        if (a.standard_error > 0) a.t = difference / se;
    }
    return a;
}

float correlation_t(float r, int df)
{
    if (std::fabs(r) >= 1) return 99;
    return static_cast<float>(r * std::sqrt(df / (1 - static_cast<double>(r) * r)));
}

float correlation_difference_z(float r1, float r2, float n1, float n2)
{
    const double z1 = std::log((1 + static_cast<double>(r1)) / (1 - r1));
    const double z2 = std::log((1 + static_cast<double>(r2)) / (1 - r2));
    return static_cast<float>((z1 - z2) / 2 / std::sqrt(1 / (n1 - 3) + 1 / (n2 - 3)));
}

}  // namespace kovatest
