// The two list screens of the program: the covariates (a used mark and an
// interaction mark per variable) and the batch's analysed variables (a used
// mark). 15 variables to a page with 18 rows shown, a row cursor moved with
// the arrow keys, marks changed with keys or a click.
#include "kovaancv.h"

#include "forms.h"
#include "frame.h"
#include "main_input.h"
#include "kovavill.h"
#include "mask.h"
#include "number_text.h"
#include "text.h"

#include <algorithm>
#include <string>

namespace kovaancv {

namespace {

// Runs one keyboard and mouse loop for both lists, with the state in st.list and in
// st.batch_marks, whose being non-empty picks the batch list. An entry step sizes the marks, draws
// the frame through open_list and goes to show_page, which draws the rows and enters
// list_key_loop. The loop changes marks in place, while a page change or the end of the list
// leaves it through frame::transfer. The covariate list must be finished before the batch list
// opens, since it fills the covariate flags that the batch list colours by.
MarkList& list() { return st.list; }
kova::Form& form() { return frame::main_form(); }

// The covariate list (with its interaction column) or the batch list.
bool batch_list() { return !st.batch_marks.empty(); }

// Pages advance by 15 although 18 rows show, so row 1 of page 2 is variable 16, which is also row
// 16 of page 1.
int cursor_variable() { return (list().page - 1) * 15 + list().row; }

// With 18 variables page 1 holds them all; with 20 it shows 18 and page 2 shows the five from 16
// to 20.
int rows_on_page()
{
    const int p = list().page;
    return k() > 15 * p + 3 ? 18 : k() - 15 * (p - 1);
}

// Each text fills eight columns, a full-width character taking two, so a new mark covers the old
// one completely.
std::string mark_text(int16_t mark)
{
    if (batch_list()) return mark == 1 ? "　使用　" : " 未使用 ";
    return mark == 1 ? "  使用  " : " 未使用 ";
}

// Returns a reference, so callers change the stored mark through it. Variables count from 1 and
// entry 0 is unused, which is why the vectors are sized k() + 1.
int16_t& mark(int v)
{
    return (batch_list() ? st.batch_marks : list().marks)[static_cast<size_t>(v)];
}

void print_at(int column, int row, const std::string& text, int fg)
{
    form().locate(column, row);
    form().color(fg, 14);
    form().print(text);
    form().color(0, 14);
}

// Draws only the cursor's row. Whoever moves the cursor calls it with false before changing the
// row or page, or the old row would stay highlighted.
void draw_mark(bool highlighted)
{
    form().locate(11, list().row + 1);
    form().color(7, highlighted ? 0 : 14);
    form().print(mark_text(mark(cursor_variable())));
    form().color(0, 14);
}

void draw_interaction(int v, int row)
{
    // The blanks come first so that a mark just switched off disappears from the screen.
    print_at(61, row + 1, std::string(10, ' '), 0);
    if (list().interaction[static_cast<size_t>(v)] == 1) print_at(62, row + 1, "検討する", 0);
}

// A name shown in colour 2: the split variable, and on the batch list the
// covariates.
bool shown_barred(int v)
{
    if (v == st.split_variable) return true;
    return batch_list() && st.covariate_flags[static_cast<size_t>(v)] == 1;
}

void draw_page()
{
    for (int r = 1; r <= rows_on_page(); ++r) {
        const int v = (list().page - 1) * 15 + r;
        print_at(1, r + 1, kova::format_using("ﾍﾝｽｳ  ###", v), 0);
        print_at(11, r + 1, mark_text(mark(v)), 7);
        print_at(21, r + 1, std::string(57, ' '), 0);
        if (!batch_list()) print_at(61, r + 1, std::string(10, ' '), 0);
        // Cut to 34, a name starting at column 21 ends before the interaction column at 61.
        print_at(21, r + 1, kova::sjis_left(name(v), 34), shown_barred(v) ? 2 : 0);
        if (!batch_list()) draw_interaction(v, r);
    }
}

[[noreturn]] void list_key_loop();

[[noreturn]] void show_page()
{
    draw_page();
    draw_mark(true);
    list().previous_shown = list().page > 1;
    if (list().previous_shown) {
        frame::show_button5();
        form().control("BUTTON5").set_caption("↑");
    }
    // The same limit as in rows_on_page: 18 variables need no second page, 19 do.
    list().next_shown = k() > 15 * list().page + 3;
    if (list().next_shown) {
        frame::show_button4();
        form().control("BUTTON4").set_caption("↓");
    }
    frame::show_button1();
    form().control("BUTTON1").set_caption(batch_list() ? "実行" : "終了");
    list_key_loop();
}

void hide_list_buttons()
{
    // The flags tell which arrow buttons this page showed, so they are read before being cleared.
    if (list().next_shown) frame::hide_button4();
    if (list().previous_shown) frame::hide_button5();
    list().next_shown = list().previous_shown = false;
    frame::hide_button1();
}

// Control does not come back to the caller: show_page starts a new key loop for the new page.
[[noreturn]] void new_page(int page, int row)
{
    list().page = static_cast<int16_t>(std::max(1, page));
    list().row = static_cast<int16_t>(row);
    for (int r = 2; r <= 20; ++r) print_at(0, r, std::string(78, ' '), 0);
    hide_list_buttons();
    frame::transfer(show_page);
}

void set_mark(int16_t value)
{
    mark(cursor_variable()) = value;
    // An interaction is kept only for a used covariate, so unmarking the variable drops its
    // interaction too; toggle_interaction holds the same rule from the other side.
    if (!batch_list() && value == 0) {
        list().interaction[static_cast<size_t>(cursor_variable())] = 0;
        print_at(61, list().row + 1, std::string(10, ' '), 0);
    }
    draw_mark(true);
}

void toggle_interaction()
{
    const int v = cursor_variable();
    if (list().marks[static_cast<size_t>(v)] != 1) return;
    int16_t& m = list().interaction[static_cast<size_t>(v)];
    m = static_cast<int16_t>(m + 1 > 1 ? 0 : m + 1);
    draw_interaction(v, list().row);
}

void act_on_click()
{
    // Cleared first, so that one click is acted on once.
    list().clicked = false;
    const auto rows = static_cast<int16_t>(rows_on_page());
    int16_t row = 0;
    kovavill::shol(rows, list().mouse_x, list().mouse_y, row);
    // Row 0 means the click hit no mark; only then, and only on the covariate list, is the
    // interaction column tried.
    if (row != 0) {
        draw_mark(false);
        list().row = row;
        set_mark(static_cast<int16_t>(mark(cursor_variable()) + 1 > 1 ? 0 : 1));
        return;
    }
    if (batch_list()) return;
    kovavill::shom(rows, list().mouse_x, list().mouse_y, row);
    if (row == 0) return;
    draw_mark(false);
    list().row = row;
    draw_mark(true);
    toggle_interaction();
}

void bind_mouse(bool on)
{
    // The handler only records the position; list_key_loop acts on it between keys, so marks are
    // not changed in the middle of a drawing.
    if (on)
        kova::on_mouse(kova::Mouse::Left, [](int x, int y) {
            list().clicked = true;
            list().mouse_x = static_cast<int16_t>(x);
            list().mouse_y = static_cast<int16_t>(y);
        });
    list().clicked = false;
    kova::set_mouse_trap(kova::Mouse::Left, on);
}

void cursor_up()
{
    draw_mark(false);
    if (list().row > 1) {
        --list().row;
    } else if (list().page == 1) {
        kova::beep();
    } else {
        // Row 15 of the previous page is the variable just before row 1 of this one: from 16 back
        // to 15.
        new_page(list().page - 1, 15);
    }
    draw_mark(true);
}

void cursor_down()
{
    draw_mark(false);
    ++list().row;
    // Past the last variable the cursor wraps to the first. new_page does not return, so the next
    // test sees only a valid variable.
    if (cursor_variable() > k()) new_page(1, 1);
    // Rows 16 to 18 are entered only when no further page exists. With 20 variables, stepping down
    // from row 15 opens page 2 at row 1; with 18 the cursor goes on to row 16.
    if (list().row > 15 && k() >= 15 * list().page + 4) new_page(list().page + 1, list().row - 15);
    draw_mark(true);
}

[[noreturn]] void finish_covariates();
[[noreturn]] void finish_batch_list();

[[noreturn]] void finish_list()
{
    bind_mouse(false);
    hide_list_buttons();
    // finish_batch_list does not return, so finish_covariates runs for the covariate list alone.
    if (batch_list()) finish_batch_list();
    finish_covariates();
}

void list_key_loop()
{
    for (;;) {
        if (list().clicked) act_on_click();
        frame::state.event_code = 0;
        const std::string key = kova::inkey();
        const frame::Button button = frame::take_button();
        if (button == frame::Button::End) finish_list();
        if (button == frame::Button::NextPage) new_page(list().page + 1, 1);
        if (button == frame::Button::PreviousPage) new_page(list().page - 1, 15);
        if (key.size() != 1) continue;
        switch (key[0]) {
        // No break is needed, as finish_list does not return.
        case 27: finish_list();
        case 28: set_mark(static_cast<int16_t>(mark(cursor_variable()) + 1 > 1 ? 0 : 1)); break;
        // With marks of 0 and 1, stepping down wraps 0 to 1, so codes 28 and 29 both switch the
        // mark.
        case 29: set_mark(static_cast<int16_t>(mark(cursor_variable()) - 1 < 0 ? 1 : 0)); break;
        case '0': set_mark(0); break;
        case '1': set_mark(1); break;
        case 30: cursor_up(); break;
        case 31: cursor_down(); break;
        default: break;
        }
    }
}

// Empty names become "var" and the number; the split variable's row tells
// why it cannot be used (its name stays in entry k + s).
void set_display_names()
{
    for (int i = 1; i <= k(); ++i)
        if (name(i).empty()) st.names[static_cast<size_t>(i - 1)] = "var" + kova::text_form(i);
    if (st.split_variable > 0) st.names[static_cast<size_t>(st.split_variable - 1)] = "２群に分ける変数のため使用禁止";
}

void draw_table(bool interaction_column)
{
    kova::Form& f = form();
    const int right = interaction_column ? 607 : 452;
    f.fill_box(50, 34, right, 362, 0);
    f.fill_box(52, 36, right - 2, 360, 10);
    f.line(87, 36, 87, 360, 0);
    f.line(153, 36, 153, 360, 0);
    if (interaction_column) {
        f.box(448, 16, 607, 36, 0);
        f.line(450, 36, 450, 360, 0);
        print_at(57, 1, "主効果との交互作用", 6);
    }
    for (int i = 1; i <= 17; ++i) f.line(52, 36 + 18 * i, right - 2, 36 + 18 * i, 0);
}

void open_list(const char* heading, const char* help, bool interaction_column)
{
    kova::Form& f = form();
    f.fill_box(0, 0, 647, 457, 14);
    print_at(0, 0, heading, 1);
    print_at(7, 21, help, 2);
    draw_table(interaction_column);
    bind_mouse(true);
    list().page = 1;
    list().row = 1;
}

void finish_covariates()
{
    const size_t n = static_cast<size_t>(k());
    // Room for every variable twice, as covariate and as interaction, with entry 0 unused.
    st.term_list.assign(2 * n + 1, 0);
    st.covariate_flags.assign(n + 1, 0);
    int16_t t = 0;
    for (int i = 1; i <= k(); ++i)
        if (i != st.split_variable && list().marks[static_cast<size_t>(i)] == 1) {
            st.term_list[static_cast<size_t>(++t)] = static_cast<int16_t>(i);
            st.covariate_flags[static_cast<size_t>(i)] = 1;
        }
    if (t == 0) frame::ask_restart();
    st.covariate_count = t;
    // Interactions follow the covariates in the same list: with 2 and 4 used and an interaction on
    // 4, term_list holds 2, 4, 4 from entry 1, covariate_count is 2 and term_count 3.
    for (int i = 1; i <= k(); ++i)
        if (i != st.split_variable && list().interaction[static_cast<size_t>(i)] == 1)
            st.term_list[static_cast<size_t>(++t)] = static_cast<int16_t>(i);
    st.term_count = t;
    list().marks.clear();
    list().interaction.clear();
    // An interaction counts as a term of its own. Five variables in one data file allow three
    // terms, otherwise four; beyond that the selection starts again with empty marks.
    const int upper = st.data_file_count == 1 ? k() - 2 : k() - 1;
    if (st.term_count > upper) frame::transfer(select_covariates);
    print_at(0, 21, std::string(78, ' '), 0);
    print_at(0, 0, std::string(78, ' '), 0);
    print_at(50, 1, std::string(28, ' '), 0);
    // The two extra columns hold the group code, before the terms, and the analysed variable,
    // after them.
    st.design = kova::Mat<float>(st.size1 + st.size2, st.term_count + 2, 0.0f);
    if (frame::state.option[2] == 1 && k() - st.term_count >= 3) frame::transfer(select_batch_variables);
    frame::transfer(choose_analysis_variable);
}

void finish_batch_list()
{
    st.batch_count = 0;
    st.batch_position = 1;
    frame::transfer(next_batch_variable);
}

void select_covariates_step()
{
    frame::clear_screen();
    // Must be emptied before anything is drawn, or batch_list() would still report the batch list
    // after an earlier batch.
    st.batch_marks.clear();
    list().marks.assign(static_cast<size_t>(k()) + 1, 0);
    list().interaction.assign(static_cast<size_t>(k()) + 1, 0);
    set_display_names();
    st.term_list.assign(static_cast<size_t>(2 * k()) + 1, 0);
    st.covariate_flags.assign(static_cast<size_t>(k()) + 1, 0);
    open_list("共変量(交絡変数)として使用する変数の確認 <0:未使用 1:使用>", "矢印・数字キーで変更≫ 終了 (Esc)", true);
    show_page();
}

void select_batch_variables_step()
{
    frame::state.option[3] = 0;
    // Being k() + 1 long, this is what turns the shared functions to the batch list.
    st.batch_marks.assign(static_cast<size_t>(k()) + 1, 0);
    for (int i = 1; i <= k(); ++i)
        if (name(i).empty()) st.names[static_cast<size_t>(i - 1)] = "var" + kova::text_form(i);
    open_list("解析する変数の選択 <0:未使用 1:使用>", "矢印・数字キーで変更≫ 実行 (Esc)", false);
    show_page();
}

}  // namespace

void select_covariates() { frame::transfer(select_covariates_step); }
void select_batch_variables() { frame::transfer(select_batch_variables_step); }

}  // namespace kovaancv
