#include "method.h"

#include "kova_dll.h"
#include "kovasexi.h"
#include "kovatevi.h"
#include "kovavill.h"
#include "symmetric_inverse.h"

namespace kovafact {

BasicFault basic_statistics(int n, int p, kova::Mat<float>& data, BasicStatistics& b)
{
    const size_t size = static_cast<size_t>(p) + 1;
    b.means.assign(size, 0.0);
    b.sds.assign(size, 0.0);
    b.variances.assign(size, 0.0);
    b.maxima.assign(size, 0.0f);
    b.minima.assign(size, 0.0f);
    b.correlation = kova::Mat<double>(p, p);
    int16_t err = 0;
    kovavill::shok(static_cast<int16_t>(n), static_cast<int16_t>(p), data.base(), b.means.data(), b.maxima.data(),
                   b.minima.data(), b.sds.data(), b.variances.data(), b.correlation.base(), err);
    if (err > 0) return BasicFault::constant_variable;
    int16_t perfect = 0;
    kovatevi::lud7(static_cast<int16_t>(p), b.correlation.base(), perfect);
    return perfect > 0 ? BasicFault::perfect_correlation : BasicFault::none;
}

int complete_samples(kova::Mat<float>& columns, kova::Mat<float>& kept_data)
{
    const int16_t total = static_cast<int16_t>(columns.rows());
    const int p = columns.cols();
    std::vector<float> flags(static_cast<size_t>(total) + 1, 0.0f);
    for (int k = 1; k <= p; ++k) kova_dll::sak1(total, columns.column(k), flags.data());
    float dropped = 0;
    kova_dll::sak0(total, flags.data(), dropped);
    int16_t kept = total;
    if (dropped > 0)
        for (int k = 1; k <= p; ++k) kova_dll::sak2(total, columns.column(k), flags.data(), kept);
    kept_data = kova::Mat<float>(kept, p);
    for (int k = 1; k <= p; ++k) kovasexi::move(kept, columns.column(k), kept_data.column(k));
    return kept;
}

bool invert(int p, kova::Mat<double>& matrix, kova::Mat<double>& inverse)
{
    // The upper triangle stands for the whole matrix.
    kova::Mat<double> symmetric(p, p);
    kovavill::shon(static_cast<int16_t>(p), matrix.base(), symmetric.base());
    return analyses::symmetric_inverse(symmetric, inverse);
}

std::vector<double> squared_multiple_correlations(const kova::Mat<double>& inverse, int p)
{
    std::vector<double> smc(static_cast<size_t>(p) + 1, 0.0);
    for (int i = 1; i <= p; ++i) smc[static_cast<size_t>(i)] = 1 - 1 / inverse(i, i);
    return smc;
}

bool eigen_decompose(int p, kova::Mat<double>& work, std::vector<double>& eigenvalues,
                     kova::Mat<double>& eigenvectors)
{
    eigenvectors = kova::Mat<double>(p, p);
    int16_t err = 0;
    kovavill::shop(static_cast<int16_t>(p), eigenvalues.data(), work.base(), eigenvectors.base(), err);
    return err == 0;
}

bool negative_root(const std::vector<double>& eigenvalues, int m)
{
    for (int j = 1; j <= m; ++j)
        if (eigenvalues[static_cast<size_t>(j)] < 0) return true;
    return false;
}

IterationEnd iterate_communalities(const kova::Mat<double>& correlation, int p, int m, int limit,
                                   std::vector<double>& eigenvalues, kova::Mat<double>& eigenvectors,
                                   kova::Mat<double>& loadings, std::vector<double>& communalities,
                                   std::vector<double>& uniquenesses, const std::function<void(int)>& on_pass)
{
    kova::Mat<double> upper = correlation, work(p, p);
    for (int pass = 0;;) {
        if (pass > 0) {
            kovavill::shon(static_cast<int16_t>(p), upper.base(), work.base());
            for (int i = 1; i <= p; ++i) work(i, i) = communalities[static_cast<size_t>(i)];
            if (!eigen_decompose(p, work, eigenvalues, eigenvectors)) return IterationEnd::decomposition_failed;
        }
        if (negative_root(eigenvalues, m)) return IterationEnd::negative_root;
        int16_t settled = 0;
        kovavill::vari(static_cast<int16_t>(p), static_cast<int16_t>(m), loadings.base(), eigenvalues.data(),
                       eigenvectors.base(), communalities.data(), uniquenesses.data(), settled);
        if (settled == p) return IterationEnd::settled;
        on_pass(pass);
        if (++pass >= limit) return IterationEnd::not_converged;
    }
}

std::vector<double> order_factors(kova::Mat<double>& loadings, int p, int m)
{
    std::vector<double> sums(static_cast<size_t>(m) + 1, 0.0);
    kovavill::shoq(static_cast<int16_t>(p), static_cast<int16_t>(m), sums.data(), loadings.base());
    return sums;
}

bool normal_varimax(int p, int m, std::vector<double>& communalities, kova::Mat<double>& loadings)
{
    int16_t err = 0;
    kovavill::vark(static_cast<int16_t>(p), static_cast<int16_t>(p), static_cast<int16_t>(m), communalities.data(),
                   loadings.base(), err);
    return err == 0;
}

void factor_scores(int n, int p, int m, kova::Mat<double>& loadings, kova::Mat<double>& inverse,
                   kova::Mat<float>& data, std::vector<double>& means, std::vector<double>& variances,
                   kova::Mat<double>& coefficients, kova::Mat<float>& scores)
{
    kovavill::scor(static_cast<int16_t>(n), static_cast<int16_t>(p), static_cast<int16_t>(m), loadings.base(),
                   inverse.base(), coefficients.base(), data.base(), means.data(), variances.data(), scores.base());
}

double column_correlation(int n, float* x, float* y)
{
    double r = 0;
    int16_t missing = 0;
    kova_dll::corr(static_cast<int16_t>(n), x, y, r, missing);
    return r;
}

}  // namespace kovafact
