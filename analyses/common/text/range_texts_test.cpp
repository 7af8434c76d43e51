// The smallest and largest values of the tables of basic statistics: at
// every size each stands apart from the text before it and reads back as
// the value it shows; in fixed form as the very single.
#include "range_mask.h"
#include "regression_masks.h"
#include "split_line.h"
#include "statistic_mask.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// The value of `text`, a number after blanks, and the unit of its last
// printed digit.
double read_back(const std::string& text, double& unit)
{
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    const std::string token = text.substr(text.find_first_not_of(' '));
    const size_t e = token.find('E');
    const std::string mantissa = token.substr(0, e);
    const size_t point = mantissa.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    unit = std::pow(10.0, (e == std::string::npos ? 0 : std::atoi(token.c_str() + e + 1)) - decimals);
    return v;
}

TEST(RangeTexts, ApartFromTheTextBeforeThemAtEverySize)
{
    const float values[] = {1.234567e-7f, -1.234567e-7f, 4.5e-5f,    -0.00321f,  0.5f,        -3.25f,
                            12.125f,      -999.999f,     12345.6f,   -99999.9f,  1234567.0f,  -9999999.0f,
                            1.2e7f,       -1.23456e9f,   1.2345e10f, -1.234567e12f, -3.4e38f,
                            // Data far from 0 and with seven digits: the masks drop the last.
                            100007.5f,    -1000146.75f,  1000000.5f, 146.7747f,  -12345.67f};
    for (const float v : values) {
        const std::string range = analyses::range_text(v);
        const std::string min_max = analyses::min_max_text(v);
        for (const auto& [text, width] : {std::pair{range, size_t{11}}, std::pair{min_max, size_t{14}}}) {
            SCOPED_TRACE(text);
            ASSERT_FALSE(text.empty());
            EXPECT_EQ(text[0], ' ');
            double unit = 0;
            const double shown = read_back(text, unit);
            // Up to 1e7 the column keeps its width unless the digits need more.
            const size_t digits = text.size() - text.find_first_not_of(' ');
            if (std::fabs(v) <= 1.2e7f) {
                EXPECT_EQ(text.size(), std::max(width, digits + 1));
            }
            if (text.find('E') == std::string::npos) {
                EXPECT_EQ(static_cast<float>(shown), v);
            }
            EXPECT_LE(std::fabs(shown - v), std::max(unit, 1e-6 * std::fabs(v))) << v;
            // A value shown exactly (0.5, the single -3.4E+38) may show fewer.
            if (static_cast<float>(shown) != v) {
                EXPECT_LE(unit, 0.01 * std::fabs(v) * 1.000001) << "fewer than three significant digits of " << v;
            }
        }
    }
}

}  // namespace

// The boundary of a split keeps every digit of its single, and a small one
// three significant digits (R: f32(70.5 * 10^c(0, -6)) + c(0, 1e5, 1e6)).
TEST(SplitLine, BoundaryWithEveryDigitOfItsSingle)
{
    const struct {
        float boundary;
        const char* value;
    } cases[] = {{0.5f, " 0.5 "},          {-0.25f, "-0.25 "},          {70.5f, " 70.5 "},
                 {100070.5f, " 100070.5 "}, {1000070.5f, " 1000070.5 "}, {7.05e-5f, " 7.05E-05 "},
                 {3e-6f, " 3.00E-06 "}};
    for (const auto& c : cases)
        EXPECT_EQ(analyses::split_line(1, c.boundary),
                  std::string(12, ' ') + "変数 1 のデータで分割（基準値は" + c.value + "）");
}
