#include "regression_statistics.h"

#include "kova_dll.h"

#include <cmath>

namespace analyses {

namespace {

float* column_of(int16_t n, float* values, int j) { return values + static_cast<ptrdiff_t>(n + 1) * (j - 1); }

}  // namespace

VariableStatistics variable_statistics(int16_t n, int k, float* values)
{
    VariableStatistics s{kova::Vec<double>(k), kova::Vec<double>(k), kova::Vec<float>(k), kova::Vec<float>(k)};
    for (int j = 1; j <= k; ++j) {
        float count = 0;
        kova_dll::mean(n, column_of(n, values, j), s.mean[j], s.sd[j], s.min[j], s.max[j], count);
    }
    return s;
}

CrossProducts cross_products(int16_t n, int k, float* values, const std::vector<bool>& used, bool all_columns)
{
    CrossProducts c{kova::Mat<double>(k, k), kova::Mat<double>(k, k)};
    auto chosen = [&](int i) { return all_columns || used[static_cast<size_t>(i)]; };
    for (int i = 1; i <= k; ++i) {
        if (!chosen(i)) continue;
        for (int j = i; j <= k; ++j) {
            if (!chosen(j)) continue;
            double cov = 0, sp = 0;
            kova_dll::vari(n, column_of(n, values, i), column_of(n, values, j), cov, sp);
            c.s(i, j) = sp;
            if (i == j) {
                c.r(i, i) = 1;
                continue;
            }
            c.s(j, i) = sp;
            double r = 0;
            int16_t missing = 0;
            kova_dll::corr(n, column_of(n, values, i), column_of(n, values, j), r, missing);
            c.r(i, j) = r;
            double t = std::fabs(r) >= 1 ? std::copysign(99.999, r) : r * std::sqrt((n - 2) / (1 - r * r));
            if (std::fabs(t) > 100) t = std::copysign(99.999, t);
            c.r(j, i) = t;
        }
    }
    return c;
}

}  // namespace analyses
