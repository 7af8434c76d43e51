// Upper points of the standard normal distribution: z with P(Z > z) = q,
// to the precision of a double over the whole range of q (a point is
// symmetric in q and 1 - q, so q < 0.5 is meant). Wichura's rational
// approximations (Applied Statistics algorithm AS 241, relative error about
// 1e-16) give a start, and one Newton step on the tail from erfc keeps the
// point true to the distribution itself even in the far tail.
#pragma once

#include <cmath>

namespace kova {

namespace normal_point_detail {

template <int N>
double polynomial(const double (&c)[N], double x)
{
    double v = c[N - 1];
    for (int k = N - 1; k-- > 0;) v = v * x + c[k];
    return v;
}

// The lower-tail quantile of p (0 < p < 1).
inline double wichura_quantile(double p)
{
    static constexpr double a[8] = {3.3871328727963666080e0, 1.3314166789178437745e+2, 1.9715909503065514427e+3,
                                    1.3731693765509461125e+4, 4.5921953931549871457e+4, 6.7265770927008700853e+4,
                                    3.3430575583588128105e+4, 2.5090809287301226727e+3};
    static constexpr double b[8] = {1.0, 4.2313330701600911252e+1, 6.8718700749205790830e+2, 5.3941960214247511077e+3,
                                    2.1213794301586595867e+4, 3.9307895800092710610e+4, 2.8729085735721942674e+4,
                                    5.2264952788528545610e+3};
    static constexpr double c[8] = {1.42343711074968357734e0, 4.63033784615654529590e0, 5.76949722146069140550e0,
                                    3.64784832476320460504e0, 1.27045825245236838258e0, 2.41780725177450611770e-1,
                                    2.27238449892691845833e-2, 7.74545014278341407640e-4};
    static constexpr double d[8] = {1.0, 2.05319162663775882187e0, 1.67638483018380384940e0, 6.89767334985100004550e-1,
                                    1.48103976427480074590e-1, 1.51986665636164571966e-2, 5.47593808499534494600e-4,
                                    1.05075007164441684324e-9};
    static constexpr double e[8] = {6.65790464350110377720e0, 5.46378491116411436990e0, 1.78482653991729133580e0,
                                    2.96560571828504891230e-1, 2.65321895265761230930e-2, 1.24266094738807843860e-3,
                                    2.71155556874348757815e-5, 2.01033439929228813265e-7};
    static constexpr double f[8] = {1.0, 5.99832206555887937690e-1, 1.36929880922735805310e-1, 1.48753612908506148525e-2,
                                    7.86869131145613259100e-4, 1.84631831751005468180e-5, 1.42151175831644588870e-7,
                                    2.04426310338993978564e-15};
    const double q = p - 0.5;
    if (std::fabs(q) <= 0.425) {
        const double r = 0.180625 - q * q;
        return q * polynomial(a, r) / polynomial(b, r);
    }
    double r = std::sqrt(-std::log(q < 0 ? p : 1 - p));
    double v;
    if (r <= 5) {
        r -= 1.6;
        v = polynomial(c, r) / polynomial(d, r);
    } else {
        r -= 5;
        v = polynomial(e, r) / polynomial(f, r);
    }
    return q < 0 ? -v : v;
}

}  // namespace normal_point_detail

// The upper point z >= 0 of the tail probability q (or 1 - q): the smaller
// of q and 1 - q is the tail; 0.5 gives 0. q must lie strictly between 0
// and 1.
inline double normal_deviate(double q)
{
    const double tail = q < 0.5 ? q : 1 - q;
    if (!(tail > 0)) return tail == 0 ? HUGE_VAL : tail;  // NaN stays NaN
    double z = -normal_point_detail::wichura_quantile(tail);
    // Newton on P(Z > z) = tail, the tail from erfc (relative in the far tail).
    const double upper = 0.5 * std::erfc(z / std::sqrt(2.0));
    const double density = std::exp(-z * z / 2) / std::sqrt(2 * M_PI);
    if (density > 0) z += (upper - tail) / density;
    return z + 0.0;  // + 0.0: q = 0.5 gives 0, not -0
}

// The tabled points of the tail probabilities 0.05, 0.025, 0.01 and 0.005
// (the distribution's own points to their five printed decimals): true,
// with z set, when q equals one of them exactly as a double.
inline bool tabled_normal_deviate(double q, double& z)
{
    static constexpr double kTable[4][2] = {
        {0.05, 1.64485}, {0.025, 1.95996}, {0.01, 2.32635}, {0.005, 2.57583}};
    for (const auto& row : kTable) {
        if (q == row[0]) {
            z = row[1];
            return true;
        }
    }
    return false;
}

}  // namespace kova
