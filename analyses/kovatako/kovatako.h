// kovatako: a polynomial in the first to fifth powers of one independent
// variable fitted to one dependent variable by stepwise regression, with
// the Durbin-Watson ratio, a normality test of the residuals, the residual
// listing with its runs test and the fitted curve over the scatter plot, on
// the analysis frame. The program's state in one struct; its procedures
// under their own names.
#pragma once

#include "arrays.h"
#include "dot_colour.h"
#include "number_entry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kovatako {

// Term states of the powers 1..5 (and 6, Y).
constexpr float kUnused = 0, kCandidate = 1, kInModel = 11, kJustRemoved = 21, kResponse = 12;

// One fitted model: its terms in ascending degree, coefficients, t values,
// sums of squares and fit statistics.
struct Fit {
    int p = 0;                  // terms
    std::vector<int> powers;    // 1..p: the power of term k
    std::vector<double> b;      // 0..p: b(0) the intercept
    std::vector<float> t;       // 1..p
    double ssr = 0, sse = 0, msr = 0, mse = 0;
    float f = 0;
    bool reportable = false;    // residual degrees of freedom and a positive MSE
    std::string unfitted;       // why a model is not reportable
};

// The least-squares solution of the centred response on centred power
// columns: coefficients in the original units and the diagonal of the
// inverse of the columns' cross products (1..p).
struct ColumnFit {
    enum State { Fitted, NoSpread, NoDegreesOfFreedom, Dependent } state = Fitted;
    std::vector<double> b, inverse_diagonal;
    double sse = 0;
};

struct State {
    // The data set: the working copy, names and path.
    kova::Mat<float> x;
    std::vector<std::string> names;
    std::string data_path;
    int16_t n = 0, k = 0;

    // The variable choice.
    analyses::NumberEntry entry;
    int16_t dependent = 0, independent = 0;
    bool header_written = false;

    // Terms and correlations of the complete pairs.
    int16_t m = 0;
    kova::Mat<double> terms;             // m x 6: x^1..x^5, y
    kova::Vec<double> mean{6}, sd{6};
    kova::Mat<double> cross{6, 6};       // C, sums of cross products of deviations
    kova::Mat<double> corr{6, 6};        // r below, t above the diagonal
    kova::Mat<double> powers;            // m x 5: x^k - mean(x^k), formed from standardised x
    std::vector<double> response;        // 1..m: y - mean(y)
    float x_min = 0, x_max = 0, y_min = 0, y_max = 0;
    int model_code[6] = {};

    // The selection.
    float term_state[7] = {};            // 1..6
    int fit_degree = 0;                  // the degree loop fits fit_degree + 1; 0 the single selection
    int step = 0;
    Fit fit;                             // the model last fitted (or tried)
    std::string ss_mask;
    int removal = 0;                     // the term with the largest p above 5 %
    int entry_candidate = 0;             // the remaining term to enter
    std::vector<double> summary_b;       // 0..p of the reported model
    std::vector<int> summary_powers;     // 1..p

    // The residuals of the reported model.
    std::vector<double> observed, predicted, residual;  // 1..m
    float dw = 0;

    // The figure.
    char print_answer = 'n', paint_answer = 'n';
    analyses::DotColour colour;
};

extern State st;

// main.cpp
int16_t& degree_mode();
int16_t& residual_option();
[[noreturn]] void show_polynomial_options();
[[noreturn]] void polynomial_main_loop();
[[noreturn]] void acquire_polynomial_data();

// choice.cpp
[[noreturn]] void choose_polynomial_variables();
// " 〇 従属変数の番号 " and " 〇 独立変数の番号 " lines of the chosen pair.
std::vector<std::string> variable_lines();

// terms.cpp
void build_polynomial_terms();
std::vector<std::string> correlation_block();
[[noreturn]] void start_model_selection();

// powers.cpp
void form_centred_powers();
ColumnFit fit_power_columns(const std::vector<int>& powers);

// regression.cpp
[[noreturn]] void start_degree_fit();
[[noreturn]] void next_degree();
[[noreturn]] void start_single_selection();
[[noreturn]] void run_regression_step();
// The model of the terms in state 11; false when a run-time error stopped
// the inversion of its matrix (a singular matrix ends in the restart
// question).
bool fit_model(Fit& f);
std::vector<std::string> anova_lines(const Fit& f);

// report.cpp
void write_step_report();
void evaluate_remaining_terms();
[[noreturn]] void decide_next_step();
[[noreturn]] void end_without_terms();

// residuals.cpp
void compute_residuals();
[[noreturn]] void write_residual_tests();
[[noreturn]] void finish_polynomial_fit();
[[noreturn]] void ask_continue_with_file();

// curve.cpp
void draw_fitted_curve_graph();
void paint_colour(bool advance);

}  // namespace kovatako
