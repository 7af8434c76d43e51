// The variable-name screen: every variable on a list of 18 rows a page
// (pages step by 15), where the user changes the names one by one and
// marks each as not yet named, fine, or to be corrected. The data editor
// opens it for the rename-all command and after a clipboard import; the
// data input and edit utility for a new, renamed or transposed data set.
#include "variable_name_screen.h"

#include "dialogs.h"
#include "forms.h"
#include "kovavill.h"
#include "mask.h"
#include "number_text.h"
#include "question_dialogs.h"
#include "sheet.h"
#include "text.h"

#include <optional>
#include <string>
#include <vector>

namespace kova::data {

namespace {

kova::Form& main_form() { return kova::form("MAINFORM"); }

const char* const kStatusText[] = {" 未入力 ", " 修正無 ", " 要修正 "};

struct Click {
    int x = 0, y = 0;
};

struct NameScreen {
    std::vector<std::string>* names = nullptr;
    int32_t samples = 0;
    std::optional<Click> click;  // a left click not yet taken
    int page = 1, row = 1, shown = 0;
    bool up_shown = false, down_shown = false;
    std::vector<int16_t> status;  // status[v - 1]: 0 not named, 1 fine, 2 to correct
};

NameScreen* screen = nullptr;  // the screen being shown

int variables() { return static_cast<int>(screen->names->size()); }
int variable_of(const NameScreen& s) { return 15 * (s.page - 1) + s.row; }
std::string& name_of(int v) { return (*screen->names)[static_cast<size_t>(v - 1)]; }
std::string generated_name(int v) { return "var" + kova::text_form(v); }
bool has_forbidden(const std::string& name) { return name.find_first_of("\"',;") != std::string::npos; }

void draw_status(const NameScreen& s, int row, bool highlighted)
{
    main_form().color(7, highlighted ? 0 : 14);
    print_at(11, row + 1, kStatusText[s.status[static_cast<size_t>(15 * (s.page - 1) + row - 1)]]);
    main_form().color(0, 14);
}

void draw_name(int row, int v)
{
    main_form().color(7, 14);
    print_at(21, row + 1, std::string(57, ' '));
    print_at(21, row + 1, kova::sjis_left(name_of(v), 34));
    main_form().color(0, 14);
}

// The list's frame ends where text row 20 begins (y 360), so that the
// notice on that row shows whole.
void draw_name_list_frame()
{
    kova::Form& f = main_form();
    f.fill_box(50, 34, 452, 360, 0);
    f.fill_box(52, 36, 450, 358, 10);
    f.line(87, 36, 87, 358, 0);
    f.line(153, 36, 153, 358, 0);
    for (int k = 1; k <= 17; ++k) f.line(52, 36 + 18 * k, 450, 36 + 18 * k, 0);
}

void show_name_page_buttons(NameScreen& s)
{
    kova::Form& f = main_form();
    if (s.page > 1) {
        editor_show_button5();
        f.control("BUTTON5").set_caption("↑");
        s.up_shown = true;
    }
    if (variables() > 15 * s.page + 3) {
        editor_show_button4();
        f.control("BUTTON4").set_caption("↓");
        s.down_shown = true;
    }
}

void hide_page_buttons(NameScreen& s)
{
    if (s.down_shown) editor_hide_button4();
    if (s.up_shown) editor_hide_button5();
    s.down_shown = s.up_shown = false;
}

void show_page(NameScreen& s)
{
    kova::Form& f = main_form();
    show_name_page_buttons(s);
    const int first = 15 * (s.page - 1);
    s.shown = variables() > 15 * s.page + 3 ? 18 : variables() - first;
    for (int r = 1; r <= s.shown; ++r) {
        f.color(0, 14);
        print_at(1, r + 1, kova::format_using("ﾍﾝｽｳ  ###", first + r));
        draw_status(s, r, false);
        draw_name(r, first + r);
    }
    draw_status(s, s.row, true);
    editor_show_button1();
    f.control("BUTTON1").set_caption("終了");
}

void change_page(NameScreen& s, int page, int row)
{
    for (int r = 2; r <= 20; ++r) print_at(0, r, std::string(78, ' '));
    hide_page_buttons(s);
    editor_hide_button1();
    s.page = page;
    s.row = row;
    show_page(s);
}

void set_status(NameScreen& s, int16_t status)
{
    s.status[static_cast<size_t>(variable_of(s) - 1)] = status;
    draw_status(s, s.row, true);
}

void name_entry(NameScreen& s)
{
    const int v = variable_of(s);
    for (;;) {
        set_status(s, 2);
        const std::string entry =
            kova::input_box("変数名を入力して下さい", "変数番号" + kova::text_form(v), name_of(v));
        if (entry == kova::kCancelled) break;
        if (has_forbidden(entry)) {
            kova::beep();
            continue;
        }
        name_of(v) = kova::sjis_left(entry.empty() ? generated_name(v) : entry, 34);
        draw_name(s.row, v);
        break;
    }
    set_status(s, 1);
}

void move_up(NameScreen& s)
{
    draw_status(s, s.row, false);
    if (s.row > 1) {
        --s.row;
        draw_status(s, s.row, true);
    } else if (s.page == 1) {
        kova::beep();
        draw_status(s, s.row, true);
    } else {
        change_page(s, s.page - 1, 15);
    }
}

void move_down(NameScreen& s)
{
    draw_status(s, s.row, false);
    ++s.row;
    if (variable_of(s) > variables()) change_page(s, 1, 1);
    else if (s.row <= 15 || variables() <= 15 * s.page + 3) draw_status(s, s.row, true);
    else change_page(s, s.page + 1, 1);
}

// The row under a left click, and its name entry.
void take_click(NameScreen& s, int x, int y)
{
    int16_t hit = 0;
    kovavill::shol(static_cast<int16_t>(s.shown), static_cast<int16_t>(x), static_cast<int16_t>(y), hit);
    if (hit == 0) return;
    draw_status(s, s.row, false);
    s.row = hit;
    name_entry(s);
}

void name_key_loop(NameScreen& s)
{
    for (;;) {
        dialog.button_code = 0;
        s.click.reset();
        const std::string key = kova::inkey();
        const int16_t button = dialog.button_code;
        dialog.button_code = 0;
        if (button == 1) return;
        if (button == 4 && s.down_shown) {
            change_page(s, s.page + 1, 1);
            continue;
        }
        if (button == 5 && s.up_shown) {
            change_page(s, s.page - 1 < 1 ? 1 : s.page - 1, 15);
            continue;
        }
        if (s.click) {
            take_click(s, s.click->x, s.click->y);
            continue;
        }
        if (key.size() != 1) continue;
        const char k = key[0];
        const bool unnamed = s.status[static_cast<size_t>(variable_of(s) - 1)] == 0;
        if (k == 27) return;
        if (k == 28) name_entry(s);
        else if (k == 29) set_status(s, 1);
        else if (k >= '0' && k <= '2') set_status(s, static_cast<int16_t>(k - '0'));
        else if (k == 30) {
            if (unnamed) name_entry(s);
            move_up(s);
        } else if (k == 31 || k == 13) {
            if (unnamed) name_entry(s);
            move_down(s);
        }
    }
}

}  // namespace

void variable_name_screen(std::vector<std::string>& names, int32_t samples, const std::string& notice)
{
    kova::Form& f = main_form();
    NameScreen s;
    s.names = &names;
    s.samples = samples;
    screen = &s;
    f.color(0, 14);
    s.status.assign(static_cast<size_t>(variables()), 0);
    f.cls();
    f.color(1, 14);
    print_at(0, 0, "変数名ファイルの作成･変更･確認 <1:修正無 2:要修正>" + std::string(10, ' '));
    f.color(7, 0);
    f.print("(S/N=" + kova::print_form(static_cast<int>(s.samples)) + ")");
    for (int v = 1; v <= variables(); ++v) {
        std::string& name = name_of(v);
        name = kova::sjis_left(name, 34);
        if (has_forbidden(name)) name.clear();
        if (name.empty()) name = generated_name(v);
        s.status[static_cast<size_t>(v - 1)] = name.find("var") != std::string::npos ? 0 : 1;
    }
    f.color(2, 14);
    print_at(7, 21, "矢印・数字キーで変更≫ 終了 (Esc)");
    kova::on_mouse(kova::Mouse::Left, [](int x, int y) { screen->click = Click{x, y}; });
    kova::set_mouse_trap(kova::Mouse::Left, true);
    draw_name_list_frame();
    if (!notice.empty()) {
        f.color(3, 14);
        print_at(7, 20, notice);
    }
    f.color(0, 14);
    show_page(s);
    name_key_loop(s);
    kova::set_mouse_trap(kova::Mouse::Left, false);
    editor_hide_button1();
    hide_page_buttons(s);
    f.color(0, 14);
    screen = nullptr;
}

}  // namespace kova::data
