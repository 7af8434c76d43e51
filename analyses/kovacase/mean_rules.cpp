#include "mean_rules.h"

#include "number_text.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace kovacase {

std::string format_curve_label(float w)
{
    const float value = w;
    const std::string digits = kova::text_form(w).substr(1);  // the sign's place dropped
    const size_t point = digits.find('.');
    const size_t position = point == std::string::npos ? 0 : point + 1;
    const double scale = position > 3 ? 1 : position == 3 ? 10 : 1000;
    // A value too large to scale (its exponent form) keeps its own digits.
    const double rounded = std::floor(scale * w + 0.5) / scale;
    if (std::fabs(scale * w) < std::numeric_limits<float>::max()) w = static_cast<float>(rounded);
    const std::string label = (w < 0 ? "-" : "") + kova::text_form(w).substr(1);
    // A label in exponent form, or one that shows fewer than three
    // significant digits of a value it does not hold exactly (a mean of
    // 3.4E-05 labelled 0, 1000339.7 labelled 1.00034E+06): the value whole
    // up to nine digits, else with three significant digits.
    int significant = 0;
    for (char c : label) {
        if (c >= '1' && c <= '9') ++significant;
        else if (c == '0' && significant > 0) ++significant;
    }
    if (value == 0 || (label.find('E') == std::string::npos && (significant >= 3 || w == value))) return label;
    const double v = value, size = std::fabs(v);
    char text[48];
    if (size >= 1000 && size < 1e9)
        std::snprintf(text, sizeof text, "%.0f", std::floor(v + 0.5));
    else if (size >= 0.001 && size < 1000)
        std::snprintf(text, sizeof text, "%.*f", 2 - static_cast<int>(std::floor(std::log10(size))), v);
    else
        std::snprintf(text, sizeof text, "%.2E", v);
    return text;
}

bool geometric_by_normality(float q1, float q3)
{
    if (q3 > q1) return false;
    if (q1 <= 0.05f) return false;
    return q3 < 0.05f;
}

}  // namespace kovacase
