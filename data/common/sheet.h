// The data sheet of the data programs: nine variables by nineteen samples of
// a data set at a time on the main form's character cells, a cursor cell,
// the entry box under the grid and the step commands ("STEP" and a count)
// that move the cursor by more than one cell. The data editor and the data
// transform program draw and move the sheet through these procedures; each
// program keeps its own loop, menus and commands and hands its enable
// procedure in `enable_menus`.
//
// The procedures that the sheet's cursor "lands" with (refresh_current_cell)
// return to the caller, whose loop then goes on.
#pragma once

#include "data_set.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kova::data {

// What one operation changed in one variable, to be put back by the undo
// (sheet_undo.h): the name and the values of a run of samples before, and
// a digest of them after, so that a variable changed since in another way
// is never overwritten.
struct SheetChange {
    int16_t variable = 0, first_sample = 1;
    std::string name;
    std::vector<float> values;
    int16_t samples = 0, variables = 0;  // the data set's shape after
    uint64_t after = 0;
};

struct Sheet {
    DataSet* data = nullptr;
    int16_t top_sample = 0, top_variable = 0;     // just above / left of the page
    int16_t last_sample = 0, last_variable = 0;   // the last visible ones
    int16_t current_sample = 1, current_variable = 1;
    int16_t cursor_row = 1, cursor_column = 1;
    int16_t step_count = 1;
    std::string entry_buffer;  // typed text, or a step command "STEP..."
    std::string entry_text;    // the text the current cell's value is stored from
    bool typed_committed = false;  // entry_text holds a committed typed number
    std::string cell_mask = "        ";
    std::string step_a, step_b, step_c;  // the page-step labels
    int16_t movement_mode = 0;           // 0 none, 1 right, 2 down, 3 up, 4 left
    int16_t names_shown = 1, names_usable = 1;
    std::function<void()> enable_menus;  // the program's enable procedure
    std::vector<SheetChange> changes;    // what the undo can put back, latest last
};

// Moves of the cursor.
enum class Move { Right = 28, Left = 29, Up = 30, Down = 31 };

// The page-step labels; with `swap` a holds the smaller sample step.
void compute_page_steps(Sheet& s, bool swap);
// The names check: two or more names holding "var" make the names unusable.
void check_sheet_names(Sheet& s);
// Background, grid area, entry box and grid lines.
void draw_sheet_frame();
void draw_sheet_separators();
void draw_sheet_column_headers(const Sheet& s);
void draw_sheet_row_headers(const Sheet& s);
// The value of (sample, variable) at its place on the page, with the mask
// that kovaakim's aki4 chooses for it.
void draw_cell(const Sheet& s, int16_t sample, int16_t variable);
void redraw_visible_cells(Sheet& s);
void clear_sheet_area();
// The first page with the cursor on sample 1, variable 1, then the landing.
void redraw_sheet_home(Sheet& s);
// The page that holds (sample, variable) with the cursor there, then the
// landing.
void redraw_sheet_at(Sheet& s, int16_t sample, int16_t variable);
// The page steps anew, the value prompt, then redraw_sheet_home.
void return_to_sheet_home(Sheet& s);
// The landing of the cursor: the current cell marked, the menus enabled.
void refresh_current_cell(Sheet& s);
void draw_current_cell_value(Sheet& s);
// The move of one key, from the step count of the entry buffer to the
// landing.
void move_cursor(Sheet& s, Move m);
void jump_to_last_sample(Sheet& s);
void jump_to_last_variable(Sheet& s);
void jump_to_first_sample(Sheet& s);
void jump_to_first_variable(Sheet& s);
// A click on a cell of the page (row 1..19, column 1..9): false when the
// cell holds no value.
bool move_to_cell(Sheet& s, int16_t row, int16_t column);
// The arrow of the movement mode.
const char* movement_arrow(int16_t mode);

// The entry (sheet_entry.cpp).
void prompt_value();
void show_entry_buffer(const Sheet& s);
void load_entry_text(Sheet& s);
void store_entry_text(Sheet& s);
void commit_typed_number(Sheet& s);
void read_step_count(Sheet& s);
// A key that is no command: the typed-character rules, then the landing.
void enter_typed_key(Sheet& s, const std::string& key);
// A digit while a step command is pending.
void enter_step_digit(Sheet& s, const std::string& digit);
// The jump key: the step command begins and its prompt is shown.
void start_jump(Sheet& s);
void prompt_jump(const Sheet& s);

// Text at a column and row of the main form's text screen.
void print_at(int column, int row, const std::string& text);

// The text shown for a value in a cell: the mask (8 characters) of aki4.
std::string cell_mask_of(float value);

}  // namespace kova::data
