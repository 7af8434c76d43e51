// kovarank: Spearman's rank correlation of a pair of variables, or the rank
// correlation matrix with the partial rank correlations, on the analysis
// frame. The program's state in one struct; its procedures under their own
// names.
#pragma once

#include "data_set.h"
#include "regression_data.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kovarank {

struct State {
    float data_source = 0;  // 1 data file, 2 keyboard
    analyses::WorkingCopy copy;    // Y, samples x variables
    std::vector<std::string> names;  // display names, 1..variables from [0]
    std::string data_path;           // empty for keyboard data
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

}  // namespace kovarank
