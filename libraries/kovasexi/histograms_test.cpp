/*
 * Checks the histogram, range, moment and per-column routines against counts worked out by hand
 * and reference values from the R expressions quoted beside them. Inputs go through one_based or
 * carry an explicit leading element, because the routines index from 1 and leave element 0 alone.
 * Output arrays often start with a marker such as 7, 5 or -1, so an element that was not written
 * shows up. Several tests reuse their outputs across calls, which works because each call
 * overwrites them.
 */
#include "kovasexi.h"

#include "test_arrays.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using kova_test::one_based;

TEST(KovasexiHistograms, BinsOfTwoGroups)
{
    // lo = 0, hi = 40: bin i covers [i - 1.5, i - 0.5).
    auto x1 = one_based({0, 0.49f, 0.5f, 40, 40.5f, -999, -0.5f, -0.51f});
    // 0.5 and 0.6 share bin 2, [0.5, 1.5); 39.49 stays just under the upper limit of bin 40,
    // [38.5, 39.5).
    auto x2 = one_based({0.5f, 0.6f, 39.49f});
    std::vector<int16_t> h1(42, 7), h2(42, 7);
    int16_t hmax = 0;
    kovasexi::tesh(8, 3, 0, 40, x1.data(), x2.data(), h1.data(), h2.data(), hmax);
    EXPECT_EQ(h1[1], 3);   // 0, 0.49 and -0.5
    EXPECT_EQ(h1[2], 1);   // 0.5
    EXPECT_EQ(h1[41], 1);  // 40; 40.5, -0.51 and -999 fall in no bin
    EXPECT_EQ(h2[2], 2);
    EXPECT_EQ(h2[40], 1);
    int total1 = 0, total2 = 0;
    for (int i = 1; i <= 41; ++i) {
        total1 += h1[i];
        total2 += h2[i];
    }
    EXPECT_EQ(total1, 5);
    EXPECT_EQ(total2, 3);
    EXPECT_EQ(h1[0], 7);  // element 0 untouched
    // The maximum is taken over both groups: 3 from h1[1] beats 2 from h2[2].
    EXPECT_EQ(hmax, 3);

    // Empty groups clear the histograms and give hmax 0.
    kovasexi::tesh(0, 0, 0, 40, x1.data(), x2.data(), h1.data(), h2.data(), hmax);
    EXPECT_EQ(hmax, 0);
    EXPECT_EQ(h1[1], 0);
    EXPECT_EQ(h2[2], 0);
}

TEST(KovasexiHistograms, MissingCodeFallsInBinWhenRangeReachesIt)
{
    auto x = one_based({-999, -1000, 0});
    std::vector<int16_t> h(42, 0);
    // paih makes no missing-value test, so -999 is counted beside -1000; 0 is the centre of bin
    // 41, [-12.5, 12.5).
    kovasexi::paih(3, -1000, 0, x.data(), h.data());
    // Width 25: -999 lies within bin 1, [-1012.5, -987.5).
    EXPECT_EQ(h[1], 2);
    EXPECT_EQ(h[41], 1);
}

TEST(KovasexiHistograms, FortyTwoBinsFromAnOffset)
{
    // lo = 10, hi = 50: bin 42 is centred on 51.
    auto x = one_based({99, 99, 10, 51, 51.4f, -99, 50, 52});
    std::vector<int16_t> h(43, 5);
    // The offset 2 skips both 99s, so x[3..8] is read. Bins are 1 wide and bin 42 covers [50.5,
    // 51.5).
    kovasexi::nonh(2, 6, 10, 50, x.data(), h.data());
    EXPECT_EQ(h[1], 1);
    EXPECT_EQ(h[41], 1);
    EXPECT_EQ(h[42], 2);  // 51 and 51.4; 52 is beyond; -99 skipped
    int total = 0;
    for (int i = 1; i <= 42; ++i) total += h[i];
    EXPECT_EQ(total, 4);

    // paih on the same values has no bin 42.
    std::vector<int16_t> p(42, 0);
    // Moving the pointer by 2 makes 10 element 1, giving the same six values. Bin 41 ends at 50.5,
    // so only 10 and 50 are counted.
    kovasexi::paih(6, 10, 50, x.data() + 2, p.data());
    total = 0;
    for (int i = 1; i <= 41; ++i) total += p[i];
    EXPECT_EQ(total, 2);
}

TEST(KovasexiHistograms, Ranges)
{
    auto x1 = one_based({3, -999});
    auto x2 = one_based({12});
    float min = 0, max = 0;
    kovasexi::defo(2, 1, x1.data(), x2.data(), min, max);
    EXPECT_EQ(min, -999.0f);  // no missing-value test
    EXPECT_EQ(max, 12.0f);
    kovasexi::defo(0, 0, x1.data(), x2.data(), min, max);
    EXPECT_EQ(min, 999999.0f);
    EXPECT_EQ(max, -999999.0f);

    struct Case {
        std::vector<float> src;
        float min, max, nzero;
    };
    // Missing codes stay out of the range but are still copied; the last case holds nothing else,
    // so the range stays empty and the fallback limits come back.
    const Case cases[] = {
        {one_based({5, 3, 8, -999}), 3, 8, 0},
        {one_based({1, 2, 3}), 1, 3, 0},
        {one_based({0, -99, 4, 0}), 0, 4, 2},
        {one_based({-99, -999}), 999999, -999999, 0},
    };
    for (const Case& c : cases) {
        std::vector<float> dst(c.src.size(), 0.0f);
        std::vector<float> src = c.src;
        float nzero = -1;
        kovasexi::henk(static_cast<int16_t>(src.size() - 1), dst.data(), src.data(), min, max, nzero);
        EXPECT_EQ(min, c.min);
        EXPECT_EQ(max, c.max);
        EXPECT_EQ(nzero, c.nzero);
        // The comparison starts at element 1 because henk does not copy element 0.
        EXPECT_EQ(std::vector<float>(dst.begin() + 1, dst.end()), std::vector<float>(src.begin() + 1, src.end()));
    }
}

TEST(KovasexiHistograms, MeanLeavesOutMissingAndSkipValues)
{
    auto x = one_based({1.5f, 2, 0, 3.25f, -99, 4, -999, 6.5f});
    double mean = 0, sd = 0;
    float min = 0, max = 0;
    int16_t cnt = 0;
    // Skipping 0 and the two missing codes leaves five values with sum 17.25, hence the mean 3.45.
    kovasexi::mean(8, 0, x.data(), mean, sd, min, max, cnt);
    EXPECT_NEAR(mean, 3.45, 1e-12);                // mean(c(1.5,2,3.25,4,6.5))
    EXPECT_NEAR(sd, 1.9716744153130354, 1e-12);    // sd(c(1.5,2,3.25,4,6.5))
    EXPECT_EQ(min, 1.5f);
    EXPECT_EQ(max, 6.5f);
    EXPECT_EQ(cnt, 5);

    auto one = one_based({-99, 4.25f});
    kovasexi::mean(2, 0, one.data(), mean, sd, min, max, cnt);
    EXPECT_EQ(mean, 4.25);
    EXPECT_EQ(sd, 0.0);
    EXPECT_EQ(min, 4.25f);
    EXPECT_EQ(max, 4.25f);
    EXPECT_EQ(cnt, 1);

    auto none = one_based({-99, 7, -999});
    // With 7 as the skip value nothing remains, so the mean and both limits become -999 while sd
    // is 0.
    kovasexi::mean(3, 7, none.data(), mean, sd, min, max, cnt);
    EXPECT_EQ(mean, -999.0);
    EXPECT_EQ(sd, 0.0);
    EXPECT_EQ(min, -999.0f);
    EXPECT_EQ(max, -999.0f);
    EXPECT_EQ(cnt, 0);
}

TEST(KovasexiHistograms, SkewnessAndKurtosis)
{
    // x <- c(2,3,3,5,8,13,4,1.5); n <- 8; d <- x - mean(x);
    // G1 = m3/m2^1.5 * sqrt(n(n-1))/(n-2),
    // G2 = ((n+1)(m4/m2^2 - 3) + 6)(n-1)/((n-2)(n-3)),
    // SES = sqrt(6n(n-1)/((n-2)(n+1)(n+3))), SEK = 2 SES sqrt((n^2-1)/((n-3)(n+5)))
    auto x = one_based({2, 3, 3, 5, 8, 13, 4, 1.5f});
    double g1 = 0, z1 = 0, g2 = 0, z2 = 0;
    // skew takes the mean from its caller: 39.5 / 8 = 4.9375, which a double holds exactly.
    kovasexi::skew(8, 4.9375, x.data(), g1, z1, g2, z2);
    EXPECT_NEAR(g1, 1.5860379335258197, 1e-12);
    EXPECT_NEAR(z1, 2.1088085512732673, 1e-12);
    EXPECT_NEAR(g2, 2.2849662720951396, 1e-12);
    EXPECT_NEAR(z2, 1.5429781839503045, 1e-12);

    auto sym = one_based({1, 2, 3, 4, 5});
    // The deviations -2 to 2 have cubes that cancel exactly, so g1 and z1 can be compared without
    // a tolerance.
    kovasexi::skew(5, 3, sym.data(), g1, z1, g2, z2);
    EXPECT_EQ(g1, 0.0);
    EXPECT_EQ(z1, 0.0);
}

TEST(KovasexiHistograms, ColumnStandardDeviations)
{
    // Two columns of four rows (stride 5) and a third with one usable value.
    std::vector<float> X = {0, 1, 2, 4, -99, 0, 3, 5, -999, 10, 0, -99, 6, -999, -99};
    std::vector<double> sd(4, -1);
    std::vector<float> cnt(4, -1);
    // Column c starts at X + 5(c - 1), so elements 0, 5 and 10 are unused; column 3 keeps only the
    // 6.
    kovasexi::ben5(4, 3, X.data(), sd.data(), cnt.data());
    EXPECT_NEAR(sd[1], 1.5275252316519468, 1e-12);  // sd(c(1,2,4))
    EXPECT_NEAR(sd[2], 3.6055512754639891, 1e-12);  // sd(c(3,5,10))
    EXPECT_EQ(cnt[1], 3.0f);
    EXPECT_EQ(cnt[2], 3.0f);
    EXPECT_EQ(sd[3], 0.0);  // one value: no spread rather than a division by zero
    EXPECT_EQ(cnt[3], 1.0f);
}

}  // namespace
