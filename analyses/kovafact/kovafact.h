// kovafact: principal factor analysis of the correlation matrix of chosen
// variables of a data set, on the analysis frame: squared multiple
// correlations as the first communalities, iterated communalities, normal
// varimax rotation, factor scores by the regression method, the loading and
// score plots and the scores saved as a CSV data set. The program's state in
// one struct; its procedures under their own names.
#pragma once

#include "arrays.h"
#include "rules.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kovafact {

struct State {
    // The main screen's options, kept for the whole run.
    int16_t list_scores = 0;  // 1: the factor scores go into the result text
    int16_t save_scores = 0;  // 1: the factor scores are saved as a data set

    std::string data_path;           // the data path without its extension
    std::vector<float> unusable;     // 1-based; 1 = the variable cannot be analysed
    bool header_written = false;     // the result text's header of this run
    bool eigen_table_written = false;  // the eigenvalue table of this selection

    // One selection of variables.
    std::vector<int> chosen;          // data-set numbers, ascending
    int p = 0;                        // analysed variables
    int n = 0;                        // complete samples
    kova::Mat<float> analysis;        // n by p
    std::vector<double> means, sds, variances;  // 1-based, divisor n - 1
    std::vector<float> maxima, minima;          // 1-based
    kova::Mat<double> correlation;    // p by p; overwritten by the routines
    kova::Mat<double> correlation_copy;  // the untouched correlation matrix

    // One extraction.
    std::vector<double> smc, full_eigenvalues, eigenvalues, communalities, uniquenesses;  // 1-based
    kova::Mat<double> inverse;        // p by p: the correlation matrix's inverse, for the scores
    kova::Mat<double> eigenvectors;   // p by p
    int m = 0;                        // factors
    kova::Mat<double> loadings;       // p by m; rotated after the rotation
    kova::Mat<double> score_coefficients;  // m by p
    kova::Mat<float> factor_scores;   // n by m
};

extern State st;

// main.cpp
[[noreturn]] void refresh_factor_options();

// selection.cpp
void bar_unusable_variables();
[[noreturn]] void prepare_factor_data();
// The computing screen: the form white with the work picture.
void show_computing_screen();

// statistics.cpp
[[noreturn]] void write_basic_statistics();

// extraction.cpp
[[noreturn]] void extract_principal_factors();
[[noreturn]] void not_converged();
// An eigen-decomposition that did not settle, or a negative eigenvalue
// among the first m: the message, then the principal component offer.
[[noreturn]] void data_fault();
void restore_correlation_matrix();
// The inverse of the correlation matrix into `correlation`; a singular
// matrix asks the restart question.
void invert_correlation_matrix();

// rotation.cpp
[[noreturn]] void write_loadings_and_rotate();

// scores.cpp
[[noreturn]] void factor_scores_step();
[[noreturn]] void close_factor_analysis();
[[noreturn]] void offer_principal_components();
void write_analysis_separator();

// plots.cpp
[[noreturn]] void offer_loading_plots();
// The score plots from the axis questions; returns when the user leaves them.
void plot_factor_scores();

}  // namespace kovafact
