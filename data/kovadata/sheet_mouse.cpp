// The sheet's mouse: the left button on the border buttons and the cells,
// the right button's page moves, the middle button's movement mode, and
// the hints of the border cells under the pointer in TEXT1.
#include "kovadata.h"

#include "file_names.h"
#include "forms.h"
#include "number_text.h"
#include "sheet.h"
#include "sheet_border.h"
#include "text.h"

#include <optional>
#include <string>

namespace kovadata {

namespace {

namespace data = kova::data;

kova::Form& main_form() { return kova::form("MAINFORM"); }

const std::string kKeyRight(1, char(28)), kKeyLeft(1, char(29)), kKeyUp(1, char(30)), kKeyDown(1, char(31));

Outcome sheet_left_click(int x, int y)
{
    std::optional<std::string> key = data::sheet_left_click(state.sheet, x, y, true);
    return key ? process_sheet_key(*key) : std::nullopt;
}

Outcome sheet_right_click()
{
    data::Sheet& s = state.sheet;
    stop_mouse_traps();
    if (s.movement_mode == 0) s.movement_mode = 1;
    const char* steps[] = {"", "STEP9", "STEP19", "STEP19", "STEP9"};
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
    s.movement_mode = static_cast<int16_t>((s.movement_mode + 1) % 5);
    update_page_menu_checks();
}

// The number of a page-step label.
std::string step_number(const std::string& label) { return label.size() > 4 ? label.substr(4) : ""; }

std::string step_hint(const std::string& label, const char* direction)
{
    return label.empty() ? "" : "カーソルを" + step_number(label) + direction;
}

std::string border_hint(int row, int column)
{
    const data::Sheet& s = state.sheet;
    if (row != 0) {
        switch (row) {
        case 1: return "サンプル番号１を最上部に移動";
        case 2: return "カーソルを４上移動";
        case 3: return "カーソルを10上移動";
        case 4: return step_hint(s.step_a, "上移動");
        case 5: return step_hint(s.step_b, "上移動");
        case 15: return step_hint(s.step_b, "下移動");
        case 16: return step_hint(s.step_a, "下移動");
        case 17: return "カーソルを10下移動";
        case 18: return "カーソルを４下移動";
        case 19: return "最後部サンプルを最下部に移動";
        }
        if (row >= 8 && row <= 12) {
            const std::string& name = state.data.names[static_cast<size_t>(s.current_variable - 1)];
            if (name.find("var") != std::string::npos) return "";
            std::string shown = kova::sjis_width(name) > 28 ? kova::sjis_left(name, 26) + "･･" : name;
            return "変数" + kova::text_form(static_cast<int>(s.current_variable)) + "番：  " + shown;
        }
        return "";
    }
    switch (column) {
    case 0: return "（サンプル１、変数１）を左上端に移動";
    case 1: return "変数番号１を左端に移動";
    case 2: return "カーソルを２左移動";
    case 3: return "カーソルを５左移動";
    case 4: return step_hint(s.step_c, "左移動");
    case 5: {
        const std::string& name = state.data_base_name;
        int width = kova::sjis_width(name);
        return "ファイル名：　" + (width > 28 ? "･･" + kova::sjis_mid(name, width - 25, 26) : name);
    }
    case 6: return step_hint(s.step_c, "右移動");
    case 7: return "カーソルを５右移動";
    case 8: return "カーソルを２右移動";
    case 9: return "最後の変数を右端に移動";
    }
    return "";
}

void set_text1(const std::string& text) { main_form().control("TEXT1").set_caption(text); }

}  // namespace

void bind_mouse_actions()
{
    kova::on_mouse(kova::Mouse::Left, [](int x, int y) { state.mouse_action = MouseAction{kova::Mouse::Left, x, y}; });
    kova::on_mouse(kova::Mouse::Right, [](int x, int y) { state.mouse_action = MouseAction{kova::Mouse::Right, x, y}; });
    kova::on_mouse(kova::Mouse::Middle,
                   [](int x, int y) { state.mouse_action = MouseAction{kova::Mouse::Middle, x, y}; });
}

Outcome take_mouse_action()
{
    MouseAction a = *state.mouse_action;
    state.mouse_action.reset();
    switch (a.button) {
    case kova::Mouse::Left: return sheet_left_click(a.x, a.y);
    case kova::Mouse::Right: return sheet_right_click();
    case kova::Mouse::Middle: sheet_middle_click(); return std::nullopt;
    default: return std::nullopt;
    }
}

void show_border_hint(int row, int column)
{
    if (row == state.shown_row && column == state.shown_column) return;
    set_text1(border_hint(row, column));
    state.shown_row = static_cast<int16_t>(row);
    state.shown_column = static_cast<int16_t>(column);
}

void show_hover_hint()
{
    if (state.text1_shown != 1) bind_text1_label();
    const int x = kova::mouse_x(), y = kova::mouse_y();
    if (x < 2 || y < 1) {
        set_text1("");
        state.shown_row = 20;
        state.shown_column = 10;
        return;
    }
    const int row = y / 18, column = (x + 9) / 64;
    if (row == 0 || column == 0) {
        show_border_hint(row, column);
    } else {
        set_text1("");
        state.shown_row = 20;
        state.shown_column = 10;
    }
}

}  // namespace kovadata
