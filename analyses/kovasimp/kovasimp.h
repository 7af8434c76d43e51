// kovasimp: the linear regression program, on the analysis frame. Y and X
// are chosen by number from a data file or typed pairs. The program's state
// in one struct; its procedures under their own names.
#pragma once

#include "arrays.h"
#include "data_set.h"
#include "dot_colour.h"
#include "number_entry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kovasimp {

struct State {
    // Main screen: the frame's option 1 is the analysis method (1 the
    // regression, 2 the comparison of two slopes), option 2 the input
    // choice (data file or keyboard; one or two data files).
    float analysis_mode = 1;  // 1 a regression run, 2 a slope comparison run
    float data_source = 1;    // 1 data file, 2 keyboard

    kova::data::DataSet data;  // the regression's data; an empty path for typed data
    float sample_count = 0;    // complete pairs after the choice of Y and X
    int16_t saved_sample_count = 0;
    float variable_count = 0;
    float dependent_number = 0;
    int16_t independent_number = 0;
    std::vector<float> pair_y, pair_x;  // 1-based
    std::string print_flag = "n";
    float x_axis_original = 0, y_axis_original = 0;
    float prediction_step = 0;

    // The transformation of the pairs and their statistics.
    float transform_code = 0;        // 0 as is, 1 log10, 2 square root, 3 ln, 4 quadratic
    float transformed_variable = 0;  // 0 none, 1 Y, 2 X
    std::string transform_label;
    double mean_x = 0, mean_y = 0, sd_x = 0, sd_y = 0, sxx = 0, syy = 0;

    analyses::NumberEntry entry;
    analyses::DotColour colour;
};

extern State st;

// main_screen.cpp (the main screen and the data of a run).
void set_start_colour();
void reset_options();
[[noreturn]] void show_main_choices();
[[noreturn]] void run_main_loop();

// pairs.cpp (the choice of Y and X and the complete pairs).
[[noreturn]] void choose_y_and_x();

// transformation.cpp (how the pairs enter the analysis).
[[noreturn]] void choose_transformation();
[[noreturn]] void report_zero_sd();

}  // namespace kovasimp
