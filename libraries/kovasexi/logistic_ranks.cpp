// The null-model log-likelihood and the linear predictors of a logistic
// regression, and centred ranks and positions added into a score array.
#include "kovasexi.h"
#include "routine_table.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace kovasexi {

namespace {

// The 1-based position that an index array's single value names.
int position(float v)
{
    return static_cast<int>(v);
}

// acc[v] - (n + 1) / 2 + r, truncated toward zero.
float centred(float acc, int n, double r)
{
    return static_cast<float>(std::trunc(acc - (n + 1) / 2.0 + r));
}

}  // namespace

// p (a probability strictly between 0 and 1) becomes its logit; ll gains
// the log-likelihood of the n samples (x[i] > c an event) under that
// constant probability.
int32_t logk(int16_t n, float c, double* p, float* x, double* ll)
{
    const double logit = std::log(*p / (1.0 - *p));
    *p = logit;
    for (int i = 1; i <= n; ++i) *ll -= std::log(1.0 + std::exp(x[i] > c ? -logit : logit));
    return 1;
}
KOVA_EXPORT(logk)

// Linear predictor eta = sum X(i, j) b[j] over the k - 1 columns of X
// (column length n) plus the constant b[k], and the logistic probability of
// each row, both as singles.
int32_t logl(int16_t n, int16_t k, double* b, float* X, float* eta, float* prob)
{
    const long stride = n + 1L;
    for (int i = 1; i <= n; ++i) {
        double e = 0;
        for (int j = 1; j <= k - 1; ++j) e += X[i + stride * (j - 1)] * b[j];
        e += b[k];
        eta[i] = static_cast<float>(e);
        prob[i] = static_cast<float>(1.0 / (1.0 + std::exp(-e)));
    }
    return 1;
}
KOVA_EXPORT(logl)

// rank[i] = 1 + the number of samples whose w[idx[j]] lies below w[idx[i]]
// (ties share the lowest rank); acc[idx[i]] gains rank[i] - (n + 1) / 2,
// truncated toward zero. The counts come from the sorted values (a NaN lies
// below nothing and has nothing below it).
int32_t loga(int16_t n, float* acc, float* idx, float* rank, float* w)
{
    std::vector<float> sorted;
    for (int j = 1; j <= n; ++j)
        if (!std::isnan(w[position(idx[j])])) sorted.push_back(w[position(idx[j])]);
    std::sort(sorted.begin(), sorted.end());
    for (int i = 1; i <= n; ++i) {
        const int v = position(idx[i]);
        const long below = std::lower_bound(sorted.begin(), sorted.end(), w[v]) - sorted.begin();
        rank[i] = static_cast<float>(1 + (std::isnan(w[v]) ? 0 : below));
        acc[v] = centred(acc[v], n, rank[i]);
    }
    return 1;
}
KOVA_EXPORT(loga)

// acc[idx[i]] gains i - (n + 1) / 2, truncated toward zero, and
// flag[idx[i]] = 1.
int32_t logb(int16_t n, float* acc, float* flag, float* idx)
{
    for (int i = 1; i <= n; ++i) {
        const int v = position(idx[i]);
        acc[v] = centred(acc[v], n, i);
        flag[v] = 1;
    }
    return 1;
}
KOVA_EXPORT(logb)

}  // namespace kovasexi
