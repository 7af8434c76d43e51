// kovafact's counting rules, the plotted loadings and the names of its
// scores file.
#include "rules.h"

#include "loading_plot.h"

#include <gtest/gtest.h>

namespace {

TEST(FactorRules, DefaultCountOfFactorsByTheAnalysedVariables)
{
    const struct {
        int p, m;
    } cases[] = {{3, 2}, {13, 2}, {14, 3}, {19, 4}, {26, 5}, {32, 6}, {39, 7}, {47, 8}, {51, 8}, {52, 9}, {61, 9}, {62, 10}, {200, 10}};
    for (const auto& c : cases) EXPECT_EQ(kovafact::default_factor_count(c.p), c.m) << c.p;
}

TEST(FactorRules, LargestCountAndIterationLimit)
{
    EXPECT_EQ(kovafact::max_factor_count(3), 3);
    EXPECT_EQ(kovafact::max_factor_count(20), 20);
    EXPECT_EQ(kovafact::max_factor_count(21), 20);
    EXPECT_EQ(kovafact::iteration_limit(3), 1999);
    EXPECT_EQ(kovafact::iteration_limit(50), 1999);
    EXPECT_EQ(kovafact::iteration_limit(51), 510);
    EXPECT_EQ(kovafact::iteration_limit(200), 2000);
}

// Rounded to three decimals first, then 150 pixels a unit: in R
// floor(150 * floor(1000 * x + 0.5) / 1000 + 0.5) beside floor(150 * x + 0.5)
// unrounded (74 and -74 for +-0.4966).
TEST(FactorRules, LoadingPlottedFromThreeDecimals)
{
    const struct {
        double loading;
        int pixels;
    } cases[] = {{0.4996, 75}, {-0.4996, -75}, {0.4966, 75}, {-0.4966, -75}, {0.4994, 75}, {0.0, 0}, {1.0, 150}};
    for (const auto& c : cases)
        EXPECT_EQ(analyses::loading_pixels(kovafact::plotted_loading(c.loading)), c.pixels) << c.loading;
}

TEST(FactorRules, ScoreNamesCarryTheDataPathWithoutItsDrive)
{
    EXPECT_EQ(kovafact::score_names(3, "C:\\work\\test"),
              (std::vector<std::string>{"第 1因子得点 \\work\\test", "第 2因子得点", "第 3因子得点"}));
    EXPECT_EQ(kovafact::score_names(1, "/data/my.set/study"), (std::vector<std::string>{"第 1因子得点 /data/my.set/study"}));
    EXPECT_EQ(kovafact::score_names(12, "x")[11], "第 12因子得点");
}

}  // namespace
