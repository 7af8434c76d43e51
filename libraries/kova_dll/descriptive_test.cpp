/*
 * Checks the descriptive routines on small arrays whose expected values can be recomputed outside
 * the library; the R expressions beside them say how. Inputs carry an unused element 0, because
 * the routines read x[1..n], and results come back through the arguments. Outputs are often preset
 * to a value the routine must not return, so that a result left unwritten fails the test. Exact
 * comparison is kept for copied values, counts and fixed fallback results, while computed figures
 * mostly get a tolerance.
 */
#include "kova_dll.h"

#include "test_arrays.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using kova_test::one_based;

TEST(KovaDllDescriptive, MeanSkipsMissingCodes)
{
    // Four of the six values count, so the mean is 15.5 / 4 = 3.875 and the standard deviation
    // divides by 3, not 5.
    auto x = one_based({2.5f, -99.0f, 3.75f, 8.0f, -999.0f, 1.25f});
    double mean = 0, sd = 0;
    float min = 0, max = 0, cnt = 0;
    kova_dll::mean(6, x.data(), mean, sd, min, max, cnt);
    EXPECT_DOUBLE_EQ(mean, 3.875);            // mean(c(2.5,3.75,8,1.25))
    EXPECT_NEAR(sd, 2.9332859844663401, 1e-12);  // sd(c(2.5,3.75,8,1.25))
    EXPECT_EQ(min, 1.25f);
    EXPECT_EQ(max, 8.0f);
    EXPECT_EQ(cnt, 4.0f);
}

TEST(KovaDllDescriptive, MeanOfOneValueOrNone)
{
    // One counted value leaves 0 degrees of freedom, for which the standard deviation is defined
    // as 0 instead of the NaN of 0 / 0.
    auto one = one_based({-99.0f, 7.5f});
    double mean = 0, sd = 1;
    float min = 0, max = 0, cnt = 0;
    kova_dll::mean(2, one.data(), mean, sd, min, max, cnt);
    EXPECT_EQ(mean, 7.5);
    EXPECT_EQ(sd, 0.0);
    EXPECT_EQ(min, 7.5f);
    EXPECT_EQ(max, 7.5f);
    EXPECT_EQ(cnt, 1.0f);

    auto none = one_based({-99.0f, -999.0f});
    // The call above left sd at 0, so it is set to 1 again; otherwise the check below would pass
    // even if the branch for no values never wrote it.
    sd = 1;
    kova_dll::mean(2, none.data(), mean, sd, min, max, cnt);
    EXPECT_EQ(mean, -999.0);
    EXPECT_EQ(sd, 0.0);
    EXPECT_EQ(min, -999.0f);
    EXPECT_EQ(max, -999.0f);
    EXPECT_EQ(cnt, 0.0f);
}

TEST(KovaDllDescriptive, DefoCountsMissingOnlyWhenAsked)
{
    auto x = one_based({4.0f, -999.0f, -2.5f, -99.0f});
    float min = 0, max = 0, nmiss = 9;
    // With all = 1 the codes are ordinary numbers, so -999 becomes the minimum and nothing is
    // counted as missing.
    kova_dll::defo(4, x.data(), min, max, nmiss, 1);
    EXPECT_EQ(min, -999.0f);
    EXPECT_EQ(max, 4.0f);
    EXPECT_EQ(nmiss, 0.0f);
    kova_dll::defo(4, x.data(), min, max, nmiss, 0);
    EXPECT_EQ(min, -2.5f);
    EXPECT_EQ(max, 4.0f);
    EXPECT_EQ(nmiss, 2.0f);

    // With no value counted, defo reports a minimum above its maximum (999999 and -999999), unlike
    // mean, which reports -999 for both.
    auto missing = one_based({-99.0f, -999.0f, -999.0f});
    kova_dll::defo(3, missing.data(), min, max, nmiss, 0);
    EXPECT_EQ(min, 999999.0f);
    EXPECT_EQ(max, -999999.0f);
    EXPECT_EQ(nmiss, 3.0f);
}

TEST(KovaDllDescriptive, CorrDropsIncompletePairs)
{
    // The pairs (9, -99) and (-999, 3) are dropped.
    auto x = one_based({1.5f, 2.0f, 9.0f, 3.25f, -999.0f, 4.0f, 6.5f});
    auto y = one_based({2.0f, 1.0f, -99.0f, 4.5f, 3.0f, 3.0f, 7.25f});
    double r = 0;
    int16_t nmiss = 0;
    kova_dll::corr(7, x.data(), y.data(), r, nmiss);
    EXPECT_NEAR(r, 0.91032081468685444, 1e-12);  // cor(c(1.5,2,3.25,4,6.5), c(2,1,4.5,3,7.25))
    EXPECT_EQ(nmiss, 2);
}

TEST(KovaDllDescriptive, CorrOfConstantVariableIsZero)
{
    // 0.1 has no exact binary form, so a mean of seven copies could leave tiny deviations; r must
    // still be exactly 0, with the constant on either side.
    auto x = one_based({0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f});
    auto y = one_based({1.0f, 2.0f, 3.0f, 5.0f, 8.0f, 13.0f, 21.0f});
    double r = 5;
    int16_t nmiss = 5;
    kova_dll::corr(7, x.data(), y.data(), r, nmiss);
    EXPECT_EQ(r, 0.0);
    EXPECT_EQ(nmiss, 0);
    kova_dll::corr(7, y.data(), x.data(), r, nmiss);
    EXPECT_EQ(r, 0.0);

    auto missing = one_based({-99.0f, -999.0f});
    r = 5;
    kova_dll::corr(2, missing.data(), missing.data(), r, nmiss);
    EXPECT_EQ(r, 0.0);
    EXPECT_EQ(nmiss, 2);
}

TEST(KovaDllDescriptive, PairedAndCrossProductSums)
{
    auto a = one_based({1.5f, 2.0f, 3.25f, 4.0f, 6.5f});
    auto b = one_based({2.0f, 1.0f, 4.5f, 3.0f, 7.25f});
    double mean = 0, sd = 0;
    // The differences are -0.5, 1, -1.25, 1 and -0.75. Their squares add up to 4.375, which scor
    // returns as it is; pair takes them about the mean -0.1, giving 4.325, and sqrt(4.325 / 4) =
    // 1.0398.
    kova_dll::pair(5, a.data(), b.data(), mean, sd);
    EXPECT_NEAR(mean, -0.1, 1e-12);                // mean(a-b)
    EXPECT_NEAR(sd, 1.039831717154271, 1e-12);     // sd(a-b)

    double ss = 0;
    kova_dll::scor(5, a.data(), b.data(), ss);
    EXPECT_NEAR(ss, 4.375, 1e-12);  // sum((a-b)^2)

    double cov = 0, sp = 0;
    kova_dll::vari(5, a.data(), b.data(), cov, sp);
    EXPECT_NEAR(cov, 4.378125, 1e-12);  // cov(a,b)
    EXPECT_NEAR(sp, 17.5125, 1e-12);    // cov(a,b)*4

    // About the means, deve is the covariance again.
    kova_dll::deve(5, a.data(), 3.45, b.data(), 3.55, cov);
    EXPECT_NEAR(cov, 4.378125, 1e-12);

    // Six elements for five differences, since deff writes d[1..5].
    std::vector<float> d(6, 0.0f);
    kova_dll::deff(5, a.data(), b.data(), d.data());
    EXPECT_EQ(d[1], -0.5f);
    EXPECT_EQ(d[5], -0.75f);
}

// Differences of values of either sign in double, not rounded to singles:
// d <- f32(c(1000.123, 2000.456, -3000.789)) - f32(c(-0.001234, 0.002345, -0.003456))
// mean(d) -0.0692256575372691, sd(d) 2646.39166994551 (as singles -0.06923421).
TEST(KovaDllDescriptive, PairDifferencesInDouble)
{
    // Singles near 1000 lie about 0.00006 apart and near 3000 about 0.00024, so differences
    // rounded to single would shift the mean by some 0.00001, far outside the 1e-12 allowed below.
    auto a = one_based({1000.123f, 2000.456f, -3000.789f});
    auto b = one_based({-0.001234f, 0.002345f, -0.003456f});
    double mean = 0, sd = 0;
    kova_dll::pair(3, a.data(), b.data(), mean, sd);
    EXPECT_NEAR(mean, -0.0692256575372691, 1e-12);
    EXPECT_NEAR(sd, 2646.39166994551, 1e-9);
}

TEST(KovaDllDescriptive, PairOfOneDifferenceHasNoSpread)
{
    auto a = one_based({3.0f});
    auto b = one_based({1.0f});
    double mean = 0, sd = 9;
    kova_dll::pair(1, a.data(), b.data(), mean, sd);
    EXPECT_EQ(mean, 2.0);
    EXPECT_EQ(sd, 0.0);
}

TEST(KovaDllDescriptive, RepeatedMeasuresDecomposition)
{
    // Four subjects; columns 1, 3 and 4 are the measurements, column 2 is
    // not chosen. m = matrix(c(5,7,6,9, 6,8,8,10, 9,9,11,13), 4, 3)
    std::vector<float> x = {0, 5, 7, 6, 9, 0, 99, 99, 99, 99, 0, 6, 8, 8, 10, 0, 9, 9, 11, 13};
    // Entries are column numbers of x, whose stride is n + 1 = 5: row 1 of column 3 is x[1 + 5 *
    // 2] = 6.
    std::vector<int16_t> cols = {0, 1, 3, 4};
    // Indexed by column number, not by position in cols. The 99 belongs to the column left out and
    // would spoil the sums if it were read.
    std::vector<double> cm = {0, 6.75, 99, 8, 10.5};
    double sscol = 0, ssres = 0, mscol = 0, msres = 0;
    kova_dll::mltd(4, 3, x.data(), cols.data(), cm.data(), sscol, ssres, mscol, msres);
    // anova(lm(y ~ c + r)) on the long form of m
    EXPECT_NEAR(sscol, 29.16666666666667, 1e-10);
    // The residual has (3 - 1) * (4 - 1) = 6 degrees of freedom, hence msres = 2.8333 / 6 =
    // 0.4722.
    EXPECT_NEAR(ssres, 2.83333333333333, 1e-10);
    EXPECT_NEAR(mscol, 14.58333333333333, 1e-10);
    EXPECT_NEAR(msres, 0.47222222222222, 1e-10);
}

TEST(KovaDllDescriptive, ProfileTableSummary)
{
    // m = matrix(c(1,2,3.5, 4,6,5), 3, 2) in a table of stride 6 with two
    // result rows and two result columns.
    const int s = 6;
    std::vector<float> x(s * 4, 0.0f);
    const float data[3][2] = {{1, 4}, {2, 6}, {3.5f, 5}};
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 2; ++j) x[i + s * (j - 1)] = data[i - 1][j - 1];
    // paar adds to these without clearing them, so they must start at zero; indices 1..3 serve the
    // two data columns and the column of row means.
    std::vector<double> s1(4, 0.0), s2(4, 0.0);
    kova_dll::paar(3, 2, x.data(), s1.data(), s2.data());
    auto at = [&](int i, int j) { return static_cast<double>(x[i + s * (j - 1)]); };
    // The table holds singles, so the results agree with the double values only to about seven
    // digits.
    const double tol = 1e-6;
    // rowMeans(m), apply(m, 1, sd)
    EXPECT_NEAR(at(1, 3), 2.5, tol);
    EXPECT_NEAR(at(3, 3), 4.25, tol);
    EXPECT_NEAR(at(1, 4), 2.1213203435596424, tol);
    EXPECT_NEAR(at(2, 4), 2.8284271247461903, tol);
    EXPECT_NEAR(at(3, 4), 1.0606601717798212, tol);
    // colMeans(m), apply(m, 2, sd)
    EXPECT_NEAR(at(4, 1), 2.1666666666666665, tol);
    EXPECT_NEAR(at(4, 2), 5.0, tol);
    EXPECT_NEAR(at(5, 1), 1.2583057392117916, tol);
    EXPECT_NEAR(at(5, 2), 1.0, tol);
    // mean(rowMeans(m)), sd(rowMeans(m))
    EXPECT_NEAR(at(4, 3), 3.5833333333333335, tol);
    EXPECT_NEAR(at(5, 3), 0.9464847243000456, tol);
    // sd(as.vector(m)), sd(colMeans(m))
    EXPECT_NEAR(at(5, 4), 1.855172947912584, tol);
    // The corner cells differ: row n + 2 holds the spread of all six data cells, row n + 1 that of
    // the two column means.
    EXPECT_NEAR(at(4, 4), 2.0034692133618845, tol);
}

TEST(KovaDllDescriptive, TransformationsLeaveMissingCodes)
{
    struct Case {
        int16_t kind;
        float in;
        float out;
    };
    // 10^50 and e^200 are finite as doubles but exceed the largest single, about 3.4e38, so they
    // become infinite on narrowing and are stored as -999.
    const Case cases[] = {
        {1, 50.0f, 1.6989700043360187f},   // log10(50)
        {2, 2.0f, 1.4142135623730951f},    // sqrt(2)
        {3, 3.0f, 1.0986122886681098f},    // log(3)
        {4, 1.5f, 31.622776601683793f},    // 10^1.5
        {5, -1.5f, 2.25f},                 // (-1.5)^2
        {6, 0.5f, 1.6487212707001282f},    // exp(0.5)
        {7, 3.0f, 3.0f},                   // no such kind
        {0, 3.0f, 3.0f},
        // Values outside a function's domain, or overflowing a single,
        // become missing.
        {1, 0.0f, -999.0f},
        {2, -4.0f, -999.0f},
        {3, -1.0f, -999.0f},
        {4, 50.0f, -999.0f},
        {6, 200.0f, -999.0f},
    };
    for (const Case& c : cases) {
        // The two codes go through every kind; squaring, for instance, would turn -99 into 9801 if
        // it were not skipped.
        auto x = one_based({c.in, -99.0f, -999.0f});
        kova_dll::henk(3, x.data(), c.kind);
        EXPECT_FLOAT_EQ(x[1], c.out) << "kind " << c.kind << " of " << c.in;
        EXPECT_EQ(x[2], -99.0f);
        EXPECT_EQ(x[3], -999.0f);
    }
}

TEST(KovaDllDescriptive, Fillers)
{
    auto x = one_based({0.0f, 3.0f, 0.0f, -99.0f});
    kova_dll::yosh(4, 0.5f, x.data());
    EXPECT_EQ(x, one_based({0.5f, 3.0f, 0.5f, -99.0f}));

    // Passing 3 for a four-element array shows that the element after n keeps its -99.
    kova_dll::pel1(3, x.data());
    EXPECT_EQ(x, one_based({1.0f, 1.0f, 1.0f, -99.0f}));

    auto src = one_based({4.0f, -999.0f, 2.0f, -99.0f, 7.0f});
    // Only the first m = 3 places are written, so the last two keep their 9.
    auto dst = one_based({9.0f, 9.0f, 9.0f, 9.0f, 9.0f});
    float m = 0;
    kova_dll::move(5, src.data(), dst.data(), m);
    EXPECT_EQ(m, 3.0f);
    EXPECT_EQ(dst, one_based({4.0f, 2.0f, 7.0f, 9.0f, 9.0f}));
}

}  // namespace
