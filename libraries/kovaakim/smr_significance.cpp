// Significance of a standardised mortality ratio (observed / expected count)
// against tabled critical ratios: for each tabled observed count O the SMRs
// at or below which (lower limits) and at or above which (upper limits) the
// exact two-sided Poisson test is significant at 5 % and 1 %. Counts between
// two tabled ones are interpolated linearly.
#include "kovaakim.h"
#include "routine_table.h"

#include <cstdint>

namespace kovaakim {

namespace {

struct SmrRow {
    float observed;
    double lower5, lower1, upper5, upper1;
};

constexpr SmrRow kSmrTable[] = {
    {0, 0, 0, 0, 0},
    {1, 0.18, 0.135, 39.53, 199.6},
    {2, 0.277, 0.216, 8.26, 19.42},
    {3, 0.342, 0.273, 4.85, 8.88},
    {4, 0.391, 0.318, 3.67, 5.95},
    {5, 0.428, 0.353, 3.09, 4.63},
    {6, 0.459, 0.383, 2.73, 3.9},
    {7, 0.485, 0.409, 2.49, 3.43},
    {8, 0.508, 0.431, 2.32, 3.11},
    {9, 0.527, 0.45, 2.18, 2.88},
    {10, 0.544, 0.467, 2.08, 2.69},
    {11, 0.559, 0.483, 2, 2.55},
    {12, 0.573, 0.497, 1.94, 2.43},
    {13, 0.585, 0.51, 1.88, 2.33},
    {14, 0.596, 0.522, 1.83, 2.25},
    {15, 0.606, 0.533, 1.79, 2.18},
    {16, 0.616, 0.543, 1.75, 2.11},
    {17, 0.625, 0.552, 1.72, 2.06},
    {18, 0.633, 0.561, 1.69, 2.01},
    {19, 0.64, 0.569, 1.66, 1.97},
    {20, 0.647, 0.577, 1.64, 1.93},
    {21, 0.654, 0.584, 1.62, 1.9},
    {22, 0.66, 0.591, 1.6, 1.87},
    {23, 0.666, 0.598, 1.58, 1.84},
    {24, 0.672, 0.604, 1.56, 1.81},
    {25, 0.678, 0.61, 1.55, 1.79},
    {26, 0.682, 0.615, 1.53, 1.76},
    {27, 0.687, 0.621, 1.52, 1.74},
    {28, 0.692, 0.626, 1.5, 1.72},
    {29, 0.696, 0.631, 1.49, 1.71},
    {30, 0.7, 0.635, 1.48, 1.69},
    {35, 0.719, 0.656, 1.44, 1.62},
    {40, 0.734, 0.674, 1.4, 1.56},
    {45, 0.747, 0.689, 1.37, 1.52},
    {50, 0.758, 0.702, 1.35, 1.49},
    {60, 0.777, 0.723, 1.31, 1.43},
    {70, 0.791, 0.74, 1.28, 1.39},
    {80, 0.803, 0.754, 1.26, 1.36},
    {90, 0.814, 0.766, 1.24, 1.33},
    {100, 0.822, 0.777, 1.23, 1.31},
    {120, 0.836, 0.794, 1.206, 1.281},
    {140, 0.847, 0.807, 1.189, 1.257},
    {160, 0.857, 0.818, 1.175, 1.238},
    {180, 0.864, 0.827, 1.164, 1.222},
    {200, 0.871, 0.835, 1.154, 1.209},
    {250, 0.883, 0.851, 1.137, 1.184},
    {300, 0.893, 0.863, 1.124, 1.166},
    {350, 0.901, 0.873, 1.114, 1.152},
    {400, 0.907, 0.88, 1.106, 1.142},
    {450, 0.912, 0.887, 1.099, 1.133},
    {500, 0.916, 0.892, 1.094, 1.125},
    {600, 0.923, 0.901, 1.085, 1.114},
    {700, 0.929, 0.908, 1.078, 1.105},
    {800, 0.933, 0.913, 1.073, 1.097},
    {900, 0.937, 0.918, 1.069, 1.091},
    {1000, 0.94, 0.922, 1.065, 1.086},
    {1200, 0.945, 0.929, 1.059, 1.079},
    {1400, 0.949, 0.934, 1.055, 1.072},
    {1600, 0.952, 0.938, 1.051, 1.067},
    {1800, 0.955, 0.941, 1.048, 1.063},
    {2000, 0.957, 0.944, 1.045, 1.06},
    {2500, 0.962, 0.95, 1.04, 1.053},
    {3000, 0.965, 0.954, 1.037, 1.049},
    {3500, 0.967, 0.958, 1.034, 1.045},
    {4000, 0.969, 0.96, 1.032, 1.042},
    {5000, 0.973, 0.964, 1.028, 1.037},
    {6000, 0.975, 0.967, 1.026, 1.034},
    {7000, 0.977, 0.97, 1.024, 1.031},
    {8000, 0.978, 0.972, 1.022, 1.029},
    {10000, 0.981, 0.975, 1.02, 1.026},
};
constexpr int kSmrRows = sizeof kSmrTable / sizeof kSmrTable[0];
static_assert(kSmrRows == 70);

}  // namespace

// smrr: k = 0 (not significant), 1 (5 %) or 2 (1 %) for the SMR f of the
// observed count x; p and q are the critical ratios at 5 % and 1 % on the
// side of 1 where f lies (the lower limits for f <= 1). A count outside 0 to
// 10000 leaves k, p and q at 0. An observed count of 0 is never judged
// significant: no SMR can be told from 0 without the expected count.
int32_t smrr(float x, double f, int16_t* k, double* p, double* q)
{
    *k = 0;
    *p = 0;
    *q = 0;
    const bool lower = f <= 1;
    for (int c = 0; c < kSmrRows; ++c) {
        const SmrRow& r = kSmrTable[c];
        if (x == r.observed) {
            *p = lower ? r.lower5 : r.upper5;
            *q = lower ? r.lower1 : r.upper1;
            break;
        }
        if (c == kSmrRows - 1) return 1;
        const SmrRow& s = kSmrTable[c + 1];
        if (r.observed < x && x < s.observed) {
            const double dx = static_cast<double>(x) - r.observed, span = s.observed - r.observed;
            auto between = [&](double a, double b) { return a + dx * (b - a) / span; };
            *p = lower ? between(r.lower5, s.lower5) : between(r.upper5, s.upper5);
            *q = lower ? between(r.lower1, s.lower1) : between(r.upper1, s.upper1);
            break;
        }
    }
    if (x == 0) return 1;
    if (lower) {
        if (f <= *p) *k = 1;
        if (f <= *q) *k = 2;
    } else {
        if (f >= *p) *k = 1;
        if (f >= *q) *k = 2;
    }
    return 1;
}

KOVA_EXPORT(smrr)

}  // namespace kovaakim
