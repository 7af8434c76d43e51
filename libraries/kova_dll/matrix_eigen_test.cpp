#include "kova_dll.h"

#include "test_fixtures/column_matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <vector>

namespace {

using Matrix = kova::test::ColumnMatrix;

// Column j of v times the sign that makes its element `r` positive, so that
// vectors defined up to sign can be compared.
double signed_element(Matrix& v, int r, int j, int pivot_row)
{
    return v(pivot_row, j) < 0 ? -v(r, j) : v(r, j);
}

TEST(KovaDllJaco, InvertsAndReturnsTheTranspose)
{
    struct Case {
        const char* name;
        std::initializer_list<double> a;   // by columns
        std::initializer_list<double> bt;  // expected b read by rows: t(solve(a)) by rows
    };
    const Case cases[] = {
        {"identity", {1, 0, 0, 0, 1, 0, 0, 0, 1}, {1, 0, 0, 0, 1, 0, 0, 0, 1}},
        // A <- matrix(c(4,2,0.5, 1,3,-1, 2,0,5), 3, 3); t(solve(A))
        {"non-symmetric",
         {4, 2, 0.5, 1, 3, -1, 2, 0, 5},
         {0.34883720930232559, -0.23255813953488375, -0.081395348837209294, -0.16279069767441862,
          0.44186046511627908, 0.10465116279069768, -0.13953488372093023, 0.093023255813953487,
          0.23255813953488372}},
        // Z <- matrix(c(0,1,4, 1,0,-3, 2,3,8), 3, 3); t(solve(Z)): a zero first pivot
        {"zero first diagonal", {0, 1, 4, 1, 0, -3, 2, 3, 8}, {-4.5, -2, 1.5, 7, 4, -2, -1.5, -1, 0.5}},
        // The same shape in large units, where 1000101 / 1000001 * 1000001 is
        // not 1000101 to 1e-13 but is to 1e-13 of itself: the second row is
        // still the pivot. Z <- matrix(c(0,1000001,4000000, 1000003,1000101,-3000001,
        // 2000001,3,8000003), 3, 3); t(solve(Z))
        {"zero first diagonal, large elements",
         {0, 1000001, 4000000, 1000003, 1000101, -3000001, 2000001, 3, 8000003},
         {-3.6365965200415022e-07, 3.63622335243559e-07, 3.181881278506537e-07, 6.3634062070836277e-07,
          3.6362256250741059e-07, -1.8181173578168118e-07, 9.0914685737754156e-08, -9.0905731532493255e-08,
          4.5452979398354235e-08}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Matrix a(3, 3, 3, c.a), b(3, 3, 4), w(3, 4, 4);
        int16_t sing = 7;
        kova_dll::jaco(3, a.data(), b.data(), w.data(), sing);
        EXPECT_EQ(sing, 0);
        // b(i, k) = element (k, i) of the inverse.
        auto it = c.bt.begin();
        for (int i = 1; i <= 3; ++i)
            for (int k = 1; k <= 3; ++k, ++it) {
                // 1e-14, or 1e-12 of an element of the small inverse of large elements.
                const double within = std::fabs(*it) < 1e-3 ? std::fabs(*it) * 1e-12 : 1e-14;
                EXPECT_NEAR(b(i, k), *it, within) << i << "," << k;
            }
    }
}

TEST(KovaDllJaco, SingularMatricesSetSingAndLeaveBAlone)
{
    struct Case {
        const char* name;
        int n;
        std::initializer_list<double> a;
    };
    const double tiny = 1e-310;  // 1 / tiny overflows to infinity
    const Case cases[] = {
        {"zero row", 3, {1, 0, 2, 3, 0, 1, 4, 0, 5}},
        {"equal columns", 2, {1, 2, 1, 2}},
        {"dependent rows", 2, {1, 2, 2, 4}},
        {"zero 1 x 1", 1, {0}},
        {"overflowing inverse", 2, {tiny, 0, 0, 1}},
        {"nan", 2, {1, std::numeric_limits<double>::quiet_NaN(), 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Matrix a(c.n, c.n, c.n, c.a), b(c.n, c.n, c.n + 1, {}, 5.0), w(c.n, c.n + 1, c.n + 1);
        int16_t sing = 0;
        kova_dll::jaco(static_cast<int16_t>(c.n), a.data(), b.data(), w.data(), sing);
        EXPECT_EQ(sing, 1);
        for (double x : b.v) EXPECT_EQ(x, 5.0);
    }
}

TEST(KovaDllComp, CorrelationMatrixMatchesReference)
{
    // R <- matrix(c(1,0.6,0.3,0.2, 0.6,1,0.4,0.1, 0.3,0.4,1,0.5, 0.2,0.1,0.5,1), 4, 4)
    // e <- eigen(R, symmetric = TRUE); e$values; e$vectors
    Matrix a(4, 4, 4, {1, 0.6, 0.3, 0.2, 0.6, 1, 0.4, 0.1, 0.3, 0.4, 1, 0.5, 0.2, 0.1, 0.5, 1});
    const double values[] = {2.06674459576858727, 1.07823654795820589, 0.52861358289084026, 0.32640527338236563};
    const double vectors[4][4] = {
        {-0.52374943703073429, -0.53186529550064476, -0.53328366135696337, -0.39801302890949714},
        {0.42094752299814930, 0.46743779574196781, -0.36893278435088672, -0.68424680534491000},
        {0.55806073427579750, -0.29005895775753177, -0.61437260006084315, 0.47642452306598504},
        {0.48688594860733964, -0.64380666009176746, 0.44949243092102592, -0.38263770333687852},
    };
    Matrix v(4, 4, 4), lam(4, 1, 4);
    float npos = 0;
    int16_t err = 9;
    kova_dll::comp(4, a.data(), v.data(), lam.data(), npos, err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(npos, 4.0f);
    // Off-diagonal elements end below 1e-9: eigenvalues are good to about
    // 1e-15, eigenvectors to about 1e-9 over the eigenvalue gaps.
    for (int j = 1; j <= 4; ++j) {
        SCOPED_TRACE(j);
        EXPECT_NEAR(lam(j, 1), values[j - 1], 1e-12);
        const double scale = std::sqrt(values[j - 1]);
        const double ref_sign = vectors[j - 1][0] < 0 ? -1 : 1;
        for (int r = 1; r <= 4; ++r) {
            EXPECT_NEAR(signed_element(v, r, j, 1), ref_sign * vectors[j - 1][r - 1] * scale, 1e-8);
            EXPECT_EQ(a(r, j), v(r, j));  // the scaled vectors are copied into a
        }
    }
}

TEST(KovaDllComp, DiagonalMatrixIsSortedAndScaled)
{
    // No off-diagonal element: no rotation; the eigenvalues 1, 4, 0, 2 are
    // sorted with their unit vectors, which are scaled by sqrt(lam) except
    // the one of the zero eigenvalue; columns of a beyond npos keep the matrix.
    Matrix a(4, 4, 4, {1, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2});
    Matrix v(4, 4, 4), lam(4, 1, 4);
    float npos = 0;
    int16_t err = 9;
    kova_dll::comp(4, a.data(), v.data(), lam.data(), npos, err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(npos, 3.0f);
    const double values[] = {4, 2, 1, 0};
    const int rows[] = {2, 4, 1, 3};  // where each sorted vector has its 1
    const double scale[] = {2, std::sqrt(2.0), 1, 1};
    for (int j = 1; j <= 4; ++j) {
        EXPECT_EQ(lam(j, 1), values[j - 1]);
        for (int r = 1; r <= 4; ++r) EXPECT_EQ(v(r, j), r == rows[j - 1] ? scale[j - 1] : 0.0) << r << "," << j;
    }
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(a(r, 4), r == 4 ? 2.0 : 0.0);
}

TEST(KovaDllComp, EqualDiagonalRotatesBy45Degrees)
{
    // d = 0 before the square root: t = 1, cs = sn = 1/sqrt(2); eigenvalue 3
    // on (1, 1) / sqrt(2) scaled by sqrt(3), eigenvalue 1 on (-1, 1) / sqrt(2).
    Matrix a(2, 2, 2, {2, 1, 1, 2}), v(2, 2, 2), lam(2, 1, 2);
    float npos = 0;
    int16_t err = 9;
    kova_dll::comp(2, a.data(), v.data(), lam.data(), npos, err);
    EXPECT_EQ(err, 0);
    EXPECT_NEAR(lam(1, 1), 3, 1e-15);
    EXPECT_NEAR(lam(2, 1), 1, 1e-15);
    const double h = std::sqrt(0.5);
    EXPECT_NEAR(v(1, 1), h * std::sqrt(3.0), 1e-15);
    EXPECT_NEAR(v(2, 1), h * std::sqrt(3.0), 1e-15);
    EXPECT_NEAR(v(1, 2), -h, 1e-15);
    EXPECT_NEAR(v(2, 2), h, 1e-15);
}

TEST(KovaDllComp, OneByOneReadsNoOffDiagonalElement)
{
    // Element 2 lies outside the 1 x 1 matrix; a nan there must not be read.
    std::vector<double> a = {0, 4, std::numeric_limits<double>::quiet_NaN()};
    std::vector<double> v = {0, 0}, lam = {0, 0};
    float npos = 0;
    int16_t err = 9;
    kova_dll::comp(1, a.data(), v.data(), lam.data(), npos, err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(lam[1], 4);
    EXPECT_EQ(v[1], 2);
    EXPECT_EQ(npos, 1.0f);
}

TEST(KovaDllComp, LargeMatrixConvergesPastTenThousandRotations)
{
    // The tridiagonal matrix with 2 on the diagonal and -1 beside it has the
    // eigenvalues 2 - 2 cos(k pi / (n + 1)), k = 1..n. With n = 130 the
    // largest-element Jacobi method needs well over 10000 rotations, and the
    // routine works on copies of a and v.
    const int n = 130;
    Matrix a(n, n, n), v(n, n, n), lam(n, 1, n), original(n, n, n);
    for (int i = 1; i <= n; ++i) {
        a(i, i) = 2;
        if (i > 1) a(i, i - 1) = a(i - 1, i) = -1;
    }
    original = a;
    float npos = 0;
    int16_t err = 9;
    kova_dll::comp(n, a.data(), v.data(), lam.data(), npos, err);
    ASSERT_EQ(err, 0);
    EXPECT_EQ(npos, static_cast<float>(n));
    const double pi = std::acos(-1.0);
    for (int j = 1; j <= n; ++j) {
        // Descending order: the j-th largest is k = n + 1 - j.
        EXPECT_NEAR(lam(j, 1), 2 - 2 * std::cos((n + 1 - j) * pi / (n + 1)), 1e-12) << j;
    }
    // The scaled vectors satisfy A v = lam v.
    for (int j : {1, 60, n}) {
        for (int r = 1; r <= n; ++r) {
            double av = 0;
            for (int c = 1; c <= n; ++c) av += original(r, c) * v(c, j);
            EXPECT_NEAR(av, lam(j, 1) * v(r, j), 1e-8) << r << "," << j;
            EXPECT_EQ(a(r, j), v(r, j));
        }
    }
}

TEST(KovaDllComp, FailuresSetErrAndLeaveEigenvaluesAlone)
{
    struct Case {
        const char* name;
        std::initializer_list<double> a;
    };
    const Case cases[] = {
        {"nan", {1, std::numeric_limits<double>::quiet_NaN(), 0.5, 1}},
        // Not symmetric: every rotation gives back the same matrix, so the
        // stop rule is never met and the rotations end at their bound.
        {"skew", {0, -1, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Matrix a(2, 2, 2, c.a), v(2, 2, 2), lam(2, 1, 2, {}, 7);
        float npos = 7;
        int16_t err = 0;
        kova_dll::comp(2, a.data(), v.data(), lam.data(), npos, err);
        EXPECT_EQ(err, 1);
        EXPECT_EQ(lam(1, 1), 7);
        EXPECT_EQ(lam(2, 1), 7);
        EXPECT_EQ(npos, 7.0f);
    }
}

TEST(KovaDllComk, TestsOfEqualTrailingEigenvalues)
{
    // From the statistic's formula in R:
    // lam <- c(2.5, 0.8, 0.5, 0.2); p <- 4; nobs <- 50
    // for (i in 0:3) { e <- p - i; tail <- lam[(i+1):p]; m <- mean(tail)
    //   G <- if (i > 0) sum(1/(lam[1:i]-m)^2) else 0
    //   C <- (nobs-1-i) - (2*e^2+e+2)/(6*e) + G*m^2
    //   print(C*(e*log(m)-sum(log(tail)))) }
    std::vector<double> lam = {0, 2.5, 0.8, 0.5, 0.2}, chi(5, -1);
    std::vector<float> df(5, -1);
    int16_t err = 9;
    kova_dll::comk(4, 4, 50, lam.data(), chi.data(), df.data(), err);
    EXPECT_EQ(err, 0);
    const double expected[] = {76.314181014583568, 20.879418127830984, 9.46342360425467, 0};
    const float dfs[] = {9, 5, 2, 0};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(chi[i], expected[i - 1], 1e-11) << i;
        EXPECT_EQ(df[i], dfs[i - 1]) << i;
    }
}

TEST(KovaDllComk, FailuresSetErr)
{
    struct Case {
        const char* name;
        int16_t p, k;
        std::vector<double> lam;
    };
    const Case cases[] = {
        {"zero eigenvalue", 3, 3, {0, 2, 1, 0}},
        {"more eigenvalues than variables", 2, 3, {0, 3, 2, 1}},
        {"eigenvalue equal to the mean of the rest", 2, 2, {0, 2, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto lam = c.lam;
        std::vector<double> chi(5, 0);
        std::vector<float> df(5, 0);
        int16_t err = 0;
        kova_dll::comk(c.p, c.k, 30, lam.data(), chi.data(), df.data(), err);
        EXPECT_EQ(err, 1);
    }
}

TEST(KovaDllRota, RawVarimaxMatchesReference)
{
    // L <- matrix(c(0.8,0.7,0.6,0.2,0.1, 0.3,0.4,-0.2,0.7,0.8), 5, 2)
    // unclass(varimax(L, normalize = FALSE, eps = 1e-14)$loadings)
    Matrix l(5, 2, 6, {0.8, 0.7, 0.6, 0.2, 0.1, 0.3, 0.4, -0.2, 0.7, 0.8});
    const double expected[2][5] = {
        {0.82103100114248151, 0.72916671066775207, 0.58250089824642926, 0.25418768059507879, 0.16232339012034949},
        {0.23644892717662114, 0.34397079535037722, -0.24635889174556549, 0.68219397757067191, 0.78971584574442810},
    };
    int16_t iter = 0, err = 9;
    kova_dll::rota(5, 2, l.data(), iter, err);
    EXPECT_EQ(err, 0);
    EXPECT_GE(iter, 2);
    // The sweeps stop at angles of 1e-8; the solution is unique up to signs.
    for (int j = 1; j <= 2; ++j)
        for (int r = 1; r <= 5; ++r)
            EXPECT_NEAR(signed_element(l, r, j, 1), expected[j - 1][r - 1], 1e-7) << r << "," << j;
}

TEST(KovaDllRota, OneFactorAndZeroDenominator)
{
    Matrix one(3, 1, 4, {0.5, 0.6, 0.7});
    int16_t iter = 0, err = 9;
    kova_dll::rota(3, 1, one.data(), iter, err);
    EXPECT_EQ(iter, 1);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(one(2, 1), 0.6);

    Matrix zero(3, 2, 4);  // every sum is 0, so is the denominator
    kova_dll::rota(3, 2, zero.data(), iter, err);
    EXPECT_EQ(iter, 1);
    EXPECT_EQ(err, 1);
}

TEST(KovaDllRott, ScalesSumsAndOrdersFactors)
{
    // w = 4, 1, 9: rows scale by 2, 1, 3. Factor 1 (0.5, 1, 0) gives loadings
    // (1, 1, 0), sum of squares 2; factor 2 (0, 1, 1) gives (0, 1, 3), 10.
    Matrix l(4, 2, 5), v(3, 2, 4, {0.5, 1, 0, 0, 1, 1});
    std::vector<double> w = {0, 4, 1, 9}, ss(3, 0);
    std::vector<float> order(3, 0);
    kova_dll::rott(3, 2, l.data(), v.data(), w.data(), order.data(), ss.data());
    EXPECT_EQ(l(1, 1), 1);
    EXPECT_EQ(l(3, 2), 3);
    EXPECT_EQ(l(4, 1), 2);
    EXPECT_EQ(l(4, 2), 10);
    EXPECT_EQ(order[1], 2.0f);
    EXPECT_EQ(order[2], 1.0f);
    EXPECT_EQ(ss[1], 10);
    EXPECT_EQ(ss[2], 2);
    const double first[] = {0, 1, 3}, second[] = {1, 1, 0};
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(v(r, 1), first[r - 1]);
        EXPECT_EQ(v(r, 2), second[r - 1]);
    }
}

TEST(KovaDllRott, TiedFactorsKeepTheirOrder)
{
    // Both factors have the sum of squares 1: order 1 for both.
    Matrix l(3, 2, 4), v(2, 2, 3, {1, 0, 0, 1});
    std::vector<double> w = {0, 1, 1}, ss(3, 0);
    std::vector<float> order(3, 0);
    kova_dll::rott(2, 2, l.data(), v.data(), w.data(), order.data(), ss.data());
    EXPECT_EQ(order[1], 1.0f);
    EXPECT_EQ(order[2], 1.0f);
    EXPECT_EQ(v(1, 1), 1);
    EXPECT_EQ(v(2, 2), 1);
    EXPECT_EQ(ss[1], 1);
    EXPECT_EQ(ss[2], 1);
}

}  // namespace
