#include "range_mask.h"

#include "kovaakim.h"
#include "statistic_mask.h"

#include <cstdio>
#include <cstdlib>

namespace analyses {

std::string range_mask(float value)
{
    char mask[9] = {};
    kovaakim::aki4(value, 8, mask);
    return " ##" + std::string(mask, 8);
}

std::string digits_kept(const std::string& masked, float value)
{
    const size_t first = masked.find_first_not_of(' ');
    if (first == std::string::npos) return masked;
    const std::string number = masked.substr(first, masked.find(' ', first) - first);
    if (number.find('E') != std::string::npos) return masked;
    if (static_cast<float>(std::strtod(number.c_str(), nullptr)) == value) return masked;
    const size_t point = number.find('.');
    int decimals = point == std::string::npos ? 0 : static_cast<int>(number.size() - point - 1);
    char text[64];
    do {
        std::snprintf(text, sizeof text, "%.*f", ++decimals, static_cast<double>(value));
    } while (static_cast<float>(std::strtod(text, nullptr)) != value && decimals < 12);
    const std::string digits = text;
    return std::string(masked.size() > digits.size() ? masked.size() - digits.size() : 1, ' ') + digits;
}

std::string range_text(float value) { return digits_kept(kova::format_statistic(range_mask(value), value), value); }

}  // namespace analyses
