// Normal quantiles: the polynomial's own values, the four tabled points, and
// R's qnorm, which the polynomial meets within 3.2e-7 for tails of 1e-5 and
// more.
#include "kovasexi.h"

#include <gtest/gtest.h>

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

TEST(NormalQuantiles, PolynomialValues)
{
    EXPECT_EQ(inpp(0.5), 0);
    EXPECT_EQ(nval(0.5), 0);
    // Ten-digit values of the polynomial for these tails.
    EXPECT_NEAR(nval(0.05), 1.6448536662, 5e-11);
    EXPECT_NEAR(nval(0.95), 1.6448536662, 5e-11);
    EXPECT_NEAR(nval(0.001), 3.0902323036, 5e-11);
    EXPECT_NEAR(nval(0.00001), 4.2648911097, 5e-11);
    EXPECT_NEAR(inpp(0.975), 1.9599639946, 5e-11);
}

// Only p itself is looked up: its mirror image takes the polynomial.
TEST(NormalQuantiles, TabledPoints)
{
    const struct {
        double p, z;
    } rows[] = {{0.05, -1.64485}, {0.025, -1.95996}, {0.01, -2.32635}, {0.005, -2.57583}};
    for (const auto& row : rows) {
        EXPECT_EQ(inpp(row.p), row.z) << row.p;
        EXPECT_NE(inpp(1 - row.p), -row.z) << row.p;
        EXPECT_NEAR(inpp(1 - row.p), -row.z, 1e-5) << row.p;
        EXPECT_NE(nval(row.p), -row.z) << row.p;
    }
}

TEST(NormalQuantiles, MatchQnorm)
{
    const struct {
        double p, z;  // qnorm(p)
    } rows[] = {
        {1e-5, -4.2648907939228256},  {1e-4, -3.71901648545568},    {0.001, -3.0902323061678132},
        {0.02, -2.0537489106318225},  {0.1, -1.2815515655446008},   {0.3, -0.52440051270804067},
        {0.45, -0.12566134685507399}, {0.6, 0.25334710313579978},   {0.9, 1.2815515655446008},
        {0.999, 3.0902323061678132},  {0.99999, 4.2648907939238399},
    };
    for (const auto& row : rows) {
        EXPECT_NEAR(inpp(row.p), row.z, 3.2e-7) << row.p;
        EXPECT_NEAR(nval(row.p), std::abs(row.z), 3.2e-7) << row.p;
    }
}
