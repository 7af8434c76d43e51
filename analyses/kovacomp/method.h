// The statistics of the principal component analysis: plain functions over
// the analysed columns or the correlation matrix, each giving its results.
// No forms and no files here; report.cpp writes the results.
//
// The components are the eigenvectors of the correlation matrix, the
// loadings the eigenvectors scaled by the square roots of their eigenvalues;
// the tests that the remaining eigenvalues are equal are Bartlett's
// (Bartlett, M. S. (1950) Tests of significance in factor analysis. British
// Journal of Psychology, Statistical Section 3, 77-85) with Lawley's
// multiplier (Lawley, D. N. (1956) Tests of significance for the latent
// roots of covariance and correlation matrices. Biometrika 43, 128-136);
// the rotation is
// Kaiser's normalised varimax (Kaiser, H. F. (1958) The varimax criterion
// for analytic rotation in factor analysis. Psychometrika 23, 187-200).
#pragma once

#include "arrays.h"

#include <cstdint>
#include <vector>

namespace kovacomp {

// The statistics of the analysed variables, 1-based, and their correlation
// matrix.
struct BasicStatistics {
    std::vector<double> means, sds, variances, pop_sds;  // sds divisor n - 1, pop_sds divisor n
    std::vector<float> maxima, minima;
    kova::Mat<double> correlation;  // k by k
};

enum class BasicFault { none, constant_variable, perfect_correlation };

// The means, standard deviations (divisor n - 1 and n), extremes and the
// correlation matrix of the k columns of the n by k data (a correlation
// within rounding of 0 held as 0); a variable without spread or a
// correlation of plus or minus 1 is a fault.
BasicFault basic_statistics(int n, int k, kova::Mat<float>& data, BasicStatistics& b);

// The eigen-analysis of the k by k correlation matrix, which it replaces by
// the loadings (column i the eigenvector i times the root of its
// eigenvalue).
struct Eigen {
    std::vector<double> eigenvalues;  // 1-based, descending
    float positive = 0;               // positive eigenvalues
    double percent_factor = 0;        // 100 / trace
};
// False when the decomposition fails.
bool decompose(int k, kova::Mat<double>& correlation, Eigen& e);
// The eigenvalues that are zero but for rounding (the matrix is singular),
// set to 0 and no longer counted as positive; their number. `typed`: the
// matrix's elements were typed in (singles), not computed from data.
int zero_eigenvalues(int k, bool typed, Eigen& e);

// The chi-square tests that the remaining eigenvalues are equal, 1-based,
// for k variables and n samples; false when they cannot be made.
struct EqualityTests {
    std::vector<double> chi_squares;
    std::vector<float> degrees;
};
bool equality_tests(int k, int positive, int16_t n, std::vector<double>& eigenvalues, EqualityTests& t);

// The eigenvectors (k by positive) from the loadings and the eigenvalues.
kova::Mat<double> eigenvectors(const kova::Mat<double>& loadings, const std::vector<double>& eigenvalues, int k,
                               int positive);

// The varimax rotation of the first `factors` columns of the loadings of p
// variables, each row scaled to length 1 while it turns: the communalities
// (1-based), the rotated loadings (p by factors, in their final scale and
// order), the factors' sums of squares (1-based) and the sweeps made.
struct Varimax {
    std::vector<double> communalities;
    kova::Mat<double> rotated;
    std::vector<double> sums;
    int16_t sweeps = 0;
};
// False when the rotation fails.
bool varimax(const kova::Mat<double>& loadings, int p, int factors, Varimax& v);

// Scores of the n samples of the k columns of data on `columns` columns of
// weights: the sum over the variables of the weight times the value
// standardised by the mean and standard deviation given (1-based), formed
// in double and kept as singles. False when a variable has no spread
// (nothing computed).
bool scores(const kova::Mat<float>& data, int n, int k, const std::vector<double>& means,
            const std::vector<double>& sds, const kova::Mat<double>& weights, int columns, kova::Mat<float>& out);

}  // namespace kovacomp
