#include "log_determinant.h"

#include <cmath>
#include <vector>

namespace analyses {

std::optional<double> log_determinant(kova::Mat<double> a)
{
    const int n = a.rows();
    const double tolerance = n * 1e-15;
    std::vector<double> diagonal(static_cast<size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) diagonal[static_cast<size_t>(i)] = a(i, i);
    double log_det = 0;
    for (int p = 1; p <= n; ++p) {
        const double pivot = a(p, p);
        if (!(pivot > tolerance * diagonal[static_cast<size_t>(p)]) || !std::isfinite(pivot)) return std::nullopt;
        log_det += std::log(pivot);
        for (int i = p + 1; i <= n; ++i) {
            const double factor = a(i, p) / pivot;
            for (int j = p + 1; j <= n; ++j) a(i, j) -= factor * a(p, j);
        }
    }
    return log_det;
}

std::optional<double> standardised_log_determinant(const kova::Mat<double>& a, const kova::Mat<double>& scale)
{
    const int n = a.rows();
    std::vector<double> sd(static_cast<size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) {
        if (!(scale(i, i) > 0) || !std::isfinite(scale(i, i))) return std::nullopt;
        sd[static_cast<size_t>(i)] = std::sqrt(scale(i, i));
    }
    kova::Mat<double> scaled = a;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) scaled(i, j) = a(i, j) / sd[static_cast<size_t>(i)] / sd[static_cast<size_t>(j)];
    return log_determinant(scaled);
}

}  // namespace analyses
