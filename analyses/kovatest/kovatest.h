// kovatest: the comparison of one variable between two groups, on the
// analysis frame. The program's state in one struct; its procedures under
// their own names.
#pragma once

#include "data_set.h"
#include "figure.h"
#include "method.h"
#include "number_entry.h"
#include "verdict_text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kovatest {

struct State {
    // Main screen: the frame's options 1 to 3 hold the test kind (1
    // unpaired, 2 paired), the input method (1 keyboard, 2 data file) and the
    // data option (the number of data files, or the kind of typed data).
    int16_t caption_mode = 1;  // 1: captions for the number of data files

    // The analysis.
    std::string paired_reply = "n";
    int16_t data_source = 0;  // 1 keyboard, 2 data file
    int16_t file_layout = 0;  // 1 two variables of one file, 2 two data sets
    int16_t divided_by_boundary = 0;
    int16_t series_state = 0;  // 1 a series may be offered, 2 a series runs
    std::string covariate_reply = "n";
    int16_t covariate1 = 0, covariate2 = 0;
    float group1_variable = 0, group2_variable = 0;
    int16_t split_variable = 0;
    float split_boundary = 0;
    float split_min = 0, split_max = 0;

    // The data: the one data file, and the two data sets (two files, or the
    // one file divided); the first set's names are working names 1.
    kova::data::DataSet working;
    kova::data::DataSet set1, set2;
    std::string first_path, second_path;

    // The groups: the valid values, and the covariate of the same samples.
    Column group1, group2;
    Column covariate_values1, covariate_values2;

    // Series of variables.
    std::vector<int16_t> series_marks;  // [0] unused
    int16_t series_index = 0;

    // Typed data: the counts as typed (the rows of the entry table), and
    // the counts of typed means and standard deviations, used as typed.
    int16_t typed_n1 = 0, typed_n2 = 0;
    bool known_statistics = false;  // the comparison runs on typed statistics
    float known_n1 = 0, known_n2 = 0;

    // Written once per run.
    bool header_written = false;
    bool file_lines_written = false;
    bool split_line_written = false;

    // The current comparison.
    GroupStatistics g1, g2;
    TTests t;
    PairedT paired;
    Figure figure;

    analyses::NumberEntry entry;
};

extern State st;

bool paired();
bool in_series();
const std::vector<std::string>& names1();
const std::vector<std::string>& names2();
float n1();
float n2();

// hooks.cpp: main screen and acquisition.
void reset_options();
[[noreturn]] void reset_main_screen();
[[noreturn]] void apply_main_options();
[[noreturn]] void run_event_loop();
[[noreturn]] void start_analysis();
[[noreturn]] void load_single_data_set();
[[noreturn]] void load_two_data_sets();
[[noreturn]] void start_comparison();

// groups.cpp: the groups from one data file, two data sets, a series.
[[noreturn]] void offer_split();
[[noreturn]] void choose_group_variables();
[[noreturn]] void split_by_variable();
[[noreturn]] void offer_series();
void end_series_selection();
[[noreturn]] void next_series_variable();
[[noreturn]] void choose_compared_variable();
[[noreturn]] void collect_groups();
int16_t enter_variable_number(int name_list, int upper_bound);
extern const char* const kTooFewSamples;
void show_message(const char* text);

// sequence.cpp: one comparison and the continue question.
[[noreturn]] void run_comparison();
[[noreturn]] void ask_continue_comparison();
// The result text's block header, once per run.
void write_header_once();
// The summary deleted, with the figure's paint request and its picture.
void delete_summary();

// keyboard.cpp and known.cpp: typed groups, and typed counts, means and
// standard deviations.
[[noreturn]] void enter_keyboard_data();
[[noreturn]] void enter_known_statistics();
[[noreturn]] void ask_continue_known();

// covariate_page.cpp: the analysis-of-covariance page.
void run_covariate_adjustment();

// report.cpp: the result text and summary blocks.
std::string value_mask(float x);
// "第１群の変数 (  1): name" and the same for group 2, as the data lines
// and the printed figure write them.
std::string group_variable_line(int group);
std::vector<std::string> data_lines();
void write_summary_table();
void write_unpaired_t_page();
void write_paired_t_text();
void rank_sum_and_median_tests();
void write_signed_rank_test();

}  // namespace kovatest
