// kovamove: the single-variable mover. A caller hands it one column (the
// sample count and the variable number on the command line, the values in
// kovastop.tmp) and waits; the user marks a block of samples and moves it to
// another place in the column, and on the end command the column goes back
// into kovastop.tmp in its new order. Closing the window, or any fault,
// leaves no kovastop.tmp, so the caller keeps its column.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kovamove {

// The row styles of the value column.
enum class Style { Plain, Cursor, Marked, MarkCurrent };

struct State {
    int16_t n = 0;          // sample count
    int16_t variable = 0;   // shown in the heading only
    // 1-based: element 0 unused, as the routines take them.
    std::vector<float> column, marks, column_copy, block_copy;
    int16_t first = 0, count = 0, last = 0;  // the block after the copy end
    int16_t top = 0, row = 1;                // view offset and cursor row 1..19
    int16_t jump_step = 0;
    int16_t range = 0;  // 0 no range, 1 range open, 2 range closed
    std::array<bool, 7> shown{};  // BUTTON1..BUTTON6

    // What the form events stored for the loop.
    bool end_command = false;
    int16_t range_code = 0, move_code = 0, copy_code = 0, button_code = 0;
};

extern State state;

// Reads the command line: false unless it holds "=" with a sample count of
// 1 to 32000 before it and a variable number after it.
bool read_command_line(const std::string& text, int16_t& n, int16_t& variable);

void mover_start_up();
[[noreturn]] void main_loop();

// The screen.
void print_sample_numbers();
void draw_row(int16_t row, Style style);
void redraw_rows();
void draw_cursor_row();
void draw_insert_marker();
void erase_insert_marker();
// By the rules; without the jump buttons after the copy end.
void show_navigation_buttons(bool with_jumps = true);
void hide_navigation_buttons();
void show_nav_button(int n);

// The commands.
void move_down();
void move_up();
void page_button(int n);
void copy_start();
void copy_end();
void insert_block();
void release_range();
[[noreturn]] void end_mover();

}  // namespace kovamove
