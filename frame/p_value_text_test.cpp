// P value texts: the thresholds and the four rounded digits.
#include "frame.h"
#include "p_value_text.h"
#include "runtime_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(PValueText, ThresholdsAndFourDigits)
{
    struct Case {
        double percent;
        const char* text;
    } cases[] = {
        {-1.0, "P<0.0001"},     {0.005, "P<0.0001"},    {0.0099, "P<0.0001"}, {0.01, "P=0.0001"},
        {0.05, "P=0.0005"},     {3.21, "P=0.0321"},     {4.99996, "P=0.0500"}, {12.34, "P=0.1234"},
        {50.0, "P=0.5000"},     {99.99, "P=0.9999"},    {99.994, "P=0.9999"}, {99.995, "P=1.0000"},
        {99.996, "P=1.0000"},   {100.0, "P=1.0000"},    {1.234, "P=0.0123"},  {99.9949, "P=0.9999"},
    };
    for (const auto& c : cases) EXPECT_EQ(frame::p_value_text(c.percent), c.text) << c.percent;
    EXPECT_EQ(frame::p_value_digits(12.34), "=0.1234");
}

TEST(PValueText, RefusesNaNAndInfinity)
{
    EXPECT_THROW(frame::p_value_text(std::nan("")), kova::RunTimeError);
    EXPECT_THROW(frame::p_value_text(std::numeric_limits<double>::infinity()), kova::RunTimeError);
}

// The same p in the two precisions: 0.015 as a single is 0.01499999966472387.
// In double, R's floor(100 * 0.01499999966472387 + 0.5) is 1; as a single,
// 100 p rounds to 1.5 (the nearest single; the next one below is
// 1.5 - 2^-23), so the digits are 0002. The forms only add their texts.
TEST(PValueText, PrecisionAndForms)
{
    const double p = 0.01499999966472387;
    EXPECT_EQ(frame::p_value_in(p, frame::PForm::Bare), "P=0.0001");
    EXPECT_EQ(frame::p_value_in(p, frame::PForm::Bare, frame::PPrecision::Single), "P=0.0002");
    EXPECT_EQ(frame::p_value_in(3.21, frame::PForm::Text), " P=0.0321");
    EXPECT_EQ(frame::p_value_in(3.21, frame::PForm::Digits), "=0.0321");
    EXPECT_EQ(frame::p_value_in(-2, frame::PForm::WideCell, frame::PPrecision::Single), " <0.0001  ");
    EXPECT_EQ(frame::p_value_in(99.999, frame::PForm::BoundedCell), " >.9999 ");
}
