// Critical values of Dunnett's two-sided comparison of several groups with
// one control: the c with P(max |T_i| <= c) = 1 - alpha for `comparisons`
// t statistics on `df` degrees of freedom whose numerators are normal with
// correlation 1/2 (equal group sizes) and share one variance estimate.
#pragma once

namespace kova {

// P(max |T_i| <= c), the equicorrelated multivariate t probability: the
// integral over the common normal factor inside the integral over the
// chi variable of the shared variance estimate. An infinite df gives the
// multivariate normal probability.
double dunnett_probability(double c, int comparisons, double df);

// The two-sided critical value at level alpha (0.05, 0.01) to about 1e-9:
// comparisons >= 1, df > 0 (infinity allowed), 0 < alpha < 1.
double dunnett_critical(int comparisons, double df, double alpha);

}  // namespace kova
