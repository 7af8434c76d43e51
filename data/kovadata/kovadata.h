// kovadata: the data editor. The state of one run and its procedures.
//
// Flow: data_editor_module_init runs the start-up once, then the data input
// loop, in which every step returns the step that follows (the clipboard
// import, the open dialog, the new data set, the summary and start
// decision, the name-line check, the after-load step, the sheet). Leaving
// the editor ends the process.
#pragma once

#include "data_set.h"
#include "dialogs.h"
#include "file_text.h"
#include "forms.h"
#include "option_selector.h"
#include "sheet.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kovadata {

// The steps of data input and editing.
enum class Step {
    DataInput,     // import_clipboard_table: the start of every data input
    FileTypeHint,  // show_file_type_hint, then the open dialog
    OpenDialog,    // read_last_folder, open_data_file and the reader
    NewDataSet,    // the open dialog was cancelled
    Confirm,       // confirm_start_editing
    NameCheck,     // check_csv_name_line
    Prepare,       // prepare_loaded_data
    Sheet,         // show_data_sheet
};

// Command codes that the form's handlers store (0: none pending).
struct Commands {
    int16_t file_command = 0;        // 1 to 6
    int16_t merge_command = 0;       // 1 to 4
    int16_t edit_command = 0;        // 1 to 5
    int16_t variable_command = 0;    // 1 to 4
    int16_t sample_command = 0;      // 1 to 3
    int16_t data_move_request = 0;
    int16_t move_variable_request = 0;
    int16_t search_request = 0;
    int16_t replace_request = 0;
    int16_t transform_code = 0;      // 1 to 3, 7 to 16
    int16_t split_code = 0;          // 1 to 3
    int16_t rename_command = 0;      // 1, 2
    int16_t statistics_code = 0;     // 1 to 4
    int16_t page_command = 0;        // 1 to 5
    int16_t arrow_command = 0;       // 1 to 4
    int16_t help_command = 0;        // 1 to 3

    bool operator==(const Commands&) const = default;
};

// A mouse action of the sheet, waiting for the loop.
struct MouseAction {
    kova::Mouse button = kova::Mouse::Left;
    int x = 0, y = 0;
};

struct State {
    std::string label;              // product label, caption of every box
    std::string wait_picture = "kovawait.kvb";
    int16_t start_code = 0;         // ProgramCode at start (0: no kova.kvb)
    int16_t return_code = 0;        // ProgramCode at the last data input
    std::string printer_location = "LPT1:", font_name = "ＭＳ ゴシック";
    int16_t font_size = 10, lines_per_page = 75;
    std::string data_control;       // "1": ask before editing

    kova::data::DataSet data;
    std::string data_base_name;     // display name: the path without its extension
    int16_t loaded_from_csv = 0;    // the CSV flag
    // The encoding of the CSV file read, which a save to CSV writes in;
    // UTF-8 for data that came from anything else.
    kova::data::TextEncoding csv_encoding = kova::data::TextEncoding::utf8;
    int16_t names_check = 0;        // 0 names accepted, 1 names to check, 5 check stopped
    int16_t merge_mode = 0;         // 0 none, 1 to 4 a merge under way
    // The first data set of a merge: its name, file and counts when the
    // merge started (the data set itself travels in the working copy).
    struct {
        std::string base_name, path;
        int16_t loaded_from_csv = 0;
        int16_t variables = 0, samples = 0;
    } first;
    kova::data::OptionChoice option;  // the one-line chooser's state
    int16_t start_editing = 0;
    int16_t clipboard_origin = 0;   // 1: the data came from the clipboard
    int16_t sheet_shown = 0;
    int16_t sheet_layout_ready = 0; // 0: the column profiles to compute when the sheet opens

    // Column profiles: base names (34 bytes) and decimals of the variables.
    std::vector<std::string> base_names;
    std::vector<int16_t> decimals;

    Commands codes;

    // The sheet.
    std::string title;               // the form's caption at start-up
    kova::data::Sheet sheet;
    std::string key_buffer;
    int16_t left_armed = 0, other_armed = 0;  // the mouse actions switched on
    std::optional<MouseAction> mouse_action;
    int16_t text1_shown = 0;
    int16_t shown_row = 20, shown_column = 10;  // the cell whose hint TEXT1 shows
};

extern State state;

// Start-up.
void data_editor_module_init();
void data_editor_start_up();
void data_editor_main_set_up();
void editor_clear_screen();
void clear_input_screen();
void bind_handlers();
void key_help_text();
void hide_arrow_label();

// Data input.
[[noreturn]] void run_data_editor(Step first);
Step import_clipboard_table();
Step show_file_type_hint();
Step open_data_file();
Step read_data_file(const std::string& path);
std::string var_name(int j);
kova::Answer message(const std::string& text, kova::Buttons buttons, kova::Icon icon);

// New data set, summary, start decision, name check.
Step new_data_set();
void show_file_summary();
Step confirm_start_editing();
Step check_csv_name_line();

// After load, sheet entry and exit.
Step prepare_loaded_data();
// The sheet (sheet_loop.cpp): drawn anew, then its loop until a command
// leaves it.
Step show_data_sheet();
// What a sheet command leads to: nothing (the loop goes on) or the step that
// follows the sheet.
using Outcome = std::optional<Step>;
Step sheet_main_loop();
Outcome process_sheet_key(const std::string& key);
void stop_mouse_traps();
void rearm_mouse_traps();
void bind_text1_label();
void update_page_menu_checks();
void toggle_variable_names();
// Mouse and hover (sheet_mouse.cpp).
void bind_mouse_actions();
Outcome take_mouse_action();
void show_hover_hint();
// Saving (save.cpp).
Step save_dispatch(int16_t command);
Step save_data_file();
Outcome temporary_save();
[[noreturn]] void on_editor_error(int number);
// Search and replacement (search_replace.cpp).
Outcome search_value();
Outcome replace_value();
// The value transformations and the missing values (transformations.cpp).
Outcome transform_current_variable(int16_t code);
Outcome remove_missing_values();
Outcome insert_mean_values();
// Variable move and sample deletion (structure.cpp).
Outcome move_variable();
Outcome delete_current_sample();
Outcome delete_variable();
// Adding samples and variables, naming variables (insert_names.cpp).
Outcome insert_samples(bool several);
Outcome insert_variables(bool several);
bool enter_variable_name(int16_t variable);
Outcome rename_variable();
// The variable-name screen (name_screen.cpp).
Outcome variable_name_screen();
// The restriction of the samples (restriction.cpp): "X" by a range of the
// current variable, "Y" to a run of sample numbers.
Outcome restrict_data(char letter);
// The statistics menu (statistics.cpp): codes 1 to 4.
Outcome show_variable_statistics(int16_t code);
// The split menu (splits.cpp): codes 1 to 3.
Outcome split_variables(int16_t code);
// Merging data files (merge.cpp, merge_by_id.cpp): the start on the sheet,
// then the merge step once the second data set is loaded.
Step start_merge(int16_t mode);
Step merge_data_files();
Step merge_by_id(int16_t mode, kova::data::DataSet& second);
// The merged data set on the sheet under the first data set's name; the
// working copy keeps the first data set.
Step show_merged_data_set(kova::data::DataSet& buffer);
// A refusal's box, then the first data set back from the working copy.
Step refuse_merge(const std::string& text, kova::Icon icon);
Step return_to_first_data_set();
// Outside programs (data_move_help.cpp): the current variable in the data
// moving program, the help document and the calculator.
Outcome edit_one_variable();
Outcome open_help_document();
void run_calculator();
// The data editing menu (edit_menu.cpp).
Outcome edit_variable_data();
// Reordering (reorder.cpp).
Outcome reorder_variables();
Step reload_working_copy();
void read_working_copy();
void compute_column_profiles();
void compute_column_profile(int16_t variable);
void disable_sheet_menus();
void enable_sheet_menus();
[[noreturn]] void leave_data_editor(int from_step = 1);
[[noreturn]] void stop_on_system_error();

}  // namespace kovadata
