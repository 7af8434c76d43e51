// The interval of a correlation coefficient: a limit near 0 keeps three
// significant digits and a blank before it in both widths.
#include "interval_text.h"

#include <gtest/gtest.h>

namespace {

TEST(IntervalText, CorrelationLimitsNearZeroKeepThreeDigits)
{
    const struct {
        double lower, upper;
        bool four_decimals;
        const char* text;
    } cases[] = {
        {-0.2958, 0.9610, true, "   -0.2958 ≦ ｒ ≦    0.9610"},
        {-0.9026, -0.0043371, true, "   -0.9026 ≦ ｒ ≦  -0.00434"},
        {0.0043371, 0.9026, true, "   0.00434 ≦ ｒ ≦    0.9026"},
        {-0.00012345, 0.00012345, true, " -1.23E-04 ≦ ｒ ≦  1.23E-04"},
        {-0.574, 0.574, false, "    -0.574 ≦ ｒ ≦     0.574"},
        {-0.90257, -0.0434, false, "    -0.903 ≦ ｒ ≦   -0.0434"},
        {-0.00012345, 0.00012345, false, " -1.23E-04 ≦ ｒ ≦  1.23E-04"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(analyses::correlation_interval(c.lower, c.upper, c.four_decimals), c.text);
}

}  // namespace
