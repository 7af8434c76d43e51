// The mouse zones of the sheet: steps and jumps in the header row and the
// label column, a click on a grid cell, and the hints shown in TEXT1 while
// the pointer rests on a zone.
#include "kovarulo.h"

#include "forms.h"
#include "number_text.h"
#include "question_dialogs.h"

#include <string>

namespace kovarulo {

namespace {

kova::Form& main_form() { return kova::form("MAINFORM"); }

// One clickable step zone outside the grid; a click on it acts like a pending step followed by an
// arrow key.
struct StepZone {
    int row, column;   // text row y' and grid column x' (0: header, label column)
    int16_t step;      // 0: the sheet's smaller (-1) or larger (-2) step
    int arrow;         // 28 right, 29 left, 30 up, 31 down
    const char* hint;
};

// Header zones move by variables and label column zones by samples. The last four rows have no
// fixed hint because their step depends on the number of samples.
const StepZone kStepZones[] = {
    {0, 7, 2, 28, "カーソルを２右移動"},   {0, 2, 2, 29, "カーソルを２左移動"},
    {2, 0, 4, 30, "カーソルを４上移動"},   {18, 0, 4, 31, "カーソルを４下移動"},
    {0, 6, 5, 28, "カーソルを５右移動"},   {0, 3, 5, 29, "カーソルを５左移動"},
    {3, 0, 10, 30, "カーソルを10上移動"},  {17, 0, 10, 31, "カーソルを10下移動"},
    {4, 0, -1, 30, nullptr},               {16, 0, -1, 31, nullptr},
    {5, 0, -2, 30, nullptr},               {15, 0, -2, 31, nullptr},
};

int16_t zone_step(const StepZone& z)
{
    // With small_step 12 and large_step 24, -1 gives 12 and -2 gives 24. A result of 0 means that
    // the zone does nothing on this sheet.
    return z.step == -1 ? state.small_step : z.step == -2 ? state.large_step : z.step;
}

std::string zone_hint(const StepZone& z)
{
    if (z.hint) return z.hint;
    int16_t n = zone_step(z);
    if (n == 0) return "";
    // Only up and down zones lack a fixed hint, so any arrow other than 30 means down here.
    return "カーソルを" + kova::number_digits(static_cast<float>(n)) + (z.arrow == 30 ? "上移動" : "下移動");
}

enum Jump { None, Home, FirstSample, LastSample, FirstVariable, LastVariable };

// These cells do not overlap those of kStepZones, so a place is either a jump or a step, never
// both.
Jump jump_zone(int row, int column)
{
    if (row == 0 && column == 0) return Home;
    if (column == 0 && row == 1) return FirstSample;
    if (column == 0 && row == 19) return LastSample;
    if (row == 0 && column == 1) return FirstVariable;
    if (row == 0 && column == 8) return LastVariable;
    return None;
}

const char* jump_hint(Jump j)
{
    switch (j) {
    case Home: return "（サンプル１、変数１）を左上端に移動";
    case FirstSample: return "サンプル番号１を最上部に移動";
    case LastSample: return "最後部サンプルを最下部に移動";
    case FirstVariable: return "変数番号１を左端に移動";
    case LastVariable: return "最後の変数を右端に移動";
    default: return "";
    }
}

// The typed entry committed and the field cleared, before a jump or a
// click moves the cursor; a pending step is dropped instead.
void settle_for_click()
{
    // The commit has to come before the entry is cleared and before the caller changes the cursor,
    // or the number would be lost or meant for another cell.
    if (state.entry.empty() || state.entry[0] != 'S') commit_entry();
    draw_cursor_plain();
    state.entry.clear();
    show_entry();
    restore_prompt();
}

void step_move(int16_t n, int arrow)
{
    // Goes the same way as a typed jump: parse_step reads the count back from the entry, so the
    // moves need no second path.
    state.entry = "STEP" + kova::number_digits(static_cast<float>(n));
    handle_key(arrow);
}

void jump(Jump j)
{
    int16_t k = state.matrix.variables, n = state.matrix.samples;
    if (j == Home) {
        draw_cursor_plain();
        redraw_sheet_home();
        restore_buttons();
        return;
    }
    settle_for_click();
    // Puts the cursor on the first visible cell, so that the distance to the first sample equals
    // row_offset: with an offset of 30 it stands on sample 31 and moves up 30.
    state.s = static_cast<int16_t>(state.row_offset + 1);
    state.v = static_cast<int16_t>(state.column_offset + 1);
    state.r = state.c = 1;
    if (j == FirstSample) return step_move(static_cast<int16_t>(state.s - 1), 30);
    if (j == FirstVariable) return step_move(static_cast<int16_t>(state.v - 1), 29);
    if (j == LastSample) {
        // Starts from the bottom row of the view: with 100 samples and an offset of 30 that is
        // sample 49, leaving a move of 51.
        state.s = static_cast<int16_t>(state.row_offset + 19);
        state.r = 19;
        if (state.s < n) return step_move(static_cast<int16_t>(n - state.s), 31);
        // The last sample is already in view. With 40 samples and an offset of 30, s is 49, so r
        // becomes 19 - 9 = 10 and s becomes 40, which keeps s equal to row_offset + r.
        state.r = static_cast<int16_t>(state.r - (state.s - n));
        state.s = n;
    } else {
        // The same for variables, with 8 visible columns: 12 variables and no offset leave a move
        // of 4 to the right.
        state.v = static_cast<int16_t>(state.column_offset + 8);
        state.c = 8;
        if (state.v < k) return step_move(static_cast<int16_t>(k - state.v), 28);
        state.c = static_cast<int16_t>(state.c - (state.v - k));
        state.v = k;
    }
    kova::beep();
    draw_cursor_cell();
}

void set_hint(const std::string& text)
{
    // hover_hint runs on nearly every pass of the loop, so the caption is touched only when the
    // text changes.
    if (text == state.hint) return;
    state.hint = text;
    main_form().control("TEXT1").set_caption(text);
}

}  // namespace

void left_click_zone(int x, int y)
{
    // Rows are 18 pixels high and columns 64 wide, shifted by 9: x = 55 is the first pixel of
    // column 1, and x = 440 with y = 10 falls in column 7 of the header.
    int row = y / 18, column = (x + 9) / 64;
    int16_t k = state.matrix.variables, n = state.matrix.samples;
    for (const StepZone& z : kStepZones) {
        if (z.row != row || z.column != column || zone_step(z) == 0) continue;
        draw_cursor_plain();
        return step_move(zone_step(z), z.arrow);
    }
    Jump j = jump_zone(row, column);
    // Jumps need a sheet larger than the view in their direction; Home asks only for more than 19
    // samples.
    bool tall = n > 19, wide = k > 8;
    if (((j == Home || j == FirstSample || j == LastSample) && tall) ||
        ((j == FirstVariable || j == LastVariable) && wide))
        return jump(j);
    // Cells of the grid that lie past the last sample or variable are ignored.
    if (row >= 1 && row <= 19 && column >= 1 && column <= 8 && state.row_offset + row <= n &&
        state.column_offset + column <= k) {
        settle_for_click();
        // Moves s by as many rows as the cursor moves on screen: from sample 35 in row 5, a click
        // on row 9 gives 39. r must still hold the old row here, so it is set afterwards.
        state.s = static_cast<int16_t>(state.s + row - state.r);
        state.v = static_cast<int16_t>(state.v + column - state.c);
        state.r = static_cast<int16_t>(row);
        state.c = static_cast<int16_t>(column);
        draw_cursor_cell();
    }
}

void hover_hint(int x, int y)
{
    kova::data::DialogState& d = kova::data::dialog;
    if (x <= 1 || y <= 0) {
        set_hint("");
        // Row 20 and column 10 match no zone, so the next zone the pointer enters counts as new
        // and gets its hint.
        d.hint_row = 20;
        d.hint_column = 10;
        return;
    }
    int row = y / 18, column = (x + 9) / 64;
    if (row != 0 && column != 0) {
        set_hint("");
        return;
    }
    // While the pointer rests in one zone, its hint is not built again.
    if (row == d.hint_row && column == d.hint_column) return;
    d.hint_row = static_cast<int16_t>(row);
    d.hint_column = static_cast<int16_t>(column);
    std::string hint = jump_hint(jump_zone(row, column));
    for (const StepZone& z : kStepZones)
        if (z.row == row && z.column == column) hint = zone_hint(z);
    set_hint(hint);
}

}  // namespace kovarulo
