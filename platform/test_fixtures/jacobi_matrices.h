// Symmetric test matrices for the Jacobi eigen-analyses, by columns from
// index 1 with a given stride: covariance and correlation matrices of random
// data far from zero or in small units, matrices whose off-diagonal
// elements tie, and a matrix that rounding left slightly unsymmetric.
#pragma once

#include <cmath>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace kova::test {

struct JacobiMatrix {
    std::string name;
    int n;
    std::vector<double> a;  // element (i, j) at i + stride (j - 1)
};

// The scale of the stop rule of the Jacobi rotations on a(r, c): the largest
// |a(i, i)|, or the largest |a(i, j)| when the diagonal is 0.
template <typename Element>
double jacobi_plain_scale(int n, Element a)
{
    double diagonal = 0, any = 0;
    for (int i = 1; i <= n; ++i) {
        diagonal = std::fmax(diagonal, std::fabs(a(i, i)));
        for (int j = 1; j <= n; ++j) any = std::fmax(any, std::fabs(a(i, j)));
    }
    return diagonal > 0 ? diagonal : any;
}

inline std::vector<JacobiMatrix> jacobi_matrices(int n, int stride, unsigned seed)
{
    std::mt19937_64 gen(seed);
    std::normal_distribution<double> normal;
    const size_t size = static_cast<size_t>(stride) * static_cast<size_t>(n) + 1;
    auto at = [stride](std::vector<double>& a, int i, int j) -> double& {
        return a[static_cast<size_t>(i) + static_cast<size_t>(stride) * static_cast<size_t>(j - 1)];
    };
    // Sums of cross products about the means of 3n samples of n variables,
    // each a common part plus its own, at the offset and in the unit given.
    auto cross_products = [&](double offset, double unit) {
        const int m = 3 * n;
        std::vector<double> x(static_cast<size_t>(m) * static_cast<size_t>(n));
        for (int s = 0; s < m; ++s) {
            const double common = normal(gen);
            for (int j = 0; j < n; ++j)
                x[static_cast<size_t>(j) * m + s] = offset + unit * std::round(1e7 * (0.6 * common + normal(gen))) / 1e7;
        }
        std::vector<double> a(size);
        for (int j = 1; j <= n; ++j) {
            double mj = 0;
            for (int s = 0; s < m; ++s) mj += x[static_cast<size_t>(j - 1) * m + s];
            mj /= m;
            for (int i = 1; i <= j; ++i) {
                double mi = 0, c = 0;
                for (int s = 0; s < m; ++s) mi += x[static_cast<size_t>(i - 1) * m + s];
                mi /= m;
                for (int s = 0; s < m; ++s)
                    c += (x[static_cast<size_t>(i - 1) * m + s] - mi) * (x[static_cast<size_t>(j - 1) * m + s] - mj);
                at(a, i, j) = at(a, j, i) = c / (m - 1);
            }
        }
        return a;
    };
    std::vector<JacobiMatrix> out;
    std::vector<double> cov = cross_products(1e5, 1);
    std::vector<double> cor = cov;
    for (int j = 1; j <= n; ++j)
        for (int i = 1; i <= n; ++i) at(cor, i, j) = at(cov, i, j) / std::sqrt(at(cov, i, i) * at(cov, j, j));
    out.push_back({"correlation, offset 1e5", n, cor});
    out.push_back({"covariance, offset 1e6, unit 1e-6", n, cross_products(1e6, 1e-6)});
    // Off-diagonal elements from three values: pivots tie throughout.
    std::uniform_int_distribution<int> pick(0, 2);
    const double values[] = {0.5, -0.5, 0.25};
    std::vector<double> ties(size);
    for (int j = 1; j <= n; ++j) {
        at(ties, j, j) = 1 + (j % 3);
        for (int i = 1; i < j; ++i) at(ties, i, j) = at(ties, j, i) = values[pick(gen)];
    }
    out.push_back({"ties", n, ties});
    // The correlation matrix with some lower elements one unit in the last
    // place away from the upper ones.
    std::vector<double> skew = cor;
    for (int j = 1; j <= n; ++j)
        for (int i = j + 1; i <= n; i += 2) at(skew, i, j) = std::nextafter(at(skew, i, j), 2.0);
    out.push_back({"slightly unsymmetric", n, skew});
    return out;
}

}  // namespace kova::test
