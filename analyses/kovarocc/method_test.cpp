// The rounding of adjusted test values and the p-value texts of the report.
#include "p_value_texts.h"
#include "rounding.h"

#include <gtest/gtest.h>

namespace {

TEST(AdjustedValues, DecimalsAndHalfUpRounding)
{
    // One decimal more than the unadjusted values need, at most 3.
    EXPECT_EQ(kovarocc::adjusted_decimals_for(0), 1.0f);
    EXPECT_EQ(kovarocc::adjusted_decimals_for(2), 3.0f);
    EXPECT_EQ(kovarocc::adjusted_decimals_for(3), 3.0f);
    // Half up on the fraction above the floor (R: floor(z * 10^d + 0.5) / 10^d).
    struct Case {
        float z, decimals, rounded;
    } cases[] = {{-1.25f, 1, -1.2f}, {1.25f, 1, 1.3f}, {-1.26f, 1, -1.3f}, {5.232626f, 1, 5.2f},
                 {0.0005f, 3, 0.001f}, {2.71828f, 3, 2.718f}, {7.0f, 1, 7.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(kovarocc::round_adjusted(c.z, c.decimals), c.rounded) << c.z;
}

TEST(PValueTexts, WithAndWithoutTheLeadingBlank)
{
    // p in percent: four digits of INT(100 p + 0.5); from 99.995 the text of 1.
    struct Case {
        double p;
        const char* text;
    } cases[] = {{0.004, " P<0.0001"}, {0.01, " P=0.0001"},   {1.23, " P=0.0123"},  {4.5678, " P=0.0457"},
                 {99.99, " P=0.9999"}, {99.995, " P=1.0000"}, {99.996, " P=1.0000"}};
    for (const Case& c : cases) {
        EXPECT_EQ(analyses::p_value_form(c.p, analyses::PForm::Text), c.text) << c.p;
        EXPECT_EQ(analyses::p_value_form(c.p, analyses::PForm::Bare), c.text + 1) << c.p;
    }
}

}  // namespace
