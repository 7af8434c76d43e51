// The log-determinant of a covariance matrix at units whose determinant is
// no double, and the matrices that have none.
#include "log_determinant.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

kova::Mat<double> scaled(int k, std::initializer_list<double> by_columns, double scale)
{
    kova::Mat<double> m(k, k, 0.0);
    auto v = by_columns.begin();
    for (int c = 1; c <= k; ++c)
        for (int r = 1; r <= k; ++r) m(r, c) = *v++ * scale;
    return m;
}

// A <- matrix(c(4, 2, 0.6, 2, 3, 0.4, 0.6, 0.4, 2), 3); determinant(A * s)$modulus
// for s 1, 1e-140 (det(A * s) is 0 in R) and 1e120 (Inf in R).
TEST(LogDeterminant, AtEveryUnit)
{
    const struct {
        double scale, log_det;
    } cases[] = {{1, 2.72392355026}, {1e-140, -964.361815507}, {1e120, 831.654557028}};
    for (const auto& c : cases) {
        const std::optional<double> d = analyses::log_determinant(scaled(3, {4, 2, 0.6, 2, 3, 0.4, 0.6, 0.4, 2}, c.scale));
        ASSERT_TRUE(d) << c.scale;
        EXPECT_NEAR(*d, c.log_det, 1e-9) << c.scale;
    }
}

// A variable that is another one shifted (singular, at any unit), a matrix
// that is not positive definite (det -1) and a variable without spread give
// nothing.
TEST(LogDeterminant, NoneWhereNotPositiveDefinite)
{
    for (double scale : {1.0, 1e-14}) {
        EXPECT_FALSE(analyses::log_determinant(scaled(2, {2, 2, 2, 2}, scale))) << scale;
        EXPECT_FALSE(analyses::log_determinant(scaled(3, {2.2, 1.1, 3.3, 1.1, 0.55, 1.65, 3.3, 1.65, 4.95}, scale)))
            << scale;
        EXPECT_FALSE(analyses::log_determinant(scaled(2, {0, 1, 1, 0}, scale))) << scale;
        EXPECT_FALSE(analyses::log_determinant(scaled(2, {1, 0, 0, 0}, scale))) << scale;
    }
}

}  // namespace
