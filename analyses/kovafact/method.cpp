#include "method.h"

#include "kova_dll.h"
#include "kovasexi.h"
#include "kovatevi.h"
#include "kovavill.h"
#include "rounding_only.h"
#include "symmetric_inverse.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

// LAPACK's eigen-analysis of a symmetric matrix by relatively robust
// representations (OpenBLAS's LAPACK), with the lengths of its text
// arguments.
extern "C" void dsyevr_(const char* jobz, const char* range, const char* uplo, const int* n, double* a,
                        const int* lda, const double* vl, const double* vu, const int* il, const int* iu,
                        const double* abstol, int* m, double* w, double* z, const int* ldz, int* isuppz,
                        double* work, const int* lwork, int* iwork, const int* liwork, int* info, size_t, size_t,
                        size_t);
// OpenBLAS's own count of the threads its routines take.
extern "C" int openblas_get_num_threads(void);
extern "C" void openblas_set_num_threads(int);

namespace kovafact {

namespace {

// The order from which the passes of the communalities' iteration that are
// not printed take LAPACK's leading eigenvalues and vectors instead of
// the Jacobi rotations (which cost many times more at this size).
constexpr int kQuickFrom = 128;

// The threads of LAPACK's eigen-analyses: the reduction of a matrix of a
// thousand variables to tridiagonal form gains little beyond a few, and
// more of them spin against each other and against other work on a busy
// machine (a pass then took many times longer than on one thread).
constexpr int kEigenThreads = 4;

// OpenBLAS on at most kEigenThreads threads while this lives.
class FewThreads {
public:
    FewThreads() : before_(openblas_get_num_threads()) { openblas_set_num_threads(std::min(before_, kEigenThreads)); }
    ~FewThreads() { openblas_set_num_threads(before_); }
    FewThreads(const FewThreads&) = delete;
    FewThreads& operator=(const FewThreads&) = delete;

private:
    int before_;
};

// LAPACK's dsyevr on the upper triangle of the symmetric p by p `work`
// (destroyed; by columns from element (1, 1), with the stride p + 1 of
// Mat): with `vectors`, the eigenvalues il..iu of the ascending order into
// w and their unit vectors into z (p by iu - il + 1); without, every
// eigenvalue into w. False when LAPACK fails or finds fewer.
bool lapack_eigen(bool vectors, int p, int il, int iu, kova::Mat<double>& work, std::vector<double>& w,
                  std::vector<double>& z)
{
    const char* jobz = vectors ? "V" : "N";
    const char* range = vectors ? "I" : "A";
    const int lda = p + 1, wanted = vectors ? iu - il + 1 : p;
    const double none = 0, abstol = 0;
    int found = 0, info = 0, lwork = -1, liwork = -1, iwork_size = 0;
    double work_size = 0;
    w.assign(static_cast<size_t>(p), 0.0);
    z.assign(vectors ? static_cast<size_t>(p) * static_cast<size_t>(wanted) : 1, 0.0);
    std::vector<int> support(2 * static_cast<size_t>(p));
    double* a = &work(1, 1);
    const int ldz = vectors ? p : 1;
    const FewThreads threads;
    dsyevr_(jobz, range, "U", &p, a, &lda, &none, &none, &il, &iu, &abstol, &found, w.data(), z.data(), &ldz,
            support.data(), &work_size, &lwork, &iwork_size, &liwork, &info, 1, 1, 1);
    if (info != 0) return false;
    lwork = static_cast<int>(work_size);
    liwork = iwork_size;
    std::vector<double> scratch(static_cast<size_t>(lwork));
    std::vector<int> iscratch(static_cast<size_t>(liwork));
    dsyevr_(jobz, range, "U", &p, a, &lda, &none, &none, &il, &iu, &abstol, &found, w.data(), z.data(), &ldz,
            support.data(), scratch.data(), &lwork, iscratch.data(), &liwork, &info, 1, 1, 1);
    return info == 0 && found == wanted;
}

// The m largest eigenvalues (1-based, descending) of the symmetric p by p
// `work` (its upper triangle read; destroyed) and their unit vectors in
// the first m columns of `eigenvectors`; false when LAPACK fails.
bool leading_eigen(int p, int m, kova::Mat<double>& work, std::vector<double>& eigenvalues,
                   kova::Mat<double>& eigenvectors)
{
    std::vector<double> w, z;
    if (!lapack_eigen(true, p, p - m + 1, p, work, w, z)) return false;
    if (eigenvectors.rows() != p || eigenvectors.cols() != p) eigenvectors = kova::Mat<double>(p, p);
    // Ascending from LAPACK: the largest first here.
    for (int j = 1; j <= m; ++j) {
        const size_t from = static_cast<size_t>(m - j);
        eigenvalues[static_cast<size_t>(j)] = w[from];
        for (int i = 1; i <= p; ++i) eigenvectors(i, j) = z[from * static_cast<size_t>(p) + static_cast<size_t>(i - 1)];
    }
    return true;
}

// True when the communalities `h` of a pass differ from `other`, the same
// pass's by another decomposition of the same matrix (the p by p `upper`,
// its upper triangle read, with `diagonal` on its diagonal), by no more
// than rounding. A communality is the diagonal element of the leading part
// of the decomposition, formed from its variable's row: the terms add up
// to at most the row's absolute sum.
bool alike_but_rounding(const kova::Mat<double>& upper, int p, const std::vector<double>& diagonal,
                        const std::vector<double>& h, const std::vector<double>& other)
{
    for (int i = 1; i <= p; ++i) {
        const size_t k = static_cast<size_t>(i);
        double row = std::fabs(diagonal[k]);
        for (int j = 1; j <= p; ++j)
            if (j != i) row += std::fabs(i < j ? upper(i, j) : upper(j, i));
        if (!kova::rounding_only(h[k] - other[k], row, kova::double_unit)) return false;
    }
    return true;
}

}  // namespace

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

bool quick_order(int p) { return p >= kQuickFrom; }

bool lapack_eigenvalues(int p, kova::Mat<double>& work, std::vector<double>& eigenvalues)
{
    std::vector<double> w, z;
    if (!lapack_eigen(false, p, 1, p, work, w, z)) return false;
    for (int j = 1; j <= p; ++j) eigenvalues[static_cast<size_t>(j)] = w[static_cast<size_t>(p - j)];
    return true;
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
                                   std::vector<double>& uniquenesses, const std::function<void(int)>& on_pass,
                                   bool quick_passes)
{
    kova::Mat<double> upper = correlation, work(p, p);
    // Quick passes while the communalities move; the pass where they stay
    // is made again with the Jacobi rotations, whose loadings (and their
    // signs) are the ones printed, and it ends the iteration when its
    // communalities stay too or differ from the quick pass's by rounding
    // alone. Otherwise the passes go on with the Jacobi rotations.
    bool quick = quick_passes && quick_order(p) && m < p, redo = false;
    std::vector<double> before_h, before_u, quick_h;
    auto with_diagonal = [&] {
        kovavill::shon(static_cast<int16_t>(p), upper.base(), work.base());
        for (int i = 1; i <= p; ++i) work(i, i) = communalities[static_cast<size_t>(i)];
    };
    for (int pass = 0;;) {
        bool quick_pass = false;
        // Without the starting vectors the first pass makes them.
        if (pass > 0 || eigenvectors.rows() != p) {
            with_diagonal();
            if (quick) {
                before_h = communalities;
                before_u = uniquenesses;
                quick_pass = leading_eigen(p, m, work, eigenvalues, eigenvectors);
                if (!quick_pass) {
                    quick = false;
                    with_diagonal();
                }
            }
            if (!quick_pass && !eigen_decompose(p, work, eigenvalues, eigenvectors))
                return IterationEnd::decomposition_failed;
        }
        if (negative_root(eigenvalues, m)) return IterationEnd::negative_root;
        int16_t settled = 0;
        kovavill::vari(static_cast<int16_t>(p), static_cast<int16_t>(m), loadings.base(), eigenvalues.data(),
                       eigenvectors.base(), communalities.data(), uniquenesses.data(), settled);
        if (settled == p || (redo && alike_but_rounding(upper, p, before_h, communalities, quick_h))) {
            if (!quick_pass) return IterationEnd::settled;
            quick = false;
            redo = true;
            quick_h = communalities;
            communalities = before_h;
            uniquenesses = before_u;
            continue;
        }
        redo = false;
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
