// kovatcro: Cronbach's alpha of a set of weighted items, the composite kept
// as a new variable, the data set saved, and reverse ranks of rank-scored
// items. The program's state for one run.
#pragma once

#include "data_set.h"
#include "method.h"
#include "number_entry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kovatcro {

struct State {
    // The data set as the user last accepted it: every analysis starts from
    // a restore of it.
    kova::data::DataSet data_backup;
    std::vector<float> barred_flag;   // [1..variables]
    std::vector<float> item_weight;   // [1..variables]
    std::string missing_flag = "n";
    float header_written = 0;
    int16_t composite_count = 0;
    float save_ok = 0;

    // The chosen items of the analysis: columns 1..k as stored, k+1 their weighted sum.
    int16_t chosen_count = 0;
    std::vector<int16_t> item_number;  // [1..k+1]
    std::vector<std::string> item_name;
    WeightedItems items;               // n x (k+1), column stride n + 1
    ItemStatistics stats;

    // The reverse-rank conversion.
    analyses::NumberEntry entry;  // variable_number
    int prompt_row = 0;
    int16_t converted_count = 0;
};

extern State st;

// Data (acquisition.cpp).
void acquire_data_set();
void back_up_data();
void restore_data();
void compute_barred_flags(kova::data::DataSet& d);

// The item choice screen (items.cpp).
void prepare_items();
void draw_item_grid();
void draw_item_weights();
void draw_cursor_weight(bool cursor_on);
void set_item_weight(int variable, int16_t mark);
void enter_item_weight(int16_t x, int16_t y);
void finish_item_choice();

// The computation and report (alpha.cpp, report.cpp).
[[noreturn]] void compute_alpha();
void write_result_header();
void write_basic_statistics();
void write_correlation_block(bool result_text, std::vector<std::string>& out);
// The mark of a correlation's P value: two backslashes to 0.1 %, "**" to
// 1 %, "* " to 5 %, blanks beyond it and with no degrees of freedom.
std::string mark_significance(double r, int n);
void write_alpha();

// After the report (composite.cpp).
[[noreturn]] void after_report();
void add_composite_variable();
std::string composite_name();
// True when the data set was saved; false when the save was cancelled.
bool save_data_set();
[[noreturn]] void on_write_error();

// The reverse-rank conversion (reverse.cpp).
[[noreturn]] void show_conversion_intro();
bool is_reverse_mark_name(const std::string& name);
std::string toggle_reverse_mark(const std::string& name);

}  // namespace kovatcro
