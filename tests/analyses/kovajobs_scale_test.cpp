// kovajobs's comparison of two rates (item 9) with person-time in units
// from 1e-7 to 1e6: the rates, their ratio with its intervals and the
// chi-square against R, and the ratio's lines alike in units of powers of 2.
// The other tests of kovajobs take counts alone, which have no unit.
#include "kovajobs_fixture.h"
#include "result_lines.h"
#include "result_numbers.h"

#include <cstdio>

namespace {

using kovajobs_test::Kovajobs;

// 30 cases in t1 against 20 in t0, typed with 17 significant digits.
std::string two_rates_script(double t1, double t0)
{
    char text[120];
    std::snprintf(text, sizeof text, "menu MEN29\nkey 2\nline 30\nline %.17g\nline 20\nline %.17g\nkey n\nkey n\n", t1, t0);
    return text;
}

// The numbers of the result line holding `label`, from past it.
std::string after_label(const std::vector<std::string>& text, const std::string& label)
{
    const std::vector<std::string> l = kova_test::lines_from(text, label, 1);
    return l.empty() ? "" : l[0].substr(l[0].find(label) + label.size());
}

const char* const kLabels[] = {"Person-time", " 曝露群の発症率", "非曝露群の発症率", "相対リスク",
                               "95％Wald信頼区間", "99％Wald信頼区間", "χ2値="};

// For each unit, in R: t1 <- 1234.567 * unit; t0 <- 2345.678 * unit;
//   30 / t1 * 1000, 20 / t0 * 1000; rr <- (30 / t1) / (20 / t0); rr * exp(c(-1, 1) * 1.96 * sqrt(1/30 + 1/20)),
//   the same with 2.576; e <- 50 * t1 / (t1 + t0); (30 - e)^2 / (50 * t1 * t0 / (t1 + t0)^2) and its
//   pchisq(., 1, lower.tail = FALSE): 14.41053527, 0.0001469777331.
TEST_F(Kovajobs, TwoRatesAtEveryScale)
{
    struct Case {
        double unit;
        double t1, t0, rate1, rate0;
    };
    const Case cases[] = {{1, 1234.567, 2345.678, 24.30001773901295, 8.526319469253666},
                          {1e5, 123456700, 234567800, 0.0002430001773901295, 8.526319469253666e-05},
                          {1e6, 1234567000, 2345678000, 2.430001773901295e-05, 8.526319469253666e-06},
                          {1e-6, 0.001234567, 0.002345678, 24300017.73901295, 8526319.469253665},
                          {1e-7, 0.0001234567, 0.0002345678, 243000177.3901295, 85263194.69253667}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        ASSERT_EQ(run(two_rates_script(1234.567 * c.unit, 2345.678 * c.unit)), 0) << trace;
        const std::vector<std::string> text = kova_test::result_text_lines(*this);
        const std::vector<std::vector<double>> want = {{c.t1, c.t0},
                                                       {c.rate1},
                                                       {c.rate0},
                                                       {2.850000851},
                                                       {1.618526276, 5.018457204},
                                                       {1.354851895, 5.995123804},
                                                       {14.41053527, 0.0001469777331}};
        for (size_t i = 0; i < want.size(); ++i) {
            const std::string line = after_label(text, kLabels[i]);
            EXPECT_TRUE(analyses_test::printed_near(line, want[i])) << kLabels[i] << line;
        }
    }
}

// Person-time 1234.5 and 2345.25 in units of powers of 2 (exact): the ratio,
// its intervals and the chi-square print alike.
TEST_F(Kovajobs, TwoRatesInvariantInExactUnits)
{
    std::vector<std::string> first;
    for (double unit : {1.0, 131072.0, 1048576.0, 1.0 / 1048576, 1.0 / 8388608}) {
        SCOPED_TRACE(unit);
        ASSERT_EQ(run(two_rates_script(1234.5 * unit, 2345.25 * unit)), 0) << trace;
        const std::vector<std::string> text = kova_test::result_text_lines(*this);
        std::vector<std::string> invariant;
        for (size_t i = 3; i < std::size(kLabels); ++i) invariant.push_back(after_label(text, kLabels[i]));
        ASSERT_NE(invariant[0], "");
        if (first.empty()) first = invariant;
        EXPECT_EQ(invariant, first);
    }
}

}  // namespace
