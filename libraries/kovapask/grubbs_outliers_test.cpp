// Smirnov-Grubbs outlier test of kovapask, through the binder.
#include "kovapask.h"

#include "test_arrays.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct OutlierResult {
    std::vector<float> W;  // two columns, stride n + 1
    int16_t cnt = -1;
    float share = -1, crit = -1;
};

OutlierResult run_nor2(const std::vector<float>& values)
{
    const int n = static_cast<int>(values.size());
    std::vector<float> x = kova_test::one_based(values);
    OutlierResult r;
    r.W.assign(2 * (n + 1), 555.0f);
    kovapask::nor2(static_cast<int16_t>(n), x.data(), r.W.data(), r.cnt, r.share, r.crit);
    return r;
}

// The critical value used for m distinct values (no outliers among them).
float critical_for(int m)
{
    std::vector<float> v(m);
    for (int i = 0; i < m; ++i) v[i] = static_cast<float>(i);
    return run_nor2(v).crit;
}

TEST(GrubbsOutliers, CriticalValuesBySampleSize)
{
    // Two-sided 0.05 Grubbs critical value, computed for every size, in R:
    //   g <- function(n) { t <- qt(0.05 / (2 * n), n - 2, lower.tail = FALSE);
    //                      (n - 1) / sqrt(n) * sqrt(t^2 / (n - 2 + t^2)) }
    // (a table of three and two decimals, interpolated between its sizes and
    // 4.56 from 10000 on, was off by up to 0.25 at the largest sizes).
    const struct {
        int m;
        double crit;
    } cases[] = {
        {3, 1.15430485},      // g(3)
        {4, 1.48125000},      // g(4)
        {5, 1.71503731},      // g(5)
        {10, 2.28995408},     // g(10)
        {53, 3.15143002},     // g(53)
        {100, 3.38408290},    // g(100)
        {1000, 4.03997816},   // g(1000)
        {10000, 4.56252431},  // g(10000)
        {20000, 4.70688416},  // g(20000)
        {32000, 4.80224350},  // g(32000)
    };
    for (const auto& c : cases) EXPECT_NEAR(critical_for(c.m), c.crit, 1e-6) << c.m;
}

TEST(GrubbsOutliers, FarValueAtTwentyThousand)
{
    // 9999 pairs of -1 and 1, a 0 and v: in R
    //   x <- c(rep(c(-1, 1), 9999), 0, v); abs(v - mean(x)) / sd(x)
    // gives 4.627405 for v = 4.63, below g(20000) = 4.706884 (though above
    // the 4.56 once tabled for every size from 10000), and 4.747204 for
    // v = 4.75; every other value lies within 1.0 of the mean.
    const struct {
        float v;
        int16_t cnt;
    } cases[] = {{4.63f, 0}, {4.75f, 1}};
    for (const auto& c : cases) {
        std::vector<float> x;
        for (int i = 0; i < 9999; ++i) {
            x.push_back(-1.0f);
            x.push_back(1.0f);
        }
        x.push_back(0.0f);
        x.push_back(c.v);
        OutlierResult r = run_nor2(x);
        EXPECT_EQ(r.cnt, c.cnt) << c.v;
        EXPECT_NEAR(r.crit, 4.70688416, 1e-6) << c.v;
        if (c.cnt == 1) {
            EXPECT_EQ(r.W[20001 + 1], c.v);
        }
    }
}

TEST(GrubbsOutliers, FindsAndSortsTheOutliers)
{
    // Twenty values (and two missing codes) with outliers on both sides:
    //   y <- c(2.1, 2.5, 2.3, 2.2, 2.4, 2.6, 2.3, 2.2, 2.5, 2.4, 2.3, 9.8, -4.0,
    //          2.2, 2.6, 2.4, 2.3, 2.5, 2.2, 2.4)
    //   abs(y - mean(y)) / sd(y): 3.286 for 9.8 and 2.850 for -4.0, the others
    //   below 0.14, against a critical value of g(20) = 2.708246 for 20 values
    //   (g as in CriticalValuesBySampleSize).
    const std::vector<float> y{2.1f, 2.5f, 2.3f, 2.2f, 2.4f, 2.6f, 2.3f, 2.2f, -99.0f, 2.5f, 2.4f, 2.3f,
                               9.8f, -4.0f, 2.2f, 2.6f, -999.0f, 2.4f, 2.3f, 2.5f, 2.2f, 2.4f};
    OutlierResult r = run_nor2(y);
    const int n = static_cast<int>(y.size()), stride = n + 1;
    EXPECT_EQ(r.cnt, 2);
    EXPECT_FLOAT_EQ(r.share, 0.1f);  // missing codes are not counted in m
    EXPECT_NEAR(r.crit, 2.70824565, 1e-6);  // g(20)
    // Column 1: the 20 valid values in order; column 2: the sorted outliers, then -999.
    EXPECT_EQ(r.W[8], 2.2f);
    EXPECT_EQ(r.W[9], 2.5f);
    EXPECT_EQ(r.W[20], 2.4f);
    EXPECT_EQ(r.W[stride + 1], -4.0f);
    EXPECT_EQ(r.W[stride + 2], 9.8f);
    for (int i = 3; i <= 20; ++i) EXPECT_EQ(r.W[stride + i], -999.0f) << i;
    // Rows beyond m and element 0 of each column are left alone.
    EXPECT_EQ(r.W[0], 555.0f);
    EXPECT_EQ(r.W[21], 555.0f);
    EXPECT_EQ(r.W[stride], 555.0f);
    EXPECT_EQ(r.W[stride + 21], 555.0f);

    // Nine zeros and a 10: mean(x) = 1, sd(x) = 3.162278, (10 - 1) / sd(x) =
    // 2.846050 > g(10) = 2.289954.
    OutlierResult one = run_nor2({0, 0, 0, 0, 10, 0, 0, 0, 0, 0});
    EXPECT_EQ(one.cnt, 1);
    EXPECT_FLOAT_EQ(one.share, 0.1f);
    EXPECT_NEAR(one.crit, 2.28995408, 1e-6);  // g(10)
    EXPECT_EQ(one.W[11 + 1], 10.0f);
    EXPECT_EQ(one.W[11 + 2], -999.0f);
}

TEST(GrubbsOutliers, TestNotPossible)
{
    const struct {
        const char* what;
        std::vector<float> values;
        int16_t m;
    } cases[] = {
        {"two valid values", {3.0f, -99.0f, 7.0f, -999.0f}, 2},
        {"nothing valid", {-99.0f, -999.0f}, 0},
        {"ten equal values", std::vector<float>(10, 4.0f), 10},
        // 501 equal values of this size leave sum of squares - m mean^2 at
        // -0.0029 in double precision; they still have no spread.
        {"many equal values", std::vector<float>(501, 98765.4f), 501},
    };
    for (const auto& c : cases) {
        OutlierResult r = run_nor2(c.values);
        const int stride = static_cast<int>(c.values.size()) + 1;
        EXPECT_EQ(r.cnt, c.m) << c.what;
        EXPECT_EQ(r.share, 1.0f) << c.what;
        EXPECT_EQ(r.crit, 0.0f) << c.what;
        for (int i = 1; i <= c.m; ++i) EXPECT_EQ(r.W[stride + i], -999.0f) << c.what << " " << i;
    }
    OutlierResult two = run_nor2({3.0f, -99.0f, 7.0f});
    EXPECT_EQ(two.W[1], 3.0f);
    EXPECT_EQ(two.W[2], 7.0f);
}

}  // namespace
