// Test data shared by the method tests of the component and factor
// analyses: age, sbp and bmi of 29 patients, and a check of matrix columns
// against R's, up to the sign of a column where the sign is arbitrary.
#pragma once

#include "arrays.h"

#include <gtest/gtest.h>

#include <vector>

namespace clinic_sample {

// X <- cbind(age, sbp, bmi): 29 complete samples, variable by variable.
inline const std::vector<float> kData = {
    44,  28,  52,  75,  48,  73,  51,  30,  43,  67,  69,  45,  37,  32,  41,  25,  34,  64,  71,  44,  65,  45,  44,  61,  46,  54,  57,  72,  64,
    120, 80,  143, 135, 121, 137, 95,  99,  151, 155, 142, 94,  118, 115, 102, 74,  93,  129, 142, 92,  151, 115, 80,  125, 103, 133, 150, 178, 140,
    19,  15,  19,  21,  23,  20,  21,  22,  21,  19,  20,  24,  21,  18,  14,  15,  23,  22,  21,  14,  15,  17,  20,  26,  13,  24,  22,  21,  20};
constexpr int kN = 29, kK = 3;

// X + shift as an n by k matrix.
inline kova::Mat<float> data(float shift)
{
    kova::Mat<float> m(kN, kK);
    for (int j = 1; j <= kK; ++j)
        for (int i = 1; i <= kN; ++i) m(i, j) = kData[static_cast<size_t>((j - 1) * kN + i - 1)] + shift;
    return m;
}

// cor(X)
inline const std::vector<std::vector<double>> kCorrelation = {
    {1, 0.7634904524, 0.2800190835}, {0.7634904524, 1, 0.2780963355}, {0.2800190835, 0.2780963355, 1}};

// The columns of m against the expected ones; with `sign_free` a column may
// differ in sign only (judged by its first row).
template <typename T>
void expect_columns_near(const kova::Mat<T>& m, const std::vector<std::vector<double>>& columns, double tolerance,
                         bool sign_free = false)
{
    for (size_t c = 0; c < columns.size(); ++c) {
        const int col = static_cast<int>(c) + 1;
        const double sign = !sign_free || (m(1, col) < 0) == (columns[c][0] < 0) ? 1 : -1;
        for (size_t r = 0; r < columns[c].size(); ++r)
            EXPECT_NEAR(sign * m(static_cast<int>(r) + 1, col), columns[c][r], tolerance)
                << "column " << col << " row " << r + 1;
    }
}

// The shifts of the data that the basic statistics are checked at.
inline const float kShifts[] = {0, 100000};

// The statistics of X + shift that both analyses compute (1-based):
// colMeans(X + shift), apply(X, 2, sd), range(X[, 2] + shift), cor(X).
template <typename Statistics>
void expect_basic_statistics(const Statistics& b, float shift)
{
    const double means[] = {51.06896552, 121.10344828, 19.65517241};
    const double sds[] = {14.72347745, 26.25472043, 3.34104199};
    for (size_t i = 1; i <= 3; ++i) {
        EXPECT_NEAR(b.means[i], means[i - 1] + shift, 1e-4) << shift << " " << i;
        EXPECT_NEAR(b.sds[i], sds[i - 1], 1e-4) << shift << " " << i;
    }
    EXPECT_EQ(b.minima[2], 74 + shift);
    EXPECT_EQ(b.maxima[2], 178 + shift);
    expect_columns_near(b.correlation, kCorrelation, 1e-5);
}

}  // namespace clinic_sample
