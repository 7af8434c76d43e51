// The statistics of the factor analysis that stand apart from its screens:
// plain functions over the analysed columns, the correlation matrix and the
// loadings. No forms and no files here; report.cpp writes the results.
//
// The factors are principal factors with squared multiple correlations as
// the first communalities (Harman, H. H. (1976) Modern Factor Analysis, 3rd
// ed., University of Chicago Press); the rotation is Kaiser's
// normal varimax (Kaiser, H. F. (1958) The varimax criterion for analytic
// rotation in factor analysis. Psychometrika 23, 187-200); the scores are
// Thomson's regression estimates, Z R^-1 L (Thomson, G. H. (1939) The
// Factorial Analysis of Human Ability. University of London Press).
#pragma once

#include "arrays.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace kovafact {

// The statistics of the analysed variables, 1-based (divisor n - 1), and
// their correlation matrix.
struct BasicStatistics {
    std::vector<double> means, sds, variances;
    std::vector<float> maxima, minima;
    kova::Mat<double> correlation;  // p by p
};

enum class BasicFault { none, constant_variable, perfect_correlation };

// The statistics of the p columns of the n by p data; a variable without
// spread or a correlation of plus or minus 1 is a fault.
BasicFault basic_statistics(int n, int p, kova::Mat<float>& data, BasicStatistics& b);

// The samples complete in every column of `columns` (total by p, missing
// values coded as the data sets code them; the columns are packed in
// place), in order into `kept_data` (kept by p); the count kept.
int complete_samples(kova::Mat<float>& columns, kova::Mat<float>& kept_data);

// The inverse of the p by p matrix `matrix` into `inverse`; false when it
// is singular.
bool invert(int p, kova::Mat<double>& matrix, kova::Mat<double>& inverse);

// The squared multiple correlations (1-based) from the inverse of the
// correlation matrix: 1 - 1 / its diagonal.
std::vector<double> squared_multiple_correlations(const kova::Mat<double>& inverse, int p);

// The eigenvalues (1-based, descending) and eigenvectors (p by p) of the
// symmetric matrix `work` (its upper triangle read; destroyed); false when
// the decomposition did not settle.
bool eigen_decompose(int p, kova::Mat<double>& work, std::vector<double>& eigenvalues,
                     kova::Mat<double>& eigenvectors);

// True when p variables are many enough for LAPACK's decompositions to
// stand in for the Jacobi rotations wherever no vector of theirs is printed.
bool quick_order(int p);

// The eigenvalues (1-based, descending) of the symmetric p by p matrix
// `work` (its upper triangle read; destroyed) from LAPACK, without their
// vectors; false when LAPACK fails.
bool lapack_eigenvalues(int p, kova::Mat<double>& work, std::vector<double>& eigenvalues);

// True when one of the first m eigenvalues (1-based) is negative.
bool negative_root(const std::vector<double>& eigenvalues, int m);

enum class IterationEnd { settled, negative_root, decomposition_failed, not_converged };

// The principal-factor iteration of m factors over the p by p correlation
// matrix (its upper triangle read). It starts from the decomposition of
// the matrix with `communalities` on its diagonal, given in `eigenvalues`
// and `eigenvectors`, or made by its first pass when `eigenvectors` is
// empty; each pass takes the loadings of the first m factors and their
// communalities and uniquenesses (kovavill `vari`), and the next pass
// decomposes the matrix with those communalities on its diagonal, until
// every communality stays. `on_pass(pass)` follows each pass that did not
// settle (from 0); at most `limit` passes. From 128 variables on (and with
// `quick_passes`) the passes take the leading m eigenvalues and vectors
// from LAPACK; the pass where the communalities stay is made again with
// kovavill `shop`, as every pass is below that size, so that the loadings
// of the end are always the Jacobi rotations'. That pass ends the
// iteration when its communalities stay, or differ from LAPACK's by no
// more than the rounding of the two decompositions; otherwise the passes
// go on with `shop`.
IterationEnd iterate_communalities(const kova::Mat<double>& correlation, int p, int m, int limit,
                                   std::vector<double>& eigenvalues, kova::Mat<double>& eigenvectors,
                                   kova::Mat<double>& loadings, std::vector<double>& communalities,
                                   std::vector<double>& uniquenesses, const std::function<void(int)>& on_pass,
                                   bool quick_passes = true);

// The factor order by the sums of squared loadings, descending; equal sums
// keep their order. Returns the sums in the new order (1-based).
std::vector<double> order_factors(kova::Mat<double>& loadings, int p, int m);

// The normal varimax rotation of the p by m loadings in place, with the
// communalities (1-based); false when it does not settle.
bool normal_varimax(int p, int m, std::vector<double>& communalities, kova::Mat<double>& loadings);

// The regression scores of the n samples: the m by p coefficients
// L' R^-1 and the n by m scores of the data standardised with the means
// and variances (1-based, divisor n - 1).
void factor_scores(int n, int p, int m, kova::Mat<double>& loadings, kova::Mat<double>& inverse,
                   kova::Mat<float>& data, std::vector<double>& means, std::vector<double>& variances,
                   kova::Mat<double>& coefficients, kova::Mat<float>& scores);

// The correlation of two columns of n values (1-based).
double column_correlation(int n, float* x, float* y);

}  // namespace kovafact
