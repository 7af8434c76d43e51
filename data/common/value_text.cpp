#include "value_text.h"

#include "number_text.h"
#include "statistic_mask.h"
#include "text.h"

namespace kova::data {

std::string value_field(std::string_view mask, float x, bool widen)
{
    const std::string text = kova::format_statistic(mask, x);
    if (static_cast<float>(kova::val(text)) == x) return text;
    const std::string digits = kova::value_digits(x);
    // An exponent form too wide for the field keeps the statistic's shorter
    // one, so that a table in small units keeps its columns.
    if (!widen && digits.find('E') != std::string::npos && digits.size() >= mask.size()) return text;
    const size_t width = mask.size() > digits.size() ? mask.size() - digits.size() : 1;
    return std::string(width, ' ') + digits;
}

std::string range_text(const std::string& label, float min, float max, int columns)
{
    const std::string whole = "(" + label + kova::value_print_form(min) + " ～" + kova::value_print_form(max) + ")";
    if (kova::sjis_width(whole) <= columns) return whole;
    return "(" + label + kova::print_form(min) + " ～" + kova::print_form(max) + ")";
}

std::string value_text(float x)
{
    const std::string digits = kova::value_digits(x);
    return x < 0 ? digits : " " + digits;
}

}  // namespace kova::data
