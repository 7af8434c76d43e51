// Canonical correlation matrix steps of kovapask, called through the binder.
// Every matrix of r rows has stride r + 1.
#include "kovapask.h"

#include "test_fixtures/column_matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

using Matrix = kova::test::ColumnMatrix;

// Compares cell by cell over indices from 1, so the padding at index 0 is not checked. Expected
// values are listed column by column. A tol of 0 demands exact equality, used where the routine
// only copies values.
void expect_matrix(Matrix& got, int rows, int cols, std::initializer_list<double> by_columns, double tol)
{
    Matrix want(rows, cols, rows + 1, by_columns);
    for (int j = 1; j <= cols; ++j)
        for (int i = 1; i <= rows; ++i) EXPECT_NEAR(got(i, j), want(i, j), tol) << i << "," << j;
}

TEST(KovapaskCcca, BlockProducts)
{
    // a <- matrix(c(2,0.5,0.5,1), 2, 2); bm <- matrix(c(0.3,-0.1,0.4, 0.2,0.6,-0.5), 3, 2)
    Matrix a(2, 2, 3, {2, 0.5, 0.5, 1}), bm(3, 2, 4, {0.3, -0.1, 0.4, 0.2, 0.6, -0.5});
    Matrix r(2, 3, 3), p(3, 3, 4);
    // The strides of r and p must match what ccca derives from its counts: n + 1 = 3 and m + 1 =
    // 4. First cells: r(1, 1) = 2 * 0.3 + 0.5 * 0.2 = 0.7 and r(2, 1) = 0.35, then p(1, 1) = 0.3 *
    // 0.7 + 0.2 * 0.35 = 0.28.
    kovapask::ccca(2, 3, r.data(), a.data(), bm.data(), p.data());
    // a %*% t(bm); bm %*% (a %*% t(bm))
    expect_matrix(r, 2, 3, {0.7, 0.35, 0.1, 0.55, 0.55, -0.3}, 1e-15);
    // p comes out symmetric only because a is symmetric.
    expect_matrix(p, 3, 3, {0.28, 0.14, 0.105, 0.14, 0.32, -0.235, 0.105, -0.235, 0.37}, 1e-15);
}

TEST(KovapaskCccb, SmallerSetFirstWithSymmetricCopies)
{
    // s2 (2 x 2) and s3 (3 x 3) hold different values above the diagonal:
    // the copies take the lower triangle.
    Matrix y(3, 2, 4, {1, 2, 3, 4, 5, 6});
    // Column order puts 99 at (1, 2), so a copy taken from the upper triangle would show up as 99.
    Matrix s2(2, 2, 3, {1, 0.4, 99, 1});
    Matrix s3(3, 3, 4, {1, 0.1, 0.2, 99, 1, 0.3, 99, 99, 1});
    {
        SCOPED_TRACE("n < m");
        Matrix x(2, 3, 3), s1(2, 2, 3), s4(3, 3, 4);
        kovapask::cccb(2, 3, x.data(), y.data(), s1.data(), s2.data(), s3.data(), s4.data());
        expect_matrix(x, 2, 3, {1, 4, 2, 5, 3, 6}, 0);  // t(y)
        expect_matrix(s1, 2, 2, {1, 0.4, 0.4, 1}, 0);
        expect_matrix(s4, 3, 3, {1, 0.1, 0.2, 0.1, 1, 0.3, 0.2, 0.3, 1}, 0);
    }
    {
        SCOPED_TRACE("n = m takes the second arrangement");
        Matrix y2(2, 2, 3, {1, 2, 3, 4});
        Matrix s3b(2, 2, 3, {1, 0.7, 99, 1});
        Matrix x(2, 2, 3), s1(2, 2, 3), s4(2, 2, 3);
        // Equal sizes leave y2 untransposed; a transpose would give 1, 3, 2, 4. The off-diagonals
        // 0.7 and 0.4 tell which source, s3b or s2, reached s1 and s4.
        kovapask::cccb(2, 2, x.data(), y2.data(), s1.data(), s2.data(), s3b.data(), s4.data());
        expect_matrix(x, 2, 2, {1, 2, 3, 4}, 0);
        expect_matrix(s1, 2, 2, {1, 0.7, 0.7, 1}, 0);
        expect_matrix(s4, 2, 2, {1, 0.4, 0.4, 1}, 0);
    }
}

TEST(KovapaskCccc, WeightsOfTheOtherSet)
{
    // A2 <- matrix(c(0.6,0.8,-0.8,0.6), 2, 2); B <- matrix(c(0.3,-0.1,0.4, 0.2,0.6,-0.5), 3, 2)
    // dd <- c(0.49, 0.16); B %*% A2 %*% diag(1 / sqrt(dd))
    const std::initializer_list<double> weights = {0.48571428571428577, 0.59999999999999998, -0.22857142857142862,
                                                   -0.29999999999999999, 1.10000000000000009, -1.55000000000000027};
    // Element 0 is padding. The square roots 0.7 and 0.4 divide columns 1 and 2 of the weights:
    // (0.3 * 0.6 + 0.2 * 0.8) / 0.7 = 0.4857.
    std::vector<double> d{0, 0.49, 0.16};
    Matrix a(2, 2, 3, {0.6, 0.8, -0.8, 0.6}), bm(3, 2, 4, {0.3, -0.1, 0.4, 0.2, 0.6, -0.5});
    {
        SCOPED_TRACE("m < n: y = a, x from the n x m block");
        Matrix x(3, 2, 4), y(2, 2, 3);
        kovapask::cccc(3, 2, x.data(), y.data(), a.data(), bm.data(), d.data());
        expect_matrix(y, 2, 2, {0.6, 0.8, -0.8, 0.6}, 0);
        expect_matrix(x, 3, 2, weights, 1e-15);
    }
    {
        SCOPED_TRACE("otherwise: x = a, y from the m x n block");
        Matrix x(2, 2, 3), y(3, 2, 4);
        // Swapping n and m keeps bm as larger set by smaller set, so the same inputs give the same
        // weights, now in y.
        kovapask::cccc(2, 3, x.data(), y.data(), a.data(), bm.data(), d.data());
        expect_matrix(x, 2, 2, {0.6, 0.8, -0.8, 0.6}, 0);
        expect_matrix(y, 3, 2, weights, 1e-15);
    }
}

TEST(KovapaskCccd, ScaledQuadraticProduct)
{
    // v <- matrix(c(1,2,0.5, -1,0.3,2, 0.7,0.1,-0.4), 3, 3)
    const std::initializer_list<double> v_values = {1, 2, 0.5, -1, 0.3, 2, 0.7, 0.1, -0.4};
    // The initializer_list members do not own their numbers; the arrays behind them live as long
    // as cases, so a Case must not be copied out to outlive it.
    struct Case {
        const char* name;
        std::vector<double> s;
        std::initializer_list<double> c;
        std::initializer_list<double> want;
    };
    const Case cases[] = {
        // t <- t(v) / sqrt(s); t %*% cm %*% t(t)
        {"general",
         {0, 4, 0.25, 2},
         {1, 0.2, 0.1, 0.2, 1, 0.3, 0.1, 0.3, 1},
         {1.6875, 1.655, 0.27223611075682069, 1.655, 19.72, -1.75928167159213, 0.27223611075682075,
          -1.75928167159213, 0.304}},
        // s all 1 and c the identity: t(v) %*% v
        {"unit scaling",
         {0, 1, 1, 1},
         {1, 0, 0, 0, 1, 0, 0, 0, 1},
         {5.25, 0.6, 0.7, 0.6, 5.09, -1.47, 0.7, -1.47, 0.66}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Matrix v(3, 3, 4, v_values), cm(3, 3, 4, c.c), w(3, 3, 4), t(3, 3, 4);
        // A modifiable copy, because cccd takes s through a non-const pointer and c is const.
        auto s = c.s;
        kovapask::cccd(3, w.data(), v.data(), t.data(), s.data(), cm.data());
        expect_matrix(w, 3, 3, c.want, 1e-14);
        // The unequal cells v(2, 1) = 2 and v(1, 2) = -1 expose a missing transpose: the general
        // case expects 2 / 2 = 1, not -0.5.
        EXPECT_NEAR(t(1, 2), v(2, 1) / std::sqrt(s[1]), 1e-15);  // t(j, i) = v(i, j) / sqrt(s(j))
    }
}

TEST(KovapaskCcce, TransposedProduct)
{
    const std::initializer_list<double> v_values = {1, 2, 0.5, -1, 0.3, 2, 0.7, 0.1, -0.4};
    {
        SCOPED_TRACE("identity");
        Matrix v(3, 3, 4, v_values), w(3, 3, 4), u(3, 3, 4, {1, 0, 0, 0, 1, 0, 0, 0, 1});
        kovapask::ccce(3, w.data(), v.data(), u.data());
        expect_matrix(v, 3, 3, v_values, 0);
        expect_matrix(w, 3, 3, v_values, 0);
    }
    {
        SCOPED_TRACE("general");
        // u <- matrix(c(0.5,1,-1, 2,0,1, 0.3,0.4,0.5), 3, 3); t(u) %*% v
        Matrix v(3, 3, 4, v_values), w(3, 3, 4), u(3, 3, 4, {0.5, 1, -1, 2, 0, 1, 0.3, 0.4, 0.5});
        // v is both input and result, so ccce first saves it in w and multiplies from there. v(1,
        // 1) = 0.5 * 1 + 1 * 2 - 1 * 0.5 = 2; without the transpose of u it would be 4.65.
        kovapask::ccce(3, w.data(), v.data(), u.data());
        expect_matrix(w, 3, 3, v_values, 0);
        expect_matrix(v, 3, 3, {2, 2.5, 1.35, -2.2, 0, 0.82, 0.85, 1, 0.05}, 1e-15);
    }
}

}  // namespace
