// The shared procedures of the regression programs: the p-value texts, the
// residual plot and runs test, the pooled normality test. Expected values
// are worked by hand or come from R.
#include "normality_test.h"
#include "p_value_texts.h"
#include "p_values.h"
#include "residual_listing.h"
#include "runtime_error.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

using namespace analyses;

namespace {

struct FormCase {
    double p;
    const char *text, *bare, *cell, *short_one, *wide, *bounded;
};

TEST(PValueTexts, SevenFormsShareOneRule)
{
    const FormCase cases[] = {
        {-0.001, " P<0.0001", "P<0.0001", " <.0001 ", " <.0001 ", " <0.0001  ", " <.0001 "},
        {0.0099, " P<0.0001", "P<0.0001", " <.0001 ", " <.0001 ", " <0.0001  ", " <.0001 "},
        {0.01, " P=0.0001", "P=0.0001", "  .0001 ", "  .0001 ", "  0.0001  ", "  .0001 "},
        {12.34, " P=0.1234", "P=0.1234", "  .1234 ", "  .1234 ", "  0.1234  ", "  .1234 "},
        {0.5, " P=0.0050", "P=0.0050", "  .0050 ", "  .0050 ", "  0.0050  ", "  .0050 "},
        {3.456, " P=0.0346", "P=0.0346", "  .0346 ", "  .0346 ", "  0.0346  ", "  .0346 "},
        {99.994, " P=0.9999", "P=0.9999", "  .9999 ", "  .9999 ", "  0.9999  ", "  .9999 "},
        {99.995, " P=1.0000", "P=1.0000", " 1.0000 ", "  1.000 ", "  1.0000  ", " >.9999 "},
        {100, " P=1.0000", "P=1.0000", " 1.0000 ", "  1.000 ", "  1.0000  ", " >.9999 "},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.p);
        EXPECT_EQ(p_value_form(c.p, PForm::Text), c.text);
        EXPECT_EQ(p_value_form(c.p, PForm::Bare), c.bare);
        EXPECT_EQ(coefficient_p_text(c.p), c.bare);
        EXPECT_EQ(p_value_form(c.p, PForm::Cell), c.cell);
        EXPECT_EQ(p_value_form(c.p, PForm::ShortOneCell), c.short_one);
        EXPECT_EQ(p_value_form(c.p, PForm::WideCell), c.wide);
        EXPECT_EQ(p_value_form(c.p, PForm::BoundedCell), c.bounded);
    }
    EXPECT_EQ(significance_star(4.99), "*");
    EXPECT_EQ(significance_star(5), " ");
    EXPECT_THROW(p_value_form(std::nan(""), PForm::Text), kova::RunTimeError);
}

TEST(PValueTexts, DistributionSteps)
{
    // 100*pf(9, 1, 10, lower.tail=FALSE) = 200*pt(-3, 10) = 1.334366
    EXPECT_EQ(f_test_p_text(9, 1, 10), " P=0.0133");
    EXPECT_EQ(f_test_p_text(9, 1, 10), p_value_form(t_test_p(3, 10), PForm::Text));
    // t = 0 gives 100 in every form.
    EXPECT_EQ(t_p_cell_text(0, 12, PForm::ShortOneCell), "  1.000 ");
    // 200*pt(-2.5, 20) = 2.1234
    EXPECT_EQ(t_p_cell_text(-2.5f, 20, PForm::Cell), "  .0212 ");
}

TEST(ResidualListing, PlotField)
{
    const std::pair<int, std::string> cases[] = {
        {-1, std::string(20, ' ') + "*|"},          {0, std::string(21, ' ') + "*"},
        {1, std::string(21, ' ') + "|*"},           {20, std::string(21, ' ') + "|" + std::string(19, ' ') + "*"},
        {21, "\\\\" + std::string(19, ' ') + "|"},  {-20, " *" + std::string(19, ' ') + "|"},
        {-21, "\\\\" + std::string(19, ' ') + "|"},
    };
    for (const auto& [d, field] : cases) EXPECT_EQ(residual_plot_field(d, 21), field) << d;
    // After the 37 characters of numbers, d = 20 falls on the right "I" of
    // the axis (column 78) and d = -20 on the left one (column 38).
    EXPECT_EQ(37 + residual_plot_field(20, 21).find('*'), 78u);
    EXPECT_EQ(37 + residual_plot_field(-20, 21).find('*'), 38u);
}

TEST(ResidualListing, RunsTest)
{
    // Signs + + - - +: R = 3, A = 3, B = 2; mu = 2AB/(A+B) + 1 = 3.4,
    // s2 = (2AB-A-B) (mu-1) / (A+B) / (A+B-1) = 0.84, U = (|3-3.4|-.5)/sqrt(.84)
    const RunsTest t = runs_test({1.5f, 0.5f, -1, -2, 1});
    EXPECT_EQ(t.runs, 3);
    EXPECT_EQ(t.above, 3);
    EXPECT_EQ(t.below, 2);
    EXPECT_FLOAT_EQ(t.mu, 3.4f);
    EXPECT_FLOAT_EQ(t.s2, 0.84f);
    EXPECT_NEAR(t.u, -0.1091089, 1e-6);
    // A zero residual is a run of its own and counts in neither side.
    const RunsTest z = runs_test({1, 0, 1, -1});
    EXPECT_EQ(z.runs, 4);
    EXPECT_EQ(z.above + z.below, 3);
    // One sign only: no variance of the runs, so no runs line.
    EXPECT_EQ(runs_test({1, 2, 3}).s2, 0);
    // One residual off zero: a division by zero for the error exit.
    EXPECT_THROW(runs_test({0, 1, 0}), kova::RunTimeError);
}

TEST(ResidualListing, LinesAndRunsLine)
{
    // Residuals -2, 0, 2 around 0 with SD 2: d = -10, 0, 10.
    const std::vector<std::string> lines =
        residual_listing_lines(std::vector<double>{1, 2, 3}, {3, 2, 1}, {-2, 0, 2}, 0, 2, ResidualListingTexts{});
    // Signs -, 0, +: A = B = 1, so s2 = (2 - 1 - 1) mu / 2 / 1 = 0 and the
    // runs line is left out after the axis, the legend and an empty line.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[1], std::string(38, ' ') + "I---------+---------+---------+---------I");
    EXPECT_EQ(lines[2],
              "   1      1.000      3.000     -2.000" + std::string(11, ' ') + "*" + std::string(9, ' ') + "|");
    EXPECT_EQ(lines[3], "   2      2.000      2.000      0.000" + std::string(21, ' ') + "*");
    EXPECT_EQ(lines[5], lines[1]);
    EXPECT_EQ(lines[7], "");
    EXPECT_THROW(residual_listing_lines(std::vector<float>{1}, {1}, {1}, 1, 0, ResidualListingTexts{}), kova::RunTimeError);
}

TEST(NormalityTest, PoolingByTheSampleCount)
{
    // n*0.02275 > 4 from n = 176; n*(0.02275+0.04406) > 4 from 60;
    // n*(0.02275+0.04406+0.09185) > 4 from 26.
    const std::pair<int16_t, int> cases[] = {{25, 4}, {26, 6}, {59, 6}, {60, 8}, {175, 8}, {176, 10}};
    float counts[11] = {};
    for (const auto& [n, classes] : cases) {
        const NormalityTest t = pooled_chi_square(n, counts);
        EXPECT_EQ(t.classes, classes) << n;
        EXPECT_EQ(t.df, classes - 2) << n;
        EXPECT_EQ(t.expected[1], t.expected[10]);
        EXPECT_EQ(t.expected[5], t.expected[6]);
    }
}

TEST(NormalityTest, AValueOnACutPointCountsLow)
{
    // Mean 0, SD sqrt(8/2) = 2: the cut points are -4, -3, ... 4, and -2, 0
    // and 2 lie on the 3rd, 5th and 7th.
    const float residuals[4] = {0, -2, 0, 2};
    const NormalityTest t = residual_normality_test(3, 0, 8, residuals);
    const float expected[11] = {0, 0, 0, 1, 0, 1, 0, 1, 0, 0, 0};
    for (int j = 1; j <= 10; ++j) EXPECT_EQ(t.observed[j], expected[j]) << j;
}

// The classes about the mean in half standard deviations with divisor n - 1
// (the polynomial model's test): -2, 0 and 2 with SD sqrt(8 / 2) = 2 lie on
// the 3rd, 5th and 7th cut points and count low. Four cells:
// O <- c(1, 1, 0, 1); E <- 3 * c(.30854, .19146, .19146, .30854);
// sum((O - E)^2 / E) 0.9017216, 100 * pchisq(, 2, lower.tail = FALSE) 63.70795.
TEST(NormalityTest, ClassesByTheStandardDeviation)
{
    const double residuals[4] = {0, -2, 0, 2};
    const NormalityTest t = residual_normality_by_sd(3, residuals);
    const float expected[11] = {0, 0, 0, 1, 0, 1, 0, 1, 0, 0, 0};
    for (int j = 1; j <= 10; ++j) EXPECT_EQ(t.observed[j], expected[j]) << j;
    EXPECT_EQ(t.classes, 4);
    EXPECT_NEAR(t.chi, 0.9017216, 1e-5);
    EXPECT_NEAR(t.p, 63.70795, 1e-3);
}

}  // namespace
