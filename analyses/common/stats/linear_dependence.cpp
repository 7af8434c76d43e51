#include "linear_dependence.h"

#include <cmath>
#include <cstddef>

namespace analyses {

namespace {

// Solves the symmetric system m x = y by elimination with partial pivoting;
// m is positive definite here (its variables are independent).
std::vector<double> solve(std::vector<std::vector<double>> m, std::vector<double> y)
{
    const size_t n = y.size();
    for (size_t c = 0; c < n; ++c) {
        size_t pivot = c;
        for (size_t r = c + 1; r < n; ++r)
            if (std::fabs(m[r][c]) > std::fabs(m[pivot][c])) pivot = r;
        std::swap(m[c], m[pivot]);
        std::swap(y[c], y[pivot]);
        for (size_t r = c + 1; r < n; ++r) {
            const double f = m[r][c] / m[c][c];
            for (size_t k = c; k < n; ++k) m[r][k] -= f * m[c][k];
            y[r] -= f * y[c];
        }
    }
    std::vector<double> x(n);
    for (size_t c = n; c-- > 0;) {
        double s = y[c];
        for (size_t k = c + 1; k < n; ++k) s -= m[c][k] * x[k];
        x[c] = s / m[c][c];
    }
    return x;
}

}  // namespace

std::vector<int> linearly_dependent_variables(const kova::Mat<double>& a)
{
    std::vector<int> basis;
    for (int j = 1; j <= a.rows(); ++j) {
        const double own = a(j, j);
        std::vector<double> coefficients;
        double left = own;
        if (!basis.empty()) {
            std::vector<std::vector<double>> m;
            std::vector<double> y;
            for (int r : basis) {
                std::vector<double> row;
                for (int c : basis) row.push_back(a(r, c));
                m.push_back(row);
                y.push_back(a(r, j));
            }
            coefficients = solve(m, y);
            for (size_t i = 0; i < basis.size(); ++i) left -= coefficients[i] * y[i];
        }
        if (!(left > 1e-10 * own)) {
            // A variable without spread depends on nothing: it is named alone.
            std::vector<int> set;
            for (size_t i = 0; i < basis.size() && own > 0; ++i) {
                const int r = basis[i];
                if (std::fabs(coefficients[i]) * std::sqrt(a(r, r)) > 1e-6 * std::sqrt(own)) set.push_back(r);
            }
            set.push_back(j);
            return set;
        }
        basis.push_back(j);
    }
    return {};
}

}  // namespace analyses
