/*
 * Checks the covariance, determinant and T-squared routines against small cases whose results can
 * be traced by hand or recomputed with the R expressions quoted beside them. One 5 x 3 data set
 * links several tests: logw is checked on its covariance matrix, izu1 on its cross products, and
 * logv starts from that same covariance matrix to form the covariances of successive differences,
 * whose inverse then feeds tev8. Vectors keep an unused element 0 because the routines index from
 * 1.
 */
#include "kovatevi.h"

#include "test_fixtures/column_matrix.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

using Matrix = kova::test::ColumnMatrix;

// The 5 x 3 data X <- cbind(c(2,4,4,5,5), c(1,3,2,6,8), c(10,9,12,8,11)) as
// singles with column stride 6.
std::vector<float> data_5x3()
{
    // With stride 6, element (r, j) lies at r + 6 (j - 1), so the zeros at offsets 0, 6 and 12 are
    // padding in front of the columns, not data.
    return {0, 2, 4, 4, 5, 5, 0, 1, 3, 2, 6, 8, 0, 10, 9, 12, 8, 11};
}

TEST(KovateviLogw, StatisticsAndCovariance)
{
    auto x = data_5x3();
    std::vector<float> y(x.size(), 0), min(4, 0), max(4, 0);
    std::vector<double> mean(4, 0), sd(4, 0);
    Matrix c1(3, 3, 4), c2(3, 3, 4);
    kovatevi::logw(5, 3, x.data(), y.data(), mean.data(), sd.data(), min.data(), max.data(), c1.data(), c2.data());
    // The whole vectors can be compared because logw writes rows 1 to n only, and the padding is 0
    // in both.
    EXPECT_EQ(y, x);
    const double means[] = {4, 4, 10};                                                   // colMeans(X)
    const double sds[] = {1.2247448713915889, 2.9154759474226504, 1.5811388300841898};  // apply(X, 2, sd)
    const float mins[] = {2, 1, 8}, maxs[] = {5, 8, 12};
    // cov(X)
    Matrix cov(3, 3, 4, {1.5, 3, -0.25, 3, 8.5, -0.75, -0.25, -0.75, 2.5});
    for (int i = 1; i <= 3; ++i) {
        EXPECT_DOUBLE_EQ(mean[i], means[i - 1]);
        EXPECT_NEAR(sd[i], sds[i - 1], 1e-14);
        EXPECT_EQ(min[i], mins[i - 1]);
        EXPECT_EQ(max[i], maxs[i - 1]);
        for (int j = 1; j <= 3; ++j) {
            EXPECT_NEAR(c1(i, j), cov(i, j), 1e-13) << i << "," << j;
            // Exact equality holds here because logw assigns one computed value to both matrices;
            // the comparison with cov needs a tolerance for rounding.
            EXPECT_EQ(c2(i, j), c1(i, j));
        }
    }
}

TEST(KovateviLogw, ConstantAndVeryNegativeColumns)
{
    // Column 1 is constant; column 2 lies below -999999 and still has its
    // own largest value.
    std::vector<float> x = {0, 3, 3, 3, 0, -2e6f, -3e6f, -4e6f};
    std::vector<float> y(x.size()), min(3), max(3);
    // sd starts at 9 so that the 0 expected for the constant column must have been written by
    // logw.
    std::vector<double> mean(3), sd(3, 9);
    Matrix c1(2, 2, 3), c2(2, 2, 3);
    kovatevi::logw(3, 2, x.data(), y.data(), mean.data(), sd.data(), min.data(), max.data(), c1.data(), c2.data());
    EXPECT_EQ(sd[1], 0);
    EXPECT_EQ(c1(1, 1), 0);
    EXPECT_EQ(c1(1, 2), 0);
    EXPECT_EQ(c1(2, 1), 0);
    // -999999 is the result for a column without rows. Used as the starting value of the search it
    // would win here, since -2e6 is smaller.
    EXPECT_EQ(max[2], -2e6f);  // max(c(-2e6, -3e6, -4e6))
    EXPECT_EQ(min[2], -4e6f);
    EXPECT_DOUBLE_EQ(sd[2], 1e6);  // sd(c(-2e6, -3e6, -4e6))
}

TEST(KovateviIzu1, AccumulatesCrossProducts)
{
    // crossprod(scale(X, scale = FALSE)); the means 4, 4, 10 are exact singles.
    Matrix expected(3, 3, 4, {6, 12, -1, 12, 34, -3, -1, -3, 10});
    auto x = data_5x3();
    std::vector<float> mean(4, 0);
    Matrix sp(3, 3, 4), sp2(3, 3, 4);
    // The second call adds the same products again, so sp(1, 1) goes from 6 to 12, and sp2 must
    // follow the running total rather than the last call's share. The sums are whole numbers and
    // the means exact, so the correction for rounded means is 0 and exact comparison works.
    for (int call = 1; call <= 2; ++call) {
        kovatevi::izu1(5, 3, x.data(), mean.data(), sp.data(), sp2.data());
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j) {
                EXPECT_EQ(sp(i, j), call * expected(i, j)) << call << ":" << i << "," << j;
                EXPECT_EQ(sp2(i, j), sp(i, j));
            }
    }
    EXPECT_EQ(mean[1], 4.0f);
    EXPECT_EQ(mean[3], 10.0f);
}

TEST(KovateviTev5, PoolsTwoCovarianceMatrices)
{
    // ((4 - 1) S1 + (6 - 1) S2) / 8
    Matrix s1(2, 2, 3, {2, 1, 1, 4}), s2(2, 2, 3, {4, 0, 0, 1}), s(2, 2, 3);
    // The weights are 3 and 5 over 8 degrees of freedom: S(1, 1) = (3 * 2 + 5 * 4) / 8 = 26 / 8
    // and S(2, 2) = (3 * 4 + 5 * 1) / 8 = 17 / 8.
    kovatevi::tev5(4, 6, 2, s.data(), s1.data(), s2.data());
    const double expected[] = {26.0 / 8, 3.0 / 8, 3.0 / 8, 17.0 / 8};
    for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(s(k % 2 + 1, k / 2 + 1), expected[k]);

    // One sample in each group leaves no degrees of freedom: no nan.
    kovatevi::tev5(1, 1, 2, s.data(), s1.data(), s2.data());
    // The 26 / 8 left by the first call must be overwritten with 0.
    EXPECT_EQ(s(1, 1), 0);
}

TEST(KovateviTev6, Determinants)
{
    struct Case {
        const char* name;
        int p;
        std::initializer_list<double> a;
        double det;
    };
    // In the covariance case the pivots are 4, 2 and 1.905, with product 15.24. The zero leading
    // pivot forces one row exchange, which turns the product 1 into -1. The zero column offers no
    // row to exchange, so tev6 returns early with 0.
    const Case cases[] = {
        {"1 x 1", 1, {2.5}, 2.5},
        {"diagonal", 3, {2, 0, 0, 0, 3, 0, 0, 0, 0.5}, 3},
        // det(matrix(c(4,2,0.6, 2,3,0.4, 0.6,0.4,2), 3, 3))
        {"covariance", 3, {4, 2, 0.6, 2, 3, 0.4, 0.6, 0.4, 2}, 15.24},
        // det(matrix(c(0,1,1,0), 2)): a zero leading pivot
        {"zero leading pivot", 2, {0, 1, 1, 0}, -1},
        {"zero column", 2, {0, 0, 1, 2}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // tev6 eliminates in place, so a fresh matrix is built for each case and inspected
        // afterwards.
        Matrix a(c.p, c.p, c.p + 1, c.a);
        double det = -7;
        kovatevi::tev6(static_cast<int16_t>(c.p), a.data(), det);
        EXPECT_NEAR(det, c.det, 1e-13);
        for (int j = 1; j < c.p; ++j)
            for (int i = j + 1; i <= c.p; ++i) EXPECT_NEAR(a(i, j), 0, 1e-15);  // upper triangular
    }
}

TEST(KovateviHotelling, OneAndTwoSampleTSquared)
{
    // Si <- matrix(c(2,-0.5,-0.5,1), 2, 2); d <- c(0.3,-0.2); q <- drop(t(d) %*% Si %*% d)
    Matrix sinv(2, 2, 3, {2, -0.5, -0.5, 1});
    // Here q = 2 * 0.09 + 2 * 0.03 + 0.04 = 0.28, so T2 = 2.8 for one sample of 10, and 2.4 * 0.28
    // = 0.672 for samples of 6 and 4.
    std::vector<double> d = {0, 0.3, -0.2};
    double t2 = 0, f = 0;
    // T2 <- 10 * q; (10 - 2) * T2 / (9 * 2)
    kovatevi::tev2(10, 2, sinv.data(), d.data(), t2, f);
    EXPECT_NEAR(t2, 2.7999999999999998, 1e-14);
    EXPECT_NEAR(f, 1.2444444444444445, 1e-14);
    // T3 <- 6 * 4 / (6 + 4) * q; (6 + 4 - 2 - 1) * T3 / ((6 + 4 - 2) * 2)
    kovatevi::tev3(6, 4, 2, sinv.data(), d.data(), t2, f);
    EXPECT_NEAR(t2, 0.67199999999999993, 1e-14);
    EXPECT_NEAR(f, 0.29399999999999998, 1e-14);

    // p = 1: the squared one-sample t. x <- c(2,4,4,5,5):
    // t.test(x, mu = 3)$statistic^2 = 3.3333333333333335, mean(x) - 3 = 1, var(x) = 1.5
    Matrix inverse_var(1, 1, 2, {1 / 1.5});
    std::vector<double> one = {0, 1};
    kovatevi::tev2(5, 1, inverse_var.data(), one.data(), t2, f);
    EXPECT_NEAR(t2, 3.3333333333333335, 1e-14);
    // With p = 1 the factor (n - p) / ((n - 1) p) is 4 / 4, so F equals T2.
    EXPECT_NEAR(f, t2, 1e-14);
}

TEST(KovateviHotelling, FValuesWithoutDegreesOfFreedomAreMissing)
{
    Matrix sinv(1, 1, 2, {1});
    std::vector<double> d = {0, 2};
    double t2 = 0, f = 0;
    kovatevi::tev2(1, 1, sinv.data(), d.data(), t2, f);
    // T2 is still computed when F has no degrees of freedom: 1 * 2 * 2 = 4 here, and half of that
    // in the two-sample call, whose weight is 1 * 1 / 2.
    EXPECT_EQ(t2, 4);
    EXPECT_EQ(f, -999);
    kovatevi::tev3(1, 1, 1, sinv.data(), d.data(), t2, f);
    EXPECT_EQ(t2, 2);
    EXPECT_EQ(f, -999);

    std::vector<double> mean = {0, 5};
    std::vector<int16_t> idx = {0, 1};
    // One variable has no successive difference, so the sum is empty, T2 is 0 and neither the mean
    // nor the inverse is read.
    kovatevi::tev8(10, 1, sinv.data(), mean.data(), idx.data(), t2, f);
    EXPECT_EQ(t2, 0);
    EXPECT_EQ(f, -999);
}

TEST(KovateviSuccessiveDifferences, CovarianceAndFlatProfileTest)
{
    // S = cov(X); the differences X1 - X2 and X2 - X3 have
    // cov(cbind(X[,1]-X[,2], X[,2]-X[,3])) = matrix(c(4,-6,-6,12.5), 2)
    Matrix s(3, 3, 4, {1.5, 3, -0.25, 3, 8.5, -0.75, -0.25, -0.75, 2.5}), c(3, 3, 4, {}, 9);
    std::vector<int16_t> idx = {0, 1, 2, 3};
    // C(1, 2) = S(1, 2) - S(2, 2) - S(1, 3) + S(2, 3) = 3 - 8.5 + 0.25 - 0.75 = -6. Only 2 x 2
    // elements are computed, but the clearing covers k x k, so the 9s in row and column 3 must
    // become 0.
    kovatevi::logv(3, 2, s.data(), c.data(), idx.data());
    Matrix expected(3, 3, 4, {4, -6, 0, -6, 12.5, 0, 0, 0, 0});
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) EXPECT_DOUBLE_EQ(c(i, j), expected(i, j)) << i << "," << j;

    // Ci <- solve(C) (stride p = 3); m <- colMeans(X); e <- c(m[1]-m[2], m[2]-m[3])
    // T8 <- 5 * drop(t(e) %*% Ci %*% e); (5 - 3 + 1) * T8 / ((5 - 1) * (3 - 1))
    Matrix ci(2, 2, 3, {12.5 / 14, 6.0 / 14, 6.0 / 14, 4.0 / 14});
    // The successive differences are 0 and -6, so only the last element of the inverse counts: T2
    // = 5 * 36 * 4 / 14 = 51.43 and F = 3 * 51.43 / 8 = 19.29.
    std::vector<double> mean = {0, 4, 4, 10};
    double t2 = 0, f = 0;
    kovatevi::tev8(5, 3, ci.data(), mean.data(), idx.data(), t2, f);
    EXPECT_NEAR(t2, 51.428571428571459, 1e-12);
    EXPECT_NEAR(f, 19.285714285714299, 1e-12);
}

TEST(KovateviTev7, ListsChosenPositions)
{
    std::vector<int16_t> flag = {0, 0, 1, 1, 0, 1}, idx(6, 0);
    float m = 0;
    kovatevi::tev7(5, flag.data(), idx.data(), m);
    EXPECT_EQ(m, 3.0f);
    EXPECT_EQ(idx[1], 2);
    EXPECT_EQ(idx[2], 3);
    EXPECT_EQ(idx[3], 5);
    // Entries past the returned count keep their old value, so a caller must stop at m.
    EXPECT_EQ(idx[4], 0);
}

}  // namespace
