// The rounding of covariate-adjusted test values: one decimal more than the
// unadjusted values need, at most 3, half up on the fraction above the
// floor.
#pragma once

namespace kovarocc {

// The decimals of the adjusted values from those of the unadjusted ones.
inline float adjusted_decimals_for(float unadjusted_decimals)
{
    return unadjusted_decimals + 1 > 3 ? 3.0f : unadjusted_decimals + 1;
}

// z rounded half up to `decimals` places: INT(z) + INT(f 10^d + 0.5) / 10^d
// with f = z - INT(z) and INT the floor.
float round_adjusted(float z, float decimals);

}  // namespace kovarocc
