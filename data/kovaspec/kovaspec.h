// kovaspec: the data list program. The state of one run and its procedures.
//
// Flow: list_start_up chooses the input (task files, data set or CSV file),
// prepare_listing reads the values and makes the column formats, and
// draw_list_page shows the first page, the Datafile Checker runs once, and
// list_command_loop polls: every command returns into the loop, which ends
// only with the program. Every failure before the listing ends it.
#pragma once

#include "data_set.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kovaspec {

enum class InputKind { data_set, csv, task };

struct State {
    std::string label;          // the package label: title of every box
    std::string window_title;   // from the program code, one trailing blank
    std::string picture;        // the wait picture chosen by the hour
    kova::data::DataSet data;   // names and values; data.path the input path
    std::string data_path;      // the data path, cut to the data name later
    std::string data_name;
    InputKind kind = InputKind::data_set;
    bool loaded = false;
    bool print_refused = false;

    // Per variable (index v - 1): the column format and the statistics.
    std::vector<std::string> formats;
    std::vector<double> means;
    std::vector<float> minima, maxima;
    std::vector<int16_t> valid;

    // The screen.
    int16_t page_before = 0, page_last = 0;
    int16_t rows_shown = 0;
    int16_t minimum_width = 0;
    bool one_screen = false;
    int screen_count = 0;

    // Command flags set by the menu handlers.
    bool end_flag = false;
    int print_choice = 0;
    bool next_flag = false;
    bool toggle_flag = false;

    // The Datafile Checker.
    int16_t file_findings = 0, name_findings = 0, row_findings = 0;
    bool shown = false;
};

extern State state;

// Start-up and input.
void list_start_up();
void dispatch_list_input();
[[noreturn]] void prepare_listing();
// The CSV reader of the listing: false on a failure (no data loaded).
bool read_list_csv(const std::string& path);
// One data record split into `row` (entries 1 .. 1000; quoted fields as
// spreadsheets write them); the field count, or -1 when the record holds
// more than 1000 fields.
int split_csv_row(const std::string& line, std::vector<float>& row);
// The names line: `variables` names, missing ones "var N".
std::vector<std::string> split_csv_names(const std::string& line, int variables);

// The listing.
void make_column_formats();
void draw_list_page();
[[noreturn]] void list_command_loop();
void next_list_page();
[[noreturn]] void end_list_program();

// The Datafile Checker and its toggle.
void run_datafile_checker();
void toggle_diagnosis();

// Printing.
void write_print_buffer(int choice);
void after_list_print();

}  // namespace kovaspec
