// kovarank: Spearman's rank correlation of a pair of variables, or the rank
// correlation matrix with the partial rank correlations, on the analysis
// frame. The program's state in one struct; its procedures under their own
// names.
#pragma once

#include "arrays.h"
#include "dot_colour.h"
#include "number_entry.h"
#include "regression_data.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kovarank {

// What the analysis of a pair leaves for its result block and its plot.
struct Pair {
    int16_t x_number = 0, y_number = 0;
    int16_t m = 0;                   // complete pairs
    kova::Vec<float> x, y;           // the complete pairs (the plot's copies)
    kova::Vec<float> x_rank, y_rank; // their mid-ranks
    double rs = 0, r = 0;            // Spearman's and Pearson's coefficients
    double ts = 0, tr = 0;           // their t values
    float lower = 0, upper = 0;      // the 95 % interval of r
    bool interval = false;           // computed (|r| at most 0.9994)
    float x_min = 0, x_max = 0, y_min = 0, y_max = 0;
};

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
// The result block of the pair.
std::vector<std::string> rank_pair_result();
// The t of a coefficient with df degrees of freedom, c sqrt(df / (1 - c^2)):
// 99.999 with its sign for |c| = 1 or a t beyond 100.
double coefficient_t(double c, int df);
// " P<0.0001", " P=1.0000" or " P=0.dddd" of a t.
std::string t_p_value_text(double t, int df);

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
