// kovaedit: the data input and edit utility. The state of one run and its
// procedures.
//
// Flow: edit_start_up runs once; then one loop shows the choice screen and
// runs the chosen work, which returns whether the work files are cleared
// before the screen comes back (return_to_choices) or not
// (show_choice_screen). Chains, the program end and the restart question
// end the process. A run-time error in a choice reaches the loop, which
// shows the system-error box and asks for a restart.
#pragma once

#include "data_set.h"
#include "dialogs.h"
#include "text_reading.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kovaedit {

// Where a finished or cancelled choice goes.
enum class Next {
    Choices,       // return_to_choices: the work files deleted first
    ChoiceScreen,  // show_choice_screen: the work files stay
};

// A text file of numbers being read into a data set (choice 3).
struct TextImport {
    std::string path;
    std::vector<std::string> preview;  // lines 1 to 5, Shift-JIS bytes
    int32_t lines = 0;                 // every line of the file
    int width = 0;                     // bytes of line 1
    int page = 0;                      // the ruler's page shown
    std::vector<FixedColumn> columns;
    float missing = kMissingValue;
};

struct State {
    std::string label;  // the package label, caption of every box
    std::string wait_picture_file = "kovawait.kvb";
    int16_t choice_code = 0;
    // A mouse trap that fired: the pick runs in the key loop.
    bool pick_pending = false;
    int16_t run_flag = 0;
    int16_t pick_x = 0;
    int16_t pick_y = 0;
    int16_t option_value = 0;  // RADIO1_ON 1, RADIO2_ON 2; 0 none pending
    std::string restart_answer;

    // The data set of the current choice. data.path is the data file path
    // (the header read, or the one saved).
    kova::data::DataSet data;
    bool loaded = false;
    std::string base_path;  // the hand-over's data file without extension
    bool csv_wanted = false;

    TextImport import;
};

extern State state;

// Start, choice screen and program end.
void edit_start_up();
[[noreturn]] void run_edit_program();
void delete_work_files(bool from_start);
int16_t show_choice_screen();
void draw_choice_lines();
Next run_choice();
void edit_clear_screen();
void draw_wait_picture();
void clear_question_rows();
[[noreturn]] void run_program_by_code(int16_t code);
[[noreturn]] void edit_end_program();
[[noreturn]] void on_system_error();
[[noreturn]] void ask_restart();
kova::Answer message(const std::string& text, kova::Buttons buttons, kova::Icon icon);
void release_data_set();

// Dialogs, buttons and form events.
void bind_handlers();
void bind_mouse_traps();
void draw_prompt_strip();
// The yes/no question in the strip: "y" or "n".
std::string ask_yes_no(const std::string& question);
void wait_for_any_key();
// The option selector: 1 or 2, 0 for Esc.
int16_t ask_one_or_two(const std::string& question);
void show_option_controls();
// The two-way choice of a conversion: RADIO1 and RADIO2 with these
// captions, `start` checked first; 1 or 2 on Enter, 0 on Esc.
int16_t choose_direction(const char* first, const char* second, int16_t start);
// A text in the result box EDIT1 until a key or the button.
void show_in_result_box(const std::string& text);
void hide_option_controls();
// A form event or key: 0 none; the button number in `button`.
std::string poll_key(int16_t& button);

// Loading a data set and data hand-overs.
void read_data_set_header();
void read_data_set_values();
// After kovadatc: true with the data set in memory; false when the choice
// ends (the caller returns to the choice screen).
bool read_handed_over_data();
void run_data_transform();
Next rename_preparation();

// Conversion between CSV files and data sets.
Next csv_conversion_screen();

// Saving; the header step alone for a renaming: the header rewritten in
// place, or under a new name with a copy of the values file.
Next save_sequence();
void save_header_step();

// New data set entry and renaming of variables.
Next new_data_set();
Next renaming();

// Transposition: the hand-over of kovadatc, then the exchange.
Next transpose_hand_over();
Next transposition();

// Comparison of two data sets.
Next compare_data_sets();

// Fixed-width and free-format text files, and tables on the clipboard.
Next fixed_width_screen();
Next import_fixed_width_text();
Next define_fixed_columns();
void ask_column_table();
void ask_missing_code();
void draw_preview_page();
void print_import_title();
void blank_row(int row);
Next free_format_mode();
// Line after line into a new data set of `variables` variables.
TextReading read_free_format(int16_t variables, const std::function<bool(std::string&)>& next_line, int32_t lines);
Next read_fixed_columns();
// After a reading: a line that could not be read is reported, and the
// samples before it go on to finish_text_import.
Next finish_reading(const TextReading& r);
Next finish_text_import();
// Choice 3's start with text on the clipboard: what follows when it became
// a data set, nothing when the direction screen follows.
std::optional<Next> import_clipboard_text();
Next write_fixed_width_file();
void show_saved_fixed_width_file(const std::string& path);

// The working copy handed to kovadatc for correction: the data set in
// memory is replaced by the corrected one when kovadatc left it.
void correct_in_data_transform();

// Basic statistics table.
void basic_statistics_table();

}  // namespace kovaedit
