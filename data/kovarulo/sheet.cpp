// The entry sheet: the window's boxes and grid, the header row and the
// label column, the cells and the cursor cell, the entry field and the
// moves of the cursor by a step, with the view scrolling over the matrix.
#include "kovarulo.h"

#include "entry_rules.h"
#include "forms.h"
#include "mask.h"
#include "question_dialogs.h"

#include <algorithm>
#include <string>

namespace kovarulo {

namespace {

kova::Form& main_form() { return kova::form("MAINFORM"); }
int16_t variables() { return state.matrix.variables; }
int16_t samples() { return state.matrix.samples; }

void draw_header_row()
{
    for (int col = 1; col <= 8; ++col) {
        int variable = state.column_offset + col;
        print_at(8 * col - 1, 0, variable > variables() ? std::string(8, ' ') : "ﾍﾝｽｳ" + kova::format_using("### ", variable),
                 6, 1);
    }
}

void draw_label_column()
{
    print_at(0, 0, " ｻﾝﾌﾟﾙ ", 5, 1);
    for (int row = 1; row <= 19; ++row) {
        int sample = state.row_offset + row;
        print_at(0, row, sample > samples() ? std::string(7, ' ') : kova::format_using("###### ", sample), 5, 1);
    }
}

void draw_visible_cells()
{
    int rows = std::min(samples() - state.row_offset, 19), columns = std::min(variables() - state.column_offset, 8);
    for (int16_t row = 1; row <= rows; ++row)
        for (int16_t col = 1; col <= columns; ++col) draw_cell(row, col);
}

// Blanks the cells of the screen columns and rows beyond the matrix.
void blank_outside()
{
    for (int row = 1; row <= 19; ++row)
        for (int col = 1; col <= 8; ++col)
            if (state.row_offset + row > samples() || state.column_offset + col > variables())
                print_at(8 * col - 1, row, std::string(8, ' '), 0, 15);
}

void show_direction_buttons(int16_t direction)
{
    switch (direction) {
    case 1: show_button(7); if (variables() > 8) show_button(12); break;
    case 2: show_button(6); if (variables() > 8) show_button(11); break;
    case 3: show_button(8); if (samples() >= 20) show_button(13); break;
    case 4: show_button(5); if (samples() >= 20) show_button(10); break;
    default: break;
    }
}

// The typed entry committed (a step of 1) or the step dropped, before a move.
void settle_entry(int16_t direction)
{
    if (state.step < 2) {
        commit_entry();
        draw_cell(state.r, state.c);
        state.entry.clear();
        show_entry();
    } else {
        restore_prompt();
        state.entry.clear();
    }
    show_direction_buttons(direction);
}

// One direction of the matrix: the cursor's position in it, its screen
// position, the view's offset, the cells the view shows and the count.
struct Axis {
    int16_t State::*position;
    int16_t State::*screen;
    int16_t State::*offset;
    int view;
    int16_t count;
};

Axis across() { return {&State::v, &State::c, &State::column_offset, 8, variables()}; }
Axis along() { return {&State::s, &State::r, &State::row_offset, 19, samples()}; }

// Right (across) or down (along) by n; past the last variable of a sample
// (the last sample of a variable) the cursor wraps to the next one.
void forward_by(const Axis& a, const Axis& other, int16_t n)
{
    if (state.s == samples() && state.v == variables()) {
        kova::beep();
        redraw_sheet_home();
        return;
    }
    int16_t &position = state.*a.position, &screen = state.*a.screen, &offset = state.*a.offset;
    if (position == a.count) {
        position = 1;
        offset = 0;
        screen = 1;
        kova::beep();
        redraw_view();
        kova::beep();
        forward_by(other, a, n);
        return;
    }
    if (position + n > a.count) {
        kova::beep();
        return;
    }
    position = static_cast<int16_t>(position + n);
    if (position <= offset + a.view) {
        screen = static_cast<int16_t>(screen + n);
    } else {
        offset = static_cast<int16_t>(offset + n);
        redraw_view();
    }
}

// Left (across) or up (along) by n; the view stops at the first cell.
void backward_by(const Axis& a, int16_t n)
{
    int16_t &position = state.*a.position, &screen = state.*a.screen, &offset = state.*a.offset;
    if (position - n < 1) {
        kova::beep();
        return;
    }
    position = static_cast<int16_t>(position - n);
    if (position >= offset + 1) {
        screen = static_cast<int16_t>(screen - n);
        return;
    }
    offset = static_cast<int16_t>(offset - n);
    if (offset < 0) {
        screen = static_cast<int16_t>(screen + offset);
        offset = 0;
    }
    redraw_view();
}

}  // namespace

void print_at(int column, int row, const std::string& text, int fg, int bg)
{
    kova::Form& f = main_form();
    f.color(fg, bg);
    f.locate(column, row);
    f.print(text);
}

void show_button(int n)
{
    if (state.button_shown[n]) return;
    state.button_shown[n] = true;
    main_form().control("BUTTON" + std::to_string(n)).set_visible(true);
}

void hide_button(int n)
{
    if (!state.button_shown[n]) return;
    state.button_shown[n] = false;
    main_form().control("BUTTON" + std::to_string(n)).set_visible(false);
}

void draw_entry_sheet()
{
    kova::Form& f = main_form();
    f.color(0, 14);
    f.cls(0);
    f.fill_box(0, 0, 640, 368, 1, 1);
    f.fill_box(55, 18, 567, 360, 15, 15);
    f.fill_box(167, 377, 225, 395, 15, 15);
    f.box(166, 376, 226, 396, 1);
    f.line(0, 368, 646, 368, 15);
    f.line(0, 369, 646, 369, 1);
    if (samples() >= 20) {
        show_button(10);
        show_button(13);
    }
    if (variables() > 8) {
        show_button(11);
        show_button(12);
    }
    state.small_step = smaller_step(samples());
    state.large_step = larger_step(samples());
    for (int i = 1; i <= 20; ++i) f.line(55, 18 * i, 567, 18 * i, 14);
    for (int j = 1; j <= 9; ++j) f.line(64 * j - 9, 18, 64 * j - 9, 360, 14);
    restore_prompt();
    arm_mouse_traps();
    redraw_sheet_home();
}

void redraw_sheet_home()
{
    state.row_offset = state.column_offset = 0;
    state.step = 1;
    state.s = state.v = state.r = state.c = 1;
    blank_outside();
    draw_header_row();
    draw_label_column();
    draw_visible_cells();
    state.entry.clear();
    show_entry();
    draw_cursor_cell();
}

void redraw_view()
{
    if (state.column_offset + 9 > variables() || state.row_offset + 20 > samples())
        for (int row = 1; row <= 19; ++row) print_at(7, row, std::string(64, ' '), 0, 15);
    draw_header_row();
    draw_label_column();
    draw_visible_cells();
}

void draw_cell(int16_t row, int16_t column)
{
    float value = state.matrix.at(state.row_offset + row, state.column_offset + column);
    print_at(8 * column - 1, row, cell_print(value), 0, 15);
}

void draw_cursor_cell()
{
    if (!state.entry.empty() && state.entry[0] == 'S') {
        draw_cell(state.r, state.c);
        return;
    }
    print_at(8 * state.c - 1, state.r, cell_print(state.matrix.at(state.s, state.v)), 3, 0);
}

void draw_cursor_plain() { draw_cell(state.r, state.c); }

void commit_entry()
{
    if (!committable(state.entry)) return;
    float value = entry_value(state.entry);
    state.matrix.at(state.s, state.v) = value;
    if (state.mode != 1) return;
    // A correlation matrix stays symmetric with 1 on its diagonal; a value
    // outside -1 to 1 stays where it was typed until the finishing check.
    if (value > 1 || value < -1) {
        kova::beep();
        kova::beep();
    } else if (state.s == state.v) {
        state.matrix.at(state.s, state.v) = 1;
    } else {
        state.matrix.at(state.v, state.s) = value;
        int16_t row = static_cast<int16_t>(state.v - state.row_offset), col = static_cast<int16_t>(state.s - state.column_offset);
        if (row >= 1 && row <= 19 && col >= 1 && col <= 8) draw_cell(row, col);
    }
}

void show_entry()
{
    print_at(21, 21, state.entry.empty() ? std::string(7, ' ') : kova::format_using("&     &", state.entry), 0, 15);
    main_form().set_pointer(kova::Pointer::Normal);
}

void restore_prompt()
{
    print_at(8, 21, "入力データ＝           （整数部５桁・小数部３桁以内）", 0, 14);
    print_at(29, 22, std::string(34, ' '), 7, 14);
}

void move_right(int16_t n)
{
    settle_entry(1);
    forward_by(across(), along(), n);
}

void move_down(int16_t n)
{
    settle_entry(4);
    forward_by(along(), across(), n);
}

void move_left(int16_t n)
{
    settle_entry(2);
    backward_by(across(), n);
}

void move_up(int16_t n)
{
    settle_entry(3);
    backward_by(along(), n);
}

void after_move()
{
    state.step = 1;
    state.entry.clear();
    show_entry();
    draw_cursor_cell();
    restore_buttons();
    main_form().set_pointer(kova::Pointer::Normal);
    close_statistics_window();
}

}  // namespace kovarulo
