// The key dispatch of the sheet (the keys typed and the keys that the menu
// items and the mouse put there), the value replacement, and the three
// mouse buttons: the left one on the border buttons and the cells, the
// right one's page moves and the middle one's cycle of the page direction.
#include "kovadatc.h"

#include "forms.h"
#include "question_dialogs.h"
#include "recoding.h"
#include "restriction.h"
#include "sheet.h"
#include "sheet_border.h"
#include "sheet_keys.h"
#include "statistics_window.h"

#include <cctype>
#include <string>

namespace kovadatc {

namespace {

namespace data = kova::data;

kova::Form& main_form() { return kova::form("MAINFORM"); }
data::Sheet& sheet() { return state.sheet.sheet; }

std::string key_of(data::Move m) { return std::string(1, static_cast<char>(m)); }

// The recoding of few distinct values, else the plain replacement.
Outcome replace_values()
{
    kova::Form& f = main_form();
    sheet().entry_buffer.clear();
    state.codes.replace_request = 0;
    f.set_pointer(kova::Pointer::Hourglass);
    data::close_statistics_window();
    disable_sheet_menus();
    stop_mouse_traps();
    f.set_pointer(kova::Pointer::Normal);
    if (data::recode_or_replace_values(sheet(), true)) return Step::Sheet;
    return std::nullopt;
}

// The restriction by a range of the current variable: the sheet set up
// anew after a change, else its loop.
Outcome restrict_samples()
{
    if (data::restrict_by_range(state.data, sheet().current_variable)) return Step::Sheet;
    data::cancel_restriction(sheet());
    return std::nullopt;
}

Outcome left_click(int x, int y)
{
    std::optional<std::string> key = data::sheet_left_click(sheet(), x, y, false);
    return key ? sheet_key_dispatch(*key) : std::nullopt;
}

// A page in the page direction (right when none is set).
Outcome right_click()
{
    data::Sheet& s = sheet();
    int16_t& d = state.sheet.page_direction;
    data::draw_current_cell_value(s);
    if (d < 1 || d > 4) d = 1;
    const data::Move moves[] = {data::Move::Right, data::Move::Left, data::Move::Up, data::Move::Down};
    s.entry_buffer = d <= 2 ? "STEP9" : "STEP19";
    update_page_menu_checks();
    return sheet_key_dispatch(key_of(moves[d - 1]));
}

// The page direction cycles right, left, up, down, none.
void middle_click()
{
    sheet().entry_buffer.clear();
    state.sheet.page_direction = static_cast<int16_t>((state.sheet.page_direction + 1) % 5);
    update_page_menu_checks();
}

}  // namespace

Outcome sheet_key_dispatch(const std::string& key)
{
    data::Sheet& s = sheet();
    kova::Form& f = main_form();
    data::hide_text1_label();
    f.set_pointer(kova::Pointer::Normal);
    if (key.empty() || key[0] == 27) return std::nullopt;
    const char k = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    if (key.size() == 1) {
        switch (k) {
        case 'C': return replace_values();
        case 'N': return finish_transform(1);
        case 'T': delete_working_copy_and_end();
        case 'X':
            data::close_statistics_window();
            stop_mouse_traps();
            disable_sheet_menus();
            f.color(0, 14);
            data::print_at(29, 22, std::string(49, ' '));
            return restrict_samples();
        case 'B': return run_statistics_command(1);
        case 'Z': return run_statistics_command(2);
        case 'U': return run_statistics_command(3);
        case 'O': return run_statistics_command(4);
        case 'H': return rename_current_variable();
        case 'K': return search_current_variable();
        case 'E': return edit_variable_data();
        case 'D': return remove_missing_values();
        }
    }
    data::take_sheet_key(s, key, disable_sheet_menus, stop_mouse_traps);
    return std::nullopt;
}

void bind_mouse_actions()
{
    for (kova::Mouse m : {kova::Mouse::Left, kova::Mouse::Right, kova::Mouse::Middle})
        kova::on_mouse(m, [m](int x, int y) { state.sheet.mouse_action = MouseAction{m, x, y}; });
}

Outcome take_mouse_action()
{
    const MouseAction a = *state.sheet.mouse_action;
    state.sheet.mouse_action.reset();
    switch (a.button) {
    case kova::Mouse::Left: return left_click(a.x, a.y);
    case kova::Mouse::Right: return right_click();
    case kova::Mouse::Middle: middle_click(); return std::nullopt;
    default: return std::nullopt;
    }
}

}  // namespace kovadatc
