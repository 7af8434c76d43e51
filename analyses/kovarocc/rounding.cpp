/*
 * Rounds a single to given decimals, working in double.
 */
#include "rounding.h"

#include <cmath>

namespace kovarocc {

float round_adjusted(float z, float decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double whole = std::floor(z);
    // Ties go up: -1.25 at one decimal gives -2 + 0.8 = -1.2.
    return static_cast<float>(whole + std::floor((z - whole) * scale + 0.5) / scale);
}

}  // namespace kovarocc
