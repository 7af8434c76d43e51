#include "verdict_text.h"

#include "p_value_text.h"

#include <cmath>

namespace kovatest {

std::string p_value_text(double p_percent) { return frame::p_value_in(p_percent, frame::PForm::Text); }

std::string f_p_digits(double p_percent)
{
    if (p_percent < 0.1) return " P<0.001";
    if (p_percent >= 99.95) return " P=1.000";
    const long k = static_cast<long>(std::floor(10 * p_percent + 0.5));
    const std::string digits = "000" + std::to_string(k);
    return " P=0." + digits.substr(digits.size() - 3);
}

std::string f_test_text(const FTest& f)
{
    return f_p_digits(f.p_percent) +
           (f.unequal_variances ? " (両側検定)---> 「不等分散」" : " (両側検定)---> 「等分散」");
}

}  // namespace kovatest
