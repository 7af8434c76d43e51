// The critical correlations of the marks and the check of a typed
// correlation matrix.
#include "correlation_marks.h"
#include "correlation_matrix_check.h"

#include <gtest/gtest.h>

namespace {

// R: Fq <- qf(p, 1, f, lower.tail = FALSE); sqrt(Fq / (Fq + f))
TEST(CorrelationMarks, CriticalCorrelations)
{
    struct Case {
        float level, f;
        double r;
    };
    for (const Case& c : {Case{0.05f, 18, 0.443763}, Case{0.01f, 18, 0.561435}, Case{0.001f, 18, 0.678781},
                          Case{0.0001f, 18, 0.760291}, Case{0.05f, 17, 0.455531}, Case{0.0001f, 6, 0.965502}})
        EXPECT_NEAR(analyses::critical_correlation(c.level, c.f), c.r, 2e-6) << c.level << " " << c.f;
}

TEST(CorrelationMarks, MarksByThreshold)
{
    const analyses::MarkThresholds m = analyses::compute_mark_thresholds(18);
    struct Case {
        double x;
        const char* mark;
    };
    // Thresholds for 18 df from R as above: 0.7603, 0.6788, 0.5614, 0.4438.
    for (const Case& c : {Case{0.5, "* "}, Case{-0.6, "**"}, Case{0.7, "\\ "}, Case{0.77, "\\\\"}, Case{0.3, "  "},
                          Case{m.t[3], "  "}})
        EXPECT_EQ(analyses::significance_mark(c.x, m), c.mark) << c.x;
    // Without a degree of freedom nothing is marked.
    const analyses::MarkThresholds none = analyses::compute_mark_thresholds(0);
    EXPECT_EQ(analyses::significance_mark(0.999, none), "  ");
}

// Three marks by P (0.1 %, 1 %, 5 %) where a coefficient exactly at its
// critical value takes the mark; the full correlation of three samples
// (P = 0 in cor.test) takes the strongest.
TEST(CorrelationMarks, ThreeLevelMarksReachAtTheCriticalValue)
{
    // R, 6 df: Fq <- qf(p, 1, 6, lower.tail = FALSE); sqrt(Fq / (Fq + 6)) with
    // p = 0.001, 0.01, 0.05: 0.924904199, 0.834341626, 0.706734401.
    const analyses::MarkThresholds m = analyses::compute_mark_thresholds(6, analyses::kThreeLevelMarks);
    struct Case {
        double x;
        const char* mark;
    };
    for (const Case& c : {Case{0.93, "\\\\"}, Case{-0.92, "**"}, Case{0.84, "**"}, Case{0.83, "* "},
                          Case{0.71, "* "}, Case{0.70, "  "}, Case{m.t[2], "* "}, Case{-m.t[0], "\\\\"}})
        EXPECT_EQ(analyses::significance_mark(c.x, m), c.mark) << c.x;
    // R, 1 df and p = 0.001: 0.999998766.
    EXPECT_EQ(analyses::significance_mark(1, analyses::compute_mark_thresholds(1, analyses::kThreeLevelMarks)),
              "\\\\");
    EXPECT_EQ(analyses::significance_mark(1, analyses::compute_mark_thresholds(0, analyses::kThreeLevelMarks)), "  ");
}

TEST(CorrelationMatrixCheck, FaultLinesAndDiagonal)
{
    kova::Mat<float> x(3, 3);
    x(1, 1) = 7;
    x(2, 1) = 0.5f, x(1, 2) = 0.5f;
    x(3, 1) = 0.5f, x(1, 3) = 0.4f;
    x(3, 2) = 1, x(2, 3) = 1;
    const std::vector<std::string> lines = analyses::check_correlation_matrix(x, 3);
    EXPECT_EQ(lines, (std::vector<std::string>{"  A( 3 , 1 ) と A( 1 , 3 ) が異なっています",
                                                "  A( 3 , 2 ) あるいは A( 2 , 3 )が１以上です"}));
    EXPECT_EQ(x(1, 1), 1.0f);
    x(3, 1) = 0.4f, x(3, 2) = x(2, 3) = 0.3f;
    EXPECT_TRUE(analyses::check_correlation_matrix(x, 3).empty());
}

}  // namespace
