// The mask of a column of typed values in the listing of typed data.
#pragma once

#include "kova_dll.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace analyses {

// By the decimals that the column's values need (keta): a blank and a field
// of 0 to 3 decimals, 9 characters, so that a value filling the field still
// stands apart from the column before it. A column holding a value below a
// thousandth, shown in exponent form, gets one more place: its exponent form
// keeps three significant digits ("-5.91E-06"). `column` is element 0 of
// the column's 1-based values.
inline std::string typed_column_mask(int16_t n, float* column)
{
    float decimals = 0;
    kova_dll::keta(n, column, decimals);
    static const char* const kByDecimals[] = {" ########", " ######.#", " #####.##", " ####.###"};
    const std::string mask = kByDecimals[std::clamp(static_cast<int>(decimals), 0, 3)];
    for (int i = 1; i <= n; ++i)
        if (column[i] != 0 && std::fabs(column[i]) < 0.001f) return " #" + mask.substr(1);
    return mask;
}

}  // namespace analyses
