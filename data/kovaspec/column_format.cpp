#include "column_format.h"

#include <algorithm>
#include <cmath>

namespace kovaspec {

namespace {

// Entries 0 to 3 of the mask table: the decimal parts.
const char* const kDecimals[4] = {"", ".#", ".##", ".###"};

// A run of n "#", taken from the right of the twenty-"#" mask.
std::string hashes(int n) { return std::string(static_cast<size_t>(std::clamp(n, 0, 20)), '#'); }

}  // namespace

int minimum_width(int samples) { return static_cast<int>(std::floor(std::log(samples) / std::log(10.0))) + 2; }

std::string column_format(int16_t width, int16_t decimals, int16_t valid, int minimum, bool for_print)
{
    std::string format;
    if (valid == 0) {
        format = for_print ? "" : "#####";
    } else {
        int d = std::clamp<int>(decimals, 0, 3);
        if (d == 0 && width < minimum)
            format = hashes(minimum);
        else if (d > 0 && minimum > width + d + 1)
            format = hashes(minimum - d - 1) + kDecimals[d];
        else
            format = hashes(width) + kDecimals[d];
    }
    if (for_print) return "##" + format;
    if (format.size() == 3) return "#" + format;
    if (format.size() == 2) return "##" + format;
    return format;
}

}  // namespace kovaspec
