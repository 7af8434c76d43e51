// Preparing and finishing two-sample and rank tests: gathering usable values,
// the Wilcoxon signed-rank sums, Student's and Welch's t from summary
// statistics, and the Kruskal-Wallis grouping and statistic.
#include "kovavill.h"
#include "missing.h"
#include "routine_table.h"

#include <cmath>
#include <cstdint>

namespace kovavill {

// The non-missing values of x (paired = 1: the pairs of x and y with neither
// missing) copied in order to xo (and yo); m = their number. yo is not
// touched unless paired = 1.
int32_t tess(int16_t n, int16_t paired, const float* x, const float* y, float* xo, float* yo, float* m)
{
    int32_t kept = 0;
    for (int32_t i = 1; i <= n; ++i) {
        if (kova::is_missing(x[i])) continue;
        if (paired == 1 && kova::is_missing(y[i])) continue;
        ++kept;
        xo[kept] = x[i];
        if (paired == 1) yo[kept] = y[i];
    }
    *m = static_cast<float>(kept);
    return 1;
}
KOVA_EXPORT(tess)

// The non-zero differences d = x - y (single precision), in order, as a sign
// sg (+1 or -1) and an absolute value ad; m = their number.
int32_t tesr(int16_t n, const float* x, const float* y, float* sg, float* ad, float* m)
{
    int32_t kept = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const float d = x[i] - y[i];
        if (d == 0) continue;
        ++kept;
        sg[kept] = d > 0 ? 1.0f : -1.0f;
        ad[kept] = std::fabs(d);
    }
    *m = static_cast<float>(kept);
    return 1;
}
KOVA_EXPORT(tesr)

// Adds the ranks r of the positive differences (sg = 1) to rp and counts them
// in np, the others to rn and nn.
int32_t tesq(int16_t m, int16_t* np, int16_t* nn, const float* sg, const float* r, double* rp, double* rn)
{
    for (int32_t i = 1; i <= m; ++i) {
        if (sg[i] == 1) {
            *rp += r[i];
            ++*np;
        } else {
            *rn += r[i];
            ++*nn;
        }
    }
    return 1;
}
KOVA_EXPORT(tesq)

// Student's t with pooled variance (df = n1 + n2 - 2) and Welch's t with
// Satterthwaite's degrees of freedom truncated to a whole number, from the
// group sizes, means and standard deviations.
int32_t welc(float n1, float n2, double m1, double m2, double s1, double s2, float* df, float* dfw, float* t,
             float* tw)
{
    const double a = n1, b = n2;
    const double q1 = s1 * s1 / a, q2 = s2 * s2 / b;
    const double c = q1 / (q1 + q2);
    *df = static_cast<float>(a + b - 2);
    *dfw = static_cast<float>(std::trunc(1 / (c * c / (a - 1) + (1 - c) * (1 - c) / (b - 1))));
    const double pooled = ((a - 1) * s1 * s1 + (b - 1) * s2 * s2) * (1 / a + 1 / b) / (a + b - 2);
    *t = static_cast<float>((m1 - m2) / std::sqrt(pooled));
    *tw = static_cast<float>((m1 - m2) / std::sqrt(q1 + q2));
    return 1;
}
KOVA_EXPORT(welc)

// Groups the rows of the N x c matrix X by their classifying value z: for each
// group i = 1..g in turn, the rows with b(i - 1) < z <= b(i) (z not missing)
// are copied in order into the next rows of Y, from row cum(0) + 1 on. Y has
// N rows: a row that would land outside rows 1..N (cum(0) not 0) is neither
// copied nor counted. cum(i) = the last row filled after group i,
// cnt(i) = the rows of group i.
int32_t nonm(int16_t N, int16_t c, int16_t g, const float* X, const float* z, const float* b, float* Y,
             float* cum, int16_t* cnt)
{
    const int32_t stride = N + 1;
    int32_t last = static_cast<int32_t>(std::lrint(cum[0]));
    for (int32_t i = 1; i <= g; ++i) {
        const int32_t before = last;
        for (int32_t j = 1; j <= N; ++j) {
            if (kova::is_missing(z[j]) || !(b[i - 1] < z[j] && z[j] <= b[i])) continue;
            const int32_t row = last + 1;
            if (row < 1 || row > N) continue;
            for (int32_t v = 1; v <= c; ++v) Y[row + stride * (v - 1)] = X[j + stride * (v - 1)];
            last = row;
        }
        cum[i] = static_cast<float>(last);
        cnt[i] = static_cast<int16_t>(last - before);
    }
    return 1;
}
KOVA_EXPORT(nonm)

// The non-missing values of k groups (ng(i) values of group i, one group after
// the other in X) copied in order to Y; nv(i) = the number kept of group i,
// m = the number kept in all.
int32_t nonn(int16_t k, int16_t* m, const int16_t* ng, const float* X, float* Y, float* nv)
{
    int32_t in = 0, out = 0;
    for (int32_t i = 1; i <= k; ++i) {
        int32_t kept = 0;
        for (int32_t j = 1; j <= ng[i]; ++j) {
            const float v = X[++in];
            if (kova::is_missing(v)) continue;
            Y[++out] = v;
            ++kept;
        }
        nv[i] = static_cast<float>(kept);
    }
    *m = static_cast<int16_t>(out);
    return 1;
}
KOVA_EXPORT(nonn)

// Kruskal-Wallis: the mean rank of each of the k groups (cnt(i) ranks of r
// each, one group after the other), the variance of the N ranks corrected
// for ties, S2 = (N (N - 1) (N + 1) - T) / (N - 1) / 12, and
// H = sum of cnt(i) (mr(i) - (N + 1) / 2)^2 / S2. A group with no value gets
// the mean rank -999 and adds nothing to H.
int32_t nons(int16_t k, float N, double T, const float* cnt, const float* r, double* mr, double* H, double* S2)
{
    const double n = N;
    *S2 = (n * (n - 1) * (n + 1) - T) / (n - 1) / 12;
    double h = 0;
    int32_t next = 0;
    for (int32_t i = 1; i <= k; ++i) {
        const int32_t size = static_cast<int32_t>(cnt[i]);
        if (size <= 0) {
            mr[i] = -999;
            continue;
        }
        double sum = 0;
        for (int32_t j = 1; j <= size; ++j) sum += r[++next];
        mr[i] = sum / size;
        const double dev = mr[i] - (n + 1) / 2;
        h += size * dev * dev;
    }
    *H = h / *S2;
    return 1;
}
KOVA_EXPORT(nons)

}  // namespace kovavill
