// kovacase: the case-control study, a menu of eight methods on the text
// screen. The program's state and its menu and result-box procedures.
#pragma once

#include "data_set.h"
#include "number_entry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kovacase {

struct State {
    std::string menu_titles[9];  // 1..8, as the screen shows them
    int16_t menu_item = 8;       // the highlighted item, read by the methods
    int16_t menu_click_kind = 0;  // 0 a left press, 1 a right press or a double-click
    bool clicked = false;         // a mouse trap ran since the last pass of the menu loop
    int clicked_y = 0;
    bool result_box_shown = false;
    int16_t split_variable = 0;  // the variable that splits one file into two groups; 0 none

    // The two groups: group 1 the controls, group 2 the cases. One file
    // without a split: the whole data set in the control group.
    kova::data::DataSet control_group, case_group;
    int16_t control_count = 0, case_count = 0;
    std::vector<std::string> group_variable_names;  // of the (first) data file
    int16_t group_count = 1;  // 1: two columns of one data set; 2: two group matrices
    float split_boundary = 0;  // the control group's upper limit on the split variable
    float split_minimum = 0, split_maximum = 0;
    std::string control_file_path, case_file_path;
    int16_t variable_count = 0, sample_count = 0;
    int16_t control_variable = 0, case_variable = 0;
    float category_min = 0, category_max = 0;
    int16_t category_table[9][3] = {};  // codes 0..8 by column 1 controls, 2 cases
    analyses::NumberEntry entry;
    int entry_row = 0;

    // The stratified analysis (item 5): the strata of one variable and the
    // exposure factor split into (-) and (+).
    int16_t stratifying_variable = 0, stratum_count = 0, exposure_variable = 0;
    float stratum_bounds[10] = {};  // stratum s holds bound(s-1) < z <= bound(s)
    float exposure_boundary = 0;    // (-) up to it, (+) above it

    int16_t synergy_input_mode = 0;  // 0 typed counts, 2 counted from data files

    // The conversion into categories (item 1): the loaded data set, its
    // working copy with the converted columns, the variables marked, the
    // category variables kept for appending and their names.
    kova::data::DataSet loaded, working;
    std::vector<int16_t> convert_flags;
    std::vector<std::vector<float>> new_columns;
    std::vector<std::string> new_names;
    float converted_count = 0;
    std::string name_heading;
};

extern State st;

// Start-up: the titles of the menu items.
void load_menu_titles();

// The method menu; steps that never return.
[[noreturn]] void show_method_menu();
[[noreturn]] void method_menu_key_loop();
[[noreturn]] void run_menu_item();
void draw_method_menu();

// The case and control groups of items 2, 3 and 5; steps.
[[noreturn]] void choose_group_files();
[[noreturn]] void choose_split_variable();
[[noreturn]] void write_group_header();
[[noreturn]] void choose_pair_in_data_set();
[[noreturn]] void choose_pair_in_groups();
void show_file_input_title();
// The chosen pair on the screen; the pair screen again on the same groups.
void print_pair_lines();
[[noreturn]] void choose_pair_again();
// The paired study of the chosen pair (item 3).
[[noreturn]] void paired_case_control();
// The M x 2 and 2 x 2 tables of the chosen pair (item 2).
[[noreturn]] void analyse_category_table();
// A variable number asked on the prompt row st.entry_row, on a screen of the
// background colour.
int16_t number_entry_screen(int background = 0);
// The smallest and largest known value of a column of `samples` values.
void known_range(int16_t samples, float* column, float& minimum, float& maximum);

// The Mantel-Haenszel analysis of the groups (item 5): the strata, then
// the exposure factor and its tables.
[[noreturn]] void mantel_haenszel_method();
[[noreturn]] void choose_exposure_factor();
// The stratum tables of the chosen factor, the pooled estimates, the result
// block and the closing questions.
[[noreturn]] void stratified_tables();
// The groups and names released, then the end of the program.
[[noreturn]] void release_groups_and_end();

// The synergy index of two factors (item 4).
[[noreturn]] void synergy_index_method();

// The confidence interval and reference range of the mean (item 7), with
// the legend, the frame and the bell curve of the recommended mean.
[[noreturn]] void mean_interval_method();
void draw_picture_frame();
void draw_mean_picture(bool geometric, float centre);

// The conversion into categories (item 1): the selection of the variables,
// its end, the name screen of the new data set and its save.
[[noreturn]] void category_conversion();
[[noreturn]] void conversion_list_done();
[[noreturn]] void edit_variable_names();
[[noreturn]] void save_new_data_set();

// The data set's values moved into a group matrix; the data set keeps nothing.
kova::data::DataSet take_data_set();

// The result text in the result box at a continuation question.
void show_result_text();
void hide_result_text();

}  // namespace kovacase
