// Two groups compared from their summaries: against R's t.test and
// var.test on small data sets (far from 0 and in small units too), the
// identities between Student's, Welch's and the pooled t and between F and
// its mirror, the same tests at every exact scale, and the no-spread rule.
#include "two_group_tests.h"

#include "p_values.h"
#include "runtime_error.h"
#include "scaled_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using analyses::GroupSummary;
using analyses::TwoGroupTest;

// Count, mean and SD of the values, in double in two passes.
GroupSummary summary(const std::vector<double>& values)
{
    GroupSummary g;
    g.n = static_cast<double>(values.size());
    for (double v : values) g.mean += v;
    g.mean /= g.n;
    double ss = 0;
    for (double v : values) ss += (v - g.mean) * (v - g.mean);
    g.sd = g.n > 1 ? std::sqrt(ss / (g.n - 1)) : 0;
    return g;
}

void expect_relative(double actual, double expected, double tolerance, const std::string& what)
{
    EXPECT_NEAR(actual, expected, tolerance * std::fabs(expected)) << what;
}

// R's figures for one pair of groups: Welch's P on the truncated df, the
// F ratio 1 or more with its df.
struct Expected {
    double t_student, p_student, t_welch;
    float df_welch;
    double p_welch, f;
    float df1, df2;
    double variance_p;
    bool unequal;
};

void expect_matches(const TwoGroupTest& r, const Expected& e, double n1, double n2, const std::string& what)
{
    ASSERT_TRUE(r.tested) << what;
    // t and F are held as singles: 1e-6 covers their rounding and its
    // effect on P.
    expect_relative(r.t_student, e.t_student, 1e-6, what + " Student's t");
    EXPECT_EQ(r.df_student, n1 + n2 - 2) << what;
    expect_relative(r.p_student, e.p_student, 1e-5, what + " Student's P");
    expect_relative(r.t_welch, e.t_welch, 1e-6, what + " Welch's t");
    EXPECT_EQ(r.df_welch, e.df_welch) << what;
    expect_relative(r.p_welch, e.p_welch, 1e-5, what + " Welch's P");
    expect_relative(r.variance.f, e.f, 1e-6, what + " F");
    EXPECT_EQ(r.variance.df1, e.df1) << what;
    EXPECT_EQ(r.variance.df2, e.df2) << what;
    expect_relative(r.variance.p, e.variance_p, 1e-5, what + " variance P");
    EXPECT_EQ(r.unequal, e.unequal) << what;
    EXPECT_EQ(r.t, e.unequal ? r.t_welch : r.t_student) << what;
    EXPECT_EQ(r.df, e.unequal ? r.df_welch : r.df_student) << what;
    EXPECT_EQ(r.p, e.unequal ? r.p_welch : r.p_student) << what;
}

struct Case {
    const char* name;
    std::vector<double> x, y;
    Expected e;
};

// In R, with x and y as below:
//   s <- t.test(x, y, var.equal=TRUE); w <- t.test(x, y); v <- var.test(x, y)
//   s$statistic; s$p.value*100; w$statistic; floor(w$parameter)
//   2*pt(-abs(w$statistic), floor(w$parameter))*100
//   v$statistic (or 1/v$statistic when below 1, df swapped); v$p.value*100
TEST(TwoGroupTest, MatchesRsTTestAndVarTest)
{
    const std::vector<Case> cases = {
        {"similar spreads: Student's t",
         {5.1, 4.9, 6.2, 5.8, 6.0, 5.5, 5.3},
         {4.1, 4.5, 3.9, 5.0, 4.4, 4.8, 4.2, 4.6, 4.3},
         {5.44764948089, 0.00859232981115, 5.2215421444, 10, 0.0389007978915, 1.92159468439, 6, 8, 38.5571340341,
          false}},
        {"group 2 ten times as spread: Welch's t",
         {10, 12, 9, 11, 10.5, 9.5},
         {2, 15, 8, 25, -3, 12, 18, 30},
         {-0.661564247053, 52.0751649871, -0.769591404741, 7, 46.6712848586, 105.780612245, 7, 5, 0.00791050626787,
          true}},
        {"far from 0: 1e6 + small spread",
         {1e6 + 0.5, 1e6 + 0.25, 1e6 + 0.75, 1e6 + 1, 1e6},
         {1e6 + 1.5, 1e6 + 2, 1e6 + 1.25, 1e6 + 1.75, 1e6 + 2.5, 1e6 + 2.25},
         {-5.19615242271, 0.0566964310895, -5.28422907557, 8, 0.0742399792432, 1.4, 5, 4, 76.655442188, false}},
        {"small units: 1e-7",
         {1.2e-7, 1.5e-7, 1.1e-7, 1.7e-7, 1.4e-7},
         {0.9e-7, 1.0e-7, 2.1e-7, 0.3e-7, 1.6e-7, 2.4e-7, 0.2e-7},
         {0.418343692981, 68.4538064108, 0.488797793274, 7, 63.9926103347, 12.7151211362, 6, 4, 2.78417445367, true}},
        // More df above than below and a ratio just over 1: the upper tail
        // passes 50 %, so twice it would pass 100 %; R takes the lower.
        {"ratio just over 1 with df (9, 3)",
         {3, 5, 4, 6, 2, 5, 4, 3, 6, 2},
         {2.75, 5, 4, 6.25},
         {-0.567390156363, 58.0908891702, -0.568216468572, 5, 59.4455206848, 1.00628930818, 9, 3, 87.75796147,
          false}},
    };
    for (const Case& c : cases) {
        const GroupSummary g1 = summary(c.x), g2 = summary(c.y);
        expect_matches(analyses::two_group_test(g1, g2), c.e, g1.n, g2.n, c.name);
    }
}

// Two groups of the shared scale data on the 1/8 grid, in each exact form:
// shifted or scaled data give the plain form's tests.
TEST(TwoGroupTest, SameTestsAtEveryExactScale)
{
    const std::vector<std::vector<double>> exact = kova_test::exact_columns(kova_test::kScaleColumns);
    const std::vector<double>& x = exact[0];
    const std::vector<double>& w = exact[3];
    struct Split {
        const char* name;
        std::vector<double> g1, g2;
        Expected e;
    };
    // R: x <- round(X * 8) / 8; w <- round(W * 8) / 8 (X and W the columns
    // of kScaleColumns), then the expressions above.
    const std::vector<Split> splits = {
        // a <- x[1:14]; b <- x[15:30]
        {"x[1:14] against x[15:30]",
         {x.begin(), x.begin() + 14},
         {x.begin() + 14, x.end()},
         {1.53489459595, 13.6033307653, 1.5321410376, 27, 13.7122147322, 1.05339517941, 13, 15, 91.3768842755,
          false}},
        // a <- x[1:12]; b <- w[13:30] * 3
        {"x[1:12] against 3 w[13:30]",
         {x.begin(), x.begin() + 12},
         {},
         {4.28499464378, 0.0194867398725, 3.79198450603, 14, 0.198193349667, 3.81581389744, 11, 17, 1.34863030704,
          true}},
    };
    for (Split s : splits) {
        if (s.g2.empty())
            for (size_t i = 12; i < w.size(); ++i) s.g2.push_back(3 * w[i]);
        for (const kova_test::ScaledForm& form : kova_test::kExactForms) {
            std::vector<double> a, b;
            for (double v : s.g1) a.push_back(kova_test::scaled_single(v, form));
            for (double v : s.g2) b.push_back(kova_test::scaled_single(v, form));
            const GroupSummary g1 = summary(a), g2 = summary(b);
            expect_matches(analyses::two_group_test(g1, g2), s.e, g1.n, g2.n, std::string(s.name) + ", " + form.name);
        }
    }
}

// At equal variances Student's t is the difference over the pooled
// standard error s sqrt(1/n1 + 1/n2); with equal counts too, Welch's t and
// df are Student's.
TEST(TwoGroupTest, StudentIsThePooledFormulaAndWelchMeetsItAtEqualSpread)
{
    struct Sizes {
        double n1, n2;
    };
    for (const Sizes& s : {Sizes{2, 2}, Sizes{3, 9}, Sizes{10, 10}, Sizes{25, 4}, Sizes{1000, 1000}, Sizes{32000, 32000}}) {
        for (double scale : {1.0, 1e6, 1e-7}) {
            const GroupSummary g1{s.n1, 10.5 * scale, 2.25 * scale}, g2{s.n2, 9.0 * scale, 2.25 * scale};
            const TwoGroupTest r = analyses::two_group_test(g1, g2);
            const std::string what = std::to_string(s.n1) + ", " + std::to_string(s.n2) + " at " + std::to_string(scale);
            const double pooled = 1.5 / (2.25 * std::sqrt(1 / s.n1 + 1 / s.n2));
            expect_relative(r.t_student, pooled, 1e-7, what);
            EXPECT_FALSE(r.unequal) << what;
            EXPECT_EQ(r.t, r.t_student) << what;
            if (s.n1 == s.n2) {
                expect_relative(r.t_welch, r.t_student, 1e-7, what);
                EXPECT_EQ(r.df_welch, r.df_student) << what;
                expect_relative(r.p_welch, r.p_student, 1e-7, what);
            }
        }
    }
}

// F and its mirror 1/F with the df swapped have one two-sided P; the
// groups in either order give the same ratio, df and P.
TEST(TwoGroupTest, VarianceRatioAndItsMirrorAgree)
{
    struct Ratio {
        float f, df1, df2;
    };
    for (const Ratio& c : {Ratio{1.0f, 4, 4}, Ratio{1.00629f, 9, 3}, Ratio{2.5f, 3, 12}, Ratio{4.0f, 9, 4},
                           Ratio{105.78f, 7, 5}, Ratio{1.3f, 1, 20}}) {
        const std::string what = std::to_string(c.f) + " (" + std::to_string(c.df1) + ", " + std::to_string(c.df2) + ")";
        expect_relative(analyses::variance_ratio_p(1 / c.f, c.df2, c.df1), analyses::variance_ratio_p(c.f, c.df1, c.df2),
                        1e-5, what);
        EXPECT_LE(analyses::variance_ratio_p(c.f, c.df1, c.df2), 100) << what;
    }
    const GroupSummary small{5, 1, 1}, large{10, 3, 2};
    const analyses::VarianceRatio a = analyses::variance_ratio(small, large), b = analyses::variance_ratio(large, small);
    EXPECT_EQ(a.f, 4);
    EXPECT_EQ(a.df1, 9);
    EXPECT_EQ(a.df2, 4);
    EXPECT_EQ(b.f, a.f);
    EXPECT_EQ(b.df1, a.df1);
    EXPECT_EQ(b.df2, a.df2);
    EXPECT_EQ(b.p, a.p);
    // 2 * pf(4, 9, 4, lower.tail=FALSE) * 100
    expect_relative(a.p, 19.494977563, 1e-6, "F(9, 4) = 4");
    // Equal variances: the second group's over the first's.
    const analyses::VarianceRatio e = analyses::variance_ratio(GroupSummary{5, 0, 2}, GroupSummary{8, 0, 2});
    EXPECT_EQ(e.f, 1);
    EXPECT_EQ(e.df1, 7);
    EXPECT_EQ(e.df2, 4);
}

// A group whose values do not vary leaves the test undone, at any scale;
// a spread of one single's step is a spread at any scale.
TEST(TwoGroupTest, NoSpreadIsJudgedAtTheGroupsOwnScale)
{
    for (double level : {0.0, 3.0, 1e6, 1e-7, -2e9}) {
        const GroupSummary still{6, level, 0};
        EXPECT_TRUE(analyses::no_spread(still)) << level;
        const TwoGroupTest r = analyses::two_group_test(GroupSummary{6, level, 1}, still);
        EXPECT_FALSE(r.tested) << level;
        EXPECT_EQ(r.t, 0) << level;
        EXPECT_EQ(r.p, 0) << level;
    }
    // A single value has no spread whatever its SD says.
    EXPECT_TRUE(analyses::no_spread(GroupSummary{1, 5, 0}));
    // Two singles one step apart at 1e6 (0.0625), at 1e-7 and near 1: the
    // rounding of a sum of doubles is far below these.
    for (float level : {1e6f, 1e-7f, 1.0f}) {
        const double a = level, b = std::nextafter(level, 2 * level + 1);
        const GroupSummary g = summary({a, b});
        EXPECT_FALSE(analyses::no_spread(g)) << level;
    }
    // An SD below a double's resolution of the mean is no spread: 1e6 with
    // an SD of 1e-12.
    EXPECT_TRUE(analyses::no_spread(GroupSummary{10, 1e6, 1e-12}));
}

// A ratio of variances beyond the singles raises run-time error 6 rather
// than printing an infinite F.
TEST(TwoGroupTest, RatioBeyondTheSinglesIsAnOverflow)
{
    try {
        (void)analyses::variance_ratio(GroupSummary{5, 0, 1e30}, GroupSummary{5, 0, 1e-10});
        FAIL() << "no error";
    } catch (const kova::RunTimeError& e) {
        EXPECT_EQ(e.number(), 6);
    }
}

}  // namespace
