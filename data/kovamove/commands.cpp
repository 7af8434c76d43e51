// The mover's main loop and its commands: the cursor moves, the page, jump
// and end buttons, the copy start and end, the insert and the release of a
// range, and the end that writes the column back.
#include "kovamove.h"

#include "files.h"
#include "forms.h"
#include "kova_dll.h"
#include "kovaakim.h"
#include "kovasexi.h"
#include "programs.h"
#include "work_files.h"

#include <initializer_list>
#include <utility>

namespace kovamove {

namespace {

// Runs an endless loop of passes, each turning one stored form event or key into a cursor move, a
// view change or a step of the block move. state.range gates the steps: 0 lets a block start, 1
// makes cursor moves mark samples, 2 lets the closed block be inserted before the cursor's sample.
// In this loop the column changes only on an insert, which works from copies taken at the copy
// end.
kova::Form& main_form() { return kova::form("MAINFORM"); }
int16_t cursor_sample() { return static_cast<int16_t>(state.top + state.row); }
bool marked(int sample) { return state.marks[static_cast<size_t>(sample)] == 1; }

// The cursor leaves its row: the insert marker goes, and the row shows as
// marked (the open range takes it) or as its mark says.
void leave_cursor_row()
{
    if (state.range == 2) erase_insert_marker();
    draw_row(state.row, state.range == 1 || marked(cursor_sample()) ? Style::Marked : Style::Plain);
}

// The cursor lands on its row: in an open range the row joins the block.
void land_cursor_row()
{
    if (state.range == 2) draw_insert_marker();
    draw_row(state.row, state.range == 1 ? Style::MarkCurrent : Style::Cursor);
    if (state.range != 1) show_navigation_buttons();
}

// The view from the top, after an insert or a release.
void redraw_from_top()
{
    state.top = 0;
    state.row = 1;
    print_sample_numbers();
    redraw_rows();
    draw_cursor_row();
    show_navigation_buttons();
}

// The menu items' enabled states.
void set_items(std::initializer_list<std::pair<const char*, bool>> items)
{
    for (auto [item, on] : items) main_form().set_menu_enabled(item, on);
}

// Must run before redraw_from_top, which colours rows by the marks and keeps the buttons hidden
// while a range is open.
void clear_range()
{
    kovaakim::aki1(state.n, state.marks.data());
    state.range = 0;
}

// One pass: the command a form event stored, else a key.
void pass()
{
    // Cleared before inkey and tested after it, so no command carries over into the next pass. A
    // stored command replaces the key, but the range tests below still apply to it.
    state.end_command = false;
    state.range_code = state.move_code = state.copy_code = state.button_code = 0;
    std::string key = kova::inkey();
    if (state.end_command) key = "\x1b";
    else if (state.range_code == 2) key = "insert";
    else if (state.range_code == 1) key = "r";
    else if (state.move_code == 1) key = "\x1f";
    else if (state.move_code == 2) key = "\x1e";
    else if (state.copy_code == 2) key = "e";
    else if (state.copy_code == 1) key = "s";
    else if (state.button_code != 0) {
        page_button(state.button_code);
        return;
    }
    if (key.empty()) return;
    if (key == "\x1b") end_mover();
    if (key == "\x1f") move_down();
    else if (key == "\x1e") move_up();
    else if (key == "r" || key == "R") release_range();
    else if ((key == "e" || key == "E") && state.range == 1) copy_end();
    else if ((key == "s" || key == "S") && state.range == 0) copy_start();
    else if ((key == "i" || key == "I" || key == "insert") && state.range == 2) insert_block();
}

}  // namespace

void main_loop()
{
    for (;;) pass();
}

void move_down()
{
    // Comes before row changes, because the old row and its insert marker are found through
    // state.row.
    leave_cursor_row();
    ++state.row;
    if (cursor_sample() > state.n) {
        kova::beep();
        --state.row;
    } else if (state.row > 19) {
        // The cursor stays on the last row and the view moves instead: from top 0, row 19, the
        // next sample 20 shows at top 1, row 19.
        state.row = 19;
        ++state.top;
        print_sample_numbers();
        redraw_rows();
    }
    land_cursor_row();
}

void move_up()
{
    leave_cursor_row();
    --state.row;
    if (state.row < 1 && state.top == 0) {
        kova::beep();
        state.row = 1;
    } else if (state.row < 1) {
        state.row = 1;
        --state.top;
        print_sample_numbers();
        redraw_rows();
    }
    land_cursor_row();
}

void page_button(int n)
{
    // Paging would leave gaps in the marks of an open range. The shown flag also serves as the
    // bounds check, since the switch below tests nothing itself.
    if (state.range == 1 || !state.shown[static_cast<size_t>(n)]) return;
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    if (state.range == 2) erase_insert_marker();
    switch (n) {
    case 1: state.top = static_cast<int16_t>(state.top - 19); break;
    case 2: state.top = static_cast<int16_t>(state.top + 19); break;
    case 3: state.top = 0; state.row = 1; break;
    case 4: state.top = static_cast<int16_t>(state.n - 19); state.row = 19; break;
    case 5: state.top = static_cast<int16_t>(state.top - state.jump_step); break;
    default: state.top = static_cast<int16_t>(state.top + state.jump_step); break;
    }
    print_sample_numbers();
    redraw_rows();
    draw_cursor_row();
    if (state.range == 2) draw_insert_marker();
    f.set_pointer(kova::Pointer::Normal);
    show_navigation_buttons();
}

void copy_start()
{
    state.range = 1;
    set_items({{"MENU010", false}, {"MENU011", true}, {"MENU020", true}});
    draw_row(state.row, Style::MarkCurrent);
    show_navigation_buttons();
}

void copy_end()
{
    kova::Form& f = main_form();
    state.range = 2;
    set_items({{"MENU011", false}, {"MENU021", true}});
    f.set_pointer(kova::Pointer::Hourglass);
    draw_row(state.row, Style::MarkCurrent);
    draw_cursor_row();
    kovasexi::move(state.n, state.column.data(), state.column_copy.data());
    std::vector<float> unused(state.column.size());
    kova_dll::mine(state.n, state.marks.data(), unused.data(), state.first, state.count);
    state.last = static_cast<int16_t>(state.first + state.count - 1);
    // The arrays are 1-based, so the pointer stands one before the block: with first 5 and count
    // 3, last is 7 and element 1 from here is sample 5.
    kovasexi::move(state.count, state.column_copy.data() + state.first - 1, state.block_copy.data());
    draw_insert_marker();
    // The jump buttons come back with the next move.
    show_navigation_buttons(false);
    f.set_pointer(kova::Pointer::Normal);
}

// Puts the block before sample s. A cursor inside the block, or directly after it where the order
// would not change, only beeps and leaves the range closed for another try.
void insert_block()
{
    const int16_t s = cursor_sample();
    if (marked(s)) {
        kova::beep();
        kova::beep();
        return;
    }
    if (s == state.last + 1) {
        kova::beep();
        return;
    }
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    std::vector<float>& column = state.column;
    // The shifts can overlap, so they read the snapshot from the copy end; column itself could
    // already hold overwritten values.
    const std::vector<float>& copy = state.column_copy;
    if (s < state.first) {
        // With block 5..7 and s = 2, samples 2..4 go to 5..7, leaving 2..4 for the block.
        for (int k = s; k <= state.first - 1; ++k) column[static_cast<size_t>(k + state.count)] = copy[static_cast<size_t>(k)];
        kovaakim::aki2(state.count, s, column.data(), state.block_copy.data());
    } else {
        // With block 5..7 and s = 10, samples 8 and 9 go to 5 and 6, leaving 7..9 for the block;
        // sample 10 stays.
        for (int k = state.last + 1; k <= s - 1; ++k) column[static_cast<size_t>(k - state.count)] = copy[static_cast<size_t>(k)];
        kovaakim::aki3(state.count, s, column.data(), state.block_copy.data());
    }
    set_items({{"MENU010", true}, {"MENU020", false}, {"MENU021", false}});
    clear_range();
    // Done before the redraw sets row to 1, or the marker would stay on the old row.
    erase_insert_marker();
    redraw_from_top();
    f.set_pointer(kova::Pointer::Normal);
}

// The column needs no restoring, since marking and the copy end leave it unchanged.
void release_range()
{
    erase_insert_marker();
    set_items({{"MENU020", false}, {"MENU010", true}, {"MENU011", false}, {"MENU021", false}});
    clear_range();
    redraw_from_top();
}

// A block marked but not yet inserted has no effect on the order written.
void end_mover()
{
    kova::delete_if_exists(kova::work::kMovedColumn);
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    kovasexi::foup(1, state.n, state.column.data(), kova::work::kMovedColumn);
    f.set_pointer(kova::Pointer::Normal);
    kova::end_program_now();
}

}  // namespace kovamove
