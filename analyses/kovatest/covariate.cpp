#include "covariate.h"

#include "kovapask.h"
#include "kovasexi.h"
#include "number_text.h"
#include "one_based.h"

#include <cmath>

namespace kovatest {

using analyses::one_based;

namespace {

struct GroupSums {
    float mx = 0;          // mean of x
    double my = 0;         // mean of y
    double sxy = 0, syy = 0, sxx = 0;
};

GroupSums group_sums(std::vector<float>& y, std::vector<float>& x, int16_t n)
{
    GroupSums g;
    double sum_x = 0;
    kovapask::cott(n, y.data(), x.data(), sum_x, g.mx, g.my);
    kovapask::coms(n, g.mx, g.my, y.data(), x.data(), g.sxy, g.syy, g.sxx);
    return g;
}

}  // namespace

CovariateAdjustment adjust_for_covariate(const Column& y1, const Column& x1, const Column& y2, const Column& x2,
                                         double mean1, double mean2)
{
    CovariateAdjustment a;
    // One group of one data file each; the pooled count of two files passes
    // 32767 and goes to the 32-bit forms of the routines.
    const int16_t n1 = kova::checked16(static_cast<long>(y1.size())), n2 = kova::checked16(static_cast<long>(y2.size()));
    const int32_t n = n1 + n2;
    std::vector<float> ya = one_based(y1), xa = one_based(x1), yb = one_based(y2), xb = one_based(x2);
    const GroupSums g1 = group_sums(ya, xa, n1), g2 = group_sums(yb, xb, n2);
    a.mx1 = g1.mx;
    a.mx2 = g2.mx;
    kovapask::comr(n1, n2, a.mx1, a.mx2, xa.data(), xb.data(), a.wxx);
    a.df = n - 2;
    a.correlations = g1.syy * g1.sxx != 0 && g2.syy * g2.sxx != 0;
    if (a.correlations) {
        a.r1 = static_cast<float>(g1.sxy / std::sqrt(g1.syy * g1.sxx));
        a.r2 = static_cast<float>(g2.sxy / std::sqrt(g2.syy * g2.sxx));
    }
    if (a.wxx == 0) return a;

    // The pooled matrix: x in column 1, y in column 2, group 1 above group 2.
    std::vector<float> px(static_cast<size_t>(n) + 1, 0.0f), py(px.size(), 0.0f);
    double wyy = 0, wxy = 0;
    kovapask::comt(n1, mean1, a.mx1, ya.data(), xa.data(), px.data(), py.data(), wyy, wxy);
    kovapask::comt(n2, mean2, a.mx2, yb.data(), xb.data(), px.data() + n1, py.data() + n1, wyy, wxy);
    double sum_x = 0, sum_y = 0;
    kovapask::cmwL(n, px.data(), py.data(), sum_x, sum_y);
    kovasexi::lgiL(n, sum_x, sum_y, a.r, px.data(), py.data());
    const float mx = static_cast<float>(sum_x / n);
    a.mse = (wyy - wxy * wxy / a.wxx) / (a.df - 1);
    a.b = wxy / a.wxx;
    kovasexi::lgdL(n, mx, a.b, px.data(), py.data());

    double s1 = 0, s2 = 0;
    kovapask::comv(n1, py.data(), s1);
    kovapask::comv(n2, py.data() + n1, s2);
    a.adjusted_mean1 = s1 / n1;
    a.adjusted_mean2 = s2 / n2;
    double q1 = 0, q2 = 0;
    kovapask::comx(n1, a.adjusted_mean1, py.data(), q1);
    kovapask::comx(n2, a.adjusted_mean2, py.data() + n1, q2);
    a.adjusted_sd1 = std::sqrt(q1 / (n1 - 1));
    a.adjusted_sd2 = std::sqrt(q2 / (n2 - 1));

    a.difference = static_cast<float>(a.adjusted_mean1 - a.adjusted_mean2);
    // A residual mean square of 0, or below 0 by rounding (y an exact line
    // of x with one slope), leaves no standard error to divide by.
    if (a.mse > 0) {
        const double dm = static_cast<double>(a.mx1) - a.mx2;
        a.standard_error = static_cast<float>(std::sqrt((1.0 / n1 + 1.0 / n2 + dm * dm / a.wxx) * a.mse));
    }
    if (a.standard_error > 0) a.t = a.difference / a.standard_error;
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
