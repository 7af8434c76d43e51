// The result lines of the case-control program and the rules of the mean's picture.
#include "mean_rules.h"
#include "method.h"
#include "p_values.h"
#include "report.h"

#include <gtest/gtest.h>

namespace kovacase {
namespace {

TEST(CaseControlLines, PValueText)
{
    struct Case {
        float percent;
        const char* text;
    };
    const Case cases[] = {
        {0.005f, "P<0.0001"},
        // 99.995 rounds to 10000: the whole probability, never "P=0.0000".
        {99.995f, "P=1.0000"},
        {99.996f, "P=1.0000"},
        {3.2f, "P=0.0320"},
        {45.678f, "P=0.4568"},  // INT(4567.8 + 0.5)
    };
    for (const Case& c : cases) EXPECT_EQ(format_p_value(c.percent), c.text) << c.percent;
}

TEST(CaseControlLines, ChiSquarePText)
{
    EXPECT_EQ(analyses::chi_square_p(0, 1), 100.0f);
    EXPECT_EQ(chi_square_p_text(0, 1), "   P=1.0000");
    // pchisq(20/3, 1, lower.tail = FALSE) = 0.009823274508
    EXPECT_NEAR(analyses::chi_square_p(20.0f / 3, 1), 0.9823274508f, 1e-4);
    EXPECT_EQ(chi_square_p_text(20.0f / 3, 1), "   P=0.0098");
    // pchisq(7.8, 3, lower.tail = FALSE) = 0.05033109786
    EXPECT_EQ(chi_square_p_text(7.8f, 3), "   P=0.0503");
    EXPECT_EQ(separator_line(), std::string(10, ' ') + std::string(50, '-'));
}

// The crude table's odds ratio line by its case: 0 when a d = 0, an
// unbounded upper limit, or the limits of the table with 0.5 added.
TEST(CaseControlLines, CrudeOddsRatioLines)
{
    EXPECT_TRUE(crude_lines(CrudeEstimates{}).empty());
    struct Case {
        bool zero_odds;
        OddsRatio odds;
        const char* ending;
    } cases[] = {
        {true, {}, "=    0"},
        {false, {5, 0.5f, 2e6f, true}, " ∞ ]       (近似)"},
        {false, {5, 0.5f, 50, true}, " ]       (近似計算値)"},
        {false, {5, 0.5f, 50, false}, "50.00 ]"},
    };
    for (const Case& c : cases) {
        CrudeEstimates e;
        e.shown = true;
        e.chi = 0.9807692f;  // chisq.test(matrix(c(25, 40, 25, 60), 2)): p 0.322009
        e.zero_odds = c.zero_odds;
        e.odds = c.odds;
        const std::vector<std::string> lines = crude_lines(e);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_TRUE(lines[0].ends_with("0.981  P=0.3220")) << lines[0];
        EXPECT_TRUE(lines[1].ends_with(c.ending)) << lines[1];
    }
}

// Limits (and the synergy index) far below 1 keep three significant digits, in
// fixed form down to 0.001 and in exponent form below, a blank before each.
TEST(CaseControlLines, SmallLimitsKeepThreeSignificantDigits)
{
    using Kind = MatchedOddsRatio::Kind;
    CrudeEstimates crude;
    crude.shown = true;
    crude.odds = {0.0123f, 1.234e-4f, 0.00456f, false};
    SynergyIndex synergy;
    synergy.computable = synergy.interval = true;
    synergy.index = 0.0123;
    synergy.or10 = 1.234e-4;
    synergy.or01 = synergy.or11 = 0.00456;
    synergy.lower90 = synergy.lower95 = 1.234e-4;
    synergy.upper90 = synergy.upper95 = 0.00456;
    const std::string synergy_line = synergy_index_lines(synergy)[11];
    EXPECT_NE(synergy_line.find("=   0.0123 "), std::string::npos) << synergy_line;
    const std::vector<std::string> odds = synergy_index_lines(synergy);
    EXPECT_TRUE(odds[5].ends_with("1     1.23E-04")) << odds[5];
    EXPECT_TRUE(odds[7].ends_with(")  0.00456   0.00456 ")) << odds[7];
    const std::string matched = matched_odds_ratio_lines({Kind::Finite, 1.234e-4, 1e-5, 0.00456})[0];
    EXPECT_TRUE(matched.ends_with("=  1.23E-04")) << matched;
    const std::string texts[] = {
        synergy_line,
        relative_risk_line({0.0123f, 1.234e-4f, 0.00456f}),
        matched_odds_ratio_lines({Kind::Finite, 0.0123, 1.234e-4, 0.00456})[2],
        matched_odds_ratio_lines({Kind::Zero, 0, 0, 0.00456})[2],
        matched_odds_ratio_lines({Kind::Infinite, 0, 1.234e-4, 0})[2],
        crude_lines(crude)[1],
    };
    for (const std::string& t : texts) {
        const bool lower = t.find("0 ～") == std::string::npos, upper = t.find("∞") == std::string::npos;
        EXPECT_EQ(t.find(" 1.23E-04 ～") != std::string::npos, lower) << t;
        EXPECT_EQ(t.find(" 0.00456 ") != std::string::npos, upper) << t;
    }
}

// The smallest and largest values in the print statement's form, an
// exponent form with three significant digits.
TEST(CaseControlLines, ValueTextKeepsThreeDigitsInExponentForm)
{
    const std::pair<float, const char*> cases[] = {
        {1e38f, " 1.00E+38 "}, {-1.5e7f, "-1.50E+07 "}, {2e-9f, " 2.00E-09 "}, {1.23457e-5f, " 1.23457E-05 "},
        {12.5f, " 12.5 "},     {1, " 1 "},
    };
    for (const auto& [v, text] : cases) EXPECT_EQ(value_text(v), text) << v;
}

TEST(MeanRules, CurveLabels)
{
    EXPECT_EQ(format_curve_label(123.456f), "123");
    EXPECT_EQ(format_curve_label(12.345f), "12.3");
    EXPECT_EQ(format_curve_label(1.23456f), "1.235");
    EXPECT_EQ(format_curve_label(-12.345f), "-12.3");
    EXPECT_EQ(format_curve_label(4), "4");
    // Three significant digits at least, whole up to nine digits, never 0
    // for a value that is not; beyond the scaling's range no overflow.
    EXPECT_EQ(format_curve_label(1000339.7f), "1000340");
    EXPECT_EQ(format_curve_label(-1000339.7f), "-1000340");
    EXPECT_EQ(format_curve_label(0.0123456f), "0.0123");
    EXPECT_EQ(format_curve_label(3.397e-5f), "3.40E-05");
    EXPECT_EQ(format_curve_label(0.5f), ".5");
    EXPECT_EQ(format_curve_label(5e37f), "5.00E+37");
}

TEST(MeanRules, GeometricOnlyWhenTheLogarithmsFitClearlyBetter)
{
    struct Case {
        float q1, q3;
        bool geometric;
    };
    const Case cases[] = {
        {0.2f, 0.01f, true},    // raw values far from normal, logarithms close
        {0.2f, 0.3f, false},    // the logarithms fit worse
        {0.05f, 0.01f, false},  // the raw values fit well enough
        {0.2f, 0.05f, false},   // the logarithms not close enough
        {1, 1, false},          // nothing computed
    };
    for (const Case& c : cases) EXPECT_EQ(geometric_by_normality(c.q1, c.q3), c.geometric) << c.q1 << " " << c.q3;
}

}  // namespace
}  // namespace kovacase
