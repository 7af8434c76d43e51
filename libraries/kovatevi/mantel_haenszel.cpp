// Mantel-Haenszel analysis of stratified two-by-two tables. The stratum
// tables are a 4 x k matrix of singles (column stride 5): column s holds the
// counts a, b, c, d of stratum s, a and c in the first group (exposed, not
// exposed), b and d in the second.
#include "kovatevi.h"
#include "missing.h"
#include "routine_table.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kovatevi {

namespace {

// Adds one observation of stratum s to its column: row exposed when x > c,
// row not_exposed otherwise; stratum s takes cut(s - 1) < z <= cut(s).
void count_stratum(int16_t n, int16_t s, float c, const float* x, const float* z, const float* cut,
                   float* cells, int exposed, int not_exposed)
{
    for (int32_t i = 1; i <= n; ++i) {
        if (kova::is_missing(x[i]) || kova::is_missing(z[i])) continue;
        if (!(cut[s - 1] < z[i] && z[i] <= cut[s])) continue;
        cells[x[i] > c ? exposed : not_exposed] += 1;
    }
}

}  // namespace

// The continuity-corrected Mantel-Haenszel chi-square (0 when the summed
// deviation is below the correction 0.5), the common odds ratio and the
// Robins-Breslow-Greenland variance of its logarithm, over k strata.
int32_t mmhh(int16_t k, const float* t, float* chi, float* odds, float* var)
{
    if (k <= 0) return 1;
    double dev = 0, sv = 0, sr = 0, ss = 0, spr = 0, spsqr = 0, sqs = 0;
    for (int32_t s = 1; s <= k; ++s) {
        const float* col = t + 5 * (s - 1);
        const double a = col[1], b = col[2], c = col[3], d = col[4];
        const double n = a + b + c + d;
        const double e = (b + d) * (c + d) / n;
        const double v = (a + b) * (c + d) * (a + c) * (b + d) / (n * n * (n - 1));
        const double r = a * d / n, q = b * c / n;
        const double pa = (a + d) / n, pb = (b + c) / n;
        dev += d - e;
        sv += v;
        sr += r;
        ss += q;
        spr += pa * r;
        spsqr += pa * q + pb * r;
        sqs += pb * q;
    }
    const double corrected = std::max(0.0, std::fabs(dev) - 0.5);
    *chi = static_cast<float>(corrected * corrected / sv);
    *odds = static_cast<float>(sr / ss);
    *var = static_cast<float>((spr / (sr * sr) + spsqr / (sr * ss) + sqs / (ss * ss)) / 2);
    return 1;
}
KOVA_EXPORT(mmhh)

// Counts the first group's observations of stratum s into cells a (exposed)
// and c (not exposed); cells is element 0 of the stratum's column.
int32_t mmh2(int16_t n, int16_t s, float c, const float* x, const float* z, const float* cut, float* cells)
{
    count_stratum(n, s, c, x, z, cut, cells, 1, 3);
    return 1;
}
KOVA_EXPORT(mmh2)

// Counts the second group's observations of stratum s into cells b (exposed)
// and d (not exposed).
int32_t mmh1(int16_t n, int16_t s, float c, const float* x, const float* z, const float* cut, float* cells)
{
    count_stratum(n, s, c, x, z, cut, cells, 2, 4);
    return 1;
}
KOVA_EXPORT(mmh1)

}  // namespace kovatevi
