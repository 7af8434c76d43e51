/*
 * Checks the memory layout of Mat through its raw base pointer, and the index limits of Vec and
 * Mat through the error number raised.
 */
#include "arrays.h"
#include "test_fixtures/error_of.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kova;

TEST(Arrays, MatrixIsStoredByColumnsWithElementZero)
{
    // 3 samples by 2 variables: element (j, i) lies at j + 4 (i - 1).
    Mat<float> m(3, 2, -999.0f);
    // Each value names its place, ten times the variable plus the sample, so 21 is sample 1 of
    // variable 2.
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 3; ++j) m(j, i) = static_cast<float>(10 * i + j);
    const float* p = m.base();
    EXPECT_EQ(p[1], 11.0f);
    EXPECT_EQ(p[3 + 2], 21.0f);  // sample 1 of variable 2 at index S + 2
    EXPECT_EQ(p[3 + 4], 23.0f);
    EXPECT_EQ(m.column(2)[1], 21.0f);
    EXPECT_EQ(m.column(2) - m.base(), 4);
    EXPECT_EQ(m.stride(), 4);
}

TEST(Arrays, OutOfRangeRaisesError9)
{
    Vec<int16_t> v(5);
    v(5) = 1;
    v(0) = 2;
    EXPECT_EQ(v.upper(), 5);
    Mat<double> m(2, 3);
    for (auto f : std::initializer_list<std::function<void()>>{
             [&] { v(6) = 0; }, [&] { v(-1) = 0; }, [&] { m(3, 1) = 0; }, [&] { m(1, 0) = 0; },
             [&] { m(1, 4) = 0; }, [&] { m.column(4); }})
        EXPECT_EQ(error_of(f), 9);
    // Growing from 5 to 7 keeps element 5 and fills the new ones with 0.
    v.redim_preserve(7);
    EXPECT_EQ(v(5), 1);
    EXPECT_EQ(v(7), 0);
}
