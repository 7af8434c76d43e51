// The program menu: the state of one run and its procedures.
//
// Flow: menu_start_up runs once and enters main_screen, which never returns.
// main_screen draws the screen and runs main_loop; an action that comes back
// to the menu returns into main_screen, which draws the screen anew. Actions
// that end the menu (a program start, the exits, the installation fallback)
// never return.
#pragma once

#include "dialogs.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kova {
class Form;
}

namespace menu {

// Pending command codes that the menu bar's handlers store (0: none).
struct PendingCodes {
    int16_t main_item = 0;       // 1 to 4, 10, 11, 12, 15, 16
    int16_t program = 0;         // a ProgramCode
    int16_t tools = 0;           // 1 to 6
    int16_t help = 0;            // 1 to 3
    int16_t exit = 0;            // 1 exit, 2 exit with initialization
    int16_t clipboard_switch = 0;  // 1 watch on, 2 watch off
    int16_t data_control = 0;    // 1 on, 2 off
    int16_t viewer_choice = 0;   // 1 the text viewer, 2 the package's own viewer
    int16_t show_results = 0;
    int16_t text_file_printer = 0;
    int16_t clipboard_to_file = 0;
    int16_t clipboard_delete = 0;
};

struct State {
    std::string label;          // product label, caption of the form and of every box
    int16_t hour = 0;
    std::string wait_picture;   // drawn at (0, 0) after every screen clear
    std::string items[17];      // main item texts 1 to 16 (16 Shift-JIS bytes each)
    float clipboard_watch = 1;  // 1 watched, 2 not watched
    std::string printer_location, font_name, font_size, lines_per_page, data_control;
    std::string viewer = "Write.exe";
    int16_t working_copy = 0;   // 1: kvtempo.txt and kvtempo.doc were both there at start
    PendingCodes codes;
    int16_t sound_played = 0;   // kovagotm.wav played in this run

    // Main screen.
    int16_t cursor = 15;        // item number minus one
    int16_t highlight = 2;      // 2 after keys and menu picks, 3 after a mouse click
    int16_t pick_kind = 0;      // 0 highlight only, 1 and 2 pick
    int mouse_x = 0, mouse_y = 0;
    bool mouse_pressed = false; // a mouse trap ran since the last pass
    int16_t passes = 0;
    int16_t result_flag = 0;    // 1 while a result text is known to exist

    // Clipboard watch.
    int16_t data_marker = 0;    // 1 after a scan found a table
    int16_t drum_played = 0;    // 1 after kovadrum.wav was played for the table now on the clipboard

    // Result display.
    int16_t show_counter = 0;

    // Printer settings: the print dialog is shown once a run.
    int16_t print_dialog_shown = 0;

    // Group submenus.
    int16_t radio_count = 0;    // 4, 6 or 7: which radio buttons the group uses
    int16_t selection = 0;      // the selected radio button, 1 to 8
    int16_t radio_event = 0;    // 1 after a radio button was clicked
    bool explanation_open = false;  // FORM3 shows a mini explanation
};

extern State state;

kova::Form& main_form();

// The `count` input fields of a settings file; fields past its end are
// empty, so a cut-short file gives defaults instead of stopping the menu.
std::vector<std::string> read_fields(const std::string& file, int count);
// A message box captioned with the product label.
kova::Answer message(const std::string& text, kova::Buttons buttons, kova::Icon icon);

// Start-up.
[[noreturn]] void menu_start_up();
[[noreturn]] void installation_fallback();
void delete_working_copy();

// Main screen and loop.
[[noreturn]] void main_screen();
void main_loop();
void act_on_item();
void draw_item();
void mark_menu_item();
void mouse_traps_off();
bool highlight_and_act();
void bind_menu_bar();

// Program launch.
[[noreturn]] void launch_program(int16_t code);
std::string program_file_name(int16_t code);

// Endings.
[[noreturn]] void exit_menu();
[[noreturn]] void exit_with_initialization();
[[noreturn]] void mainform_queryclose();

// Clipboard watch and the main screen's clearing and sound.
void watch_clipboard();
void scan_clipboard_text();
void switch_clipboard_watch();
void delete_clipboard_data();
void clear_menu_screen();
void play_result_sound();

// Result text.
void check_result_text();
void show_results();
void choose_result_viewer(int16_t command);

// Group submenus and their mini explanations.
void group_submenu(int item);
int16_t submenu_loop();
bool set_radio_values();
void show_radios(bool on);
void close_submenu();
bool mini_explanation();
void bind_radio_buttons();

// Printer location and data control.
void printer_location();
void data_control_setting(int16_t choice);

// Help documents and the text file printer.
void help_document(int16_t document);
void text_file_printer();

// File tools of the Tools menu.
void run_tool(int16_t tool);
void check_data_file();
void delete_data_set_files();
void delete_csv_file();
void delete_any_file();
void copy_data_file();
void working_copy_question();

}  // namespace menu
