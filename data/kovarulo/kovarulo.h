// kovarulo: the matrix entry program. The state of one run and its
// procedures.
//
// Flow: matrix_entry_start_up reads the task (and the preload), draws the
// sheet and runs entry_loop, which polls the clipboard, the mouse, the
// buttons and the keys; every move and tool returns into the loop.
// finish_entry writes the matrix to kovatemp.dat and ends the program; every
// other way out ends it without kovatemp.dat, which the caller reads as
// "cancelled".
#pragma once

#include "data_set.h"

#include <array>
#include <cstdint>
#include <string>

namespace kovarulo {

// The buttons of the sheet (BUTTON14 does not exist).
inline constexpr int kButtons = 16;
// BUTTON1 (終　了): ends the sheet, and the recoding table's row loop.
inline constexpr int16_t kEndButton = 1;

struct State {
    std::string label;        // the package label: title of every box
    int16_t mode = 0;         // 0 plain, 1 correlation matrix, 2 preloaded
    float program_code = 0;   // from kova.kvb; 0 without it
    kova::data::DataSet matrix;  // (sample, variable) by columns

    // Navigation: the cursor cell, its screen position and the view's offsets.
    int16_t s = 1, v = 1, r = 1, c = 1, row_offset = 0, column_offset = 0;
    int16_t step = 1;
    int16_t direction = 0;    // 1 right, 2 left, 3 up, 4 down
    int16_t small_step = 0, large_step = 0;  // 0: no such step zone

    std::string entry;        // typed number, or "STEP" and a count
    int16_t event_code = 0;   // the button whose click ran last
    std::array<bool, kButtons + 1> button_shown{};
    bool traps_armed = false;
    // A mouse click that the loop acts on: 1 left, 2 right, 3 middle.
    int16_t mouse_button = 0;
    int mouse_x = 0, mouse_y = 0;
    std::string hint;         // what TEXT1 shows
    // The statistics window FORM2 and the variable it showed last (0: none).
    bool statistics_open = false;
    int16_t last_shown = 0;

    // The clipboard text found at start, which the sheet does not take.
    std::string start_clipboard;
    bool start_clipboard_held = false;
};

extern State state;

// Start-up, finish, close box and error exit.
void matrix_entry_start_up();
// Ends the program, or returns to the loop after Retry in the range check.
void finish_entry();
[[noreturn]] void entry_error_exit();

// The sheet.
// Text at a column and row of the main form, in colours fg on bg.
void print_at(int column, int row, const std::string& text, int fg, int bg);
void draw_entry_sheet();
void redraw_sheet_home();
void draw_cell(int16_t row, int16_t column);
void draw_cursor_cell();
void draw_cursor_plain();
void redraw_view();
void move_right(int16_t n);
void move_left(int16_t n);
void move_up(int16_t n);
void move_down(int16_t n);
void after_move();
void commit_entry();
void show_entry();
void restore_prompt();
void show_button(int n);
void hide_button(int n);

// The polling loop.
[[noreturn]] void entry_loop();
void handle_key(int code);
void restore_buttons();
void arm_mouse_traps();
void disarm_mouse_traps();
void bind_handlers();

// The column tools.
void batch_conversion();
void value_search();
void show_basic_statistics();
void data_move();
void close_statistics_window();

// The mouse zones.
void left_click_zone(int x, int y);
void hover_hint(int x, int y);

}  // namespace kovarulo
