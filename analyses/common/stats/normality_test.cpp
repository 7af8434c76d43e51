#include "normality_test.h"

#include "kovavill.h"
#include "p_values.h"

namespace analyses {

NormalityTest pooled_chi_square(int16_t n, const float* observed)
{
    static const float kProbability[6] = {0, 0.02275f, 0.04406f, 0.09185f, 0.14988f, 0.19146f};
    NormalityTest t;
    for (int j = 1; j <= 5; ++j) t.expected[j] = t.expected[11 - j] = n * kProbability[j];
    for (int j = 1; j <= 10; ++j) t.observed[j] = observed[j];
    const float* e = t.expected;
    if (e[1] > 4) {
        kovavill::chi1(t.observed, t.expected, t.chi);
        t.classes = 10;
    } else if (e[1] + e[2] > 4) {
        kovavill::chi2(t.observed, t.expected, t.chi);
        t.classes = 8;
    } else if (e[1] + e[2] + e[3] > 4) {
        kovavill::chi3(t.observed, t.expected, t.chi);
        t.classes = 6;
    } else {
        kovavill::chi4(t.observed, t.expected, t.chi);
        t.classes = 4;
    }
    t.df = static_cast<float>(t.classes - 2);
    t.p = chi_square_p(static_cast<float>(t.chi), t.df);
    return t;
}

NormalityTest residual_normality_test(int16_t n, float mean, double q, const float* residuals)
{
    float cuts[10] = {};
    float counts[11] = {};
    kovavill::chi5(n, mean, q, residuals, cuts, counts);
    return pooled_chi_square(n, counts);
}

NormalityTest residual_normality_by_sd(int16_t n, const double* residuals)
{
    float cuts[10] = {};
    float counts[11] = {};
    kovavill::chit(n, residuals, cuts, counts);
    return pooled_chi_square(n, counts);
}

}  // namespace analyses
