// Decile goodness of fit and the misclassification probability.
#include "kovatevi.h"

#include <gtest/gtest.h>

#include <utility>

#include <cmath>

TEST(Izu2, TenGroupsInTheOrderGiven)
{
    float p[36], y[36];
    for (int j = 1; j <= 35; ++j) {
        p[j] = 0.01f * j;
        y[j] = j % 2 == 0 ? 1.0f : 0.0f;  // above the cut for even j
    }
    float nobs[11], nexp[11], mexp[11];
    for (int i = 0; i <= 10; ++i) {
        nobs[i] = 1;  // accumulated onto
        nexp[i] = 0.5f;
        mexp[i] = -1;
    }
    kovatevi::izu2(3, 0.5f, nobs, nexp, mexp, p, y);
    // Group i holds samples 3i - 2 .. 3i; samples 31 to 35 are not used.
    for (int i = 1; i <= 10; ++i) {
        const int first = 3 * i - 2;
        const int even = first % 2 == 0 ? 2 : 1;
        const float sum = 0.5f + p[first] + p[first + 1] + p[first + 2];
        EXPECT_EQ(nobs[i], 1 + even) << i;
        EXPECT_NEAR(nexp[i], sum, 1e-6) << i;
        EXPECT_NEAR(mexp[i], sum / 3, 1e-6) << i;
    }
    EXPECT_EQ(nobs[0], 1);
    EXPECT_EQ(mexp[0], -1);

    // No group size: nothing is touched (no division by 0).
    kovatevi::izu2(0, 0.5f, nobs, nexp, mexp, p, y);
    EXPECT_NEAR(mexp[1], (0.5f + 0.06f) / 3, 1e-6);
}

TEST(Izu3, MergesSmallGroupsAndAccumulates)
{
    float nobs[11] = {0, 0, 1, 2, 1, 2, 3, 2, 3, 3, 3};
    float nexp[11] = {0, 0.5f, 0.7f, 3, 1.5f, 2.2f, 2.5f, 1.8f, 3.5f, 2.9f, 2.6f};
    float groups = 0;
    double chi = 0;
    kovatevi::izu3(nobs, nexp, groups, chi);
    EXPECT_EQ(groups, 9);
    EXPECT_NEAR(chi, 0.81015268256647566, 1e-6);  // sum((o - e)^2 / e) over groups 2..10, group 1 merged into 2
    EXPECT_EQ(nexp[1], 0);
    EXPECT_EQ(nobs[1], 0);
    EXPECT_NEAR(nexp[2], 1.2f, 1e-6);
    EXPECT_EQ(nobs[2], 1);

    // Called again without clearing: both double.
    kovatevi::izu3(nobs, nexp, groups, chi);
    EXPECT_EQ(groups, 18);
    EXPECT_NEAR(chi, 2 * 0.81015268256647566, 2e-6);

    // Every group merged into a tenth that expects nothing: no group counts.
    float none_obs[11] = {}, none_exp[11] = {};
    groups = 0;
    chi = 0;
    kovatevi::izu3(none_obs, none_exp, groups, chi);
    EXPECT_EQ(groups, 0);
    EXPECT_EQ(chi, 0);
}

// The upper normal tail at x = D / 2, R's pnorm to rounding, also far out
// where a polynomial approximation keeps no digit.
TEST(Izu4, MisclassificationProbability)
{
    double w[4] = {0, 1.5, -2, 4};
    double p = -1;

    // s = 3.625 + 1 w(2) + 0.25 w(1) = 2 (the indices 2.9 and 1.2 truncated): x = 1.
    double b[3] = {3.625, 1, 0.25};
    float idx[3] = {0, 2.9f, 1.2f};
    kovatevi::izu4(2, b, w, idx, p);
    EXPECT_NEAR(p, 0.15865525393145705, 1e-15);  // pnorm(-1)

    // A negative sum counts by its absolute value: s = |-7.7 + w(3)| = 3.7, x = sqrt(1.85).
    double bn[2] = {-7.7, 1};
    float in[2] = {0, 3};
    kovatevi::izu4(1, bn, w, in, p);
    EXPECT_NEAR(p, 0.086891697179957039, 1e-15);  // pnorm(-sqrt(1.85))

    // Far apart: s = 50, x = 5, and s = 200, x = 10.
    for (const auto& [s, want] : {std::pair{50.0, 2.8665157187919391e-07},  // pnorm(-5)
                                  std::pair{200.0, 7.6198530241605269e-24}}) {  // pnorm(-10)
        double bs[1] = {s};
        kovatevi::izu4(0, bs, w, idx, p);
        EXPECT_NEAR(p, want, want * 1e-13) << s;
    }

    // No distance: x = 0, one half, not a NaN.
    double b0[1] = {0};
    kovatevi::izu4(0, b0, w, idx, p);
    EXPECT_EQ(p, 0.5);  // pnorm(0)
}
