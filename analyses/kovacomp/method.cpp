/*
 * Computes a principal component analysis in steps that hand their results on through the caller's
 * structures. The correlation matrix from basic_statistics goes to decompose, which overwrites it
 * with loadings; zero_eigenvalues then corrects the eigenvalues and the positive count that the
 * tests and the eigenvectors depend on. The loadings also feed varimax, and scores applies a
 * matrix of weights to the data. No state is kept between calls. Vectors and matrices count from
 * 1, so vectors have an unused element 0, and sizes passed to the numeric libraries must fit in 16
 * bits.
 */
#include "method.h"

#include "kova_dll.h"
#include "kovatevi.h"
#include "kovavill.h"
#include "runtime_error.h"
#include "zero_eigenvalue.h"

#include <algorithm>
#include <cmath>

namespace kovacomp {

namespace {

// An off-diagonal correlation within rounding of 0 is 0: at most 1e-12 of
// the diagonal's 1, far below what the centred sums in double resolve. The
// correlation of exactly uncorrelated data, computed as -4.7E-17, thus
// prints and decomposes as the 0 it is; a small correlation of the stored
// singles (7.3E-09 in small units) stays.
void zero_rounding_noise(kova::Mat<double>& r, int k)
{
    // The limit is scaled by the two diagonal elements, which the loop never changes; with a
    // diagonal of 1 it is 1e-12 itself.
    constexpr double kRounding = 1e-12;
    for (int i = 1; i <= k; ++i)
        for (int j = 1; j <= k; ++j)
            if (i != j && std::fabs(r(i, j)) <= kRounding * std::sqrt(std::fabs(r(i, i) * r(j, j)))) r(i, j) = 0;
}

}  // namespace

// The steps stop at the first fault, so b is complete only when none is returned. A constant
// variable is reported before perfect correlations are looked for, and after a perfect correlation
// pop_sds still holds zeros.
BasicFault basic_statistics(int n, int k, kova::Mat<float>& data, BasicStatistics& b)
{
    const size_t size = static_cast<size_t>(k) + 1;
    b = {std::vector<double>(size), std::vector<double>(size), std::vector<double>(size), std::vector<double>(size),
         std::vector<float>(size),  std::vector<float>(size),  kova::Mat<double>(k, k)};
    int16_t err = 0;
    kovavill::shok(static_cast<int16_t>(n), static_cast<int16_t>(k), data.base(), b.means.data(), b.maxima.data(),
                   b.minima.data(), b.sds.data(), b.variances.data(), b.correlation.base(), err);
    if (err > 0) return BasicFault::constant_variable;
    zero_rounding_noise(b.correlation, k);
    int16_t perfect = 0;
    kovatevi::lud7(static_cast<int16_t>(k), b.correlation.base(), perfect);
    if (perfect > 0) return BasicFault::perfect_correlation;
    std::vector<double> scratch(size);
    kovatevi::lud8(static_cast<int16_t>(n), static_cast<int16_t>(k), b.pop_sds.data(), b.sds.data(), scratch.data(),
                   b.variances.data());
    return BasicFault::none;
}

bool decompose(int k, kova::Mat<double>& correlation, Eigen& e)
{
    // The trace has to be summed before the loadings replace the matrix. With three variables and
    // a diagonal of 1 it is 3, and each unit of eigenvalue counts as 33.33 percent.
    double trace = 0;
    for (int i = 1; i <= k; ++i) trace += correlation(i, i);
    e.percent_factor = 100 / trace;
    const size_t square = static_cast<size_t>(k) * static_cast<size_t>(k) + 1;
    // Index 0 stays unused, hence the extra element. For k = 3, element (2, 3) lies at 2 * 3 + 2 =
    // 8 and the last one at 9.
    std::vector<double> flat(square), work(square);
    // Element (j, i) of the matrix, column after column from index 1.
    auto at = [k](int j, int i) { return static_cast<size_t>(i - 1) * static_cast<size_t>(k) + static_cast<size_t>(j); };
    e.eigenvalues.assign(static_cast<size_t>(k) + 1, 0.0);
    e.positive = 0;
    int16_t err = 0;
    for (int i = 1; i <= k; ++i)
        for (int j = 1; j <= k; ++j) flat[at(j, i)] = correlation(j, i);
    kova_dll::comp(static_cast<int16_t>(k), flat.data(), work.data(), e.eigenvalues.data(), e.positive, err);
    // The matrix is copied back only after success, so on failure the caller still has its
    // correlations.
    if (err == 1) return false;
    for (int i = 1; i <= k; ++i)
        for (int j = 1; j <= k; ++j) correlation(j, i) = flat[at(j, i)];
    return true;
}

int zero_eigenvalues(int k, bool typed, Eigen& e)
{
    // The trace is recovered from percent_factor, so decompose must have run on e first.
    const double trace = 100 / e.percent_factor;
    int zeros = 0, positive = 0;
    for (int j = 1; j <= k; ++j) {
        double& value = e.eigenvalues[static_cast<size_t>(j)];
        if (analyses::zero_eigenvalue(value, trace, typed)) {
            value = 0;
            ++zeros;
        } else if (value > 0) {
            ++positive;
        }
    }
    e.positive = static_cast<float>(positive);
    return zeros;
}

bool equality_tests(int k, int positive, int16_t n, std::vector<double>& eigenvalues, EqualityTests& t)
{
    const size_t size = static_cast<size_t>(positive) + 1;
    t.chi_squares.assign(size, 0.0);
    t.degrees.assign(size, 0.0f);
    int16_t err = 0;
    kova_dll::comk(static_cast<int16_t>(k), static_cast<int16_t>(positive), n, eigenvalues.data(), t.chi_squares.data(),
                   t.degrees.data(), err);
    return err != 1;
}

kova::Mat<double> eigenvectors(const kova::Mat<double>& loadings, const std::vector<double>& eigenvalues, int k,
                               int positive)
{
    // Only columns with a positive eigenvalue may be asked for, as the root is the divisor. A
    // loading of 0.9049 with eigenvalue 1.9308 gives 0.9049 / 1.3895 = 0.6512.
    kova::Mat<double> out(k, positive);
    for (int i = 1; i <= positive; ++i)
        for (int j = 1; j <= k; ++j) out(j, i) = loadings(j, i) / std::sqrt(eigenvalues[static_cast<size_t>(i)]);
    return out;
}

bool varimax(const kova::Mat<double>& loadings, int p, int k, Varimax& v)
{
    v.communalities.assign(static_cast<size_t>(p) + 1, 0.0);
    for (int i = 1; i <= p; ++i)
        for (int j = 1; j <= k; ++j) v.communalities[static_cast<size_t>(i)] += loadings(i, j) * loadings(i, j);
    v.rotated = kova::Mat<double>(p, k);
    for (int i = 1; i <= p; ++i) {
        // Scales each row to length 1 for the rotation: loadings 0.3 and 0.4 have communality 0.25
        // and length 0.5, and become 0.6 and 0.8. The communalities are kept because rott needs
        // them after the rotation.
        const double length = std::sqrt(v.communalities[static_cast<size_t>(i)]);
        for (int j = 1; j <= k; ++j) v.rotated(i, j) = kova::checked_div(loadings(i, j), length);
    }
    int16_t err = 0;
    v.sweeps = 0;
    kova_dll::rota(static_cast<int16_t>(p), static_cast<int16_t>(k), v.rotated.base(), v.sweeps, err);
    if (err == 1) return false;
    kova::Mat<double> work(p + 1, k);
    std::vector<float> order(static_cast<size_t>(k) + 1);
    v.sums.assign(static_cast<size_t>(k) + 1, 0.0);
    kova_dll::rott(static_cast<int16_t>(p), static_cast<int16_t>(k), work.base(), v.rotated.base(),
                   v.communalities.data(), order.data(), v.sums.data());
    return true;
}

bool scores(const kova::Mat<float>& data, int n, int k, const std::vector<double>& means,
            const std::vector<double>& sds, const kova::Mat<double>& weights, int columns, kova::Mat<float>& out)
{
    // All deviations are checked before out is touched, so a refusal leaves the caller's matrix as
    // it was.
    for (int j = 1; j <= k; ++j)
        if (sds[static_cast<size_t>(j)] == 0) return false;
    // The result is as wide as weights, but only the first `columns` columns are filled, so
    // `columns` must not exceed that width.
    out = kova::Mat<float>(n, weights.cols());
    std::vector<double> score(static_cast<size_t>(n) + 1);
    for (int i = 1; i <= columns; ++i) {
        std::fill(score.begin(), score.end(), 0.0);
        for (int j = 1; j <= k; ++j) {
            // The weight is divided by the deviation once for each variable. With weight 0.5,
            // deviation 4 and mean 10, a value of 12 adds 2 * 0.125 = 0.25 to its sample's score.
            const double factor = weights(j, i) / sds[static_cast<size_t>(j)];
            const double mean = means[static_cast<size_t>(j)];
            const float* x = data.column(j);
            for (int s = 1; s <= n; ++s) score[static_cast<size_t>(s)] += (x[s] - mean) * factor;
        }
        float* kept = out.column(i);
        for (int s = 1; s <= n; ++s) kept[s] = static_cast<float>(score[static_cast<size_t>(s)]);
    }
    return true;
}

}  // namespace kovacomp
