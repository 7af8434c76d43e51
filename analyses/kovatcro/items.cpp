// The item choice screen: the frame's variable selection with a barred
// state for unusable variables and a column of weights, typed in an input
// box that a click on a row's weight cell opens.
#include "kovatcro.h"

#include "dialogs.h"
#include "file_text.h"
#include "forms.h"
#include "frame.h"
#include "kovavill.h"
#include "missing.h"
#include "number_text.h"
#include "text.h"

#include <algorithm>

namespace kovatcro {

namespace {

kova::Form& form() { return frame::main_form(); }

float& weight(int v) { return st.item_weight[static_cast<size_t>(v)]; }

// The weight at column 58 of text row `row`, or blanks for a weight of 0.
void print_weight(int v, int row)
{
    // The 21 blanks start one column left of the number, so that no digit of an earlier weight
    // stays behind.
    form().color(7, 14);
    if (weight(v) == 0) {
        form().locate(57, row);
        form().print(std::string(21, ' '));
        return;
    }
    form().locate(58, row);
    form().print(kova::print_form(weight(v)));
}

}  // namespace

// Runs before the choice starts: weights go back to 0, and variables flagged in barred_flag get
// the barred mark, which the later tests for mark 1 pass over.
void prepare_items()
{
    kova::data::DataSet& d = frame::state.data;
    frame::VariableSelection& sel = frame::state.selection;
    for (int j = 1; j <= d.variables; ++j) {
        weight(j) = 0;
        if (st.barred_flag[static_cast<size_t>(j)] == 1) sel.marks[static_cast<size_t>(j)] = frame::kBarred;
        std::string& name = d.names[static_cast<size_t>(j - 1)];
        if (name.empty()) name = "var" + kova::text_form(j);
        // The name is a reference into the working data, so the default and the cut apply there;
        // the backup gets the same text, or the next restore would bring the old name back.
        name = kova::data::sjis_cut_whole(name, 34);
        st.data_backup.names[static_cast<size_t>(j - 1)] = name;
    }
}

void draw_item_grid()
{
    kova::Form& f = form();
    f.fill_box(50, 34, 552, 362, 0);
    f.fill_box(448, 16, 552, 34, 0);
    f.fill_box(52, 36, 550, 360, 10);
    f.fill_box(450, 18, 550, 36, 10);
    for (int x : {87, 152, 450}) f.line(x, 36, x, 360, 0);
    f.line(450, 36, 550, 36, 0);
    // Lines at 54 to 342 divide the box from 36 to 360 into 18 rows of 18 units.
    for (int k = 1; k <= 17; ++k) f.line(52, 36 + 18 * k, 550, 36 + 18 * k, 0);
}

void draw_item_weights()
{
    const frame::VariableSelection& sel = frame::state.selection;
    for (int r = 1; r <= sel.rows_on_page; ++r) {
        // A page holds 15 variables, so row 3 of page 2 is variable 18. Its text row is one lower,
        // as row 1 carries the heading.
        const int v = (sel.page - 1) * 15 + r;
        if (weight(v) == 0) continue;
        form().locate(58, r + 1);
        form().color(7, 14);
        form().print(kova::print_form(weight(v)));
    }
    form().locate(58, 1);
    form().color(6, 14);
    form().print("重み付け");
    form().color(7, 14);
}

void draw_cursor_weight(bool cursor_on)
{
    const int row = frame::state.selection.cursor_row + 1;
    // print_weight() clears the cell only for a weight of 0, so under the cursor the cell is
    // blanked here before a number is printed.
    if (cursor_on) {
        form().locate(57, row);
        form().color(7, 14);
        form().print(std::string(20, ' '));
    }
    print_weight(frame::selection_cursor_variable(), row);
}

// Marking an item gives it weight 1 and any other mark gives 0, so a typed weight is lost when the
// item is unmarked and marked again.
void set_item_weight(int variable, int16_t mark) { weight(variable) = mark == 1 ? 1.0f : 0.0f; }

void enter_item_weight(int16_t x, int16_t y)
{
    frame::VariableSelection& sel = frame::state.selection;
    int16_t row = 0;
    kovavill::shom(sel.rows_on_page, x, y, row);
    if (row == 0) return;
    // The cursor is taken off while cursor_row still names the old row. Each way out below puts it
    // on again, which also prints the weight anew.
    frame::selection_cursor_off();
    sel.cursor_row = row;
    const int v = frame::selection_cursor_variable();
    int16_t& mark = sel.marks[static_cast<size_t>(v)];
    if (mark != 1) {
        weight(v) = 0;
        frame::selection_cursor_on();
        return;
    }
    if (weight(v) == 0) weight(v) = 1;
    std::string title = "変数番号" + kova::text_form(v);
    std::string answer = kova::input_box("重み付け係数を入力して下さい", title, kova::text_form(weight(v)));
    if (answer != kova::kCancelled) {
        weight(v) = static_cast<float>(kova::val(answer));
        // A used item must not keep weight 0, because item_statistics() reports that as a fault;
        // an answer read as 0 therefore unmarks the item.
        if (weight(v) == 0) mark = 0;
    }
    frame::selection_cursor_on();
}

void finish_item_choice()
{
    kova::data::DataSet& d = frame::state.data;
    frame::VariableSelection& sel = frame::state.selection;
    st.missing_flag = "n";
    st.chosen_count = static_cast<int16_t>(sel.chosen_count);
    frame::clear_screen();
    form().color(0, 14);
    if (st.chosen_count == 0) frame::ask_restart();
    // One item is sent back to the choice, since alpha divides by k - 1. Neither this call nor the
    // restart above returns.
    if (st.chosen_count == 1) frame::select_variables();
    for (int i = 1; i <= d.samples; ++i)
        for (int j = 1; j <= d.variables; ++j) {
            if (sel.marks[static_cast<size_t>(j)] != 1) continue;
            if (kova::is_missing(d.at(i, j))) {
                // The first gap in a used item settles the flag, and compute_alpha() does not
                // return, so the scan ends here. Gaps in unused variables do not count.
                st.missing_flag = "y";
                compute_alpha();
            }
        }
    compute_alpha();
}

}  // namespace kovatcro
