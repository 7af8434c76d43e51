/*
 * Recodes the current variable through a table of its distinct values, or falls back to replacing
 * a single value. recode_values sorts the values into a RecodeTable, draws it, lets take_rows edit
 * it until Esc, then turns the texts into the parallel lists `from` and `to` for recode_column.
 * The change is bracketed by remember_change before and settle_change after, in both ways.
 */
#include "recoding.h"

#include "forms.h"
#include "kova_dll.h"
#include "mask.h"
#include "number_text.h"
#include "question_dialogs.h"
#include "recode_rows.h"
#include "sheet_undo.h"
#include "value_text.h"
#include "value_replacement.h"
#include "value_transforms.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kova::data {

namespace {

kova::Form& main_form() { return kova::form("MAINFORM"); }

void draw_recoding_screen(const RecodeTable& t, bool paint_form)
{
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    f.color(0, 14);
    f.cls();
    if (paint_form) f.fill_box(0, 0, f.client_width(), f.client_height(), 14, 14);
    print_at(0, 0, std::string(27, ' ') + "リコーディング (Recoding)");
    editor_show_button3();
    // The captions are set on each entry because editor_hide_button3 empties them when the screen
    // is left.
    f.control("BUTTON1").set_caption("終 了");
    f.control("BUTTON2").set_caption("↓");
    f.control("BUTTON3").set_caption("↑");
    print_at(0, 2, "     このプログラムは置換できる数値の種類が15以下の場合に実行可能となります");
    print_at(0, 3, "     置換しない時は、エンターキーあるいは矢印キー［↓ or ↑］を押して下さい");
    print_at(5, 4, "新しく変換する数値を入力して下さい");
    f.fill_box(0, 23, 646, 28, 1, 1);
    f.fill_box(0, 95, 646, 100, 1, 1);
    for (size_t i = 1; i < t.rows.size(); ++i)
        print_at(0, static_cast<int>(i) + 5,
                 "      元の数値 " + value_field("#####.###", t.rows[i].old_value) + "  --->  新しい数値");
    f.set_pointer(kova::Pointer::Normal);
}

// A key, or the key of a button: BUTTON1 Esc, BUTTON2 down, BUTTON3 up.
std::string next_key()
{
    // A click made before this wait is dropped, so that it does not act on the row now current.
    dialog.button_code = 0;
    for (;;) {
        const std::string key = kova::inkey();
        const int16_t button = dialog.button_code;
        dialog.button_code = 0;
        if (button >= 1 && button <= 3) return std::string(1, "\x1b\x1f\x1e"[button - 1]);
        if (!key.empty()) return key;
    }
}

void take_rows(RecodeTable& t)
{
    kova::Form& f = main_form();
    t.j = 1;
    for (;;) {
        // A blank printed in other colours marks the current row as its cursor. After the key it
        // is painted over in the normal colours, which must be back before take_recode_key prints
        // the text.
        f.color(15, 8);
        print_at(43, t.j + 5, " ");
        const std::string key = next_key();
        f.color(0, 14);
        print_at(43, t.j + 5, " ");
        if (!take_recode_key(f, t, key)) return;
    }
}

}  // namespace

bool recode_values(Sheet& s, bool paint_form)
{
    DataSet& d = *s.data;
    const std::vector<float> distinct = distinct_values(d, s.current_variable);
    // The limit also fits the screen: row i is printed on text row i + 5, so 15 values take rows 6
    // to 20.
    if (distinct.empty() || distinct.size() > 15) return false;
    // One element more than there are values: slot 0 stays unused, so that the values lie at 1 to
    // n as in `t.rows`, `from` and `to`.
    std::vector<float> sorted(distinct.size() + 1);
    std::copy(distinct.begin(), distinct.end(), sorted.begin() + 1);
    kova_dll::sort(static_cast<int16_t>(distinct.size()), sorted.data());
    RecodeTable t;
    t.rows.resize(sorted.size());
    for (size_t i = 1; i < sorted.size(); ++i) t.rows[i].old_value = sorted[i];
    draw_recoding_screen(t, paint_form);
    take_rows(t);
    kova::Form& f = main_form();
    std::vector<float> from(sorted.size()), to(sorted.size());
    for (size_t i = 1; i < t.rows.size(); ++i) {
        RecodeRow& row = t.rows[i];
        // A row left empty maps its old value to the text form of that same value, so skipping a
        // row does not turn it into 0.
        if (row.text.empty()) row.text = value_text(row.old_value);
        row.new_value = static_cast<float>(kova::val(row.text));
        print_at(42, static_cast<int>(i) + 5, std::string(36, ' '));
        print_at(43, static_cast<int>(i) + 5, " " + kova::value_print_form(row.new_value));
        from[i] = row.old_value;
        to[i] = row.new_value;
    }
    editor_hide_button3();
    f.set_pointer(kova::Pointer::Hourglass);
    // Must come before recode_column, while the column still holds the old values that an undo
    // needs.
    remember_change(s, s.current_variable);
    recode_column(d, s.current_variable, from, to);
    settle_change(s);
    f.set_pointer(kova::Pointer::Normal);
    return true;
}

bool recode_or_replace_values(Sheet& s, bool paint_form)
{
    // Here the caller sets the sheet up again; on the path below this function does it through
    // return_to_sheet_home.
    if (recode_values(s, paint_form)) return true;
    remember_change(s, s.current_variable);
    replace_value_in_variable(*s.data, s.current_variable);
    settle_change(s);
    return_to_sheet_home(s);
    return false;
}

}  // namespace kova::data
