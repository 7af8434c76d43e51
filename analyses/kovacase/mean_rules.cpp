#include "mean_rules.h"

#include "number_text.h"

#include <cmath>
#include <limits>

namespace kovacase {

std::string format_curve_label(float w)
{
    const std::string digits = kova::text_form(w).substr(1);  // the sign's place dropped
    const size_t point = digits.find('.');
    const size_t position = point == std::string::npos ? 0 : point + 1;
    const double scale = position > 3 ? 1 : position == 3 ? 10 : 1000;
    // A value too large to scale (its exponent form) keeps its own digits.
    const double rounded = std::floor(scale * w + 0.5) / scale;
    if (std::fabs(scale * w) < std::numeric_limits<float>::max()) w = static_cast<float>(rounded);
    return (w < 0 ? "-" : "") + kova::text_form(w).substr(1);
}

bool geometric_by_normality(float q1, float q3)
{
    if (q3 > q1) return false;
    if (q1 <= 0.05f) return false;
    return q3 < 0.05f;
}

}  // namespace kovacase
