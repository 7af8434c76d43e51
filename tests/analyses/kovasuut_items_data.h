// The response items of kovasuut's tests, shared by the scripted runs and
// the method's tests.
#pragma once

#include <vector>

namespace kovasuut_test {

// Four items of 60 samples with codes 0 to 3; item 2 misses sample 7 and
// item 4 sample 31:
// X <- sapply(1:4, function(j) { i <- 1:60; ((i*i*(j+3) + 7*i*j + j^3) %% 97) %% 4 })
// X[7,2] <- -999; X[31,4] <- -999
inline std::vector<double> sixty_samples()
{
    std::vector<double> values;
    for (int j = 1; j <= 4; ++j)
        for (int i = 1; i <= 60; ++i)
            values.push_back((j == 2 && i == 7) || (j == 4 && i == 31) ? -999 : ((i * i * (j + 3) + 7 * i * j + j * j * j) % 97) % 4);
    return values;
}

// Eight complete samples of 11 columns (the sample side is decomposed):
// X <- sapply(1:4, function(j) { i <- 1:10; ((i*i*(j+1) + 5*i*j + j) %% 13) %% 3 })
// X[2,1] <- -99; X[9,3] <- -999
inline std::vector<double> eight_samples()
{
    std::vector<double> values;
    for (int j = 1; j <= 4; ++j)
        for (int i = 1; i <= 10; ++i)
            values.push_back(j == 1 && i == 2 ? -99 : j == 3 && i == 9 ? -999 : ((i * i * (j + 1) + 5 * i * j + j) % 13) % 3);
    return values;
}

}  // namespace kovasuut_test
