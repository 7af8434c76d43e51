// The variable selection screen: one row per variable (number, mark, name),
// 15 variables to a page with 18 rows shown, a row cursor moved with the
// arrow keys, marks changed with keys, buttons or a click, and the chosen
// count checked against the program's bounds. Its page and cursor
// procedures are public: programs with lists of their own reuse them.
#include "frame.h"
#include "main_input.h"

#include "dialogs.h"
#include "forms.h"
#include "kovavill.h"
#include "text.h"

#include <algorithm>
#include <string>

namespace frame {

namespace {

VariableSelection& sel() { return state.selection; }

// The variable under the cursor.
int cursor_variable() { return (sel().page - 1) * 15 + sel().cursor_row; }

bool has_mark_texts() { return settings().mark_texts[0] != nullptr; }
bool has_state_texts() { return !state.selection.state_texts.empty(); }

// The number of marks the user steps through: 2, or the program's texts.
int16_t mark_count()
{
    // The program's state texts win over the settings' mark texts, here and in state_text, so that
    // the count and the texts shown belong together.
    if (has_state_texts()) return static_cast<int16_t>(state.selection.state_texts.size());
    if (!has_mark_texts()) return 2;
    int16_t n = 0;
    while (n < 4 && settings().mark_texts[n]) ++n;
    // Counts up to the first null, at most 4 texts.
    return n;
}

// `mark` indexes the program's own texts directly, so it must stay below mark_count() when there
// are such texts.
std::string state_text(int16_t mark)
{
    if (has_state_texts()) return state.selection.state_texts[static_cast<size_t>(mark)];
    if (has_mark_texts()) return settings().mark_texts[mark];
    if (mark == kBarred) return settings().barred_state_text ? settings().barred_state_text : "";
    return mark == 1 ? "  使用  " : " 未使用 ";
}

// A barred row (only in a list of used and not used).
bool barred(int16_t mark) { return !has_mark_texts() && !has_state_texts() && mark == kBarred; }

// Only notes the click; the key loop acts on it in its next pass. A second click before that
// replaces the first.
void record_click(kova::Mouse kind, int x, int y)
{
    sel().clicked = true;
    sel().click_kind = kind;
    sel().mouse_x = static_cast<int16_t>(x);
    sel().mouse_y = static_cast<int16_t>(y);
}

// The mouse traps of the list: the left button, and with marks of the
// program's own the right button and the double click too.
void set_selection_traps(bool on)
{
    kova::set_mouse_trap(kova::Mouse::Left, on);
    if (!has_mark_texts()) return;
    kova::set_mouse_trap(kova::Mouse::Right, on);
    kova::set_mouse_trap(kova::Mouse::DoubleLeft, on);
}

// Prints at the present cursor row, so the cursor has to be taken off before cursor_row changes,
// or the old row stays highlighted.
void print_state_text(int fg, int bg)
{
    kova::Form& f = main_form();
    f.locate(11, sel().cursor_row + 1);
    f.color(fg, bg);
    f.print(state_text(sel().marks[static_cast<size_t>(cursor_variable())]));
    f.color(7, 14);
    // Background 0 is the cursor's colour: the hook gets true when the cursor is drawn and false
    // when it is taken off.
    if (hooks().selection_cursor_drawn) hooks().selection_cursor_drawn(bg == 0);
}

// `variable` is the row in the list, the same index as in sel().marks; it equals the variable's
// number when sel().numbers is empty.
void mark_set(int variable, int16_t mark)
{
    if (hooks().selection_mark_set) hooks().selection_mark_set(variable, mark);
}

// Sets the mark under the cursor; a barred row keeps its mark.
void set_cursor_mark(int16_t mark)
{
    int16_t& m = sel().marks[static_cast<size_t>(cursor_variable())];
    if (barred(m)) return;
    m = mark;
    mark_set(cursor_variable(), mark);
}

// A variable whose name holds the settings' barring text.
bool barred_by_name(int variable)
{
    const char* text = settings().barred_name_text;
    return text && state.data.names[static_cast<size_t>(variable - 1)].find(text) != std::string::npos;
}

// The number of rows of the list.
int16_t list_rows()
{
    return sel().numbers.empty() ? state.data.variables : static_cast<int16_t>(sel().numbers.size());
}

// The variable of a row of the list.
int listed_variable(int row) { return sel().numbers.empty() ? row : sel().numbers[static_cast<size_t>(row - 1)]; }

void draw_selection_screen_step()
{
    kova::data::DataSet& d = state.data;
    // The substitute names go into the data set itself, so whatever reads the names later finds
    // them too.
    for (int i = 1; i <= d.variables; ++i)
        if (d.names[static_cast<size_t>(i - 1)].empty()) d.names[static_cast<size_t>(i - 1)] = "var " + std::to_string(i);
    kova::Form& f = main_form();
    f.color(0, 14);
    sel().row_total = list_rows();
    f.cls(0);
    // Page and cursor start again, but the marks are left alone: after a refused choice the user
    // finds the earlier marks and can correct them.
    sel().page = 1;
    f.locate(0, 0);
    f.color(1, 14);
    const Settings& s = settings();
    if (sel().heading) {
        f.print(std::string(6, ' ') + sel().heading);
    } else {
        f.print(std::string(static_cast<size_t>(s.selection_heading_indent), ' ') + s.selection_heading +
                std::string(static_cast<size_t>(s.selection_bounds_gap), ' '));
        f.color(s.selection_bounds_color, 14, has_mark_texts() ? 5 : 4);
        f.print(s.selection_bounds);
    }
    if (!sel().note.empty()) {
        f.locate(sel().note_column, 0);
        f.color(sel().note_color, 14);
        f.print(sel().note);
    }
    if (!sel().subheading.empty()) {
        f.locate(0, 1);
        f.color(7, 14);
        f.print(sel().subheading);
    }
    f.locate(7, 21);
    f.color(2, 14);
    f.print(sel().hint ? sel().hint : "矢印・数字キーで変更≫ 実行 (Esc)");
    f.color(0, 14);
    for (kova::Mouse kind : {kova::Mouse::Left, kova::Mouse::Right, kova::Mouse::DoubleLeft})
        kova::on_mouse(kind, [kind](int x, int y) { record_click(kind, x, y); });
    // Cleared before the traps go on, so that a click left from an earlier screen does not change
    // a mark here.
    sel().clicked = false;
    set_selection_traps(true);
    sel().cursor_row = 1;
    if (hooks().selection_grid) hooks().selection_grid();
    else draw_selection_grid();
    show_selection_page_buttons();
}

void show_selection_page_buttons_step()
{
    kova::Form& f = main_form();
    // The page goes first, since it prints every row's mark without the cursor;
    // selection_cursor_on then prints over the cursor's row.
    draw_selection_page();
    selection_cursor_on();
    sel().previous_page_shown = sel().page >= 2;
    if (sel().previous_page_shown) {
        show_button5();
        f.control("BUTTON5").set_caption("↑");
    }
    // A page has 15 rows of its own and shows up to 3 more. 18 rows therefore fit on page 1, while
    // 19 need a second page, which starts at row 16.
    sel().next_page_shown = sel().row_total > sel().page * 15 + 3;
    if (sel().next_page_shown) {
        show_button4();
        f.control("BUTTON4").set_caption("↓");
    }
    if (settings().all_variables_button && !sel().without_all_button) {
        show_buttons_2_1();
        f.control("BUTTON2").set_caption("全変数");
    } else {
        show_button1();
    }
    f.control("BUTTON1").set_caption(sel().end_caption ? sel().end_caption : "実行");
    if (sel().key_loop) transfer(sel().key_loop);
    selection_key_loop();
}

// The two flags tell which buttons are on the form. They are reset here, so a second call hides
// nothing.
void hide_page_buttons()
{
    if (sel().next_page_shown) hide_button4();
    if (sel().previous_page_shown) hide_button5();
    sel().next_page_shown = sel().previous_page_shown = false;
}

void change_selection_page_step()
{
    kova::Form& f = main_form();
    // Blanks all the lines a page can use, because the next page may be shorter: with 40 rows page
    // 2 shows 18 and page 3 only 10, and the rest of page 2 would stay.
    for (int row = 2; row <= 20; ++row) {
        f.locate(0, row);
        f.print(std::string(78, ' '));
    }
    hide_page_buttons();
    hide_buttons_2_1();
    show_selection_page_buttons();
}

// Does not return: the page is redrawn and the key loop entered anew, so statements after a call
// do not run. Only the lower limit is kept here; callers see to it that a next page exists.
[[noreturn]] void turn_page(int page, int cursor_row)
{
    sel().page = static_cast<int16_t>(std::max(1, page));
    sel().cursor_row = static_cast<int16_t>(cursor_row);
    change_selection_page();
}

void accept_selection()
{
    set_selection_traps(false);
    hide_buttons_2_1();
    hide_page_buttons();
    // Element 0 of the marks is unused, as rows count from 1. Only mark 1 counts as chosen; marks
    // 2 and 3 do not.
    int chosen = static_cast<int>(std::count(sel().marks.begin() + 1, sel().marks.end(), int16_t{1}));
    sel().chosen_count = static_cast<float>(chosen);
    if (hooks().accept_selection) transfer(hooks().accept_selection);
    check_chosen_count();
}

}  // namespace

// Works from sel().chosen_count and does not look at the marks, so the count must be set before
// the call.
void check_chosen_count()
{
    const int chosen = static_cast<int>(sel().chosen_count);
    if (chosen == 0) {
        if (settings().empty_choice == EmptyChoice::AskRestart) ask_restart();
        end_program();
    }
    const Settings& s = settings();
    // An upper bound of 0 means none. The beep is the only notice before the screen comes back.
    if ((s.selection_upper > 0 && chosen > s.selection_upper) || chosen < s.selection_lower) {
        kova::beep();
        draw_selection_screen();
    }
    // With a margin of 2 and 10 samples, 8 chosen variables pass (10 - 8 = 2) and 9 are refused. A
    // margin of 0 turns the check off.
    if (s.selection_sample_margin > 0 && state.data.samples - chosen < s.selection_sample_margin) {
        kova::message_box("選択する変数がサンプル数に比べて多すぎます", kova::Buttons::Ok, kova::Icon::Stop,
                          state.program_label);
        draw_selection_screen();
    }
    transfer(hooks().after_selection ? hooks().after_selection : reset_main_screen);
}

namespace {

// A click recorded by the mouse trap: the row under it toggles.
void act_on_click()
{
    sel().clicked = false;
    int16_t row = 0;
    kovavill::shol(sel().rows_on_page, sel().mouse_x, sel().mouse_y, row);
    // Row 0 means the click hit no row; only a left click is then offered to the hook, and the
    // cursor stays.
    if (row == 0) {
        if (sel().click_kind == kova::Mouse::Left && hooks().selection_other_click)
            hooks().selection_other_click(sel().mouse_x, sel().mouse_y);
        return;
    }
    selection_cursor_off();
    sel().cursor_row = row;
    if (sel().click_kind == kova::Mouse::Left) {
        selection_cursor_toggle();
        return;
    }
    // The right button sets mark 2 and the double click mark 3. Their traps are on only when the
    // settings have mark texts.
    set_cursor_mark(sel().click_kind == kova::Mouse::Right ? 2 : 3);
    selection_cursor_on();
}

}  // namespace

void turn_selection_page(int page, int cursor_row) { turn_page(page, cursor_row); }

void selection_cursor_down()
{
    selection_cursor_off();
    ++sel().cursor_row;
    // Past the last row the cursor wraps to the first row of page 1. This test comes before the
    // page test, which would otherwise be made with a row that does not exist.
    if (cursor_variable() > sel().row_total) turn_page(1, 1);
    // Rows 16 to 18 are the next page's first rows, except on the last page.
    if (sel().cursor_row > 15 && sel().row_total >= sel().page * 15 + 4) turn_page(sel().page + 1, 1);
    selection_cursor_on();
}

void selection_cursor_up()
{
    selection_cursor_off();
    if (sel().cursor_row > 1) {
        --sel().cursor_row;
    } else if (sel().page == 1) {
        kova::beep();
    } else {
        // Back to row 15, not 18: row 1 of page 2 is row 16 of the list, and the row above it is
        // the 15th of page 1.
        turn_page(sel().page - 1, 15);
    }
    selection_cursor_on();
}

namespace {

void selection_key_loop_step()
{
    for (;;) {
        if (sel().clicked) act_on_click();
        // Drops an older press, so take_button sees only one that arrives during inkey.
        state.event_code = 0;
        std::string key = kova::inkey();
        const Button button = take_button();
        if (button == Button::End) accept_selection();
        // The button for all variables takes the path of the A key and replaces a key typed in the
        // same pass.
        if (button == Button::Run && settings().all_variables_button) key = "A";
        if (button == Button::NextPage) turn_page(sel().page + 1, 1);
        if (button == Button::PreviousPage) turn_page(sel().page - 1, 15);
        if (key.size() != 1) continue;
        switch (key[0]) {
        case 27: accept_selection(); break;
        case 28: selection_cursor_toggle(); break;
        case 29: {
            int16_t m = sel().marks[static_cast<size_t>(cursor_variable())];
            // Steps back and wraps: with 3 marks, 2 becomes 1 and 0 becomes 2.
            if (!barred(m)) set_cursor_mark(m - 1 < 0 ? static_cast<int16_t>(mark_count() - 1) : static_cast<int16_t>(m - 1));
            selection_cursor_on();
            break;
        }
        case 'A':
        case 'a':
            if (!settings().all_variables_button) break;
            // Here i is a row of the list, so it is turned into a variable number before the name
            // is looked up. Barred rows keep their marks.
            for (size_t i = 1; i < sel().marks.size(); ++i)
                if (sel().marks[i] != kBarred && !barred_by_name(listed_variable(static_cast<int>(i)))) {
                    sel().marks[i] = 1;
                    mark_set(static_cast<int>(i), 1);
                }
            // Does not return, so control cannot fall into the digit cases below.
            turn_page(1, 1);
        case '1':
        case '0':
        case '2':
        case '3':
            // A digit with no mark of its own is ignored: with 2 marks only 0 and 1 work.
            if (key[0] - '0' >= mark_count()) break;
            set_cursor_mark(static_cast<int16_t>(key[0] - '0'));
            selection_cursor_on();
            break;
        case 30: selection_cursor_up(); break;
        case 31: selection_cursor_down(); break;
        default: break;
        }
    }
}

}  // namespace

void select_variables()
{
    // One element more than rows, so that row numbers index it directly. The marks are cleared
    // before the hook runs, so marks the hook sets are kept.
    sel().marks.assign(static_cast<size_t>(list_rows()) + 1, 0);
    if (hooks().prepare_selection) hooks().prepare_selection();
    draw_selection_screen();
}

// These four hand their step to transfer and do not come back, which turn_page, being noreturn,
// relies on.
void draw_selection_screen() { transfer(draw_selection_screen_step); }
void show_selection_page_buttons() { transfer(show_selection_page_buttons_step); }
void selection_key_loop() { transfer(selection_key_loop_step); }
void change_selection_page() { transfer(change_selection_page_step); }

void draw_selection_grid()
{
    kova::Form& f = main_form();
    f.fill_box(50, 34, 452, 362, 0);
    f.fill_box(52, 36, 450, 360, 10);
    f.line(87, 36, 87, 360, 0);
    f.line(153, 36, 153, 360, 0);
    // 18 rows of 18 units fill the box from 36 to 360, so 17 lines divide them.
    for (int i = 1; i <= 17; ++i) f.line(52, 36 + 18 * i, 450, 36 + 18 * i, 0);
}

void draw_selection_page()
{
    VariableSelection& s = sel();
    // The last page shows what is left: 40 rows leave 40 - 30 = 10 on page 3. Clicks are matched
    // against this count too.
    s.rows_on_page = static_cast<int16_t>(s.row_total > s.page * 15 + 3 ? 18 : s.row_total - (s.page - 1) * 15);
    kova::Form& f = main_form();
    for (int r = 1; r <= s.rows_on_page; ++r) {
        const int row = (s.page - 1) * 15 + r;
        const int v = listed_variable(row);
        std::string number = std::to_string(v);
        f.locate(1, r + 1);
        f.color(0, 14);
        // Right-aligned in 3 columns; the min keeps the unsigned subtraction from wrapping for a
        // number of 4 digits or more.
        f.print("ﾍﾝｽｳ  " + std::string(3 - std::min<size_t>(3, number.size()), ' ') + number);
        f.locate(11, r + 1);
        f.color(7, 14);
        int16_t mark = s.marks[static_cast<size_t>(row)];
        f.print(state_text(mark));
        f.locate(21, r + 1);
        // Blanks the name field first, so that a shorter name leaves nothing of an older one.
        f.print(std::string(57, ' '));
        f.locate(21, r + 1);
        f.color(barred(mark) || barred_by_name(v) ? 2 : settings().selection_name_color, 14);
        f.print(kova::sjis_left(state.data.names[static_cast<size_t>(v - 1)], 34));
    }
    f.color(0, 14);
    if (hooks().selection_page_drawn) hooks().selection_page_drawn();
}

void selection_cursor_on() { print_state_text(7, 0); }
void selection_cursor_off() { print_state_text(7, 14); }

void selection_cursor_toggle()
{
    int16_t m = sel().marks[static_cast<size_t>(cursor_variable())];
    if (!barred(m)) set_cursor_mark(m + 1 >= mark_count() ? 0 : static_cast<int16_t>(m + 1));
    // Drawn even when a barred row kept its mark, because act_on_click has taken the cursor off
    // before calling this.
    selection_cursor_on();
}

// Gives the row in the list: with sel().numbers holding 4, 7, 9, the second row gives 2, not 7.
int selection_cursor_variable() { return cursor_variable(); }

}  // namespace frame
