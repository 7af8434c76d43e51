// The sheet's drawing, the cursor and its moves.
#include "sheet.h"

#include "forms.h"
#include "kovaakim.h"
#include "mask.h"
#include "number_text.h"
#include "statistic_mask.h"
#include "text.h"

#include <algorithm>
#include <string>

namespace kova::data {

namespace {

// Looked up by name on each call, so no reference to the form is kept between calls.
kova::Form& main_form() { return kova::form("MAINFORM"); }

std::string step_label(long count) { return "STEP" + kova::number_digits(static_cast<float>(count)); }

int16_t samples(const Sheet& s) { return s.data->samples; }
int16_t variables(const Sheet& s) { return s.data->variables; }

// A page holds 19 samples by 9 variables, cut off where the data end: with 30 samples and
// `top_sample` 19 the last visible sample is 30, not 38.
void recompute_last_visible(Sheet& s)
{
    s.last_sample = static_cast<int16_t>(std::min<int>(samples(s), s.top_sample + 19));
    s.last_variable = static_cast<int16_t>(std::min<int>(variables(s), s.top_variable + 9));
}

// Cells beyond the data are not touched, so whatever stood there stays until clear_sheet_area or
// the caller blanks it.
void draw_visible(Sheet& s)
{
    recompute_last_visible(s);
    s.cell_mask = "        ";
    main_form().color(0, 15);
    for (int16_t c = static_cast<int16_t>(s.top_variable + 1); c <= s.last_variable; ++c)
        for (int16_t r = static_cast<int16_t>(s.top_sample + 1); r <= s.last_sample; ++r) draw_cell(s, r, c);
}

// The page drawn anew after a scroll: the headers of the scrolled direction,
// the area cleared when the page is partial, every visible cell.
void page_redraw(Sheet& s, bool horizontal)
{
    kova::Form& f = main_form();
    if (horizontal)
        draw_sheet_column_headers(s);
    else
        draw_sheet_row_headers(s);
    recompute_last_visible(s);
    // With 30 samples and `top_sample` 19, 39 > 30 holds: without the clearing, the values of the
    // previous page would remain below sample 30.
    if (s.top_sample + 20 > samples(s) || s.top_variable + 10 > variables(s)) clear_sheet_area();
    f.set_pointer(kova::Pointer::Hourglass);
    draw_visible(s);
    f.set_pointer(kova::Pointer::Normal);
}

// After a scroll: the page drawn anew, or, for a scroll by one on a full
// page, the headers and the cells.
void scroll_redraw(Sheet& s, bool horizontal, bool whole_page)
{
    if (whole_page) {
        page_redraw(s, horizontal);
        return;
    }
    if (horizontal)
        draw_sheet_column_headers(s);
    else
        draw_sheet_row_headers(s);
    redraw_visible_cells(s);
}

// Sets the step count back to 1, so a typed step count holds for one move, and then highlights the
// cell the cursor landed on.
void end_move(Sheet& s)
{
    s.step_count = 1;
    s.entry_buffer.clear();
    show_entry_buffer(s);
    refresh_current_cell(s);
}

// The move itself, by the step count, without the landing.
void step_move(Sheet& s, Move m)
{
    // The step is copied first, since redraw_sheet_home sets `step_count` back to 1.
    const int n = samples(s), v = variables(s), st = s.step_count;
    switch (m) {
    case Move::Right:
    case Move::Down: {
        const bool horizontal = m == Move::Right;
        const int count = horizontal ? v : n, page = horizontal ? 9 : 19;
        // References to the fields of one direction, so that the same code serves Right and Down:
        // assigning to `current`, `top` or `cursor` changes the sheet.
        int16_t& current = horizontal ? s.current_variable : s.current_sample;
        int16_t& top = horizontal ? s.top_variable : s.top_sample;
        int16_t& cursor = horizontal ? s.cursor_column : s.cursor_row;
        // On the very last cell the move goes back to the first cell. The test must precede the
        // wrap below, which relies on the other direction still having room.
        if (s.current_sample == n && s.current_variable == v) {
            kova::beep();
            if (horizontal) kova::beep();
            redraw_sheet_home(s);
            return;
        }
        // Past the last variable (sample): the first one, then on by the
        // same step in the other direction.
        if (current == count) {
            // With 5 variables, Right from variable 5 of sample 3 goes to variable 1, and the
            // second step_move goes down to sample 4. That call cannot wrap again, because the
            // last cell was handled above.
            current = 1;
            top = 0;
            cursor = 1;
            kova::beep();
            page_redraw(s, horizontal);
            kova::beep();
            step_move(s, horizontal ? Move::Down : Move::Right);
            return;
        }
        // A step past the end is refused, not shortened: with 100 samples, STEP10 from sample 95
        // gives 105 and the cursor stays where it is.
        const int next = current + st;
        if (next > count) {
            kova::beep();
        } else if (next <= top + page) {
            cursor = static_cast<int16_t>(cursor + st);
            current = static_cast<int16_t>(next);
        } else {
            // `top` and `current` rise by the same step, so the cursor keeps its place on the
            // page: from sample 19 with `top` 0, a step of 1 gives sample 20, `top` 1 and still
            // row 19.
            top = static_cast<int16_t>(top + st);
            current = static_cast<int16_t>(next);
            // `top` already has its new value here. With 20 samples and `top` 1, 21 > 20 asks for
            // the whole page; with 21 samples the page is full and overwriting its cells is
            // enough.
            scroll_redraw(s, horizontal, st != 1 || top + page + 1 > count);
        }
        return;
    }
    case Move::Left:
    case Move::Up: {
        bool horizontal = m == Move::Left;
        int16_t& current = horizontal ? s.current_variable : s.current_sample;
        int16_t& top = horizontal ? s.top_variable : s.top_sample;
        int16_t& cursor = horizontal ? s.cursor_column : s.cursor_row;
        int nc = current - st;
        if (nc < 1) {
            kova::beep();
            return;
        }
        current = static_cast<int16_t>(nc);
        if (nc >= top + 1) {
            cursor = static_cast<int16_t>(cursor - st);
            return;
        }
        // `top` stops at 0, so the cursor is worked out from it instead of being kept. From sample
        // 8 with `top` 5, a step of 7 gives sample 1, `top` 0 and cursor 1.
        top = static_cast<int16_t>(std::max(0, top - st));
        cursor = static_cast<int16_t>(nc - top);
        scroll_redraw(s, horizontal, st != 1);
        return;
    }
    }
}

}  // namespace

void print_at(int column, int row, const std::string& text)
{
    kova::Form& f = main_form();
    f.locate(column, row);
    f.print(text);
}

// Modes 1 to 4 pick an arrow; 0 and values outside the table give the full-width blank.
const char* movement_arrow(int16_t mode)
{
    static const char* const arrows[] = {"　", "→", "↓", "↑", "←"};
    return mode >= 0 && mode <= 4 ? arrows[mode] : arrows[0];
}

void compute_page_steps(Sheet& s, bool swap)
{
    long n = samples(s), v = variables(s);
    // Integer division sets the thresholds: 500 samples give STEP50 and STEP25, while 100 samples
    // give 10, which is not above 10, and so an empty text. `step_c` needs at least 60 variables.
    s.step_a = n / 10 > 10 ? step_label(n / 10) : "";
    s.step_b = n / 20 > 10 ? step_label(n / 20) : "";
    s.step_c = v / 10 > 5 ? step_label(v / 10) : "";
    // Swapped when both exist, so that an empty text never moves into `step_a` while `step_b` has
    // a step.
    if (swap && !s.step_a.empty() && !s.step_b.empty()) std::swap(s.step_a, s.step_b);
}

void check_sheet_names(Sheet& s)
{
    int generic = 0;
    for (const std::string& name : s.data->names)
        if (name.find("var") != std::string::npos) ++generic;
    // A single name containing "var" is tolerated; from two on, the headers fall back to variable
    // numbers. In the other case `names_shown` is left as it was.
    if (generic >= 2) {
        s.names_usable = 0;
        s.names_shown = 0;
    } else {
        s.names_usable = 1;
    }
}

std::string cell_mask_of(float value)
{
    char buf[8];
    kovaakim::aki4(value, 8, buf);
    // The length is given, so the 8 characters need no terminating zero.
    return std::string(buf, 8);
}

// Each cell is 64 by 18 pixels: the vertical lines run from 55 to 631 and enclose 9 columns, the
// horizontal ones from 18 to 360 and enclose 19 rows. The boxes come first, as they would paint
// over the lines.
void draw_sheet_frame()
{
    kova::Form& f = main_form();
    f.fill_box(0, 0, 646, 372, 1);
    f.fill_box(55, 18, 631, 360, 15);
    f.fill_box(167, 377, 225, 395, 15);
    for (int k = 1; k <= 20; ++k) f.line(55, 18 * k, 631, 18 * k, 1);
    for (int k = 1; k <= 10; ++k) f.line(64 * k - 9, 18, 64 * k - 9, 360, 1);
}

void draw_sheet_separators()
{
    kova::Form& f = main_form();
    f.line(0, 372, 646, 372, 15);
    f.line(0, 373, 646, 373, 1);
}

void draw_sheet_column_headers(const Sheet& s)
{
    kova::Form& f = main_form();
    f.color(6, 1);
    for (int k = 1; k <= 9; ++k) {
        int c = s.top_variable + k;
        // Blanked before the test, so that a header from the previous page disappears where there
        // is no variable any more.
        print_at(8 * k - 1, 0, "        ");
        if (c > variables(s)) continue;
        std::string text;
        if (s.names_shown == 1) {
            // The names count from 0 while variables count from 1, hence c - 1.
            const std::string& name = s.data->names[static_cast<size_t>(c - 1)];
            text = kova::sjis_left(name, 7) + " ";
        } else {
            text = "ﾍﾝｽｳ" + kova::format_using("### ", c);
        }
        print_at(8 * k - 1, 0, text);
    }
    f.color(0, 15);
}

void draw_sheet_row_headers(const Sheet& s)
{
    kova::Form& f = main_form();
    f.color(5, 1);
    for (int r = 1; r <= 19; ++r) {
        int sample = s.top_sample + r;
        print_at(0, r, sample <= samples(s) ? kova::format_using("###### ", sample) : "       ");
    }
    print_at(0, 0, " ｻﾝﾌﾟﾙ ");
    f.color(0, 15);
}

// The caller must pass a cell of the visible page, as the position is relative to its top: with
// `top_variable` 9 and `top_sample` 19, sample 20 of variable 10 lands at column 7, row 1.
void draw_cell(const Sheet& s, int16_t sample, int16_t variable)
{
    float x = s.data->at(sample, variable);
    print_at(8 * (variable - s.top_variable) - 1, sample - s.top_sample, kova::format_cell(cell_mask_of(x), x));
}

void redraw_visible_cells(Sheet& s) { draw_visible(s); }

// Blanks the 9 columns of 8 characters on all 19 rows in the colours now set, so the callers have
// colour 0 on 15 in force beforehand.
void clear_sheet_area()
{
    for (int r = 1; r <= 19; ++r) print_at(7, r, std::string(72, ' '));
}

void redraw_sheet_home(Sheet& s)
{
    kova::Form& f = main_form();
    s.step_count = 1;
    s.top_variable = 0;
    s.top_sample = 0;
    recompute_last_visible(s);
    f.color(0, 15);
    // draw_visible skips places without data, so the columns and rows beyond a small data set are
    // blanked here first.
    if (variables(s) < 10)
        for (int c = variables(s) + 1; c <= 9; ++c)
            for (int r = 1; r <= 19; ++r) print_at(8 * c - 1, r, "        ");
    if (samples(s) < 20)
        for (int r = samples(s) + 1; r <= 19; ++r)
            for (int c = 1; c <= 9; ++c) print_at(8 * c - 1, r, "        ");
    draw_sheet_column_headers(s);
    draw_sheet_row_headers(s);
    draw_visible(s);
    s.current_sample = 1;
    s.current_variable = 1;
    s.cursor_row = 1;
    s.cursor_column = 1;
    s.entry_buffer.clear();
    // Last, because it reads the current cell and prints at the cursor, both of which were set
    // just above.
    refresh_current_cell(s);
}

void redraw_sheet_at(Sheet& s, int16_t sample, int16_t variable)
{
    kova::Form& f = main_form();
    // The upper bound is at least 1 even for an empty data set, because std::clamp needs a lower
    // bound that is not above the upper one.
    sample = std::clamp<int16_t>(sample, 1, std::max<int16_t>(samples(s), 1));
    variable = std::clamp<int16_t>(variable, 1, std::max<int16_t>(variables(s), 1));
    s.step_count = 1;
    // The page is chosen in whole steps of 9 and 19 from the start: sample 40 gives `top_sample`
    // 38 and cursor row 2, variable 10 gives `top_variable` 9 and cursor column 1.
    s.top_variable = static_cast<int16_t>((variable - 1) / 9 * 9);
    s.top_sample = static_cast<int16_t>((sample - 1) / 19 * 19);
    recompute_last_visible(s);
    f.color(0, 15);
    if (s.top_sample + 20 > samples(s) || s.top_variable + 10 > variables(s)) clear_sheet_area();
    draw_sheet_column_headers(s);
    draw_sheet_row_headers(s);
    draw_visible(s);
    s.current_sample = sample;
    s.current_variable = variable;
    s.cursor_row = static_cast<int16_t>(sample - s.top_sample);
    s.cursor_column = static_cast<int16_t>(variable - s.top_variable);
    s.entry_buffer.clear();
    refresh_current_cell(s);
}

void return_to_sheet_home(Sheet& s)
{
    compute_page_steps(s, true);
    prompt_value();
    redraw_sheet_home(s);
}

void refresh_current_cell(Sheet& s)
{
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    load_entry_text(s);
    // An 'S' in the entry text marks a step such as "STEP25" rather than a number; the cell is
    // then printed in plain colours instead of the highlight.
    if (s.entry_buffer.find('S') == std::string::npos) {
        store_entry_text(s);
        float x = s.data->at(s.current_sample, s.current_variable);
        f.color(3, 15, 5);
        print_at(8 * s.cursor_column - 1, s.cursor_row, kova::format_cell(s.cell_mask, x));
        f.color(0, 15);
    } else {
        draw_current_cell_value(s);
    }
    if (s.enable_menus) s.enable_menus();
    f.set_pointer(kova::Pointer::Normal);
}

// Prints the cell without the highlight. When the cursor leaves a cell this must run before the
// position fields change, or the highlight would stay behind.
void draw_current_cell_value(Sheet& s)
{
    store_entry_text(s);
    kova::Form& f = main_form();
    f.color(0, 15);
    float x = s.data->at(s.current_sample, s.current_variable);
    print_at(8 * s.cursor_column - 1, s.cursor_row, kova::format_cell(s.cell_mask, x));
}

void move_cursor(Sheet& s, Move m)
{
    read_step_count(s);
    // A count above 1 means that the entry held a step, so there is no number to commit. Otherwise
    // the typed number belongs to the cell being left and is committed before step_move changes
    // the position.
    if (s.step_count > 1) {
        prompt_value();
    } else {
        commit_typed_number(s);
        draw_current_cell_value(s);
        s.entry_buffer.clear();
        show_entry_buffer(s);
    }
    step_move(s, m);
    end_move(s);
}

namespace {

// The cursor to (row, column) of the page after the typed number is
// committed and the cell reprinted.
void commit_and_place(Sheet& s, int16_t row, int16_t column)
{
    commit_typed_number(s);
    draw_current_cell_value(s);
    // No bounds are checked here: the position may lie beyond the data, and the caller has to
    // correct it before the cell is read.
    s.current_sample = static_cast<int16_t>(s.top_sample + row);
    s.current_variable = static_cast<int16_t>(s.top_variable + column);
    s.cursor_row = row;
    s.cursor_column = column;
}

void step_by(Sheet& s, long count, Move m)
{
    // The step travels through the entry text, as if the user had typed it, since move_cursor
    // takes its count from there.
    s.entry_buffer = "STEP" + std::to_string(count);
    move_cursor(s, m);
}

}  // namespace

namespace {

// The cursor to the last row (column) of the page, then on to the last
// sample (variable); when the data end on this page, there with a beep.
void jump_to_last(Sheet& s, bool horizontal)
{
    commit_and_place(s, horizontal ? 1 : 19, horizontal ? 9 : 1);
    const int16_t count = horizontal ? variables(s) : samples(s);
    int16_t& current = horizontal ? s.current_variable : s.current_sample;
    int16_t& cursor = horizontal ? s.cursor_column : s.cursor_row;
    if (current < count) {
        // With 100 samples and `top_sample` 0 the cursor stands on sample 19, so the step is 81:
        // `top_sample` becomes 81 and sample 100 lies on the bottom row.
        step_by(s, count - current, horizontal ? Move::Right : Move::Down);
        return;
    }
    // With 12 samples on the first page, `current` is 19 and 7 too far, so the cursor goes from
    // row 19 to row 12. This must precede the refresh, which reads the cell.
    cursor = static_cast<int16_t>(cursor - (current - count));
    current = count;
    kova::beep();
    refresh_current_cell(s);
}

}  // namespace

void jump_to_last_sample(Sheet& s) { jump_to_last(s, false); }

void jump_to_last_variable(Sheet& s) { jump_to_last(s, true); }

void jump_to_first_sample(Sheet& s)
{
    commit_and_place(s, 1, 1);
    // From a page with `top_sample` 38 the cursor is first put on sample 39; the step of 38 then
    // brings both the sample and the cursor row to 1.
    step_by(s, s.current_sample - 1, Move::Up);
}

void jump_to_first_variable(Sheet& s)
{
    commit_and_place(s, 1, 1);
    // As for the samples, but sideways: with `top_variable` 9 the cursor is put on variable 10 and
    // goes 9 to the left.
    step_by(s, s.current_variable - 1, Move::Left);
}

bool move_to_cell(Sheet& s, int16_t row, int16_t column)
{
    if (row < 1 || row > std::min<int>(samples(s), 19) || column < 1 || column > std::min<int>(variables(s), 9))
        return false;
    // A place on the page can still lie beyond the data: with 30 samples and `top_sample` 19, row
    // 12 would be sample 31. It is refused before anything is committed or moved.
    if (s.top_sample + row > samples(s) || s.top_variable + column > variables(s)) return false;
    commit_and_place(s, row, column);
    s.entry_buffer.clear();
    prompt_value();
    refresh_current_cell(s);
    return true;
}

}  // namespace kova::data
