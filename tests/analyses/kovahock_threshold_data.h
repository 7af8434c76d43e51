// The data of kovahock's threshold tests, shared by the scripted runs and
// the method's tests: forty samples, a threshold at exposure 8 and a
// confounder z.
#pragma once

#include <vector>

namespace kovahock_test {

// i <- 1:40; x <- 0.5*i; z <- (i*7) %% 11; dev <- ((i*3) %% 7 - 3)/10
// y <- ifelse(x < 8, 5 + 0.2*z, 5 + 0.8*(x-8) + 0.2*z) + dev
inline std::vector<std::vector<double>> threshold_columns()
{
    std::vector<std::vector<double>> c(3);
    for (int i = 1; i <= 40; ++i) {
        const double x = 0.5 * i, z = (i * 7) % 11, dev = ((i * 3) % 7 - 3) / 10.0;
        c[0].push_back(x);
        c[1].push_back(z);
        c[2].push_back((x < 8 ? 5 + 0.2 * z : 5 + 0.8 * (x - 8) + 0.2 * z) + dev);
    }
    return c;
}

}  // namespace kovahock_test
