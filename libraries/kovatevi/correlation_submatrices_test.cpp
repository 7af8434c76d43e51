/*
 * Checks the sub-matrix, multiple-correlation, counting and rescaling routines on inputs small
 * enough to follow by hand. Indices start at 1, so the vectors carry an unused element 0 and the
 * matrices have a stride larger than their row count. Some outputs start at values such as -1 or
 * 7, which tells an element left alone from one that was written.
 */
#include "kovatevi.h"

#include "test_fixtures/column_matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Matrix = kova::test::ColumnMatrix;

TEST(KovateviSubmatrices, ChosenVariablesIntoTwoStrides)
{
    Matrix s(3, 3, 4, {1, 2, 3, 2, 5, 6, 3, 6, 9}), p(3, 3, 4, {}, -1), q(2, 2, 6, {}, -1);
    // Variables 1 and 3 are chosen, which leaves 1, 3, 3, 9 of S. With n = 3 and ld = 5 these must
    // land at stride 4 in P and stride 6 in Q.
    std::vector<float> sel = {0, 1, 0, 1};
    int16_t m = 0;
    kovatevi::lud3(3, 5, sel.data(), p.data(), s.data(), q.data(), m);
    EXPECT_EQ(m, 2);
    const double corners[2][2] = {{1, 3}, {3, 9}};
    for (int u = 1; u <= 2; ++u)
        for (int v = 1; v <= 2; ++v) {
            EXPECT_EQ(p(u, v), corners[u - 1][v - 1]);
            EXPECT_EQ(q(u, v), corners[u - 1][v - 1]);
        }
    EXPECT_EQ(p(3, 1), -1);  // beyond the sub-matrix nothing is written
}

TEST(KovateviSubmatrices, ModelTermsMarkedEleven)
{
    Matrix s(5, 5, 7), t(5, 5, 7, {}, -1);
    // The value spells its own row and column and S is not symmetric, so swapped indices would
    // show: t(1, 2) must be 13, not 31.
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 5; ++j) s(i, j) = 10 * i + j;
    std::vector<float> sel = {0, 11, 0, 11, 0, 0};
    kovatevi::izu9(sel.data(), t.data(), s.data());
    EXPECT_EQ(t(1, 1), 11);
    EXPECT_EQ(t(1, 2), 13);
    EXPECT_EQ(t(2, 1), 31);
    EXPECT_EQ(t(2, 2), 33);
    EXPECT_EQ(t(3, 3), -1);
}

TEST(KovateviLud4, MultipleCorrelations)
{
    // R <- matrix(c(1,0.6,0.3,0.2, 0.6,1,0.4,0.1, 0.3,0.4,1,0.5, 0.2,0.1,0.5,1), 4, 4)
    // Ri <- solve(R); r <- sqrt(1 - 1/diag(Ri)); (30 - 4) * r^2 / ((4 - 1) * (1 - r^2))
    Matrix rinv(4, 4, 5);
    const double diag[] = {1.612483745123537204, 1.76853055916775026, 1.596879063719115921, 1.38881664499349822};
    // lud4 reads only the diagonal. For i = 1, R^2 = 1 - 1 / 1.6125 = 0.3798 and F = 26 * 0.3798 /
    // (3 * 0.6202) = 5.308.
    for (int i = 1; i <= 4; ++i) rinv(i, i) = diag[i - 1];
    const double r[] = {0.61631056268525808, 0.65921075805042184, 0.61137427295288160, 0.52911487109745792};
    const double f[] = {5.3081924577373227, 6.6605981794538378, 5.1729518855656718, 3.3697442566103186};
    std::vector<double> rr(5, 0), ff(5, 0);
    int16_t err = 0;
    kovatevi::lud4(30, 4, err, rinv.data(), rr.data(), ff.data());
    EXPECT_EQ(err, 0);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(rr[i], r[i - 1], 1e-14);
        EXPECT_NEAR(ff[i], f[i - 1], 1e-12);
    }
}

TEST(KovateviLud4, DiagonalOfOneAndBelowOne)
{
    Matrix rinv(2, 2, 3, {1, 0, 0, 0.5});
    std::vector<double> r = {0, 7, 7}, f = {0, 7, 7};
    int16_t err = 0;
    kovatevi::lud4(20, 2, err, rinv.data(), r.data(), f.data());
    // v = 1 gives R = 0 and F = 18 * 0 / 1 = 0; v = 0.5 sets err and skips variable 2, whose 7s
    // stay.
    EXPECT_EQ(r[1], 0);
    EXPECT_EQ(f[1], 0);
    EXPECT_EQ(err, 1);
    EXPECT_EQ(r[2], 7);
    EXPECT_EQ(f[2], 7);

    // A single variable has no F value.
    Matrix one(1, 1, 2, {1});
    kovatevi::lud4(20, 1, err, one.data(), r.data(), f.data());
    EXPECT_EQ(r[1], 0);
    EXPECT_EQ(f[1], -999);
}

TEST(KovateviLud7, CountsNearPerfectCorrelations)
{
    // Only the upper triangle counts: 0.99999 is not above the limit,
    // -0.999995 is; the 1.0 below the diagonal is not read.
    Matrix r(3, 3, 4, {1, 1.0, 0, 0.99999, 1, 0, -0.999995, 0.5, 1});
    // A start of 2 shows that the count is added to: one pair qualifies, giving 3.
    int16_t cnt = 2;
    kovatevi::lud7(3, r.data(), cnt);
    EXPECT_EQ(cnt, 3);
}

TEST(KovateviLud8, RescalesStandardDeviations)
{
    std::vector<double> a(3, 0), b = {0, 2, 4}, c(3, 0), d = {0, 5, 6};
    kovatevi::lud8(4, 2, a.data(), b.data(), c.data(), d.data());
    EXPECT_DOUBLE_EQ(a[1], 2 * std::sqrt(0.75));
    EXPECT_DOUBLE_EQ(a[2], 4 * std::sqrt(0.75));
    EXPECT_EQ(c[1], 5);
    EXPECT_EQ(c[2], 6);
}

}  // namespace
