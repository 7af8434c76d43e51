// The symmetric inverse: the matrix times its inverse is the identity, at
// every order from 1 to 50, at any scale and for the ill-conditioned
// Hilbert matrix; a singular matrix is told.
#include "symmetric_inverse.h"

#include "runtime_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

namespace {

// The largest |(a b)(i, j) - I(i, j)|.
double distance_from_identity(const kova::Mat<double>& a, const kova::Mat<double>& b)
{
    const int n = a.rows();
    double largest = 0;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            double s = 0;
            for (int k = 1; k <= n; ++k) s += a(i, k) * b(k, j);
            largest = std::max(largest, std::fabs(s - (i == j ? 1 : 0)));
        }
    return largest;
}

// The sums of squares and cross products of n columns of 60 made-up rows,
// times `scale`.
kova::Mat<double> cross_products(int n, double scale, std::mt19937& random)
{
    constexpr int kRows = 60;
    kova::Mat<double> x(kRows, n);
    for (int j = 1; j <= n; ++j)
        for (int i = 1; i <= kRows; ++i) x(i, j) = static_cast<double>(random()) / 4294967296.0;
    kova::Mat<double> a(n, n);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            for (int k = 1; k <= kRows; ++k) a(i, j) += x(k, i) * x(k, j) * scale;
    return a;
}

TEST(SymmetricInverse, TimesTheMatrixIsTheIdentityAtEveryOrderAndScale)
{
    std::mt19937 random(96);
    for (double scale : {1.0, 1e-12, 1e12}) {
        for (int n = 1; n <= 50; ++n) {
            SCOPED_TRACE(n);
            SCOPED_TRACE(scale);
            const kova::Mat<double> a = cross_products(n, scale, random);
            kova::Mat<double> inverse;
            ASSERT_TRUE(analyses::symmetric_inverse(a, inverse));
            EXPECT_LT(distance_from_identity(a, inverse), 1e-10);
            EXPECT_LT(distance_from_identity(inverse, a), 1e-10);
        }
    }
}

// h8 <- 1 / (outer(1:8, 1:8, "+") - 1): kappa(h8, exact = TRUE) is 1.5e10,
// so an inverse in double may leave up to kappa times the machine epsilon,
// 3.4e-6, of the identity (R's solve(h8) leaves 1.7e-7:
// max(abs(h8 %*% solve(h8) - diag(8)))), and its entries within 1e-6 of the
// exact integer inverse round(solve(h8)).
TEST(SymmetricInverse, IllConditionedHilbertMatrix)
{
    for (double scale : {1.0, 1e-6, 1e6}) {
        SCOPED_TRACE(scale);
        kova::Mat<double> h(8, 8);
        for (int i = 1; i <= 8; ++i)
            for (int j = 1; j <= 8; ++j) h(i, j) = scale / (i + j - 1);
        kova::Mat<double> inverse;
        ASSERT_TRUE(analyses::symmetric_inverse(h, inverse));
        EXPECT_LT(distance_from_identity(h, inverse), 3.4e-6);
        // round(solve(h8))[c(1, 8), c(1, 8)]
        const struct {
            int i, j;
            double value;
        } exact[] = {{1, 1, 64}, {1, 8, -51480}, {8, 1, -51480}, {8, 8, 176679366}};
        for (const auto& e : exact) EXPECT_NEAR(inverse(e.i, e.j) * scale, e.value, 1e-6 * std::fabs(e.value));
    }
}

// A column that is twice another (rank 2 of 3), at any scale; order 1: its
// reciprocal, a zero raising the division by zero.
TEST(SymmetricInverse, SingularMatrixAndOrderOne)
{
    for (double scale : {1.0, 1e-12, 1e12}) {
        SCOPED_TRACE(scale);
        const double v[3][3] = {{2, 4, 1}, {4, 8, 2}, {1, 2, 5}};
        kova::Mat<double> a(3, 3), inverse;
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j) a(i, j) = v[i - 1][j - 1] * scale;
        EXPECT_FALSE(analyses::symmetric_inverse(a, inverse));
    }
    kova::Mat<double> one(1, 1, 4.0), inverse;
    ASSERT_TRUE(analyses::symmetric_inverse(one, inverse));
    EXPECT_EQ(inverse(1, 1), 0.25);
    one(1, 1) = 0;
    try {
        analyses::symmetric_inverse(one, inverse);
        ADD_FAILURE() << "no error";
    } catch (const kova::RunTimeError& e) {
        EXPECT_EQ(e.number(), kova::kDivisionByZero);
    }
}

}  // namespace
