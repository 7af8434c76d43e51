// The sheet's mouse: the left button on the border buttons and the cells,
// the right button's page moves, the middle button's movement mode, and
// the hints of the border cells under the pointer in TEXT1.
#include "kovadata.h"

#include "forms.h"
#include "sheet.h"
#include "sheet_border.h"
#include "sheet_hint.h"

#include <optional>
#include <string>

namespace kovadata {

namespace {

namespace data = kova::data;

const std::string kKeyRight(1, char(28)), kKeyLeft(1, char(29)), kKeyUp(1, char(30)), kKeyDown(1, char(31));

// The click is turned into the key it stands for and handled as if typed; a click that gives no
// key leaves the sheet as it is.
Outcome sheet_left_click(int x, int y)
{
    std::optional<std::string> key = data::sheet_left_click(state.sheet, x, y, true);
    return key ? process_sheet_key(*key) : std::nullopt;
}

Outcome sheet_right_click()
{
    data::Sheet& s = state.sheet;
    stop_mouse_traps();
    // Mode 0 has no direction, so the first right click chooses mode 1. This also keeps the null
    // entry of the key table from being used.
    if (s.movement_mode == 0) s.movement_mode = 1;
    const char* steps[] = {"", "STEP9", "STEP19", "STEP19", "STEP9"};
    // Both tables are indexed by the mode: mode 3 gives "STEP19" with the up arrow.
    const std::string* keys[] = {nullptr, &kKeyRight, &kKeyDown, &kKeyUp, &kKeyLeft};
    data::draw_current_cell_value(s);
    s.entry_buffer = steps[s.movement_mode];
    update_page_menu_checks();
    return process_sheet_key(*keys[s.movement_mode]);
}

void sheet_middle_click()
{
    data::Sheet& s = state.sheet;
    s.entry_buffer.clear();
    state.key_buffer.clear();
    // The mode runs from 0 to 4 and round again: after 4 comes (4 + 1) % 5 = 0, no movement mode.
    s.movement_mode = static_cast<int16_t>((s.movement_mode + 1) % 5);
    update_page_menu_checks();
}

}  // namespace

// The handlers only store the click, and a later one replaces it. The sheet loop does the work,
// since only there can a command return the next step.
void bind_mouse_actions()
{
    kova::on_mouse(kova::Mouse::Left, [](int x, int y) { state.mouse_action = MouseAction{kova::Mouse::Left, x, y}; });
    kova::on_mouse(kova::Mouse::Right, [](int x, int y) { state.mouse_action = MouseAction{kova::Mouse::Right, x, y}; });
    kova::on_mouse(kova::Mouse::Middle,
                   [](int x, int y) { state.mouse_action = MouseAction{kova::Mouse::Middle, x, y}; });
}

Outcome take_mouse_action()
{
    // Needs a stored action, which the loop has tested. It is copied and cleared before the work,
    // so that it runs once.
    MouseAction a = *state.mouse_action;
    state.mouse_action.reset();
    switch (a.button) {
    case kova::Mouse::Left: return sheet_left_click(a.x, a.y);
    case kova::Mouse::Right: return sheet_right_click();
    case kova::Mouse::Middle: sheet_middle_click(); return std::nullopt;
    default: return std::nullopt;
    }
}

void show_hover_hint()
{
    // key_help_text hides the label at each key or command, so it is put back here before a hint
    // is shown.
    if (state.text1_shown != 1) bind_text1_label();
    data::show_hover_hint(state.sheet, data::file_name_hint(state.data_base_name), state.shown_row, state.shown_column);
}

}  // namespace kovadata
