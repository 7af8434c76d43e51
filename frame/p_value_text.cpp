// The P value texts of the result texts, from a p-value in percent.
#include "frame.h"

#include "runtime_error.h"

#include <cmath>
#include <string>

namespace frame {

std::string p_value_digits(double percent)
{
    kova::checked(percent);
    if (percent < 0.01) return "<0.0001";
    if (percent >= 99.995) return "=1.0000";
    long k = static_cast<long>(std::floor(100.0 * percent + 0.5));
    std::string digits = "0000" + std::to_string(k);
    return "=0." + digits.substr(digits.size() - 4);
}

std::string p_value_text(double percent) { return "P" + p_value_digits(percent); }

}  // namespace frame
