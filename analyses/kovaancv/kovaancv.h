// kovaancv: the analysis of covariance of two groups, on the analysis frame.
// One analysed variable is compared between the groups before and after
// adjusting it for chosen covariates (with interactions with the group when
// asked); the adjusted values are drawn and can be saved as a data set. The
// program's state in one struct; its procedures under their own names.
#pragma once

#include "arrays.h"
#include "method.h"
#include "number_entry.h"
#include "two_group_figure.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kovaancv {

// The marks of one list screen (covariates or the batch's variables).
struct MarkList {
    std::vector<int16_t> marks;        // [1..k]
    std::vector<int16_t> interaction;  // [1..k], covariate list only
    int16_t page = 1;
    int16_t row = 1;
    bool next_shown = false, previous_shown = false;
    bool clicked = false;
    int16_t mouse_x = 0, mouse_y = 0;
};

struct State {
    // Main screen: the frame's option 1 is the file count, option 2 the
    // batch option (CHECK1), option 3 KeepAdjustedValues (CHECK2).
    int16_t check2_shown = 1;

    // The group set-up, fixed once a run.
    int16_t data_file_count = 1;
    int16_t split_variable = 0;
    float split_boundary = 0;
    float split_min = 0, split_max = 0;
    int prompt_row = 0;
    int16_t k = 0;
    int16_t size1 = 0, size2 = 0;  // the groups as set up
    std::string file_name1, file_name2;
    std::vector<std::string> names;  // VariableNames, 2k: names[i - 1] is entry i
    kova::Mat<float> saved1, saved2;  // size x (k + 1)
    kova::Mat<float> group1, group2;
    analyses::NumberEntry entry;

    // The covariates.
    std::vector<int16_t> term_list;        // [1..2k]
    std::vector<int16_t> covariate_flags;  // [1..k]
    int16_t covariate_count = 0, term_count = 0;
    MarkList list;

    // The analysed variable and the batch.
    float analysed_variable = 0;
    int16_t batch_run = 0;
    std::vector<int16_t> batch_marks;  // [1..k]; empty outside a batch
    int16_t batch_position = 0, batch_count = 0;

    // One analysis.
    float n1 = 0, n2 = 0;
    kova::Mat<float> design;  // (n1 + n2) x (TermCount + 2)
    std::vector<float> values1, values2;  // GroupValues, 1-based
    Unadjusted unadjusted;
    bool header_written = false, file_lines_written = false;

    // The adjustment.
    double adjusted_mean1 = 0, adjusted_mean2 = 0;
    double adjusted_sd1 = 0, adjusted_sd2 = 0, se = 0;
    double adjusted_p = 0;
    bool exact_fit = false;  // the adjusted model leaves no residual

    // The figure and its menu.
    analyses::TwoGroupFigure figure;
    analyses::DotColour colour;
    std::string save_for_paint = "n";
};

extern State st;

int16_t k();
const std::string& name(int i);  // VariableNames entry i
bool in_batch();

// main_screen.cpp (the main screen and the group set-up).
void reset_options();
[[noreturn]] void refresh_main_options();
[[noreturn]] void run_main_loop();
void restore_group_data();

// mark_list.cpp (the covariate screen and the batch list).
[[noreturn]] void select_covariates();
[[noreturn]] void select_batch_variables();

// analysed_variable.cpp.
[[noreturn]] void choose_analysis_variable();
[[noreturn]] void next_batch_variable();

// analysis_data.cpp.
[[noreturn]] void prepare_analysis_data();
// "第１群の変数 (" or "第２群の変数 (" with the analysed variable's number and
// name.
std::string group_variable_line(const char* group);

// unadjusted.cpp.
void print_basic_statistics();
void unadjusted_t_tests();

// adjustment.cpp.
[[noreturn]] void covariance_adjustment();
[[noreturn]] void write_analysis_separator();
[[noreturn]] void end_adjustment();

// saving.cpp.
[[noreturn]] void after_analysis_questions();
void delete_analysis_work_files();
void offer_saving_adjusted_values();

// figure.cpp.
[[noreturn]] void draw_adjusted_figure();
[[noreturn]] void figure_menu();
[[noreturn]] void end_figure();
void paint_colour(bool advance);
void set_start_colour();

}  // namespace kovaancv
