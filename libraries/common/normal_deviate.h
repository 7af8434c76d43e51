// Upper points of the standard normal distribution by a polynomial in
// w = -ln(4 q (1 - q)): z = sqrt(w (c0 + c1 w + c2 w^2 + ...)) is the point
// that the distribution exceeds with probability q (q < 0.5; the value is
// symmetric in q and 1 - q). Several routine libraries compute their normal
// points this way, with the coefficients below or with altered ones of their
// own, and replace four much-used tail probabilities by tabled points.
#pragma once

#include <cmath>
#include <cstddef>

namespace kova {

// The eleven coefficients c0 (pi/2) to c10 of the libraries' quantile routines.
inline constexpr double kNormalDeviateCoefficients[11] = {
    1.5707963267948966, 0.03706987906,     -0.0008364353589, -0.0002250947176,
    6.841218299e-6,     5.824238515e-6,    -1.04527497e-6,   8.360937017e-8,
    -3.231081277e-9,    3.657763036e-11,   6.936233982e-13,
};

// z = sqrt(w P(w)) with P evaluated by Horner's rule in double precision.
// q must lie strictly between 0 and 1.
template <std::size_t N>
double normal_deviate(double q, const double (&c)[N])
{
    const double w = -std::log(4.0 * q * (1.0 - q));
    double poly = c[N - 1];
    for (std::size_t k = N - 1; k-- > 0;) poly = poly * w + c[k];
    return std::sqrt(w * poly) + 0.0;  // + 0.0: q = 0.5 gives 0, not -0
}

// The tabled points of the tail probabilities 0.05, 0.025, 0.01 and 0.005:
// true, with z set, when q equals one of them exactly as a double.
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
