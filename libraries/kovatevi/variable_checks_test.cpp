// Variable checks and row compaction of kovatevi, through the binder. Every
// array starts with its unused element 0.
#include "kovatevi.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Floats = std::vector<float>;
constexpr float kSentinel = 12345.0f;  // element 0, never to be touched

// An n x k matrix (stride n + 1) from its columns.
Floats matrix(const std::vector<Floats>& columns)
{
    Floats m;
    for (const Floats& c : columns) {
        m.push_back(kSentinel);
        m.insert(m.end(), c.begin(), c.end());
    }
    return m;
}

TEST(VariableChecks, SikcNeedsFiveValuesAndSomeSpread)
{
    Floats X = matrix({
        {1, 2, -99, 3, 4, -999, -999},  // four values
        {7, 7, 7, 7, 7, -99, 7},        // no spread
        {1, 2, 3, 4, 5, -999, -99},     // usable
        // sum((c(1,1,1,1,1.001) - mean(c(1,1,1,1,1.001)))^2) = 8e-7: usable
        {1, 1, 1, 1, 1.001f, 1, 1},
    });
    Floats bad{kSentinel, 9, 9, 9, 9};
    kovatevi::sikc(7, 4, X.data(), bad.data());
    EXPECT_EQ(bad, (Floats{kSentinel, 1, 1, 0, 0}));

    // Many equal values of some magnitude have no spread either (a one-pass
    // q - s^2/c leaves a rounding residue of about 4e-3 here).
    Floats same(501, 98765.4f);
    Floats flag{kSentinel, 0};
    kovatevi::sikc(500, 1, same.data(), flag.data());
    EXPECT_EQ(flag[1], 1.0f);
}

TEST(VariableChecks, SikiNeedsThreeValuesWithSpreadInEachGroup)
{
    //               rows: 1  2  3  4  5  6  7    8
    Floats g{kSentinel, 0, 0, 0, 0, 1, 1, 1, 1};
    Floats X = matrix({
        {1, 2, 3, 4, 5, 6, -99, -999},  // two values in group 1
        {1, 2, 3, 4, 5, 6, 7, 8},       // usable
        {1, 2, 3, 4, 5, 5, 5, 5},       // no spread in group 1
        {4, 4, 4, -99, 5, 6, 7, 8},     // no spread in group 2
        {1, 2, 3, 4, 5, 6, 7, 8},       // usable, but the caller's flag stays
    });
    Floats bad{kSentinel, 0, 0, 0, 0, 1};
    kovatevi::siki(8, 5, 0.5f, X.data(), g.data(), bad.data());
    EXPECT_EQ(bad, (Floats{kSentinel, 1, 0, 1, 1, 1}));

    // Fewer than five values in all.
    Floats g2{kSentinel, 0, 0, 1, 1};
    Floats x2 = matrix({{1, 2, 3, 4}});
    Floats bad2{kSentinel, 0};
    kovatevi::siki(4, 1, 0.5f, x2.data(), g2.data(), bad2.data());
    EXPECT_EQ(bad2[1], 1.0f);
}

TEST(VariableChecks, SikuCountsAboveTheCutWithoutMissingTest)
{
    Floats x{kSentinel, -999, -99, 0, 5};
    int16_t cnt = 0;
    kovatevi::siku(4, -1000, x.data(), cnt);
    EXPECT_EQ(cnt, 4);
    kovatevi::siku(4, 0, x.data(), cnt);
    EXPECT_EQ(cnt, 1);
}

TEST(VariableChecks, HhyoKeepsTheRowsWithAValue)
{
    Floats X = matrix({{1, 2, 3, 4, 5}, {10, -99, 30, -99, 50}});
    int16_t m = 0;
    kovatevi::hhyo(5, 2, 2, X.data(), m);
    EXPECT_EQ(m, 3);
    EXPECT_EQ(X, matrix({{1, 3, 5, 4, 5}, {10, 30, 50, -99, 50}}));
}

TEST(VariableChecks, ScriPutsTheSecondArgumentFirst)
{
    Floats x{kSentinel, 1, 2, 3, 4};
    Floats y{kSentinel, 10, -999, 30, 40};
    Floats z{kSentinel, 100, 200, 300, -99};
    Floats V(15, 0.0f);
    int16_t m = 0;
    kovatevi::scri(4, x.data(), y.data(), z.data(), V.data(), m);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(V, (Floats{0, 10, 30, 0, 0, 0, 1, 3, 0, 0, 0, 100, 300, 0, 0}));
}

}  // namespace
