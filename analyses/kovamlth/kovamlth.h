// kovamlth: the comparison of two groups of samples on several variables at
// once, on the analysis frame. The program's state in one struct; its
// procedures under their own names.
#pragma once

#include "arrays.h"
#include "data_set.h"
#include "number_entry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kovamlth {

struct State {
    // Main screen: the frame's option 1 holds the data-file count, option 2
    // the split method (1 by sample number, 2 by a classifying variable).
    bool split_group_shown = false;

    // The groups as acquired, with every variable of the data set.
    int16_t class_variable = 0;  // 0: none
    int16_t start_number = 0;
    float minimum = 0, maximum = 0, boundary = 0;
    int prompt_row = 0;
    kova::data::DataSet group_matrix1, group_matrix2;
    int16_t acquired_size1 = 0, acquired_size2 = 0;
    std::string data_path1, data_path2;
    float comparison_method = 2;  // 1 paired
    analyses::NumberEntry entry;

    // The current analysis: the chosen variables (1-based) and the
    // complete rows of each group, column j holding chosen variable j.
    std::vector<int16_t> chosen_variables;
    int k = 0;
    kova::Mat<float> complete1, complete2;
    int16_t group_size1 = 0, group_size2 = 0;
};

extern State st;

// hooks.cpp: main screen and data acquisition.
void reset_options();
[[noreturn]] void refresh_input_options();
[[noreturn]] void acquire_two_groups();
[[noreturn]] void acquire_two_files();

// split.cpp: one data file split into two groups.
[[noreturn]] void split_by_sample_number();
[[noreturn]] void choose_classifying_variable();
[[noreturn]] void split_by_boundary();

// groups.cpp: the block header, the selection and the end of an analysis.
[[noreturn]] void write_two_group_header();
void bar_class_variable();
[[noreturn]] void accept_chosen_variables();
[[noreturn]] void end_two_group_analysis();

// paired.cpp and unpaired.cpp: the comparisons.
[[noreturn]] void paired_comparison();
[[noreturn]] void unpaired_comparison();

}  // namespace kovamlth
