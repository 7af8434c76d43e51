// Goodness of fit by deciles (the samples, in the order given, cut into ten
// groups of g: observed against expected counts and their chi-square) and
// the probability of misclassification by a linear discriminant function.
#include "kovatevi.h"
#include "routine_table.h"

#include <cmath>
#include <cstdint>

namespace kovatevi {

// For groups i = 1..10 of g samples each: nexp(i) gains the predicted
// probabilities p(j), nobs(i) the count of outcomes y(j) above c (both
// accumulated); mexp(i) = nexp(i) / g. A g below 1 forms no groups and
// leaves all three as they were.
int32_t izu2(int16_t g, float c, float* nobs, float* nexp, float* mexp, float* p, float* y)
{
    if (g < 1) return 1;
    for (int i = 1; i <= 10; ++i) {
        // Summed in double (a group holds up to 3200 samples), stored as a single.
        double expected = nexp[i];
        for (int32_t j = static_cast<int32_t>(i - 1) * g + 1; j <= static_cast<int32_t>(i) * g; ++j) {
            expected += p[j];
            if (y[j] > c) nobs[i] += 1;
        }
        nexp[i] = static_cast<float>(expected);
        mexp[i] = static_cast<float>(expected / g);
    }
    return 1;
}
KOVA_EXPORT(izu2)

// Chi-square over the ten groups: a group (other than the tenth) expecting
// less than 1 is merged into the next one; every other group adds
// (observed - expected)^2 / expected to chi and 1 to groups (both
// accumulated). A tenth group that expects nothing at all (every group merged
// into it, all predictions 0) cannot be tested and adds nothing.
int32_t izu3(float* nobs, float* nexp, float* groups, double* chi)
{
    for (int i = 1; i <= 10; ++i) {
        if (nexp[i] < 1 && i < 10) {
            nexp[i + 1] += nexp[i];
            nobs[i + 1] += nobs[i];
            nexp[i] = 0;
            nobs[i] = 0;
        } else if (nexp[i] > 0) {
            const double d = static_cast<double>(nobs[i]) - nexp[i];
            *chi += d * d / nexp[i];
            *groups += 1;
        }
    }
    return 1;
}
KOVA_EXPORT(izu3)

// p = the probability of assigning a sample to the wrong group: the upper
// normal tail at x = s / sqrt(2 s), s = |b(0) + sum b(i) w(idx(i))| (half
// the squared distance at a group mean, so x = D / 2), formed directly
// through erfc so that a small probability keeps its digits. s = 0 (no
// distance) gives x = 0 and p = 1/2.
int32_t izu4(int16_t k, double* b, double* w, float* idx, double* p)
{
    double s = b[0];
    for (int i = 1; i <= k; ++i) s += b[i] * w[static_cast<int32_t>(idx[i])];
    s = std::fabs(s);
    const double x = s > 0 ? s / std::sqrt(2 * s) : 0;
    *p = 0.5 * std::erfc(x / std::sqrt(2.0));
    return 1;
}
KOVA_EXPORT(izu4)

}  // namespace kovatevi
