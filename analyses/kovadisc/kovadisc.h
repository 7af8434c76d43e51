// kovadisc: the linear discriminant function of two groups, on the analysis
// frame. The program's state in one struct; its procedures under their own
// names.
#pragma once

#include "arrays.h"
#include "data_set.h"
#include "number_entry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kovadisc {

struct State {
    // Main screen: the frame's options 1 to 3 hold the data-file count, the
    // selection method (1 increase-decrease, 2 decrease, 3 fixed) and the
    // score option (1 list, 2 do not; the split screen's choice too).
    float print_scores = 2;

    // The two groups: samples by every variable of the data set.
    kova::data::DataSet all_data, group1, group2, saved1, saved2;
    float n1 = 0, n2 = 0, n = 0;
    int16_t k = 0;
    std::string data_path1, data_path2;
    int16_t two_file_header = 0;
    float class_variable = 0;
    int16_t barred_variable = 0;  // the copy the selection screen bars
    float boundary = 0, minimum = 0, maximum = 0;
    int16_t c1 = 0, c2 = 0;
    int question_row = 0;
    analyses::NumberEntry entry;

    // One analysis.
    std::vector<int16_t> chosen;  // [0] unused
    int16_t smaller_group = 0;
    float step_number = 0;
    float step_mode = 0;  // 0 none, 1 decrease, 2 increase-decrease
    float entry_done = 0;
    float step_limit = 0;
    int16_t remainder_header_shown = 0;
    int16_t best_candidate = 0;
    double best_t = 0;
    kova::Vec<double> test_p;       // the P of each variable's two-group test
    kova::Vec<float> step_status;   // 10 candidate, 11 in the model
    kova::Vec<int16_t> not_tested;  // 1: a standard deviation of 0, no test
    kova::Vec<double> mean1, mean2, variable_t;
    kova::Mat<double> cov1, cov2, pooled;
    kova::Vec<double> mean_difference;
    std::vector<int16_t> model;  // [0] unused; model[i] the variable at position i
    int16_t model_size = 0;

    // One STEP: the inverse of the model's pooled matrix and the function.
    kova::Mat<double> work;
    kova::Vec<double> coefficient;  // (0) the constant, (i) position i
    kova::Vec<double> reported;     // the function last reported
    kova::Vec<double> d2_without, coef_t, coef_p;
    double d2 = 0;
    float determinant_failed = 0;

    // Scores.
    std::vector<float> score1, score2;  // [0] unused
    double sum_p1 = 0, sum_p2 = 0;
};

extern State st;

// main.cpp: the main screen and the two data sets.
void reset_state();
[[noreturn]] void show_option_values();
[[noreturn]] void acquire_two_data_sets();
std::vector<std::string> result_header();

// groups.cpp: one data set split into two groups.
[[noreturn]] void make_two_groups();
[[noreturn]] void save_split_data();
void restore_split_data();

// selection.cpp: the variables and the complete samples.
void prepare_variable_selection();
[[noreturn]] void finish_variable_selection();

// statistics.cpp: basic statistics, covariance matrices, the starting model.
[[noreturn]] void compute_basic_statistics();

// function.cpp: one STEP of the discriminant function.
[[noreturn]] void start_step();
void compute_discriminant_function(int first);
void invert_pooled_model_matrix();
[[noreturn]] void singular_matrix();

// stepwise.cpp: the decisions after each STEP.
[[noreturn]] void decide_next_step();

// deciles.cpp: the decile check of the logistic probabilities.
void check_deciles();

// scores.cpp: misclassification, scores, rates, histogram, continuation.
void report_misclassification();
[[noreturn]] void compute_scores();

}  // namespace kovadisc
