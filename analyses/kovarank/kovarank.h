// kovarank: Spearman's rank correlation of a pair of variables, or the rank
// correlation matrix with the partial rank correlations, on the analysis
// frame. The program's state in one struct; its procedures under their own
// names.
#pragma once

#include "arrays.h"
#include "dot_colour.h"
#include "method.h"
#include "number_entry.h"
#include "regression_data.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kovarank {

struct State {
    float data_source = 0;         // 1 data file, 2 keyboard
    analyses::WorkingCopy copy;    // Y, samples x variables, and the barred variables
    std::string data_path;         // empty for keyboard data
    int16_t rank_list_pending = 0; // 1: the ranked data list is still to be written for this data set
    analyses::NumberEntry entry;
    Pair pair;
    int16_t plot_state = 0;        // 1 first display, 2 printing, 0 screen only
    char paint_answer = 'n';   // 'y' while the figure is drawn for the image viewer
    analyses::DotColour colour;
    bool result_shown = false;     // the result text in EDIT1
};

extern State st;

// main.cpp
int16_t& input_method();
int16_t& partial_option();
[[noreturn]] void show_rank_options();
[[noreturn]] void rank_main_loop();

// acquisition.cpp
[[noreturn]] void enter_pairs_by_keyboard();
[[noreturn]] void acquire_data_file();
[[noreturn]] void prepare_rank_data();

// pair.cpp
[[noreturn]] void enter_rank_pair();
// The analysis, its result block (after the typed pairs' list for keyboard
// data) and the plot.
[[noreturn]] void run_rank_pair(int16_t x_number, int16_t y_number);
// The complete pairs of the chosen variables and their statistics (st.pair).
void rank_pair_analysis();
// "変数 3 (name)" of a variable number of the data set, for the refusals.
std::string variable_label(int16_t v);

// report.cpp
// The typed pairs with their ranks.
std::vector<std::string> keyboard_list();
// The result block of the pair.
std::vector<std::string> rank_pair_result();
// The medians and ranges of the chosen variables (data-set numbers) on m
// complete samples; the names unless every one is a default name.
std::vector<std::string> statistics_block(const std::vector<int16_t>& chosen, int16_t m,
                                          const std::vector<MedianRange>& stats, bool default_names);
// The ranks of the complete samples.
std::vector<std::string> ranked_list(const std::vector<int16_t>& chosen, int16_t m, const kova::Mat<float>& ranks);
// The rank correlation matrix and the partial rank correlation matrix in
// blocks of at most 10 columns.
std::vector<std::string> rank_matrix_lines(const std::vector<int16_t>& chosen, int16_t m, const kova::Mat<double>& r);
std::vector<std::string> partial_matrix_lines(const std::vector<int16_t>& chosen, int16_t m,
                                              const kova::Mat<double>& partial);

// scatter.cpp
[[noreturn]] void draw_rank_scatter();
void paint_colour(bool advance);

// matrix.cpp
void bar_unusable_variables();
[[noreturn]] void take_rank_selection();

// continuation.cpp
[[noreturn]] void ask_continue_rank();
void delete_summary_bitmap();
void write_analysis_separator();
[[noreturn]] void end_rank_program();

}  // namespace kovarank
