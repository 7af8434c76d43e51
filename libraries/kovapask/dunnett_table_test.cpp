// Dunnett-type critical values of kovapask, through the binder.
#include "kovapask.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kStride = 23;
constexpr float kUntouched = -7.0f;

struct DunnettTables {
    // Each caller array has rows 0 to 22 and columns 0 to 8; the routine gets
    // element (0, 1).
    std::vector<float> five = std::vector<float>(9 * kStride, kUntouched);
    std::vector<float> one = std::vector<float>(9 * kStride, kUntouched);
    DunnettTables() { kovapask::kvss(five.data() + kStride, one.data() + kStride); }
    float at5(int r, int c) const { return five[r + kStride * c]; }
    float at1(int r, int c) const { return one[r + kStride * c]; }
};

// The tables as one call of kvss fills them (each value is computed).
const DunnettTables& tables()
{
    static const DunnettTables t;
    return t;
}

// Exact two-sided critical values of Dunnett's many-to-one comparison
// (correlation 1/2 between comparisons), by numerical integration in R:
//   inner <- function(x, k) sapply(x, function(xx) integrate(function(z)
//     dnorm(z) * (pnorm((xx + sqrt(.5) * z) / sqrt(.5)) -
//                 pnorm((-xx + sqrt(.5) * z) / sqrt(.5)))^k, -Inf, Inf)$value)
//   prob <- function(c, k, df) if (is.infinite(df)) inner(c, k) else
//     integrate(function(s) inner(c * s, k) * dchisq(df * s^2, df) * 2 * df * s,
//               0, Inf)$value
//   crit <- function(k, df, a) uniroot(function(c) prob(c, k, df) - (1 - a), c(1, 20))$root
// with k comparisons, df degrees of freedom and level a.
struct ExactValue {
    int row, column;  // column c is for c + 1 comparisons
    double five, one;
};

const ExactValue kExact[] = {
    {1, 1, 3.030, 4.627},   // crit(2, 5, .05), crit(2, 5, .01)
    {2, 1, 2.863, 4.212},   // df 6
    {6, 1, 2.568, 3.531},   // df 10
    {11, 1, 2.439, 3.253},  // df 15
    {16, 1, 2.379, 3.127},  // df 20
    {18, 1, 2.321, 3.009},  // df 30
    {21, 1, 2.238, 2.845},  // df 120
    {22, 1, 2.212, 2.794},  // df Inf
    {1, 2, 3.293, 4.975},   // crit(3, 5, ...)
    {6, 4, 2.990, 3.994},   // crit(5, 10, ...)
    {16, 8, 2.946, 3.694},  // crit(9, 20, ...)
    {22, 8, 2.686, 3.219},  // crit(9, Inf, ...)
};

TEST(DunnettTable, UntouchedBorders)
{
    const DunnettTables& t = tables();
    for (int c = 0; c <= 8; ++c) {
        EXPECT_EQ(t.at5(0, c), kUntouched) << c;
        EXPECT_EQ(t.at1(0, c), kUntouched) << c;
    }
    for (int r = 0; r <= 22; ++r) {
        EXPECT_EQ(t.at5(r, 0), kUntouched) << r;
        EXPECT_EQ(t.at1(r, 0), kUntouched) << r;
    }
}

TEST(DunnettTable, FallsDownColumnsAndRisesAlongRows)
{
    const DunnettTables& t = tables();
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 22; ++r) {
            EXPECT_GT(t.at1(r, c), t.at5(r, c)) << r << ", " << c;
            if (r > 1) {
                EXPECT_LE(t.at5(r, c), t.at5(r - 1, c)) << r << ", " << c;
                EXPECT_LE(t.at1(r, c), t.at1(r - 1, c)) << r << ", " << c;
            }
            if (c > 1) {
                EXPECT_GE(t.at5(r, c), t.at5(r, c - 1)) << r << ", " << c;
                EXPECT_GE(t.at1(r, c), t.at1(r, c - 1)) << r << ", " << c;
            }
        }
}

// Every column, not only the first, holds the distribution's own values
// (the printed tables gave 3.39 for 3.293 and 5.09 for 4.975 at df 5).
TEST(DunnettTable, TheExactValues)
{
    const DunnettTables& t = tables();
    for (const auto& e : kExact) {
        EXPECT_NEAR(t.at5(e.row, e.column), e.five, 1e-3) << e.row << ", " << e.column;
        EXPECT_NEAR(t.at1(e.row, e.column), e.one, 1e-3) << e.row << ", " << e.column;
    }
}

}  // namespace
