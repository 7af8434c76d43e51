#include "kovavill.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Chi5, CutPointsAtHalfDeviationsAndClassBoundaries)
{
    // m = 0, ss = n - 1: s = 1, cut points -2, -1.5, ..., 2. A value on a cut
    // point belongs to the class below it.
    const float x[] = {0, -2, -1.99f, 2, 2.01f, 0, -5};
    std::vector<float> c(10, -1), cnt(11, -1);
    kovavill::chi5(6, 0.0f, 5.0, x, c.data(), cnt.data());
    EXPECT_EQ(c, (std::vector<float>{-1, -2, -1.5f, -1, -0.5f, 0, 0.5f, 1, 1.5f, 2}));
    EXPECT_EQ(cnt, (std::vector<float>{-1, 2, 1, 0, 0, 1, 0, 0, 0, 1, 1}));
}

TEST(Chit, MeanAndDeviationOfDoublesAgainstR)
{
    // r <- c(1.5, 2, 3.25, 4, 5, 5.5, 6, 7.75, 9, 12, -1, 4.5);
    // cuts <- mean(r) + sd(r) * ((1:9)/2 - 2.5); table(cut(r, c(-Inf, cuts, Inf)))
    const double r[] = {0, 1.5, 2, 3.25, 4, 5, 5.5, 6, 7.75, 9, 12, -1, 4.5};
    const double cuts[] = {-2.057341756755786, -0.303422984233507, 1.450495788288773,
                           3.204414560811053,  4.958333333333333,  6.712252105855613,
                           8.466170878377893,  10.220089650900173, 11.974008423422452};
    std::vector<float> c(10), cnt(11, -1);
    kovavill::chit(12, r, c.data(), cnt.data());
    for (int i = 1; i <= 9; ++i) EXPECT_FLOAT_EQ(c[i], static_cast<float>(cuts[i - 1])) << i;
    EXPECT_EQ(cnt, (std::vector<float>{-1, 0, 1, 0, 2, 3, 3, 1, 1, 0, 1}));

    // Equal values: s = 0, every cut point at the mean, every value in class 1
    // (even where the mean of the doubles rounds below the values).
    const double same[] = {0, 0.7, 0.7, 0.7};
    kovavill::chit(3, same, c.data(), cnt.data());
    for (int i = 1; i <= 9; ++i) EXPECT_FLOAT_EQ(c[i], 0.7f) << i;  // s is 0 up to rounding
    EXPECT_EQ(cnt, (std::vector<float>{-1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(Norr, AddsToTheCallersCounts)
{
    const float c[] = {0, -2, -1.5f, -1, -0.5f, 0, 0.5f, 1, 1.5f, 2};
    const float x[] = {0, -3, 0.25f, 0.5f, 9};
    std::vector<float> cnt(11, 0);
    kovavill::norr(4, x, cnt.data(), c);
    kovavill::norr(4, x, cnt.data(), c);
    EXPECT_EQ(cnt, (std::vector<float>{0, 2, 0, 0, 0, 0, 4, 0, 0, 0, 2}));
}

TEST(Chi1To4, PooledChiSquareSumsAgainstR)
{
    // O <- c(2,5,9,14,20,18,15,8,6,3); E <- c(2.25,4.5,9.25,15,19,19,15,9.25,4.5,2.25)
    // p <- function(k) { o <- c(sum(O[1:k]), O[(k+1):(10-k)], sum(O[(11-k):10])); e <- (same for E); sum((o-e)^2/e) }
    // chi1 = sum((O-E)^2/E), chi2 = p(2), chi3 = p(3), chi4 = p(4)
    const float o[] = {0, 2, 5, 9, 14, 20, 18, 15, 8, 6, 3};
    const float e[] = {0, 2.25f, 4.5f, 9.25f, 15, 19, 19, 15, 9.25f, 4.5f, 2.25f};
    double chi = -1;
    kovavill::chi1(o, e, chi);
    EXPECT_NEAR(chi, 1.18093883357041, 1e-13);
    kovavill::chi2(o, e, chi);
    EXPECT_NEAR(chi, 1.10686475949634, 1e-13);
    kovavill::chi3(o, e, chi);
    EXPECT_NEAR(chi, 0.234429824561403, 1e-13);
    kovavill::chi4(o, e, chi);
    EXPECT_NEAR(chi, 0.169779286926995, 1e-13);

    // Observed equal to expected gives 0; empty middle classes with their
    // outer cells pooled exactly give 6 x 0.5 = 3.
    kovavill::chi1(e, e, chi);
    EXPECT_EQ(chi, 0);
    const float o2[] = {0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1};
    const float e2[] = {0, 1, 1, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 1, 1};
    kovavill::chi2(o2, e2, chi);
    EXPECT_DOUBLE_EQ(chi, 3);
}
