// Counting, classifying, recoding and copying routines, called through the
// binder. Every array starts with its unused element 0.
#include "kovasexi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Floats = std::vector<float>;
constexpr float kSentinel = 12345.0f;  // element 0, never to be touched

TEST(Counting, ChanCountsCodeBBeforeCodeAAndSkipsMissing)
{
    Floats x{kSentinel, 1, 2, 2, 3, -999, -99};
    int16_t na = 7, nb = 7, nother = 7;
    kovasexi::chan(6, 1, 2, x.data(), na, nb, nother);
    EXPECT_EQ(na, 1);
    EXPECT_EQ(nb, 2);
    EXPECT_EQ(nother, 1);
    // Equal codes: every match is a b.
    kovasexi::chan(6, 2, 2, x.data(), na, nb, nother);
    EXPECT_EQ(na, 0);
    EXPECT_EQ(nb, 2);
    EXPECT_EQ(nother, 2);
    // n = 0 sets the counts to 0.
    kovasexi::chan(0, 1, 2, x.data(), na, nb, nother);
    EXPECT_EQ(na + nb + nother, 0);
}

TEST(Counting, SepaZeroLogjLogm)
{
    Floats x{kSentinel, 0, 5, 5.5f, -999, -99, 0, -99.5f};
    int16_t nle = 9, ngt = 9;
    kovasexi::sepa(7, 5, x.data(), nle, ngt);
    EXPECT_EQ(nle, 4);  // 0, 5, 0, -99.5
    EXPECT_EQ(ngt, 1);

    int16_t nmiss = 9, nzero = 9;
    kovasexi::zero(7, x.data(), nmiss, nzero);
    EXPECT_EQ(nmiss, 1);  // -99 is not counted as missing
    EXPECT_EQ(nzero, 2);

    // logj and logm add to what the caller left and test no missing codes.
    nle = 10;
    ngt = 20;
    kovasexi::logj(7, 5, x.data(), nle, ngt);
    EXPECT_EQ(nle, 16);
    EXPECT_EQ(ngt, 21);
    float npos = 1, nneg = 2;
    kovasexi::logm(7, x.data(), npos, nneg);
    EXPECT_EQ(npos, 5.0f);
    EXPECT_EQ(nneg, 5.0f);
}

TEST(Counting, SibuAndSabuZones)
{
    //          pair:  1   2   3   4     5    6    7
    Floats x{kSentinel, -1, 0, -1, 0, -999, 3, 1};
    Floats y{kSentinel, -1, -1, 0, 0, 1, -99, 9};
    Floats code(8, kSentinel);
    int16_t c1 = 9, c2 = 9, c3 = 9, c4 = 9;
    kovasexi::sibu(7, 0, 0, x.data(), y.data(), code.data(), c1, c2, c3, c4);
    EXPECT_EQ(code, (Floats{kSentinel, 1, 2, 3, 4, -999, -999, 4}));
    EXPECT_EQ(c1, 1);
    EXPECT_EQ(c2, 1);
    EXPECT_EQ(c3, 1);
    EXPECT_EQ(c4, 2);

    // sabu with a = 0, b = 1, c = 0, d = 5: low zone, high zone, between.
    kovasexi::sabu(7, 0, 1, 0, 5, x.data(), y.data(), code.data(), c1, c2, c3);
    EXPECT_EQ(code, (Floats{kSentinel, 1, 2, 2, 2, -999, -999, 3}));
    EXPECT_EQ(c1, 1);
    EXPECT_EQ(c2, 3);
    EXPECT_EQ(c3, 1);
}

TEST(Counting, TablCountsTheCellsAndStopsAtANonNumber)
{
    Floats x{kSentinel, 1, 2, 1, 2, 1, -99, 2};
    Floats y{kSentinel, 1, 1, 2, 2, 1, 1, 2};
    int16_t t11, t21, t12, t22, err = 5;
    kovasexi::tabl(7, 1, x.data(), y.data(), t11, t21, t12, t22, err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(t11, 2);  // x exactly c counts as x <= c
    EXPECT_EQ(t21, 1);
    EXPECT_EQ(t12, 1);
    EXPECT_EQ(t22, 2);

    x[3] = NAN;
    kovasexi::tabl(7, 1, x.data(), y.data(), t11, t21, t12, t22, err);
    EXPECT_EQ(err, 1);
    EXPECT_EQ(t11 + t21 + t12 + t22, 2);  // counts reached before pair 3
}

TEST(Counting, CalsClassesAndCaltShift)
{
    struct Case {
        int k;
        Floats cut;
        float v;
        float cls;
    };
    const Case cases[] = {
        {3, {10, 20}, 10, 0},   {3, {10, 20}, 15, 1},  {3, {10, 20}, 20, 1},
        {3, {10, 20}, 25, 2},   {2, {10}, 1000, 1},    {2, {10}, -5, 0},
        {9, {1, 2, 3, 4, 5, 6, 7, 8}, 8, 7},           {9, {1, 2, 3, 4, 5, 6, 7, 8}, 8.5f, 8},
        // more than nine classes merge into class 8
        {12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 10.5f, 8},
        // a single class has no limit to read
        {1, {}, 50, 0},
    };
    for (const Case& c : cases) {
        Floats x{kSentinel, c.v};
        Floats cnt(9, 0.0f);
        kovasexi::cals(1, static_cast<int16_t>(c.k), x.data(), cnt.data(), const_cast<float*>(c.cut.data()));
        EXPECT_EQ(x[1], c.cls) << "k " << c.k << " value " << c.v;
        EXPECT_EQ(cnt[static_cast<int>(c.cls)], 1.0f);
    }

    // cnt is accumulated; missing values are left and not counted.
    Floats x{kSentinel, 5, -999, 15, -99, 25};
    Floats cnt{1, 1, 1, 0, 0, 0, 0, 0, 0};
    Floats cut{10, 20};
    kovasexi::cals(5, 3, x.data(), cnt.data(), cut.data());
    EXPECT_EQ(x, (Floats{kSentinel, 0, -999, 1, -99, 2}));
    EXPECT_EQ(cnt, (Floats{2, 2, 2, 0, 0, 0, 0, 0, 0}));
    kovasexi::calt(5, x.data());
    EXPECT_EQ(x, (Floats{kSentinel, 1, -999, 2, -99, 3}));
}

TEST(Counting, Ben8Dichotomises)
{
    Floats x{kSentinel, 1, 2, 3, -999};
    Floats y = x;
    kovasexi::ben8(4, 1, 2, x.data());
    EXPECT_EQ(x, (Floats{kSentinel, 1, 0, 0, 1}));  // -999 is a number here
    kovasexi::ben8(4, 0, 2, y.data());
    EXPECT_EQ(y, (Floats{kSentinel, 0, 1, 1, 0}));
}

TEST(Counting, Rec1CollectsAtMostFifteenDistinctValues)
{
    Floats x(21, 0.0f);
    x[0] = kSentinel;
    for (int i = 1; i <= 20; ++i) x[i] = static_cast<float>(100 + i);
    Floats values(17, -1.0f);
    int16_t cnt = 0;
    kovasexi::rec1(20, 0, cnt, x.data(), values.data());
    EXPECT_EQ(cnt, 16);
    for (int j = 1; j <= 15; ++j) EXPECT_EQ(values[j], 100 + j);
    EXPECT_EQ(values[16], -1.0f);  // the sixteenth is not stored
    EXPECT_EQ(values[0], -1.0f);

    // Seeded with the value at position first; repeats and missing values skipped.
    Floats y{kSentinel, 3, 3, -99, 4, 3, -999, 4, 5};
    Floats uniq(17, 0.0f);
    uniq[1] = 3;
    cnt = 1;
    kovasexi::rec1(8, 1, cnt, y.data(), uniq.data());
    EXPECT_EQ(cnt, 3);
    EXPECT_EQ(uniq[2], 4);
    EXPECT_EQ(uniq[3], 5);

    // A full list is left alone.
    cnt = 16;
    kovasexi::rec1(8, 0, cnt, y.data(), uniq.data());
    EXPECT_EQ(cnt, 16);
    EXPECT_EQ(uniq[4], 0.0f);
}

TEST(Counting, Rec2RecodesOnceByTheFirstMatch)
{
    Floats x{kSentinel, 1, 2, 3, -99, -999};
    Floats from{kSentinel, 1, 2, -99};
    Floats to{kSentinel, 2, 3, 0};
    kovasexi::rec2(5, 3, x.data(), from.data(), to.data());
    EXPECT_EQ(x, (Floats{kSentinel, 2, 3, 3, -99, -999}));
}

TEST(Counting, MoveIsAPlainCopy)
{
    // The same call on kovaakim's move gives the negated copy.
    Floats src{kSentinel, 1.5f, -999, -2};
    Floats dst{-1, 0, 0, 0, 7};
    kovasexi::move(3, src.data(), dst.data());
    EXPECT_EQ(dst, (Floats{-1, 1.5f, -999, -2, 7}));
}

TEST(Counting, KurtAngularTransform)
{
    // options(digits=15); asin(c(0.5, 0.3, -0.6, 0.99)) * 180 / pi
    //   30.0000000000000 17.4576031237221 -36.8698976458440 81.8903855440058
    Floats x{kSentinel, 0.5f, 0.3f, -0.6f, 99, 1, 100, -999, -99};
    kovasexi::kurt(6, 1, x.data());
    EXPECT_NEAR(x[1], 30.0, 2e-5);
    EXPECT_NEAR(x[2], 17.4576031237221, 2e-5);
    EXPECT_NEAR(x[3], -36.8698976458440, 2e-5);
    EXPECT_TRUE(std::isnan(x[4]));  // |y| > 1 has no angle
    EXPECT_EQ(x[5], 90.0f);

    // Percentages with k = 0.01; missing codes survive (a -99 would otherwise
    // pass as -0.99).
    Floats p{kSentinel, 99, 100, -999, -99, 50};
    kovasexi::kurt(5, 0.01f, p.data());
    EXPECT_NEAR(p[1], 81.8903855440058, 1e-4);
    EXPECT_EQ(p[3], -999.0f);
    EXPECT_EQ(p[4], -99.0f);
    EXPECT_NEAR(p[5], 30.0, 2e-5);
    EXPECT_EQ(p[0], kSentinel);
}

}  // namespace
