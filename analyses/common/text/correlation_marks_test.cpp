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
