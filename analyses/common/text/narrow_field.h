// A statistic in a result line whose number field is too narrow for three
// significant digits of a small value (an odds ratio of 2.01E-08 in
// "#####.##", a proportion of 1.23E-05 in "##.####").
#pragma once

#include "statistic_mask.h"

#include <cfloat>
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace analyses {

namespace narrow_field_detail {

// The significant digits of the number that starts at `at` of `text`
// (blanks before it skipped), up to its exponent.
inline int mantissa_digits(const std::string& text, size_t at)
{
    while (at < text.size() && text[at] == ' ') ++at;
    int n = 0;
    bool started = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '-' || c == '+' || c == '.') continue;
        if (c < '0' || c > '9') break;
        started = started || c != '0';
        if (started) ++n;
    }
    return n;
}

}  // namespace narrow_field_detail

// As kova::format_statistic with a mask of one number field; where the
// field cannot hold three significant digits of the value (its exponent form
// there keeps one or two), the field is widened in front to ten characters,
// so that the value keeps them ("1.23E-05", "0.00123"). A value the field
// shows with three digits, or exactly, keeps the line as the mask lays it out.
inline std::string narrow_field_statistic(std::string_view mask, double value)
{
    const std::string out = kova::format_statistic(mask, value);
    if (value == 0 || !std::isfinite(value)) return out;
    size_t at = 0;
    while (at < mask.size() && mask[at] != '#' && !(mask[at] == '.' && at + 1 < mask.size() && mask[at + 1] == '#'))
        ++at;
    size_t end = at;
    while (end < mask.size() && (mask[end] == '#' || mask[end] == '.')) ++end;
    constexpr size_t kWidth = 10;
    if (at >= mask.size() || end - at >= kWidth) return out;
    std::string wide(mask);
    wide.insert(at, kWidth - (end - at), '#');
    const std::string widened = kova::format_statistic(wide, value);
    // Widened in front where that gains digits, or where the value would
    // otherwise run past the field and push the rest of the line along.
    const bool gains = narrow_field_detail::mantissa_digits(widened, at) > narrow_field_detail::mantissa_digits(out, at);
    return gains || out.size() > mask.size() ? widened : out;
}

// An exact probability (a binomial tail) in a mask of a label, "=" and one
// number field, as narrow_field_statistic writes it; one below the smallest
// normal double, where the terms of its sum have vanished, is no 0 but "<"
// in place of the last "=" and that bound with three digits in the field
// ("直接確率 <  2.23E-308").
inline std::string exact_p_statistic(std::string_view mask, double p)
{
    if (!(p >= 0 && p < DBL_MIN)) return narrow_field_statistic(mask, p);
    std::string text(mask);
    const size_t field = text.find('#');
    const size_t equals = text.rfind('=', field);
    if (field == std::string::npos || equals == std::string::npos) return narrow_field_statistic(mask, p);
    text[equals] = '<';
    size_t end = field;
    while (end < text.size() && (text[end] == '#' || text[end] == '.')) ++end;
    const std::string bound = " 2.23E-308";
    const size_t width = std::max(end - field, bound.size());
    return text.substr(0, field) + std::string(width - bound.size(), ' ') + bound + text.substr(end);
}

}  // namespace analyses
