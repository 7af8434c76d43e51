// The ROC statistics and the covariate adjustment against R; the rounding
// of adjusted test values and the p-value texts of the report.
#include "method.h"
#include "p_value_texts.h"
#include "statistic_mask.h"

#include <gtest/gtest.h>

namespace {

// Disease absent: t0 <- c(1, 2, 3, 3, 5, 6, 8, 4); present: t1 <- c(2, 5, 7,
// 8, 9, 10); as is and shifted by 1000. Flags 0 and 1 against the cut 0.5;
// vectors from element 1.
struct Curve {
    std::vector<float> flags{0}, values{0};
    explicit Curve(float offset)
    {
        for (float x : {1, 2, 3, 3, 5, 6, 8, 4}) flags.push_back(0), values.push_back(x + offset);
        for (float x : {2, 5, 7, 8, 9, 10}) flags.push_back(1), values.push_back(x + offset);
    }
};

// R: mean(t0), mean(t1), sd(t0), sd(t1); 1 / var.test(t0, t1)$statistic and
// 100 * its p.value; t.test(t0, t1, var.equal = TRUE) with 100 * p
TEST(RocStatistics, GroupsComparedAsR)
{
    for (float offset : {0.0f, 1000.0f}) {
        Curve c(offset);
        kovarocc::GroupStatistics s = kovarocc::group_statistics(14, 0.5f, c.flags.data(), c.values.data());
        EXPECT_EQ(s.count[0], 8);
        EXPECT_EQ(s.count[1], 6);
        EXPECT_NEAR(s.mean[0] - offset, 4, 1e-4) << offset;
        EXPECT_NEAR(s.mean[1] - offset, 6.83333333333, 1e-4) << offset;
        EXPECT_EQ(s.min[0], 1 + offset);
        EXPECT_EQ(s.max[1], 10 + offset);
        ASSERT_TRUE(kovarocc::standard_deviations(s));
        EXPECT_NEAR(s.squares[0], 2.26778683806, 1e-5) << offset;
        EXPECT_NEAR(s.squares[1], 2.9268868558, 1e-5) << offset;
        const kovarocc::GroupTests g = kovarocc::group_tests(s);
        EXPECT_NEAR(g.f, 1.66574074074, 1e-4) << offset;
        EXPECT_NEAR(g.variance_p, 52.0209633522, 1e-2) << offset;
        EXPECT_NEAR(g.t, -2.04686853372, 1e-4) << offset;
        EXPECT_EQ(g.df, 12.0f);
        EXPECT_NEAR(g.p, 6.32201794879, 1e-3) << offset;
    }
}

// A group whose values are all equal is not compared, at any offset and in
// small units; its sum of squares stays as it was.
TEST(RocStatistics, GroupWithoutSpreadIsNotCompared)
{
    const struct {
        float scale, offset;
    } forms[] = {{1, 0}, {1, 1e6f}, {1e-7f, 0}};
    for (const auto& [scale, offset] : forms) {
        std::vector<float> flags{0, 0, 0, 0, 0, 1, 1, 1, 1, 1}, values{0};
        for (float x : {3, 3, 3, 3, 1, 2, 4, 6, 7}) values.push_back(x * scale + offset);
        kovarocc::GroupStatistics s = kovarocc::group_statistics(9, 0.5f, flags.data(), values.data());
        const double squares = s.squares[1];
        EXPECT_FALSE(kovarocc::standard_deviations(s)) << offset << " " << scale;
        EXPECT_EQ(s.squares[1], squares);
    }
}

// The table's best cut-off 7: 4 of 6 diseased and 1 of 8 healthy at or
// above it. R: chisq.test(matrix(c(7, 1, 2, 4), 2)): 2.33981481481, 100 * p
// 12.6104544329; the area wilcox.test(t1, t0)$statistic / 48 = 0.78125 with
// the Hanley-McNeil standard error 0.13617 (ties counted D^2 / 3), in R with
// A = 0.78125 and u <- sort(unique(c(t0, t1))):
// Q1 <- sum(sapply(u, function(v) sum(t0 == v) * (sum(t1 > v)^2 + sum(t1 > v) * sum(t1 == v) +
//     sum(t1 == v)^2 / 3))) / (6^2 * 8);
// Q2 <- sum(sapply(u, function(v) sum(t1 == v) * (sum(t0 < v)^2 + sum(t0 < v) * sum(t0 == v) +
//     sum(t0 == v)^2 / 3))) / (8^2 * 6);
// sqrt((A * (1 - A) + 5 * (Q1 - A^2) + 7 * (Q2 - A^2)) / 48) = 0.136174097.
TEST(RocStatistics, TableAreaAndBestCutOffAsR)
{
    // 12000001 to 12000010 still hold every cut-off.
    for (float offset : {0.0f, 1000.0f, 12000000.0f}) {
        Curve c(offset);
        int16_t m = 0;
        kova::Mat<float> t = kovarocc::roc_table(14, c.flags.data(), c.values.data(), m);
        ASSERT_EQ(m, 10) << offset;  // length(unique(c(t0, t1)))
        int best = 0;
        for (int i = 1; i <= m; ++i)
            if (t(i, kovarocc::kCutOff + 1) == 7 + offset) best = i;
        ASSERT_GT(best, 0) << offset;
        EXPECT_NEAR(t(best, kovarocc::kSensitivity + 1), 4.0 / 6, 1e-6);
        EXPECT_NEAR(t(best, kovarocc::kFalsePositive + 1), 1.0 / 8, 1e-6);
        const float chi = t(best, kovarocc::kChiSquare + 1);
        EXPECT_NEAR(chi, 2.33981481481, 1e-4) << offset;
        const kovarocc::GroupStatistics s = kovarocc::group_statistics(14, 0.5f, c.flags.data(), c.values.data());
        const kovarocc::CutOffTable cut = kovarocc::cut_off_table(s, 4.0f / 6, 0.125f, chi);
        EXPECT_EQ(cut.tn, 7);
        EXPECT_EQ(cut.fp, 1);
        EXPECT_EQ(cut.fn, 2);
        EXPECT_EQ(cut.tp, 4);
        EXPECT_NEAR(cut.p, 12.6104544329, 1e-3);
        const auto [a, se] = kovarocc::roc_area(14, m, 0.5f, c.flags.data(), c.values.data(),
                                                t.column(kovarocc::kCutOff + 1), false);
        EXPECT_NEAR(a, 0.78125, 1e-6) << offset;
        EXPECT_NEAR(se, 0.13617, 1e-5) << offset;
        EXPECT_NEAR(kovarocc::roc_area(14, m, 0.5f, c.flags.data(), c.values.data(), t.column(kovarocc::kCutOff + 1),
                                       true).first,
                    0.21875, 1e-6);
    }
}

// Yates's correction stops at zero: where |ad - bc| is at most n / 2 the
// corrected chi-square is 0, as R's chisq.test gives (X-squared = 0, p = 1):
// chisq.test(matrix(c(2, 2, 2, 2), 2)) and chisq.test(matrix(c(4, 0, 3, 1),
// 2)) both give X-squared = 0; then no cut-off is best.
TEST(RocStatistics, YatesChiSquareNeverBelowZero)
{
    std::vector<float> flags{0}, values{0};
    for (float x : {1, 2, 3, 4}) flags.push_back(0), values.push_back(x);
    for (float x : {1, 2, 3, 4}) flags.push_back(1), values.push_back(x);
    int16_t m = 0;
    const kova::Mat<float> t = kovarocc::roc_table(8, flags.data(), values.data(), m);
    ASSERT_EQ(m, 4);
    const std::vector<double> chi = kovarocc::yates_chi_squares(8, flags.data(), values.data(), t, m);
    for (int i = 1; i <= m; ++i) {
        EXPECT_EQ(chi[static_cast<size_t>(i)], 0.0) << i;
        EXPECT_EQ(t(i, kovarocc::kChiSquare + 1), 0.0f) << i;
    }
    // One present value above every absent one: at cut-off 5 the table is
    // 4 0 / 3 1, |ad - bc| = 4 = n / 2, corrected to 0 as well.
    values[8] = 5;
    const kova::Mat<float> u = kovarocc::roc_table(8, flags.data(), values.data(), m);
    ASSERT_EQ(m, 5);
    EXPECT_EQ(kovarocc::yates_chi_squares(8, flags.data(), values.data(), u, m)[5], 0.0);
}

TEST(RocStatistics, ExactIntervalsAndAreaComparisonAsR)
{
    // binom.test(x, n)$conf.int
    const struct {
        double x, n, lower, upper;
    } cases[] = {{4, 6, 0.222778095504, 0.956728131707}, {7, 8, 0.473490329125, 0.996840276469},
                 {6, 6, 0.54074187356, 1},               {0, 8, 0, 0.369416647553},
                 {1, 6, 0.00421074451449, 0.641234578998}};
    for (const auto& c : cases) {
        const auto [lower, upper] = kovarocc::exact_interval(c.x / c.n, c.n);
        EXPECT_NEAR(lower, c.lower, 1e-5) << c.x << "/" << c.n;
        EXPECT_NEAR(upper, c.upper, 1e-5) << c.x << "/" << c.n;
    }
    // z <- (0.78125 - 0.6) / sqrt(0.13617^2 + 0.1^2); 200 * pnorm(-abs(z))
    double z = 0;
    double p = 0;
    ASSERT_TRUE(kovarocc::compare_areas(0.78125, 0.13617, 0.6, 0.1, z, p));
    EXPECT_NEAR(z, 1.07283706303, 1e-5);
    EXPECT_NEAR(p, 28.3344228314, 1e-2);
    EXPECT_FALSE(kovarocc::compare_areas(0.7, 0, 0.6, 0, z, p));
    // Areas of tiny standard errors: z past the digits of a single, as
    // printed (two decimals). sprintf("%.2f", 0.41 / sqrt(1e-12 + 4e-12)) 183357.57
    // (the single's 183357.58)
    ASSERT_TRUE(kovarocc::compare_areas(0.91, 1e-6, 0.5, 2e-6, z, p));
    EXPECT_EQ(kova::format_statistic("######.##", z), "183357.57");
}

// The test adjusted for age, as is and with age shifted by 1000 (the fit
// and the adjusted values do not change). R:
//   age <- c(30,45,52,38,60,41,55,48,35,62); flag <- c(0,0,1,0,1,0,1,1,0,1)
//   test <- c(3.5,4,6.5,3,8,4.5,7,6,2.5,7.5); m <- lm(test ~ age + flag); s <- summary(m)
//   coef(s); s$fstatistic; 100 * pf(50.2525709585, 2, 7, lower.tail = FALSE)
//   test - coef(m)["age"] * (age - mean(age))
TEST(AdjustedValues, RegressionAsR)
{
    const float age[] = {30, 45, 52, 38, 60, 41, 55, 48, 35, 62}, flag[] = {0, 0, 1, 0, 1, 0, 1, 1, 0, 1};
    const float test[] = {3.5f, 4, 6.5f, 3, 8, 4.5f, 7, 6, 2.5f, 7.5f};
    for (float offset : {0.0f, 1000.0f}) {
        // Columns 0 (the adjusted values), 1 age, 2 the flag, 3 the test, one higher.
        kova::Mat<float> x(10, 4, 0.0f);
        for (int r = 1; r <= 10; ++r) {
            x(r, 2) = age[r - 1] + offset;
            x(r, 3) = flag[r - 1];
            x(r, 4) = test[r - 1];
        }
        kovarocc::Regression m;
        m.n = 10;
        m.k = 1;
        m.p = 2;
        ASSERT_EQ(kovarocc::fit_adjustment(x, m), kovarocc::AdjustmentEnd::Fitted);
        EXPECT_NEAR(m.b[1], 0.101145038168, 1e-6) << offset;
        EXPECT_NEAR(m.b[2], 1.719847328244, 1e-5) << offset;
        EXPECT_NEAR(m.t[1], 2.84401845472, 1e-4) << offset;
        EXPECT_NEAR(m.t[2], 2.37511162770, 1e-4) << offset;
        const kovarocc::ModelTests tests = kovarocc::model_tests(m);
        EXPECT_NEAR(tests.f, 50.2525709585, 1e-3) << offset;
        EXPECT_EQ(tests.df1, 2.0f);
        EXPECT_EQ(tests.df2, 7.0f);
        EXPECT_NEAR(tests.p, 0.00704434813927, 1e-5) << offset;
        EXPECT_NEAR(tests.coefficient_p[1], 2.49008384694, 1e-3) << offset;  // 100 * Pr(>|t|) of age
        EXPECT_NEAR(x(1, 1), 5.17900763359, 1e-4) << offset;
        EXPECT_NEAR(x(5, 1), 6.64465648855, 1e-4) << offset;
        EXPECT_NEAR(x(10, 1), 5.94236641221, 1e-4) << offset;
    }
    // No residual degree of freedom: no fit.
    kova::Mat<float> small(3, 4, 1.0f);
    kovarocc::Regression none;
    none.n = 3;
    none.k = 1;
    none.p = 2;
    EXPECT_EQ(kovarocc::fit_adjustment(small, none), kovarocc::AdjustmentEnd::TooFewSamples);
}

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
