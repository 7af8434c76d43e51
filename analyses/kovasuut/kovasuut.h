// kovasuut: quantification theory III of categorical items of a data set,
// on the analysis frame. Every category of an item is a 0/1 response column;
// the roots, category quantities and sample scores come from the
// eigen-analysis of the smaller side of the response table. The program's
// state in one struct; its procedures under their own names.
#pragma once

#include "arrays.h"
#include "method.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kovasuut {

struct State {
    // The main screen's options, kept for the whole run.
    int16_t category_option = 1;     // 1 every category, 2 every category but the smallest
    int16_t show_analysis_data = 0;  // 1: the response matrix is listed
    int16_t show_sample_scores = 0;  // 1: the sample scores are listed
    bool header_written = false;

    // One analysis.
    std::vector<int> chosen_variables;  // data-set numbers, ascending
    Items items;  // until the response table is made
    int16_t kept_sample_count = 0;
    int16_t column_count = 0;
    int16_t removed_samples = 0;  // samples that responded to no column
    kova::Mat<int16_t> response_matrix;
    std::vector<std::string> column_labels;
    kova::Vec<int16_t> row_totals;
    kova::Vec<int16_t> column_totals;

    // The solution (sample scores over the kept samples).
    Solution solution;
    kova::Mat<float> sample_score_table;  // kept samples x root_count, for the saving
};

extern State st;

// selection.cpp
void classify_variables();
[[noreturn]] void finish_selection();

// coding.cpp
[[noreturn]] void prepare_items();

// solution.cpp
[[noreturn]] void solve_quantification();
[[noreturn]] void on_eigen_error();

// report.cpp
void write_category_numbers();
void write_quantification_results();
void show_eigenvalue_summary();
void show_category_summary();

// plots.cpp
// The category plot question and plots until the user declines them.
void plot_category_quantities();
// The sample plot question and plots until the user leaves them.
void plot_sample_scores();

// saving.cpp
void make_sample_score_table();
// The question, the save dialog, the pair and the converter; a failed
// saving ends the program.
void save_sample_scores();

// main.cpp
[[noreturn]] void end_of_quantification();

}  // namespace kovasuut
