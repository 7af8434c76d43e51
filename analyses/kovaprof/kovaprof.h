// kovaprof: the profile analysis of two groups over several variables
// (parallelism, coincidence and flatness of the mean profiles), on the
// analysis frame. The program's state in one struct; its procedures under
// their own names.
#pragma once

#include "arrays.h"
#include "data_set.h"
#include "number_entry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kova {
class Form;
}

namespace kovaprof {

struct State {
    // Main screen: the frame's option 1 holds the data-file count (1 one
    // file, 2 two files), option 2 the pairing (1 unpaired, 2 paired).
    bool hint_due = false;
    float file_mode = 0;

    std::string data_path, group1_path, group2_path, window_caption;
    // The variable count P; the names are the frame's data set's names.
    int16_t variable_count = 0;
    kova::data::DataSet whole_values;
    kova::data::DataSet group1, group2;           // N1 x P, N2 x P
    kova::data::DataSet group1_saved, group2_saved;
    // The groups differ from their copies (samples removed): the next
    // selection restores them.
    bool groups_changed = false;
    float total_count = 0;

    // The split of one data file.
    analyses::NumberEntry entry;
    int prompt_row = 0;
    int16_t split_variable = 0;  // 0: no classifying variable
    float split_boundary = 0, split_minimum = 0, split_maximum = 0;

    // The analysis.
    std::string paired_flag = "n";
    std::vector<int16_t> used_variables;  // [1..k]
    int16_t used_count = 0;
    int16_t max_used_count = 0;
    float use_all_variables = 0;

    // Per variable [1..P].
    std::vector<double> group1_means, group2_means;
    std::vector<float> group1_sds, group2_sds;
    std::vector<double> group1_sd_exact, group2_sd_exact;
    std::vector<double> mean_differences;
    kova::Mat<double> covariance_matrix;  // P x P, filled for the used variables
    double sum_variance = 0;              // of the samples' sums of the used variables
    double sum_magnitude = 0;             // the mean of the samples' sums of |value|
    bool standardised = false;            // each sample's profile standardised
};

extern State st;

inline bool paired() { return st.paired_flag == "y"; }
inline int16_t group1_count() { return st.group1.samples; }
inline int16_t group2_count() { return st.group2.samples; }
std::vector<std::string>& variable_names();

// main_screen.cpp: the main screen and its help window.
void reset_profile_state();
[[noreturn]] void reset_profile_options();
void write_profile_help(kova::Form& form2);

// acquisition.cpp: the groups from two data files, or one file to be split.
[[noreturn]] void acquire_two_files();
[[noreturn]] void acquire_one_file();
void write_profile_header();

// split.cpp: one data file split into the two groups.
[[noreturn]] void split_by_sample_number();
[[noreturn]] void split_by_variable();

// selection.cpp: the copies of the groups, the variables of an analysis and
// the removal of incomplete samples.
[[noreturn]] void save_groups();
void restore_groups();
void prepare_profile_selection();
[[noreturn]] void finish_profile_selection();
// The samples with a missing value in one of `variables` [1..] left out of
// their group, or of both groups at once when `pairs`.
void remove_incomplete_samples(const std::vector<int16_t>& variables, bool pairs);
[[noreturn]] void delete_incomplete_samples();

// statistics.cpp: group statistics, per-variable comparisons, the basic
// data table and the covariance matrix.
[[noreturn]] void compute_group_statistics();

// profile_tests.cpp: the option questions, the standardisation and the
// three profile tests.
void ask_profile_options();
void write_covariance_blocks();
[[noreturn]] void run_profile_tests();

// graph.cpp: the figure, the summary and the continuation.
[[noreturn]] void finish_profile_analysis();

}  // namespace kovaprof
