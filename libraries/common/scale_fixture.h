// Five columns of twelve singles for tests of sums at any scale: offsets
// 1e6 and 1e5, units 1e-6 and 1e-7 (with ties), and a response that
// depends on the first three. Element 0 of each column is unused.
#pragma once

#include <vector>

namespace kova_test {

using Column = std::vector<float>;

// The columns x1, x2, x3, x4 and y, made in R (figures of tests come from R
// on the same singles, X = cbind(x1, x2, x3, x4, y)):
//   f32 <- function(x) readBin(writeBin(x, raw(), size = 4), "double", size = 4, n = length(x))
//   set.seed(7); n <- 12
//   x1 <- f32(1e6 + round(runif(n, 0, 50) * 8) / 8); x2 <- f32(1e5 + runif(n, 0, 20))
//   x3 <- f32(runif(n, 1, 9) * 1e-6); x4 <- f32(sample(1:4, n, TRUE) * 1e-7)
//   y <- f32(1e6 + 2 * (x1 - 1e6) - 3 * (x2 - 1e5) + 4e6 * x3 + rnorm(n))
inline const std::vector<Column> kScaleFixture = {
    {0, 1000049.5f, 1000019.88f, 1000005.75f, 1000003.5f, 1000012.12f, 1000039.62f, 1000017, 1000048.62f, 1000008.25f,
     1000023, 1000008.62f, 1000011.62f},
    {0, 100015.453f, 100001.93f, 100009.07f, 100001.695f, 100011.211f, 100000.172f, 100019.711f, 100006.328f,
     100012.789f, 100005.906f, 100019.938f, 100018.117f},
    {0, 8.90991305e-06f, 1.52516589e-06f, 6.01631018e-06f, 4.92380013e-06f, 8.76819558e-06f, 3.89776687e-06f,
     6.43994781e-06f, 3.10975952e-06f, 2.48571405e-06f, 2.48114588e-06f, 4.03437389e-06f, 7.77619516e-06f},
    {0, 2.00000002e-07f, 4.00000005e-07f, 2.00000002e-07f, 4.00000005e-07f, 3.00000011e-07f, 4.00000005e-07f,
     4.00000005e-07f, 1.00000001e-07f, 3.00000011e-07f, 2.00000002e-07f, 4.00000005e-07f, 1.00000001e-07f},
    {0, 1000089.56f, 1000040.25f, 1000009.12f, 1000022.19f, 1000024.69f, 1000094.06f, 999999.75f, 1000091.44f,
     999988.188f, 1000038.12f, 999973.125f, 999999.438f},
};

}  // namespace kova_test
