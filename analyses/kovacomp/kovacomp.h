// kovacomp: principal component analysis of the correlation matrix of
// chosen variables of a data set, or of a correlation matrix typed into the
// matrix entry program, on the analysis frame. The program's state in one
// struct; its procedures under their own names.
#pragma once

#include "arrays.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kovacomp {

struct State {
    // The main screen's options, kept for the whole run.
    int16_t input_method = 1;     // 1 data file, 2 typed correlation matrix
    int16_t varimax_option = 2;   // 1 perform, 2 do not
    int16_t print_scores = 0;     // 1: the scores go into the result text
    int16_t save_scores = 0;      // 1: the scores are saved as a data set

    float input_path = 0;   // the input method of the current run
    float header_done = 0;  // the result text's header block is written
    std::string work_path;  // the data path, or the entry task's file

    // The data set as loaded, and its names as the task header gave them.
    kova::Mat<float> loaded;
    std::vector<std::string> loaded_names;
    std::vector<float> unusable;  // 1-based; 1 = the variable cannot be analysed

    // One analysis.
    std::vector<int> chosen;             // data-set numbers, ascending
    std::vector<std::string> names;      // names[i - 1]: the name of chosen variable i
    float p = 0;                         // analysed variables
    float n = 0;                         // samples
    kova::Mat<float> analysis;           // n by p
    std::vector<double> score_means;     // 1-based
    std::vector<double> score_sds;       // 1-based, divisor n
    kova::Mat<double> correlation;       // p by p; after the decomposition the loadings
    std::vector<double> eigenvalues;     // 1-based, descending
    float positive = 0;                  // positive eigenvalues
    int zero_count = 0;                  // eigenvalues zero but for rounding, after the positive ones
    std::string dependent;               // the linearly dependent variables named ("X(3) a、X(5) b"); empty when none
    double percent_factor = 0;           // 100 / trace
    std::vector<double> chi_squares;     // 1-based
    std::vector<float> degrees;          // 1-based
    std::vector<std::string> significance;  // 1-based
    kova::Mat<double> eigenvectors;      // p by positive
    kova::Mat<float> scores;             // n by positive, or n by factors
    int score_kind = 1;                  // 1 component scores, 2 factor scores

    // The varimax rotation.
    int factors = 0;                     // k, 2 to the positive eigenvalues (at most 14)
    kova::Mat<double> rotated;           // p by k, the rotated loadings
    std::vector<double> factor_sums;     // 1-based, the sums of squares of the factors
};

extern State st;

int positive_count();

// A component or factor number typed at column 10 of `row` after its label
// and the prompt; one outside 1..upper, or equal to `other`, is erased and
// asked again.
int ask_axis(const char* label, const char* prompt, int row, int upper, int other);
// Asks a question with the summary shown; the reply.
std::string ask_over_summary(const char* question);
// Scores of the analysed samples on `columns` columns of weights: the sum
// over the variables of the weight times the value standardised with
// divisor n. False when a variable has no spread (nothing computed).
bool compute_scores(const kova::Mat<double>& weights, int columns);

// main.cpp
[[noreturn]] void show_option_values();
[[noreturn]] void run_pca_event_loop();

// typed.cpp
[[noreturn]] void ask_matrix_size();

// selection.cpp
void bar_unusable_variables();
[[noreturn]] void finish_pca_selection();

// statistics.cpp
[[noreturn]] void compute_basic_statistics();

// eigen.cpp
[[noreturn]] void start_eigen_analysis();
void write_eigenvalue_summary();

// varimax.cpp
[[noreturn]] void run_varimax();

// scores.cpp
[[noreturn]] void ask_loadings_axes();
[[noreturn]] void ask_new_variables();

// plots.cpp
// The loading plot of columns x and y of the component loadings, or of the
// rotated loadings when `factors`; returns when the user leaves it.
void plot_loadings(const kova::Mat<double>& loadings, int x, int y, bool factors);
// The scatter plots of the first `count` score columns, pair after pair,
// until the user leaves them.
void plot_scores(int count);
// The first `columns` score columns saved as a CSV data set; a failure is
// reported, a cancelled dialog is not.
void save_scores(int columns);

}  // namespace kovacomp
