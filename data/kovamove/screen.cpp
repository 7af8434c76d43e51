// The mover's screen: the sample-number column, the value rows in their
// styles, the insert marker and the navigation buttons.
#include "kovamove.h"

#include "forms.h"
#include "mask.h"
#include "sheet.h"

#include <algorithm>

namespace kovamove {

namespace {

// Paints a view of 19 rows in which screen row r shows sample state.top + r, so callers set top
// and row first and then repaint. Rows are drawn from the marks and the cursor is painted over
// them afterwards. Drawing is not free of side effects: one row style also sets a mark, and the
// button routines keep the shown flags that page_button obeys.
kova::Form& main_form() { return kova::form("MAINFORM"); }

// The buttons' captions by number (BUTTON1..BUTTON6).
const char* const kCaptions[7] = {"", "Page↑", "Page↓", "上端↑", "下端↓", "Jump↑", "Jump↓"};

void hide_nav_button(int n)
{
    kova::Control b = main_form().control("BUTTON" + std::to_string(n));
    b.set_caption("");
    b.set_visible(false);
    state.shown[static_cast<size_t>(n)] = false;
}

}  // namespace

void print_sample_numbers()
{
    kova::Form& f = main_form();
    f.color(13, 2, 4);
    for (int r = 1; r <= 19; ++r) {
        f.locate(0, r);
        f.print(kova::format_using("######", state.top + r) + " ");
    }
    f.locate(0, 0);
    f.print(" ｻﾝﾌﾟﾙ ");
    f.color(7, 2, 4);
}

void draw_row(int16_t row, Style style)
{
    const int sample = state.top + row;
    if (sample < 1 || sample > state.n) return;
    kova::Form& f = main_form();
    switch (style) {
    case Style::Plain: f.color(7, 2, 4); break;
    case Style::Cursor: f.color(3, 2, 5); break;
    case Style::Marked: f.color(2, 2, 4); break;
    case Style::MarkCurrent:
        f.color(14, 2, 5);
        // The mark is set here, so drawing the cursor row in an open range is what adds its sample
        // to the block.
        state.marks[static_cast<size_t>(sample)] = 1;
        break;
    }
    const float value = state.column[static_cast<size_t>(sample)];
    f.locate(7, row);
    f.print(kova::format_using(kova::data::cell_mask_of(value), value));
    f.color(7, 2, 4);
}

void redraw_rows()
{
    // Rows past the last sample are not blanked; none go stale, because top stays 0 for short
    // columns and top + 19 never passes n otherwise.
    const int rows = std::min(state.n - state.top, 19);
    for (int16_t r = 1; r <= rows; ++r)
        draw_row(r, state.marks[static_cast<size_t>(state.top + r)] == 1 ? Style::Marked : Style::Plain);
}

void draw_cursor_row() { draw_row(state.row, Style::Cursor); }

void draw_insert_marker()
{
    kova::Form& f = main_form();
    f.color(2, 2, 4);
    f.locate(16, state.row);
    f.print("⇔ 挿入？");
    f.color(7, 2, 4);
}

void erase_insert_marker()
{
    kova::Form& f = main_form();
    f.locate(16, state.row);
    f.print(std::string(10, ' '));
}

void show_nav_button(int n)
{
    kova::Control b = main_form().control("BUTTON" + std::to_string(n));
    b.set_font("ＭＳ Ｐゴシック", 12);
    b.set_caption(kCaptions[n]);
    b.set_visible(true);
    state.shown[static_cast<size_t>(n)] = true;
}

void hide_navigation_buttons()
{
    for (int n = 1; n <= 6; ++n)
        if (state.shown[static_cast<size_t>(n)]) hide_nav_button(n);
}

// The rules keep every page, jump and end move inside 1..n.
void show_navigation_buttons(bool with_jumps)
{
    hide_navigation_buttons();
    // Up to 19 samples fit in one view, so there is nowhere to page.
    if (state.range == 1 || state.n < 20) return;
    // With n = 100, top 62 still allows a page: top becomes 81 and row 19 is sample 100.
    if (state.n > state.top + 37) show_nav_button(2);
    if (state.top > 18) show_nav_button(1);
    show_nav_button(4);
    show_nav_button(3);
    // From 200 samples on, jump_step (n / 10) is at least 20, more than a page of 19.
    if (!with_jumps || state.n < 200) return;
    if (state.top + state.jump_step + 18 < state.n) show_nav_button(6);
    if (state.top > state.jump_step) show_nav_button(5);
}

}  // namespace kovamove
