// kovanmlf: multiple logistic regression of two outcome groups, on the
// analysis frame. The program's state in one struct; its procedures under
// their own names. The loaded data set is the frame's (frame::state.data).
#pragma once

#include "arrays.h"
#include "data_set.h"
#include "method.h"
#include "number_entry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kovanmlf {

struct State {
    // The value masks of the loaded data set's variables (1..variables).
    std::vector<std::string> value_masks;

    // The two outcome groups: group 1 response <= cut_value, group 2 above.
    int16_t split_used = 2;
    int16_t split_sample = 0;
    int16_t class_variable = 0;
    float class_min = 0, class_max = 0, cut_value = 0;
    kova::Vec<float> response;
    kova::Vec<float> unusable_flags;
    kova::data::DataSet saved;
    kova::Vec<float> saved_response;
    int screen_row = 2;
    int entry_row = 0;
    analyses::NumberEntry entry;

    // One analysis.
    std::vector<int16_t> chosen;  // [0] unused; the chosen variables in order
    int16_t chosen_count = 0;
    int elimination_active = 0;
    int elimination_step = 0;
    int16_t removal_candidate = 0;
    float candidate_significant = 0;
    kova::Mat<float> design;  // samples x (k + 1): the chosen variables, the response
    int16_t coefficient_count = 0;

    // One fit.
    int16_t event_count = 0;
    LogisticFit fit;
    double log_likelihood = 0;
    kova::Mat<double> covariance;
    kova::Mat<float> fitted;  // samples x 2: Y and P
};

extern State st;

int16_t& split_option();
int16_t& elimination_option();
int16_t& print_option();

// main.cpp: the main screen and the data.
[[noreturn]] void show_option_values();

// groups.cpp: the two outcome groups and the header of the result text.
[[noreturn]] void make_two_groups();
[[noreturn]] void restore_split_data();

// selection.cpp: the variables, the complete samples, the design matrix.
void prepare_logistic_selection();
[[noreturn]] void finish_logistic_selection();
[[noreturn]] void remove_weakest_variable();
[[noreturn]] void build_design_matrix();

// basic_data.cpp: the basic data per group.
[[noreturn]] void write_basic_data();

// fit.cpp: the Newton-Raphson fit and its reports.
[[noreturn]] void fit_logistic_model();
[[noreturn]] void report_no_convergence();
// Why the fit failed, as the hand-over question states it.
std::string fit_failure_reason();

// estimates.cpp: the estimates report.
[[noreturn]] void report_estimates();

// likelihood.cpp: the likelihood ratio test and the fitted probabilities.
[[noreturn]] void report_model_likelihood();

// deciles.cpp: the decile check.
[[noreturn]] void decile_check();

// continuation.cpp: the continue question and the hand-over.
[[noreturn]] void ask_continue_with_file();
// The reason the logistic model cannot be fitted, then the question
// whether to go on with the discriminant program.
[[noreturn]] void offer_discriminant_analysis(const std::string& reason);

}  // namespace kovanmlf
