// kovadatc: the data transform program. The state of one run and its
// procedures.
//
// Flow: transform_program_entry runs the start-up and the main set-up once,
// then the loop of steps, in which every step returns the step that follows
// (the clipboard step, the file choice, the checks after loading, the name
// check, the sheet). Every way out ends the process; the caller learns the
// outcome only from the task files or the working copy left in the work
// folder.
#pragma once

#include "data_set.h"
#include "dialogs.h"
#include "forms.h"
#include "program_code.h"
#include "sheet.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kovadatc {

enum class Step {
    Clipboard,     // clipboard_step: the start of every data choice
    FileTypeHint,  // show_file_type_hint, then the open dialog
    OpenDialog,    // choose_data_file and the reader
    Checks,        // checks_after_loading
    NameCheck,     // the name check screen and its offer
    Sheet,         // enter_sheet: the sheet set up anew, then its loop
};

// What a sheet command leads to: nothing (the sheet's loop goes on) or the
// step that follows.
using Outcome = std::optional<Step>;

// A mouse button on the sheet, waiting for the loop.
struct MouseAction {
    kova::Mouse button = kova::Mouse::Left;
    int x = 0, y = 0;
};

// Command codes that the form's handlers store (0: none pending).
struct Commands {
    int16_t file_command = 0;  // 1 to 4
    int16_t edit_command = 0;
    int16_t delete_variable_request = 0;
    int16_t delete_sample_request = 0;
    int16_t move_variable_request = 0;
    int16_t search_request = 0;
    int16_t replace_request = 0;
    int16_t transform_command = 0;
    int16_t rename_request = 0;
    int16_t statistics_command = 0;
    int16_t page_command = 0;
    int16_t arrow_command = 0;
    int16_t name_display_request = 0;

    bool operator==(const Commands&) const = default;
};

// The sheet of the data transform program.
struct SheetState {
    kova::data::Sheet sheet;
    // 0 none, 1 right, 2 left, 3 up, 4 down: the page moves of the right
    // button and of the page items.
    int16_t page_direction = 0;
    bool name_display_item_on = false;  // MENU110 enabled
    bool traps_armed = false;
    std::optional<MouseAction> mouse_action;
    // Per variable, recorded when the data set comes into the sheet: the
    // name cut to 34 bytes and the decimals of its print format.
    std::vector<std::string> variable_load_names;
    std::vector<int16_t> variable_decimal_places;
    // The counts of kvtempo.doc as read or last written.
    int16_t copy_variables = 0, copy_samples = 0;
};

struct State {
    std::string label;  // product label, caption of every box
    int16_t program_code = 0;
    kova::data::PrinterSettings printer;  // kova.prn, the data-control flag included
    std::string wait_picture_file = "kovawait.kvb";
    bool working_copy_mode = false;
    std::string menu_tag;
    bool hand_over_requested = false;
    int16_t names_state = 0;  // 0 names usable, 1 doubtful, 5 check cancelled
    std::string data_path;
    std::string data_name;
    int16_t clipboard_clears = 0;
    bool sheet_menus_set = false;

    kova::data::DataSet data;
    Commands codes;
    SheetState sheet;
};

extern State state;

// Start-up and endings.
void transform_program_entry();
void transform_start_up();
[[noreturn]] void transform_main_set_up();
void bind_handlers();
void clear_screen_with_picture();
kova::Answer message(const std::string& text, kova::Buttons buttons, kova::Icon icon);
[[noreturn]] void end_transform_program();
[[noreturn]] void end_with_normal_pointer();
[[noreturn]] void delete_working_copy_and_end();
// A data set that cannot be used: its box, then the end without task files.
[[noreturn]] void end_with_read_failure(const std::string& path, const std::string& reason);
// The task files for the analysis program cannot be written: the box with
// the file and the reason, then the end.
[[noreturn]] void end_with_write_failure(const kova::data::DataFileResult& result);

// Data choice and loading.
[[noreturn]] void run_transform(Step first);
Step clipboard_step();
Step show_file_type_hint();
Step choose_data_file();
Step read_chosen_data_file(const std::string& path);
void show_data_summary();

// After loading.
Step checks_after_loading();
Step check_names();
[[noreturn]] void write_task_files();

// The sheet (sheet.cpp): set up and drawn, then its polling loop until a
// command leaves it.
Step enter_sheet();
Step sheet_poll_loop();
void disable_sheet_menus();
void enable_sheet_menus();
void start_mouse_traps();
void stop_mouse_traps();
void update_page_menu_checks();
// The key dispatch and the mouse (sheet_keys.cpp).
Outcome sheet_key_dispatch(const std::string& key);
void bind_mouse_actions();
Outcome take_mouse_action();
// The sheet's commands on the current variable or sample and the help line
// (commands.cpp).
Outcome search_current_variable();
Outcome run_statistics_command(int16_t code);
Outcome rename_current_variable();
Outcome delete_current_variable();
Outcome delete_current_sample();
void show_sheet_help_line();
// The data editing menu (edit_menu.cpp).
Outcome edit_variable_data();
// The value transformations and the removal of missing values
// (transformations.cpp).
Outcome transform_current_variable(int16_t code);
Outcome remove_missing_values();
// Finishing and saving (finish.cpp).
Step finish_transform(int16_t command);
void save_working_values();
[[noreturn]] void load_working_copy();
// A run-time error on the sheet: its box, then the end without task files,
// the working copy left as it was.
[[noreturn]] void sheet_error_stop(int number);

}  // namespace kovadatc
