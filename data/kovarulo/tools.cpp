// The column tools of the sheet, on the column of the current variable:
// the batch conversion (recoding of up to 15 distinct values, or the
// replacement of one value), the value search, the statistics window and
// the data move through kovamove.
#include "kovarulo.h"

#include "dialogs.h"
#include "forms.h"
#include "kova_dll.h"
#include "kovapask.h"
#include "kovasexi.h"
#include "mask.h"
#include "missing.h"
#include "move_column.h"
#include "number_text.h"
#include "question_dialogs.h"
#include "recode_rows.h"
#include "runtime_error.h"
#include "statistics_window.h"
#include "value_text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kovarulo {

namespace {

// Each tool works in place on the matrix column of state.v, passing the cells to numeric routines
// and then repainting the sheet. The batch conversion gathers the column's distinct values and
// lets their count choose between the recoding screen and the single replacement dialog. The
// statistics window stays open beside the sheet, so its state is shared: the other tools close it
// before they start, while the statistics tool uses it to step on to the next variable. Columns
// and work arrays count from 1, with slot 0 unused.
kova::Form& main_form() { return kova::form("MAINFORM"); }
float* current_column() { return state.matrix.column(state.v); }

// The steps every tool but the data move begins with.
void leave_sheet()
{
    kova::data::hide_text1_label();
    // After a recoding the traps come back through draw_entry_sheet, which arms them again.
    disarm_mouse_traps();
    close_statistics_window();
}

void draw_recoding_screen(kova::data::RecodeTable& t)
{
    kova::Form& f = main_form();
    f.color(0, 14);
    f.cls(0);
    print_at(0, 0, std::string(27, ' ') + "リコーディング (Recoding)", 2, 14);
    f.fill_box(0, 23, 647, 28, 1, 1);
    print_at(0, 2, "     このプログラムは置換できる数値の種類が15以下の場合に実行可能となります", 1, 14);
    print_at(0, 3, "     置換しない時は、エンターキーまたは矢印キー［↓ or ↑］のみ押して下さい", 1, 14);
    print_at(5, 4, "新しく変換する数値を入力して下さい", 0, 14);
    f.fill_box(0, 95, 647, 100, 1, 1);
    const int rows = static_cast<int>(t.rows.size()) - 1;
    for (int j = 1; j <= rows; ++j)
        print_at(0, j + 5, "      元の数値 " + kova::data::value_field("#####.###", t.rows[static_cast<size_t>(j)].old_value) + "  --->  新しい数値",
                 0, 14);
}

// The row loop; ends on Esc or BUTTON1.
void recode_rows_loop(kova::data::RecodeTable& t)
{
    kova::Form& f = main_form();
    t.j = 1;
    for (;;) {
        print_at(43, t.j + 5, " ", 0, 8);
        std::string key;
        state.event_code = 0;
        while (key.empty() && state.event_code != kEndButton) key = kova::inkey();
        // The grey input mark is wiped before the key is handled, while t.j still names the row it
        // was drawn on.
        print_at(43, t.j + 5, " ", 0, 14);
        f.color(0, 14);
        // The button is tested first, because it can end the wait with key still empty.
        if (state.event_code == kEndButton || !kova::data::take_recode_key(f, t, key)) return;
    }
}

// Expects 1 to 15 values in distinct[1..count]. They are sorted before the table is filled, so the
// screen rows and the from and to arrays share one order.
void recoding_screen(int16_t count, std::vector<float>& distinct)
{
    for (int n : {2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16}) hide_button(n);
    if (state.program_code == 1) hide_button(15);
    kova_dll::sort(count, distinct.data());
    kova::data::RecodeTable t;
    t.rows.resize(static_cast<size_t>(count) + 1);
    for (int j = 1; j <= count; ++j) t.rows[static_cast<size_t>(j)].old_value = distinct[static_cast<size_t>(j)];
    draw_recoding_screen(t);
    recode_rows_loop(t);
    // Apply: an empty text keeps the old value.
    hide_button(1);
    std::vector<float> from(static_cast<size_t>(count) + 1), to(static_cast<size_t>(count) + 1);
    for (t.j = 1; t.j <= count; ++t.j) {
        kova::data::RecodeRow& row = t.current();
        if (row.text.empty()) row.text = kova::data::value_text(row.old_value);
        // A row left blank was given its old value as text just above, so it passes through the
        // same conversion as a typed one and every row yields a pair.
        row.new_value = static_cast<float>(kova::val(row.text));
        from[static_cast<size_t>(t.j)] = row.old_value;
        to[static_cast<size_t>(t.j)] = row.new_value;
    }
    // The column is handed over only here, once both arrays are complete; the edits before this
    // touch the table alone.
    kovasexi::rec2(state.matrix.samples, count, current_column(), from.data(), to.data());
    if (state.program_code == 1) show_button(15);
    for (int n : {1, 9, 2}) show_button(n);
    // This also brings back the scroll buttons hidden above if the matrix needs them (30 samples
    // bring back 10 and 13) and puts the cursor on the first cell.
    draw_entry_sheet();
}

// The value typed in a replacement dialog; false on Cancel or -9999.
bool ask_replacement_value(const char* prompt, float& value)
{
    std::string text = kova::input_box(prompt, state.label + " - 一括数値置換", "");
    // Since -9999 means cancel, it can be neither the value sought nor its replacement. On false,
    // value is left untouched.
    if (text == kova::kCancelled || kova::val(text) == -9999) return false;
    value = static_cast<float>(kova::val(text));
    return true;
}

// Both questions must be answered before the column changes; a cancel at either one skips to
// restoring the prompt and the cursor.
void single_value_replacement()
{
    print_at(29, 22, std::string(34, ' '), 7, 14);
    print_at(8, 21, "置換変数No＝                (解除は数値に-9999を入力)", 0, 14);
    print_at(21, 21, kova::format_using(" #####", state.v), 7, 14);
    print_at(29, 22, std::string(35, ' '), 7, 14);
    float old_value = 0, new_value = 0;
    if (ask_replacement_value("元の数値を入力して下さい", old_value)) {
        print_at(29, 22, "置換前の値＝" + kova::data::value_field(" ######.###", old_value) + std::string(11, ' '), 0, 14);
        if (ask_replacement_value("置換後の値を入力して下さい", new_value)) {
            kovapask::kent(state.matrix.samples, old_value, new_value, current_column());
            // Every visible cell of the column shows its new value.
            const int rows = std::min(state.matrix.samples - state.row_offset, 19);
            // draw_cell takes screen positions and adds the offsets itself, hence state.c and not
            // state.v. With 25 samples and a row offset of 10, rows is 15 and the last cell drawn
            // is sample 25.
            for (int16_t row = 1; row <= rows; ++row) draw_cell(row, state.c);
        }
    }
    restore_prompt();
    // Must follow the loop above, which drew the cursor's cell in plain colours; this paints the
    // cursor over it again.
    after_move();
}

}  // namespace

// Does nothing when no window is open, so callers need not check. state.last_shown is kept,
// because show_basic_statistics reads it after closing.
void close_statistics_window()
{
    if (!state.statistics_open) return;
    state.statistics_open = false;
    kova::form("FORM2").set_keep_on_top(false);
    kova::unload_form("FORM2");
}

void batch_conversion()
{
    state.entry.clear();
    show_entry();
    hide_button(4);
    leave_sheet();
    const int16_t n = state.matrix.samples;
    const float* column = current_column();
    int first = 1;
    while (first <= n && kova::is_missing(column[first])) ++first;
    // Sixteen usable places, one more than the recoding screen accepts.
    std::vector<float> distinct(17);
    int16_t count = 0;
    if (first <= n) {
        distinct[1] = column[first];
        count = 1;
        // On entry distinct[1] and count already describe the first value that is not missing. For
        // a column of missing, 2, 2, 5, first is 2 and distinct[1] is 2.
        kovasexi::rec1(n, static_cast<int16_t>(first), count, current_column(), distinct.data());
    }
    // A column with only missing cells leaves count at 0 and so goes to the single replacement, as
    // does one with more than 15 values.
    if (count >= 1 && count <= 15)
        recoding_screen(count, distinct);
    else
        single_value_replacement();
}

void value_search()
{
    state.entry.clear();
    show_entry();
    leave_sheet();
    hide_button(9);
    const std::string title = state.label + " - 検索";
    std::string text = kova::input_box("変数" + kova::text_form(static_cast<int>(state.v)) + "番の検索する数値を入力して下さい",
                                       title, "");
    if (text == kova::kCancelled) {
        show_button(9);
        restore_prompt();
        return;
    }
    const float value = static_cast<float>(kova::val(text));
    // Room for every sample to match, plus the unused slot 0.
    std::vector<int16_t> hits(static_cast<size_t>(state.matrix.samples) + 1);
    int16_t m = 0;
    kovapask::kens(state.matrix.samples, value, current_column(), hits.data(), m);
    const std::string shown = kova::value_digits(value);
    for (int k = 1; k <= m; ++k) {
        std::string caption = title + "結果" + kova::print_form(k) + "/" + kova::print_form(static_cast<int>(m)).substr(1);
        std::string message = "サンプル番号" + kova::print_form(static_cast<int>(hits[static_cast<size_t>(k)])) + "に<" + shown +
                              ">があります";
        if (kova::message_box(message, kova::Buttons::OkCancel, kova::Icon::Information, caption) == kova::Answer::Cancel)
            break;
    }
    if (m == 0)
        kova::message_box("数値" + kova::value_print_form(value) + "は当該変数の中にありません", kova::Buttons::Ok,
                          kova::Icon::Exclamation, title);
    restore_buttons();
    show_button(9);
}

void show_basic_statistics()
{
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    try {
        int16_t variable = state.v;
        if (state.statistics_open) {
            close_statistics_window();
            // Steps to the variable after the one last shown, wrapping at the end: with 5
            // variables, 2 leads to 3 and 5 leads to 1.
            variable = static_cast<int16_t>(state.last_shown % state.matrix.variables + 1);
        }
        double mean = 0, sd = 0;
        float min = 0, max = 0, count = 0;
        kova_dll::mean(state.matrix.samples, state.matrix.column(variable), mean, sd, min, max, count);
        // With a count under 3 no window opens and last_shown stays as it was. The old window is
        // already closed, so the next call starts again from the cursor's variable.
        if (count >= 3) {
            kova::Form& w = kova::form("FORM2");
            w.set_caption(state.label + " - BASIC STATISTICS");
            w.show();
            w.color(0, 15);
            w.cls(0);
            w.fill_box(0, 0, 196, 17, 13, 13);
            w.locate(0, 0);
            w.print_line(kova::format_using("      変数番号 ###", variable));
            kova::data::print_statistics_lines(w, mean, sd, min, max);
            w.color(3, 15);
            w.print(kova::format_using("   < ｻﾝﾌﾟﾙ数 ###### >", count));
            w.set_keep_on_top(true);
            f.bring_to_front();
            state.statistics_open = true;
            state.last_shown = variable;
        }
    } catch (const kova::RunTimeError&) {
        // The tool ends; the sheet goes on.
    }
    // Placed after the try block so that the button and the pointer are restored after an error
    // too.
    show_button(15);
    f.set_pointer(kova::Pointer::Normal);
}

void data_move()
{
    hide_button(16);
    state.entry.clear();
    close_statistics_window();
    const int16_t v = state.v;
    if (kova::data::move_column(main_form(), state.matrix.samples, v, state.matrix.column(v)) ==
            kova::data::MoveResult::read_back &&
        state.mode == 1) {
        // A correlation matrix stays symmetric with 1 on its diagonal.
        for (int i = 1; i <= state.matrix.samples; ++i) state.matrix.at(v, i) = state.matrix.at(i, v);
        // The loop above copied column v into row v, using sample numbers as variable numbers,
        // which relies on a square matrix. The diagonal is set last because the column read back
        // may hold another value there.
        state.matrix.at(v, v) = 1;
    }
    show_button(16);
    redraw_sheet_home();
}

}  // namespace kovarulo
