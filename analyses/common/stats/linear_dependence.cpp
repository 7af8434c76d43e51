#include "linear_dependence.h"

#include <cmath>
#include <cstddef>

namespace analyses {

// The variables are taken in order; those independent of the ones before
// them form the basis, whose block of the cross products is held as its
// Cholesky factor L (row by row, L L' = the block), grown by one row for
// each variable that joins it. What the basis leaves of variable j's sum
// of squares is a(j, j) - z'z, where L z = a(basis, j); the combination
// itself, for a dependent j, solves L' c = z. The work is that of one
// factorisation, n³ / 6, however many variables there are.
std::vector<int> linearly_dependent_variables(const kova::Mat<double>& a)
{
    std::vector<int> basis;
    std::vector<std::vector<double>> l;  // row i holds L(i, 0..i)
    for (int j = 1; j <= a.rows(); ++j) {
        const double own = a(j, j);
        const size_t k = basis.size();
        std::vector<double> z(k);
        double left = own;
        for (size_t i = 0; i < k; ++i) {
            double s = a(basis[i], j);
            for (size_t c = 0; c < i; ++c) s -= l[i][c] * z[c];
            z[i] = s / l[i][i];
            left -= z[i] * z[i];
        }
        if (!(left > 1e-10 * own)) {
            // A variable without spread depends on nothing: it is named alone.
            std::vector<int> set;
            if (own > 0) {
                std::vector<double> coefficients(k);
                for (size_t i = k; i-- > 0;) {
                    double s = z[i];
                    for (size_t r = i + 1; r < k; ++r) s -= l[r][i] * coefficients[r];
                    coefficients[i] = s / l[i][i];
                }
                for (size_t i = 0; i < k; ++i) {
                    const int r = basis[i];
                    if (std::fabs(coefficients[i]) * std::sqrt(a(r, r)) > 1e-6 * std::sqrt(own)) set.push_back(r);
                }
            }
            set.push_back(j);
            return set;
        }
        z.push_back(std::sqrt(left));
        l.push_back(std::move(z));
        basis.push_back(j);
    }
    return {};
}

}  // namespace analyses
