// kovacate: cross tabulation. One variable is classified into categories
// (its distinct values or ranges below typed upper limits), its categories'
// samples may be saved as CSV files, and it is crossed with further
// variables into cross tables with the chi-square test of independence,
// which may be split by the strata of a third variable; a further variable
// may be analysed over the two classifications by a two-way analysis of
// variance with replication. The program's state and its steps, in the order the program goes through
// them.
#pragma once

#include "arrays.h"
#include "method.h"
#include "number_entry.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace kovacate {

constexpr int kMaxCrossCategories = 14;
// Limit 0 of every classification: below any value, however far below 0
// the data lie.
constexpr float kBelowAll = std::numeric_limits<float>::lowest();

struct State {
    // The data as loaded stay in the frame's data set (LoadedData); the
    // samples with a known value of the classified variable are WorkData.
    kova::Mat<float> work;
    int16_t loaded_samples = 0, loaded_variables = 0;
    int16_t samples = 0, variables = 0;
    std::string data_path;
    std::vector<std::string> names;  // names[i - 1]: variable i as loaded

    // The classified variable, the row variable of every cross table.
    int16_t class_variable = 0;
    int16_t class_count = 0;
    kova::Vec<float> class_limits;  // from 0: (0) = -999999, the last the largest value
    kova::Vec<float> class_counts;  // from 0: cumulative
    bool class_by_values = false;
    float class_minimum = 0, class_maximum = 0;
    int prompt_row = 0;
    kova::Mat<float> sorted_rows;        // the samples grouped by category
    kova::Mat<int16_t> category_codes;   // (i, 1) class category, (i, 2) crossing category (0: left out)

    // The crossing variable, the column variable of the current cross table.
    int16_t cross_variable = 0;
    int16_t cross_count = 0;
    kova::Vec<float> cross_limits;  // from 0 to 14
    kova::Mat<float> cross_table;   // class categories x 14
    float cross_minimum = 0, cross_maximum = 0;
    bool cross_has_missing = false;
    bool missing_excluded = false;
    bool selection_mode = false;
    std::vector<int16_t> used_marks;  // [0] unused
    int16_t sparse_cell_count = 0;

    // The third variable that splits the cross table into strata.
    int16_t stratum_variable = 0;
    int16_t stratum_count = 0;
    kova::Vec<float> stratum_limits;           // from 0
    std::vector<kova::Mat<float>> stratum_tables;  // [s - 1]: class categories x crossing categories
    bool strata_by_values = false;
    float stratum_minimum = 0, stratum_maximum = 0;

    bool result_header_written = false;
    analyses::NumberEntry entry;
};

extern State st;

inline const std::string& variable_name(int v) { return st.names[static_cast<size_t>(v - 1)]; }

// The main screen's options: stratification (CHECK1) and the two-way
// analysis of variance (CHECK2), each 0 or 1.
int16_t& stratify_option();
int16_t& anova_option();

// The main screen and the data acquisition.
[[noreturn]] void run_main_loop();
void reset_options();

// A variable number asked on `prompt_row`.
int16_t number_entry_screen(int prompt_row);

// Classification of one variable.
[[noreturn]] void choose_class_variable();
[[noreturn]] void find_class_values();
[[noreturn]] void enter_class_limits();

// The classification table and the split data files.
[[noreturn]] void classify_samples();
[[noreturn]] void offer_split_files();
[[noreturn]] void offer_other_item();
// Saves the samples of class category j as a CSV file; true when written.
bool save_split_file(int j);

// The cross tabulation.
[[noreturn]] void start_cross_setup();
// The selection screen: the classified variable's row barred; the marked
// variables taken when it is left.
void bar_class_variable();
[[noreturn]] void take_marked_variables();
[[noreturn]] void choose_crossing_variable();
[[noreturn]] void cross_next_marked();
[[noreturn]] void build_cross_table();
// The cross table and its chi-square test in the result text (and the
// summary text when the crossing variable was typed).
[[noreturn]] void print_cross_table();
[[noreturn]] void end_cross_tabulation();

// The stratification by a third variable and the two-way analysis of
// variance offered after a cross table typed by number.
[[noreturn]] void offer_stratification();
[[noreturn]] void two_way_anova_with_replication();

// The P value texts of the result lines, from a p-value in percent.
std::string format_p_value(double percent);
std::string format_p_value_spaced(double percent);

}  // namespace kovacate
