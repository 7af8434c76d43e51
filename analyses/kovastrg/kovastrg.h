// kovastrg: multiple linear regression of each chosen dependent variable on
// a fixed set of independent variables or by stepwise entry and removal at
// P = 0.05, with the residual statistics, on the analysis frame. The
// program's state in one struct; its procedures under their own names.
#pragma once

#include "arrays.h"
#include "method.h"
#include "number_entry.h"
#include "regression_data.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kovastrg {

// One row of the remaining-variables table, kept for the summary.
struct RemainingRow {
    int16_t variable = 0;
    double t = 0;
    std::string p_cell;
    double f = 0;
    bool exact = false;  // the enlarged model fits exactly: no t, no F
};

struct State {
    // Options of the main screen (the frame's option 1..3) and the interval
    // flag read when the analysis is run.
    int16_t interval_flag = 0;
    analyses::WorkingCopy copy;
    bool header_written = false;

    // The analysis.
    std::vector<int16_t> role;  // 1..p
    bool stepwise = false;
    bool automatic = false;  // stepwise, every dependent without a question
    bool refit = false;
    int16_t n = 0;  // complete samples
    int16_t p = 0;  // variables
    analyses::VariableStatistics stats;
    analyses::CrossProducts cp;
    double r_star = 0;  // the critical r of the marks, compared in double

    int16_t d = 0;  // the current dependent variable
    int16_t k = 0;  // the model size
    int16_t scan = 0;
    float step_counter = 0;
    bool no_significant = false;
    int candidate_count = 0;
    int16_t removal = 0, entry = 0;

    // The model of the last fit: variables m[1..k], A, its inverse, the fit.
    std::vector<int16_t> m;
    kova::Mat<double> a, a_inv;
    Fit fit;
    double syy = 0;
    std::string ss_mask, ms_mask;

    // The residuals of the last fit, from sample 1.
    Residuals residuals;

    int16_t entry_mode = 1;  // 1 adding (role 1), 2 removing (role 11)
    analyses::NumberEntry number_entry;
};

extern State st;

// main.cpp
bool full_automatic();
[[noreturn]] void apply_options();

// roles.cpp
[[noreturn]] void enter_role_list();

// statistics.cpp
[[noreturn]] void report_basic_statistics(std::vector<int16_t> chosen);

// regression.cpp
void prepare_model_matrix();
void fit_regression();
void report_regression_step();
void report_remaining_variables();

// sequence.cpp
[[noreturn]] void begin_regression_analysis();
[[noreturn]] void take_first_independents();
[[noreturn]] void run_regression_step();
[[noreturn]] void choose_dependent();
[[noreturn]] void ask_change_independents();
[[noreturn]] void next_dependent();
[[noreturn]] void ask_continue_with_file();
void write_dependent_separator();

// report.cpp: the result lines from the state of the last fit.
struct StepReport : StepFigures {
    std::string f_p_text;
};
std::string name_of(int16_t v);
float residual_df();  // n - k - 1
std::vector<std::string> basal_statistics_block(const std::vector<int16_t>& chosen);
std::vector<std::string> summary_first_block(const StepReport& s);
std::vector<std::string> anova_and_equation(const StepReport& s);
std::vector<std::string> interval_block();
std::vector<std::string> summary_equation_block();
std::vector<std::string> durbin_watson_lines();

// residuals.cpp
void compute_residuals();
[[noreturn]] void write_residual_listing();
[[noreturn]] void report_durbin_watson();

}  // namespace kovastrg
