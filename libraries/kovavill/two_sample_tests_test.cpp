/*
 * Checks the routines that gather usable values, sum signed ranks, compute two t statistics and
 * group and score rank data, with expected values worked by hand or taken from R. Data start at
 * element 1, so element 0 is a filler, except in nonm's bounds and running row number, where it is
 * read. Most output arrays start at -1, so a write to a wrong place shows up when the whole array
 * is compared.
 */
#include "kovavill.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Tess, UsableValuesAndPairs)
{
    const float x[] = {0, 1, -999, 3, 4, -99};
    const float y[] = {0, 5, 6, -99, 8, 9};
    std::vector<float> xo(6, -1), yo(6, -1);
    float m = -1;
    kovavill::tess(5, 0, x, y, xo.data(), yo.data(), m);
    EXPECT_EQ(m, 3);
    EXPECT_EQ(xo, (std::vector<float>{-1, 1, 3, 4, -1, -1}));
    EXPECT_EQ(yo, (std::vector<float>(6, -1)));  // untouched unless paired

    // The buffers are reused and tess clears nothing: xo[3] still holds 4 from the first call, so
    // only the first m entries are checked.
    kovavill::tess(5, 1, x, y, xo.data(), yo.data(), m);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(xo[1], 1);
    EXPECT_EQ(xo[2], 4);
    EXPECT_EQ(yo[1], 5);
    EXPECT_EQ(yo[2], 8);
}

TEST(TesrTesq, SignedRankSums)
{
    const float x[] = {0, 3, 2, 5};
    const float y[] = {0, 1, 2, 7};
    std::vector<float> sg(4, 0), ad(4, 0);
    float m = -1;
    kovavill::tesr(3, x, y, sg.data(), ad.data(), m);
    // The differences are 2, 0 and -2; the zero is dropped and the third pair moves up to place 2.
    EXPECT_EQ(m, 2);
    EXPECT_EQ(sg, (std::vector<float>{0, 1, -1, 0}));
    EXPECT_EQ(ad, (std::vector<float>{0, 2, 2, 0}));

    const float signs[] = {0, 1, -1, 1};
    const float ranks[] = {0, 1, 2, 3};
    int16_t np = 1, nn = 1;
    double rp = 0.5, rn = 0.5;  // accumulated onto what the caller left
    kovavill::tesq(3, np, nn, signs, ranks, rp, rn);
    // The counts start at 1 too: two positive signs give 1 + 2, and the rank sum is 0.5 + 1 + 3.
    EXPECT_EQ(np, 3);
    EXPECT_EQ(nn, 2);
    EXPECT_EQ(rp, 4.5);
    EXPECT_EQ(rn, 2.5);
}

TEST(Welc, StudentAndWelchAgainstR)
{
    struct Case {
        float n1, n2;
        double m1, m2, s1, s2;
        double t, tw;
        float df, dfw;
    };
    const Case cases[] = {
        // The summary of x <- c(5.1,4.8,6.2,5.9,5.5,4.4,6.8) and
        // y <- c(4.2,3.9,5.0,4.1,6.3,3.3,4.8,5.2,2.9,4.0): t.test(x, y,
        // var.equal=TRUE)$statistic, t.test(x, y)$statistic and
        // floor(t.test(x, y)$parameter) = floor(14.3244591850777).
        {7, 10, 5.52857142857143, 4.37, 0.836090676330994, 0.986632882304479, 2.52970282294118, 2.60891614521711,
         15, 14},
        // n1 = 5, n2 = 10, means 3 and 2, sds 1 and 2: Satterthwaite's 12.96.
        {5, 10, 3, 2, 1, 2, 1.04083299973307, 1.29099444873581, 13, 12},
    };
    for (const Case& k : cases) {
        float df = -1, dfw = -1, t = -1, tw = -1;
        kovavill::welc(k.n1, k.n2, k.m1, k.m2, k.s1, k.s2, df, dfw, t, tw);
        EXPECT_EQ(df, k.df);
        // Truncated, not rounded: in the second case the variance terms 0.2 and 0.4 give 12.96,
        // which must come out as 12.
        EXPECT_EQ(dfw, k.dfw);
        EXPECT_FLOAT_EQ(t, static_cast<float>(k.t));
        EXPECT_FLOAT_EQ(tw, static_cast<float>(k.tw));
    }
}

TEST(Nonm, RowsGroupedByTheirClassifyingValue)
{
    // 4 rows, 2 columns (stride 5); groups (0, 10] and (10, 20].
    const float X[] = {0, 1, 2, 3, 4, 0, 11, 12, 13, 14};
    const float z[] = {0, 15, 5, -999, 10};
    const float b[] = {0, 10, 20};
    std::vector<float> Y(10, -1), cum = {0, -1, -1};
    int16_t cnt[3] = {-1, -1, -1};
    kovavill::nonm(4, 2, 2, X, z, b, Y.data(), cum.data(), cnt);
    // z = 10 lies on a bound and belongs to the lower group, so rows 2 and 4 come first, then row
    // 1.
    EXPECT_EQ(Y, (std::vector<float>{-1, 2, 4, 1, -1, -1, 12, 14, 11, -1}));
    EXPECT_EQ(cum, (std::vector<float>{0, 2, 3}));
    EXPECT_EQ(cnt[1], 2);
    EXPECT_EQ(cnt[2], 1);

    // Starting after row cum(0) = 2, the third row would land beyond row N:
    // it is neither written nor counted.
    std::vector<float> Y2(10, -1), cum2 = {2, -1, -1};
    kovavill::nonm(4, 2, 2, X, z, b, Y2.data(), cum2.data(), cnt);
    // Columns lie end to end with stride 5, so a fifth row would overwrite element 5, the filler
    // of column 2.
    EXPECT_EQ(Y2, (std::vector<float>{-1, -1, -1, 2, 4, -1, -1, -1, 12, 14}));
    EXPECT_EQ(cum2, (std::vector<float>{2, 4, 4}));
    EXPECT_EQ(cnt[1], 2);
    EXPECT_EQ(cnt[2], 0);
}

TEST(Nonn, NonMissingValuesOfEachGroup)
{
    const int16_t ng[] = {0, 3, 2, 0, 2};
    const float X[] = {0, 1, -99, 3, -999, 5, 6, 7};
    std::vector<float> Y(8, -1), nv(5, -1);
    int16_t m = -1;
    kovavill::nonn(4, m, ng, X, Y.data(), nv.data());
    EXPECT_EQ(m, 5);
    EXPECT_EQ(Y, (std::vector<float>{-1, 1, 3, 5, 6, 7, -1, -1}));
    // A missing value still uses up its place in X, which keeps later groups aligned; the empty
    // third group gets 0.
    EXPECT_EQ(nv, (std::vector<float>{-1, 2, 1, 0, 2}));
}

TEST(Nons, KruskalWallisWithTiesAgainstR)
{
    // g1 <- c(2.9,3.0,2.5,2.6,3.2); g2 <- c(3.8,2.7,4.0,2.4); g3 <- c(2.8,3.4,3.7,2.2,2.0,3.0,2.5)
    // r <- rank(c(g1,g2,g3)); T = sum(table(c(g1,g2,g3))^3 - table(...)) = 12;
    // kruskal.test(list(g1,g2,g3))$statistic; tapply(r, group, mean)
    const float cnt[] = {0, 5, 4, 7};
    const float r[] = {0, 9, 10.5f, 4.5f, 6, 12, 15, 7, 16, 3, 8, 13, 14, 2, 1, 10.5f, 4.5f};
    std::vector<double> mr(4, -1);
    double H = -1, S2 = -1;
    kovavill::nons(3, 16, 12, cnt, r, mr.data(), H, S2);
    EXPECT_NEAR(H, 0.811314791403289, 1e-12);
    EXPECT_NEAR(mr[1], 8.4, 1e-12);
    EXPECT_NEAR(mr[2], 10.25, 1e-12);
    EXPECT_NEAR(mr[3], 7.57142857142857, 1e-12);
    EXPECT_NEAR(S2, (16.0 * 15 * 17 - 12) / 15 / 12, 1e-12);

    // Equal mean ranks give H = 0.
    const float two[] = {0, 2, 2};
    // Both groups average 2.5, exactly (4 + 1) / 2, so H can be compared without a tolerance.
    const float ranks[] = {0, 1, 4, 2, 3};
    kovavill::nons(2, 4, 0, two, ranks, mr.data(), H, S2);
    EXPECT_EQ(H, 0);
}
