#include "result_lines.h"

#include "frame.h"
#include "method.h"

namespace kovacase {

std::string format_p_value(float percent) { return frame::p_value_text(percent); }

std::string chi_square_p_text(float chi_square, float df)
{
    return "   " + format_p_value(chi_square_p_value(chi_square, df));
}

std::string separator_line() { return std::string(10, ' ') + std::string(50, '-'); }

}  // namespace kovacase
