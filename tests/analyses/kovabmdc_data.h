// The dose fixtures of the benchmark dose tests: the program's scripted
// tests hand them over, the method's tests fit them directly.
#pragma once

#include <vector>

namespace kovabmdc_test {

// Doses 0, 10, 20 and 40 with 10 samples each, a rising response and one
// confounder missing in sample 7; made in R:
//   set.seed(65); dose <- rep(c(0, 10, 20, 40), each = 10)
//   z <- round(rnorm(40, 50, 10), 1); y <- round(10 + 0.12 * dose + 0.04 * z + rnorm(40, 0, 2), 2)
inline const std::vector<double> kDose = {0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  10, 10, 10, 10,
                                          10, 10, 10, 10, 10, 10, 20, 20, 20, 20, 20, 20, 20, 20,
                                          20, 20, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40};
inline const std::vector<double> kResponse = {
    13.58, 10.48, 7.2,   6.82,  14.17, 15.07, 13.81, 6.54,  8.55,  9.75,  12.92, 15.28, 16.94, 10.59,
    9.99,  14.1,  13.32, 11.5,  14.44, 14.93, 12.63, 15.66, 15.84, 13.63, 14.53, 16.55, 13.1,  11.43,
    15.09, 12.82, 15.85, 17.61, 19.42, 18.15, 20.97, 15.45, 15.88, 13.94, 17.76, 20.29};
inline const std::vector<double> kConfounder = {
    38,   40.5, 52.8, 35.6, 58.2, 62.5, -999, 37.5, 43.5, 38.3, 53.6, 62.3, 54.2, 31.5,
    47.5, 62.5, 65.6, 37.4, 26.6, 42.2, 28.4, 50.6, 47.5, 49.2, 53,   38.2, 69.7, 40.2,
    63.7, 47.6, 46.3, 52.9, 58.1, 66,   54.5, 52.1, 52.2, 41.5, 62.7, 38.1};

// A response rising with the square of the dose; made in R after the
// fixture's draws: y2 <- round(10 + 0.004 * dose^2 + rnorm(40, 0, 1.5), 2).
inline const std::vector<double> kCurvedResponse = {
    11.55, 9.15, 6.32, 6.55, 11.38, 11.93, 11.47, 6.28, 7.61,  8.67,  10.08, 11.59, 13.08, 8.99,
    8.07,  10.7, 10.02, 9.5, 12.03, 11.93, 10.92, 12.53, 12.75, 11.05, 11.6, 13.57, 10.04, 9.67,
    11.7,  10.48, 15.8, 16.92, 18.12, 16.93, 19.39, 15.32, 15.65, 14.51, 16.74, 19.37};

}  // namespace kovabmdc_test
