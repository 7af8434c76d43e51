// R's basic statistics of x and y of kScaleColumns (y without its missing
// value) in each form of kScaledForms, for the data programs' statistics
// windows and tables:
//   z <- f32(v * scale + offset); z <- z[!is.na(z)]
//   c(mean(z), sd(z), min(z), max(z), median(z))
#pragma once

#include "scaled_data.h"

namespace kova_test {

struct BasicStatistics {
    double mean, sd, min, max, median;
};

struct ScaledStatistics {
    ScaledForm form;
    BasicStatistics x, y;
};

inline const ScaledStatistics kScaleColumnStatistics[] = {
    {kPlain,
     {339.6997996, 133.0469376, 146.774704, 551.1751709, 338.7711487},
     {321.8262779, 98.61302549, 126.9957962, 476.473999, 331.0957947}},
    {kOffset1e5,
     {100339.6997, 133.047132, 100146.7734, 100551.1719, 100338.7734},
     {100321.8257, 98.61369471, 100126.9922, 100476.4766, 100331.0938}},
    {kOffset1e6,
     {1000339.696, 133.0501912, 1000146.75, 1000551.188, 1000338.75},
     {1000321.832, 98.61730334, 1000127, 1000476.5, 1000331.125}},
    {kScaled1e6,
     {0.0003396998053, 0.0001330469439, 0.0001467747061, 0.0005511752097, 0.0003387711477},
     {0.0003218262753, 9.861302469e-05, 0.0001269958011, 0.0004764740006, 0.0003310957982}},
    {kScaled1e7,
     {3.396998063e-05, 1.330469473e-05, 1.467747006e-05, 5.51175217e-05, 3.387711513e-05},
     {3.218262765e-05, 9.861302691e-06, 1.269958011e-05, 4.764740152e-05, 3.310957982e-05}},
};

}  // namespace kova_test
