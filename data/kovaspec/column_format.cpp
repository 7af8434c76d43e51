/*
 * Builds the "#" masks of the table's columns and writes values in them. column_format lays out a
 * mask from a column's width and decimals and from the minimum that minimum_width takes from the
 * sample count; whole_column_format then tries that mask on the column's values and widens it
 * where needed. No state is kept between calls.
 */
#include "column_format.h"

#include "mask.h"
#include "missing.h"
#include "number_text.h"
#include "value_text.h"

#include <algorithm>
#include <cmath>

namespace kovaspec {

namespace {

// Entries 0 to 3 of the mask table: the decimal parts.
const char* const kDecimals[4] = {"", ".#", ".##", ".###"};

// A run of n "#", taken from the right of the twenty-"#" mask.
std::string hashes(int n) { return std::string(static_cast<size_t>(std::clamp(n, 0, 20)), '#'); }

}  // namespace

std::string whole_column_format(const std::string& format, int32_t n, const float* x, size_t blanks)
{
    const size_t point = format.find('.');
    const size_t decimals = point == std::string::npos ? 0 : format.size() - point - 1;
    size_t whole = point == std::string::npos ? format.size() : point;
    size_t more = decimals, widest = 0;
    bool lost = false;
    for (int32_t i = 1; i <= n; ++i) {
        if (kova::is_missing(x[i])) continue;
        // Written in the mask and read back as a single, an equal value has lost nothing. With
        // "####.#", one blank and the digits "480.3872", more grows to 4 and whole stays 4, so the
        // result is "####.####".
        if (static_cast<float>(kova::val(kova::format_using(format, x[i]))) == x[i]) continue;
        lost = true;
        const std::string digits = kova::value_digits(x[i]);
        if (digits.find('E') != std::string::npos) {
            widest = std::max(widest, digits.size() + blanks);
            continue;
        }
        const size_t at = digits.find('.');
        const size_t places = at == std::string::npos ? 0 : digits.size() - at - 1;
        more = std::max(more, places);
        whole = std::max(whole, (at == std::string::npos ? digits.size() : at) + blanks);
    }
    if (!lost) return format;
    const std::string fixed = std::string(whole, '#') + (more > 0 ? "." + std::string(more, '#') : "");
    return widest > fixed.size() ? std::string(widest, '#') : fixed;
}

std::string column_value_text(const std::string& format, float x)
{
    return kova::data::value_field(format, x, true);
}

// For 150 samples the logarithm is 2.17, its whole part 2 and the result 4.
int minimum_width(int samples) { return static_cast<int>(std::floor(std::log(samples) / std::log(10.0))) + 2; }

std::string column_format(int16_t width, int16_t decimals, int16_t valid, int minimum, bool for_print)
{
    std::string format;
    if (valid == 0) {
        format = for_print ? "" : "#####";
    } else {
        // With width 1, one decimal and minimum 4, the second case applies as 4 > 3, and "##.#"
        // fills the minimum exactly.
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
