// kovapair: the two-way analysis of variance of k related measurements of
// the same samples, on the analysis frame. The program's state in one
// struct; its procedures under their own names.
#pragma once

#include "arrays.h"
#include "data_set.h"
#include "forms.h"
#include "method.h"
#include "number_entry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kovapair {

struct State {
    // The frame's option 1 is the input method (1 one data file, 2 several
    // data files, 3 keyboard), option 2 the Friedman option.
    std::string friedman_request = "n";
    bool analysis_flags[2] = {};

    // The groups: k data sets of one layout (the several-files path), or the
    // one data file (k = 1), or k typed columns.
    int16_t group_count = 0;
    int16_t variable_count = 0;
    int16_t sample_count = 0;
    std::vector<std::string> variable_names;
    std::vector<kova::data::DataSet> groups;  // group g at [g - 1]
    std::vector<std::string> file_list;
    std::string caption_text;
    int16_t mode = 0;  // 0 several data files, 1 keyboard, 2 one data file
    int16_t continuous = 0;
    bool keyboard = false;

    // The analysis matrix: n complete samples (rows) by k groups (columns),
    // two more rows and columns for the summaries.
    int16_t n = 0;
    kova::Mat<float> matrix;
    std::vector<float> chosen_marks;       // one data file, [0] unused
    std::vector<int16_t> variable_marks;   // several data files, [0] unused
    float current_variable = 0;
    analyses::NumberEntry entry;

    // Left by the basic statistics for the graph.
    float value_min = 0, value_max = 0;

    // Left by the analysis of variance for the Scheffé comparison.
    Anova anova;
};

extern State st;

int16_t& input_method();
int16_t& friedman_option();

// acquisition.cpp: main screen, data of the groups, hand-off, header.
void reset_state();
void help_text(kova::Form& form2);
[[noreturn]] void acquire_group_data();
[[noreturn]] void ask_repeated_measurement();
[[noreturn]] void load_groups();
[[noreturn]] void choose_path();
void fix_friedman_request();

// keyboard.cpp: typed groups.
[[noreturn]] void enter_typed_group_data();

// matrix.cpp: the variables analysed and the analysis matrix.
[[noreturn]] void renumber_chosen_variables();
[[noreturn]] void select_group_variables();
[[noreturn]] void end_selection();
[[noreturn]] void choose_next_variable();
[[noreturn]] void extract_complete_samples();
[[noreturn]] void run_analysis_sequence();
bool continuous_series();
bool may_repeat();
[[noreturn]] void repeat_point();

// report.cpp: the result text and summary of each analysis, from method.cpp.
// The basic statistics of the groups.
void basic_statistics_table();
// The two-way analysis of variance and the Scheffé comparison.
// false: the residual sum of squares is 0 and the analysis ends.
bool two_way_anova();
void scheffe_comparison();
// The paired t tests with Dunnett's criteria.
void paired_t_tests();
// The Friedman test and its rank-sum comparisons.
void friedman_test();

// graph.cpp: the figure question and the graph of the groups.
void figure_question();

}  // namespace kovapair
