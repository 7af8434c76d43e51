#include "result_lines.h"

#include "frame.h"
#include "kova_dll.h"
#include "kovasexi.h"

namespace kovacase {

std::string format_p_value(float percent) { return frame::p_value_text(percent); }

float chi_square_p_value(float chi_square, float df)
{
    double p = 0;
    kova_dll::cval(chi_square, df, p);
    return static_cast<float>(p);
}

std::string chi_square_p_text(float chi_square, float df)
{
    return "   " + format_p_value(chi_square_p_value(chi_square, df));
}

std::string separator_line() { return std::string(10, ' ') + std::string(50, '-'); }

ColumnRange column_range(std::vector<float> column)
{
    ColumnRange r;
    float missing = 0;
    auto n = static_cast<int16_t>(column.size() - 1);
    kova_dll::defo(n, column.data(), r.minimum, r.maximum, missing, 0);
    return r;
}

OddsRatio odds_ratio_interval(float a, float b, float c, float d)
{
    OddsRatio r;
    float zero = 0;
    kovasexi::metu(a, b, c, d, zero, r.odds, r.upper, r.lower);
    r.zero_cell = zero == 1;
    return r;
}

}  // namespace kovacase
