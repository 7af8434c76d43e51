// Sums of the covariate-adjusted comparison, group sums and class counts
// (kovapask), through the binder. Expected values from R.
#include "kovapask.h"

#include "test_arrays.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using kova_test::one_based;
using Floats = std::vector<float>;

// x <- c(1.25, 2.5, 3, 4.75, 6); y <- c(2, 1.5, 4.25, 3, 5.5)
const Floats kX = one_based({1.25f, 2.5f, 3, 4.75f, 6});
const Floats kY = one_based({2, 1.5f, 4.25f, 3, 5.5f});

TEST(CovariateSums, CuntCountsAboveAndBelowOnly)
{
    auto x = one_based({1, 2, 2, 3, -999});
    float ngt = 9, nlt = 9;
    kovapask::cunt(5, 2.0f, x.data(), ngt, nlt);
    EXPECT_EQ(ngt, 1.0f);
    EXPECT_EQ(nlt, 2.0f);
    auto equal = one_based({2, 2});
    kovapask::cunt(2, 2.0f, equal.data(), ngt, nlt);
    EXPECT_EQ(ngt, 0.0f);
    EXPECT_EQ(nlt, 0.0f);
}

TEST(CovariateSums, MeansSquaresAndProducts)
{
    Floats x = kX, y = kY;
    double sumy = 0, meanx = 0;
    float meany = 0;
    kovapask::cott(5, x.data(), y.data(), sumy, meany, meanx);
    EXPECT_EQ(sumy, 16.25);   // sum(y)
    EXPECT_EQ(meany, 3.25f);  // mean(y)
    EXPECT_EQ(meanx, 3.5);    // mean(x)
    // No values: sums and means 0, not the quotient 0 / 0.
    kovapask::cott(0, x.data(), y.data(), sumy, meany, meanx);
    EXPECT_EQ(sumy, 0.0);
    EXPECT_EQ(meany, 0.0f);
    EXPECT_EQ(meanx, 0.0);

    // sum((x - mx)^2), sum((y - my)^2), sum((x - mx) * (y - my))
    double sp = 0, ssx = 0, ssy = 0;
    kovapask::coms(5, 3.25f, 3.5, x.data(), y.data(), sp, ssx, ssy);
    EXPECT_NEAR(ssx, 14.125, 1e-13);
    EXPECT_NEAR(ssy, 10.75, 1e-13);
    EXPECT_NEAR(sp, 9.375, 1e-13);

    // Pooled within groups: x1 <- c(1.25, 2.5, 3) about 2, x2 <- c(4.75, 6)
    // about 5.5: sum((x1 - 2)^2) + sum((x2 - 5.5)^2)
    double ss = 99;
    kovapask::comr(3, 2, 2.0f, 5.5f, x.data(), x.data() + 3, ss);
    EXPECT_NEAR(ss, 2.625, 1e-13);

    // sum(c(x1, x2)) and sum(c(x1, x2)^2)
    double s = 0;
    kovapask::diss(3, 2, x.data(), x.data() + 3, s, ss);
    EXPECT_EQ(s, 17.5);
    EXPECT_EQ(ss, 75.375);
}

TEST(CovariateSums, AccumulatingSumsOverPartsEqualOneCall)
{
    Floats x = kX, y = kY;
    Floats ycopy(6, 0), xcopy(6, 0);
    double ssx = 0, sp = 0;
    kovapask::comt(2, 3.5, 3.25f, x.data(), y.data(), ycopy.data(), xcopy.data(), ssx, sp);
    kovapask::comt(3, 3.5, 3.25f, x.data() + 2, y.data() + 2, ycopy.data() + 2, xcopy.data() + 2, ssx, sp);
    EXPECT_NEAR(ssx, 14.125, 1e-13);
    EXPECT_NEAR(sp, 9.375, 1e-13);
    EXPECT_EQ(xcopy, x);
    EXPECT_EQ(ycopy, y);

    double s = 1, sx = 1, sy = 1, ss = 1;
    kovapask::comv(5, x.data(), s);
    kovapask::comw(5, x.data(), y.data(), sx, sy);
    kovapask::comx(2, 3.5, x.data(), ss);
    kovapask::comx(3, 3.5, x.data() + 2, ss);
    EXPECT_EQ(s, 1 + 17.5);
    EXPECT_EQ(sx, 1 + 17.5);
    EXPECT_EQ(sy, 1 + 16.25);
    EXPECT_NEAR(ss, 1 + 14.125, 1e-13);
}

TEST(CovariateSums, StdmGroupSumsSkipMissingValues)
{
    auto x = one_based({5, -99, 3, -999, 7, 2});
    auto g = one_based({1, 1, 2, 2, 1, 3});
    double s1 = 0, ss1 = 0, s2 = 0, ss2 = 0;
    int16_t nmiss = 1, cnt1 = 0, cnt2 = 0;
    kovapask::stdm(6, 1.0f, x.data(), g.data(), s1, ss1, s2, ss2, nmiss, cnt1, cnt2);
    EXPECT_EQ(nmiss, 3);  // one held before, -99 and -999 here
    EXPECT_EQ(cnt1, 2);   // g = 1 (equal to c) goes to group 1
    EXPECT_EQ(cnt2, 2);
    EXPECT_EQ(s1, 12.0);
    EXPECT_EQ(ss1, 74.0);
    EXPECT_EQ(s2, 5.0);
    EXPECT_EQ(ss2, 13.0);
}

TEST(CovariateSums, DiswClassCounts)
{
    // k = 2, a = 1, b = 1: classes from the top down, cnt indexed from 0.
    struct Case {
        float x;
        int cls;  // -1: no class
    } cases[] = {
        {2.5f, 0}, {2, 1}, {1.5f, 1}, {1, 2}, {0.5f, 2}, {0, -1},
        {-0.5f, 3}, {-1, 3}, {-1.5f, 4}, {-2, 4}, {-2.5f, 5},
    };
    for (const Case& c : cases) {
        auto x = one_based({c.x});
        Floats cnt(6, 1.0f);  // accumulated
        kovapask::disw(1, 2, 1.0, 1.0, x.data(), cnt.data());
        for (int j = 0; j <= 5; ++j) EXPECT_EQ(cnt[j], j == c.cls ? 2.0f : 1.0f) << c.x << " class " << j;
    }
}

TEST(CovariateSums, DfprSumsWeightsAboveTheCut)
{
    auto x = one_based({5, 1, 6, 7, 9});
    auto w = one_based({100, 2, 3, 4, 100});
    double s = 1;
    kovapask::dfpr(2, 4, 5.0f, x.data(), w.data(), s);
    EXPECT_EQ(s, 1 + 3 + 4.0);
}

}  // namespace
