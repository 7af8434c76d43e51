// kovatako: a polynomial in the first to fifth powers of one independent
// variable fitted to one dependent variable by stepwise regression, with
// the Durbin-Watson ratio, a normality test of the residuals, the residual
// listing with its runs test and the fitted curve over the scatter plot, on
// the analysis frame. The program's state in one struct; its procedures
// under their own names.
#pragma once

#include "arrays.h"
#include "dot_colour.h"
#include "method.h"
#include "normality_test.h"
#include "number_entry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kovatako {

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
    PolynomialTerms poly;
    int model_code[6] = {};

    // The selection.
    float term_state[7] = {};            // 1..6
    int fit_degree = 0;                  // the degree loop fits fit_degree + 1; 0 the single selection
    int step = 0;
    Fit fit;                             // the model last fitted (or tried)
    std::string ss_mask;
    int removal = 0;                     // the term with the largest p above 5 %
    int entry_candidate = 0;             // the remaining term to enter
    Fit summary;                         // the reported model, drawn by the figure

    // The residuals of the reported model.
    Residuals res;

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
[[noreturn]] void start_model_selection();

// regression.cpp
[[noreturn]] void start_degree_fit();
[[noreturn]] void next_degree();
[[noreturn]] void start_single_selection();
[[noreturn]] void run_regression_step();
void evaluate_remaining_terms();
[[noreturn]] void decide_next_step();
[[noreturn]] void end_without_terms();

// report.cpp
std::vector<std::string> correlation_block();
// The STEP block of st.fit in the result text and the summary text.
void write_step_report();
// The remaining terms' heading (once, before the first row) and rows.
void write_remaining_terms(const RemainingTerms& r);
// Why a model cannot be fitted, under its heading.
std::vector<std::string> unfitted_lines(Fit::Unfitted why);
// The Durbin-Watson line and the normality test of the final model.
std::vector<std::string> residual_test_lines(const analyses::NormalityTest& t);

// residuals.cpp
void compute_residuals();
[[noreturn]] void write_residual_tests();
[[noreturn]] void finish_polynomial_fit();
[[noreturn]] void ask_continue_with_file();

// curve.cpp
void draw_fitted_curve_graph();
void paint_colour(bool advance);

}  // namespace kovatako
