// The P value texts and the chi-square line of a cross table.
#include "anova_report.h"
#include "p_values.h"
#include "report.h"

#include <gtest/gtest.h>

namespace kovacate {
namespace {

TEST(CrossTabulationTexts, PValueText)
{
    const std::pair<double, const char*> cases[] = {
        {0.004, "P<0.0001"}, {3.2, "P=0.0320"}, {0.01, "P=0.0001"}, {100, "P=1.0000"}};
    for (const auto& [percent, text] : cases) EXPECT_EQ(format_p_value(percent), text) << percent;
    EXPECT_EQ(format_p_value_spaced(3.2), " P=0.0320");
}

TEST(CrossTabulationTexts, ChiSquareLine)
{
    // pchisq(8.25, 2, lower.tail = FALSE) = 0.01616349
    EXPECT_EQ(chi_square_line(8.25, 2), "  χ2値  =      8.250 (自由度  2 )     危険率 P=0.0162");
    // Exactly proportional counts: 0, P = 1.
    EXPECT_EQ(chi_square_line(0, 1), "  χ2値  =      0.000 (自由度  1 )     危険率 P=1.0000");
    EXPECT_EQ(chi_square_line(-1, 4), "  χ2値  = 計算できません (度数０の行または列があります)");
}

// F on 1 and 20 degrees of freedom through the t test of its square root.
TEST(CrossTabulationTexts, FWithOneDegreeOfFreedomAsT)
{
    EXPECT_EQ(f_p_value(4, 1, 20), analyses::t_test_p(2, 20));
    // pf(4, 1, 20, lower.tail = FALSE) = 2 * pt(-2, 20) = 0.05926
    EXPECT_NEAR(f_p_value(4, 1, 20), 5.926, 0.001);
}

// The mask of the sums of squares by the total sum of squares, at its
// boundaries.
TEST(CrossTabulationTexts, SumOfSquaresMask)
{
    const std::pair<double, const char*> cases[] = {
        {999.99999, "########.#####"},  {1000, "#########.####"},  {9999.9999, "#########.####"},
        {10000, "##########.###"},      {99999.999, "##########.###"}, {100000, "###########.##"},
        {1e7, "##############"},
    };
    for (const auto& [ss, mask] : cases) EXPECT_EQ(sum_of_squares_mask(ss), mask) << ss;
}

}  // namespace
}  // namespace kovacate
