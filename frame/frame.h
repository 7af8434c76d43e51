// The analysis program frame: what every analysis program shares, from its
// start to its end. A program's main starts the platform and hands its
// settings and hooks to program_entry, which never returns:
//
//   int main(int argc, char** argv)
//   {
//       kova::program_start(argc, argv);
//       frame::program_entry(kSettings, kHooks);
//   }
//
// Flow. The program moves between steps: procedures that never return
// (reset_main_screen, end_program, ask_restart, ...). Calling one unwinds to
// the frame's dispatcher loop, which then runs it, so going round an
// analysis any number of times never deepens the stack. A run-time error
// unwinds to the same loop, which goes on at the error exit in force
// (set_error_exit): end_now, on_system_error, on_task_file_error,
// on_printer_error or on_handoff_error. Every error exit closes the open
// files first.
//
// Settings and hooks are constant records with designated initialisers: a
// program names only where it differs from the defaults below.
#pragma once

#include "data_set.h"
#include "dialogs.h"
#include "forms.h"
#include "printer.h"
#include "program_code.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace frame {

// A step: a procedure that never returns to its caller.
using Step = void (*)();

// One option control's handler on the main screen: a radio button sets its
// option to `value`; a check box (value 0) adds 1 to its option. Option 0 is
// the help state (the help radio button adds 1 to it).
struct OptionHandler {
    const char* control = nullptr;  // "RADIO1", "CHECK1"
    int option = 1;                 // 0 help state, 1..3 the program's options
    int value = 0;                  // 0: adds 1
};

// What a dialog clears when it is answered: the drawing (the strip, the
// message, the pictures), the text and the drawing, the form with its wait
// picture drawn again, or only the question line (a colour-14 band from
// (0, 400) to (600, 457)), so that a figure on the form stays visible.
enum class DialogEnd { Drawing, TextAndDrawing, Form, Band };

// The style of the data file lines of the result text's block header.
enum class DataFileLines { Numbered, One, Two, Keyboard };

// What the selection screen does when nothing is chosen.
enum class EmptyChoice { EndProgram, AskRestart };

constexpr int kMaxNames = 12;

// Settings values that several programs share in place of the defaults:
// the end key's caption "続行" (continue), the closing warning of the
// programs whose ending mid-run can upset the machine, and a heading row
// with no blanks after the heading (programs without a bounds text).
inline constexpr const char* kContinueKeyCaption = "続行";
inline constexpr const char* kUpsetComputerCloseWarning = "ここで終了するとコンピュータが不正動作することがあります";
inline constexpr int kNoGapAfterHeading = 0;

struct Settings {
    // Start-up and end.
    const char* program_file = "";  // the program's own file, "kovapair.exe"
    bool wait_map_required = true;  // kovawait.kmp must be installed
    const char* extra_required[kMaxNames] = {};
    const char* extra_deletions_at_start[kMaxNames] = {};
    const char* print_masks[4] = {"#####.###", "###.###", " ###    ", "#####.### "};
    const char* extra_deletions_at_end[kMaxNames] = {};
    bool clear_form_before_end = false;

    // Main screen (help window, option controls, strip).
    const char* short_title = "";  // FORM2 caption after the label; "" = no help window
    const char* option_controls[16] = {};
    OptionHandler option_handlers[16] = {};
    int option1_values = 3;    // key "1" steps option 1 round 1..this
    int main_strip_top = 385;  // line y; a band below and the strip to the bottom; < 0: draw_message_strip

    // Questions on the form.
    int message_strip_top = 395;
    bool questions_draw_strip = false;  // ask_yes_no and the like draw the strip first
    int message_x = 40;
    int message_y = 406;
    int message_color = 5;
    DialogEnd dialog_end = DialogEnd::Drawing;
    const char* end_key_caption = "終了";
    const char* end_key_prompt = nullptr;  // shown in place of the message when set
    bool one_or_two_takes_esc = false;     // Esc answers "0"
    bool paint_range_key = false;          // "M" answers the paint question with "m"

    // Endings and errors.
    const char* restart_question = "このプログラムを最初から実行しますか";
    kova::Icon restart_icon = kova::Icon::Stop;
    kova::Icon system_error_icon = kova::Icon::None;
    bool system_error_asks_restart = true;
    // The restart question over the present screen with the wait picture
    // drawn at its top-left corner, in place of a cleared screen.
    bool restart_over_wait_picture = false;
    bool delete_result_before_restart = false;
    const char* close_warning = "ここで終了すると解析結果が消失することがあります";
    kova::Icon close_warning_icon = kova::Icon::Question;

    // Print job; no document name: the program prints nothing.
    const char* document_name = nullptr;  // "PAIR-data"
    const char* print_title = "";         // "Two-way analysis of variance"
    bool print_title_with_data_file = false;  // the data path at column 30 of the title line

    // Result text, summary and the variable selection.
    const char* method_title = "";
    DataFileLines data_file_lines = DataFileLines::Numbered;
    int summary_limit = 32000;  // bytes; 0 shows the whole file
    // 11 points, cells of 7 pixels: the result box shows 80 columns beside its
    // scroll bar (at 14 points it showed 64).
    int summary_font_size = 11;
    bool delete_summary_after_showing = false;
    bool summary_keeps_picture = false;  // clear_summary_view leaves kovatemp.bmp
    const char* no_repeat_notice = "";
    const char* selection_heading = "使用する変数の確認 <0:未使用 1:使用 A:全変数>";
    const char* selection_bounds = "";
    int selection_lower = 1;
    int selection_upper = 0;  // 0: no upper bound
    // > 0: a choice that leaves fewer samples than this above the chosen
    // count is refused with a box ("選択する変数がサンプル数に比べて多すぎます").
    int selection_sample_margin = 0;
    EmptyChoice empty_choice = EmptyChoice::EndProgram;
    bool all_variables_button = true;
    const char* barred_state_text = nullptr;  // "使用不可"
    // Rows whose name holds this text are drawn in colour 2 and skipped by
    // "A"; they can still be marked (the program leaves them uncounted).
    const char* barred_name_text = nullptr;
    // The heading's row: blanks before the heading, blanks and colour of the
    // bounds after it.
    int selection_heading_indent = 6;
    int selection_bounds_gap = 10;
    int selection_bounds_color = 3;
    // The colour of the names of the rows a user can mark.
    int selection_name_color = 0;
    // A list of several marks (roles) in place of used and not used: the text
    // of each mark from 0; keys "0".. set them, the right and left arrows step
    // them round, a right click sets mark 2 and a double click mark 3.
    const char* mark_texts[4] = {};

    // The colours of the text screen and the drawing (chosen before the
    // first form is loaded).
    kova::Palette palette = kova::Palette::Tables;
};

struct Hooks {
    void (*method_start_up)() = nullptr;
    Step first_screen = nullptr;      // after the start-up; reset_main_screen when not set
    void (*reset_state)() = nullptr;  // state flags and option defaults
    Step main_loop = nullptr;         // run_event_loop when not set
    void (*help_text)(kova::Form& form2) = nullptr;
    Step acquire_data = nullptr;
    void (*prepare_selection)() = nullptr;  // may bar variables (mark kBarred)
    Step after_selection = nullptr;
    // The program's own end of the selection in place of the count check:
    // runs after the marks are counted.
    Step accept_selection = nullptr;
    Step end_analysis = nullptr;  // end_of_analysis when not set
    bool (*continuous_series)() = nullptr;
    bool (*may_repeat)() = nullptr;  // not set: the analysis may be repeated
    Step repeat_point = nullptr;     // select_variables when not set
    // The colour button of a paint question (BUTTON4, key "C"): called with
    // false when the question opens, true when the colour is to change.
    void (*paint_colour)(bool advance) = nullptr;
    // The title line of the print job in place of the settings' one, for a
    // program whose methods print under titles of their own.
    const char* (*print_title)() = nullptr;
    // Files the method keeps open in its own state, closed by every error exit.
    void (*close_files)() = nullptr;

    // A column of the program's own beside the variable selection's list:
    // its grid in place of the frame's, drawn after each page and at the
    // cursor row whenever the cursor is drawn; a mark set on a variable; a
    // left click that hit no row of the list.
    void (*selection_grid)() = nullptr;
    void (*selection_page_drawn)() = nullptr;
    void (*selection_cursor_drawn)(bool cursor_on) = nullptr;
    void (*selection_mark_set)(int variable, int16_t mark) = nullptr;
    void (*selection_other_click)(int16_t x, int16_t y) = nullptr;
};

// kova.prn as the data programs hold it.
using PrinterSettings = kova::data::PrinterSettings;

struct PrintJob {
    float open = 0;
    int16_t line_counter = 0;
    bool page_full = false;  // the next page starts at the next print
    std::unique_ptr<kova::PrintJob> printer;
};

// The variable selection screen: marks 1..variable count (0 not used,
// 1 used, kBarred a row the user cannot mark), the page of 15 variables
// with 18 rows shown, the cursor row.
constexpr int16_t kBarred = 2;

struct VariableSelection {
    std::vector<int16_t> marks;  // [0] unused
    int16_t row_total = 0;
    int16_t page = 1;
    int16_t cursor_row = 1;
    int16_t rows_on_page = 0;
    bool next_page_shown = false;
    bool previous_page_shown = false;
    float chosen_count = 0;
    // A list of the program's own: its heading in place of the settings'
    // heading and bounds (no bounds shown); nullptr for the settings'.
    const char* heading = nullptr;
    // The variables listed, by row (numbers[r - 1] is row r's variable);
    // empty: every variable of the data set.
    std::vector<int16_t> numbers;
    // A note on the heading's row at its column and colour ("" none).
    std::string note;
    int note_column = 0;
    int note_color = 0;
    // A second heading line of the program's own (colour 7), "" for none.
    std::string subheading;
    // A list of the program's own states: their texts by mark in place of
    // used and not used (no row barred), the hint line and the caption of
    // BUTTON1 ("終了"), no "all" button; nullptr or empty for the frame's.
    std::vector<std::string> state_texts;
    const char* hint = nullptr;
    const char* end_caption = nullptr;
    bool without_all_button = false;
    // The program's own key loop, entered after each page is shown.
    Step key_loop = nullptr;
    // A click recorded by the mouse trap, acted on at the key loop's next pass.
    bool clicked = false;
    kova::Mouse click_kind = kova::Mouse::Left;
    int16_t mouse_x = 0, mouse_y = 0;
};

struct State {
    std::string program_label;  // "KOVA V9.6"
    int16_t hour = 0;
    std::string wait_picture;   // the file name; empty once released
    PrinterSettings printer;
    std::string print_mask[5];  // 1..4
    PrintJob print_job;

    int event_code = 0;
    int form_events = 0;  // every form event counts, whatever it stores
    std::string key;
    std::string message_text;  // what the last dialog showed, with its "≫ "
    std::string reply_text;
    // Set by a caller for one question: ask_yes_no also takes Esc, which
    // it gives as the reply (the character 27).
    bool escape_allowed = false;
    std::string choice_reply;
    std::string restart_answer;
    int16_t option[4] = {};  // 1..3; [0] unused
    int16_t help_state = 0;
    bool help_window_open = false;
    float summary_shown = 0;
    std::string last_folder;
    std::string checked_file;

    // The data set of the last hand-over; its path is the DataPath.
    kova::data::DataSet data;
    VariableSelection selection;

    Step error_exit = nullptr;
    Step loop_error_exit = nullptr;  // the exit in force on the main screen
};

extern State state;
const Settings& settings();
const Hooks& hooks();
kova::Form& main_form();

// Entry, dispatcher and error exits.
[[noreturn]] void program_entry(const Settings& settings, const Hooks& hooks);
[[noreturn]] void transfer(Step step);
void set_error_exit(Step exit);
// Runs steps from `first` until one ends the program. Used by program_entry;
// open for tests.
void run_steps(Step first);
void close_open_files();

// Start-up.
void start_up();
void read_printer_settings();
[[noreturn]] void show_main_form();

// Main screen.
[[noreturn]] void reset_main_screen();
[[noreturn]] void return_to_event_loop();
[[noreturn]] void run_event_loop();
void set_main_button_captions();
void show_help_window();
void close_help_window();
[[noreturn]] void check_data_file();
[[noreturn]] void run_data_list_program();

// Data hand-over from the data transform program.
void run_data_transform();
void read_task_files();
void load_data_set();
void offer_data_check();
// Gives the caption line it set ("" when the caption writer left none).
std::string set_caption_from_data_file();

// Variable selection screen.
[[noreturn]] void select_variables();
[[noreturn]] void draw_selection_screen();
[[noreturn]] void show_selection_page_buttons();
[[noreturn]] void selection_key_loop();
void draw_selection_grid();
void draw_selection_page();
// The chosen count against the settings' bounds, then the program's
// continuation: what the selection does after its marks are counted when
// the program has no end of its own (or its own end defers to it).
[[noreturn]] void check_chosen_count();
void selection_cursor_off();
void selection_cursor_on();
void selection_cursor_toggle();
// The variable under the selection cursor.
int selection_cursor_variable();
// The cursor one row down or up, turning the page at its ends.
void selection_cursor_down();
void selection_cursor_up();
// The page shown with the cursor on a row of it.
[[noreturn]] void turn_selection_page(int page, int cursor_row);
// The page change: rows blanked, page buttons hidden, the page drawn anew.
[[noreturn]] void change_selection_page();

// Result text, summary text and graph picture.
// The block header: label, date and time; the method title; the data file
// lines in the program's style (one per path; none for typed data).
void write_result_header(const std::vector<std::string>& data_paths);
// Its first three lines alone, for a program that writes its data file
// lines in its own form: label, date and time; the method title; a blank.
std::vector<std::string> result_heading_lines();
// Appends lines to the result text and closes it again.
void append_result(const std::vector<std::string>& lines);
// Appends lines to the summary text (kovatemp.dax) and closes it again.
void append_summary(const std::vector<std::string>& lines);
void write_result_separator();
void show_summary();
void delete_summary();
void clear_summary_view();
// The graph area (0, 0)-(640, 394) as kovatemp.bmp for the image viewer,
// which is given `viewer_pause` hundredths of a second to open it.
void save_graph_picture(int viewer_pause = 300);
[[noreturn]] void end_of_analysis();

// Print job.
void open_print_job();
void set_print_font();
void count_print_line();
void close_print_job();
// The open job's printer, for the method's printing: a page that the last
// count filled is followed by a new one first.
kova::PrintJob& printer();

// Questions on the form, strip and screen helpers.
void draw_message_strip();
void ask_yes_no(std::string_view message);
void ask_paint_no_yes(std::string_view message);
void ask_one_or_two(std::string_view message);
void wait_for_end_key(std::string_view message);
void show_buttons_3_2_1();
void show_buttons_2_1();
void show_button1();
void show_button4();
void show_button5();
void hide_buttons_3_2_1();
void hide_buttons_2_1();
void hide_button1();
void hide_button4();
void hide_button5();
void show_option_controls();
void hide_option_controls();
void clear_screen();
void clear_form();
void clear_and_skip_two_lines();
void cursor_up_two();
void cursor_up_one();
void erase_previous_line();

// Program end, restart and errors.
[[noreturn]] void end_program();
[[noreturn]] void end_now();
[[noreturn]] void ask_restart();
[[noreturn]] void on_system_error();
[[noreturn]] void on_task_file_error();
[[noreturn]] void on_printer_error();
[[noreturn]] void on_handoff_error();
bool on_query_close();

// The P value of a percentage as the result texts write it: "<0.0001" below
// 0.01 %, "=1.0000" from 99.995 %, else "=0." and four digits of the
// percentage times 100 rounded half up. NaN and infinity raise error 6.
std::string p_value_digits(double percent);
// "P" and the digits: "P=0.0321".
std::string p_value_text(double percent);

}  // namespace frame
