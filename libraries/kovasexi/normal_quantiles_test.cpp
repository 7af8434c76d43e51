// Normal quantiles against R's qnorm over the whole range of tails, the far
// ones included (a polynomial in -ln(4 q (1 - q)) was off by 5e-4 at 1e-6
// and by 4.6 at 1e-10).
#include "kovasexi.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double inpp(double p)
{
    double z = -99;
    kovasexi::inpp(p, z);
    return z;
}

double nval(double p)
{
    double z = -99;
    kovasexi::nval(p, z);
    return z;
}

}  // namespace

TEST(NormalQuantiles, MatchQnorm)
{
    EXPECT_EQ(inpp(0.5), 0);
    EXPECT_EQ(nval(0.5), 0);
    const struct {
        double p, z;  // qnorm(p)
    } rows[] = {
        {1e-300, -37.047096299361201}, {1e-100, -21.273453560965319}, {1e-15, -7.9413453261709952},
        {1e-10, -6.3613409024040557},  {1e-6, -4.7534243088228987},   {1e-5, -4.2648907939228256},
        {1e-4, -3.71901648545568},     {0.001, -3.0902323061678132},  {0.02, -2.0537489106318225},
        {0.1, -1.2815515655446008},    {0.3, -0.52440051270804067},
        {0.45, -0.12566134685507399},  {0.6, 0.25334710313579978},    {0.9, 1.2815515655446008},
        {0.975, 1.9599639845400538},   {0.999, 3.0902323061678132},   {0.99999, 4.2648907939238399},
        {0.95, 1.6448536269514726},
    };
    for (const auto& row : rows) {
        EXPECT_NEAR(inpp(row.p), row.z, 4e-15 * std::abs(row.z) + 1e-15) << row.p;
        EXPECT_NEAR(nval(row.p), std::abs(row.z), 4e-15 * std::abs(row.z) + 1e-15) << row.p;
    }
}

// The four tabled points (qnorm at their five decimals) for p itself; their
// mirror images take the computed points, qnorm(1 - p).
TEST(NormalQuantiles, TabledPoints)
{
    const struct {
        double p, z, exact;
    } rows[] = {{0.05, -1.64485, -1.6448536269514726}, {0.025, -1.95996, -1.9599639845400538},
                {0.01, -2.32635, -2.3263478740408408}, {0.005, -2.57583, -2.5758293035489004}};
    for (const auto& row : rows) {
        EXPECT_EQ(inpp(row.p), row.z) << row.p;
        EXPECT_NEAR(inpp(1 - row.p), -row.exact, 1e-14) << row.p;
        EXPECT_NEAR(nval(row.p), -row.exact, 1e-14) << row.p;
    }
}
