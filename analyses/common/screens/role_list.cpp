#include "role_list.h"

#include "forms.h"
#include "frame.h"
#include "main_input.h"
#include "kovavill.h"
#include "mask.h"
#include "text.h"

#include <algorithm>

namespace analyses {

namespace {

struct RoleList {
    std::vector<int16_t>& roles;
    const std::vector<std::string>& names;
    const RoleListSettings& s;
    int k = 0;
    int page = 1;
    int cursor = 1;
    int rows = 0;
    bool next_shown = false, previous_shown = false;
    bool clicked = false;
    kova::Mouse button = kova::Mouse::Left;
    int mouse_x = 0, mouse_y = 0;

    kova::Form& form() { return frame::main_form(); }
    int16_t& role(int variable) { return roles[static_cast<size_t>(variable)]; }
    int cursor_variable() const { return (page - 1) * 15 + cursor; }
    bool choosable(int16_t r) const { return r >= 0 && r < s.choosable; }

    void print_role(int row, bool highlighted)
    {
        form().locate(11, row + 1);
        form().color(7, highlighted ? 0 : 14);
        form().print(s.role_names[role((page - 1) * 15 + row)]);
        form().color(0, 14);
    }

    void draw_page()
    {
        next_shown = k > page * 15 + 3;
        previous_shown = page >= 2;
        if (next_shown) {
            frame::show_button4();
            form().control("BUTTON4").set_caption("↓");
        }
        if (previous_shown) {
            frame::show_button5();
            form().control("BUTTON5").set_caption("↑");
        }
        rows = next_shown ? 18 : k - (page - 1) * 15;
        for (int r = 1; r <= rows; ++r) {
            const int v = (page - 1) * 15 + r;
            form().locate(1, r + 1);
            form().color(0, 14);
            form().print(kova::format_using("ﾍﾝｽｳ  ###", v));
            print_role(r, false);
            form().locate(21, r + 1);
            form().print(std::string(57, ' '));
            form().locate(21, r + 1);
            form().print(kova::sjis_left(names[static_cast<size_t>(v - 1)], 34));
        }
        print_role(cursor, true);
        frame::show_button1();
        form().control("BUTTON1").set_caption("実行");
    }

    void hide_buttons()
    {
        if (next_shown) frame::hide_button4();
        if (previous_shown) frame::hide_button5();
        next_shown = previous_shown = false;
        frame::hide_button1();
    }

    void redraw(int new_page, int new_cursor)
    {
        page = std::max(1, new_page);
        cursor = new_cursor;
        for (int row = 2; row <= 20; ++row) {
            form().locate(0, row);
            form().print(std::string(78, ' '));
        }
        hide_buttons();
        draw_page();
    }

    void set_role(int16_t r)
    {
        int16_t& current = role(cursor_variable());
        if (choosable(current)) current = r;
        print_role(cursor, true);
    }

    void step_role(int by)
    {
        const int16_t current = role(cursor_variable());
        if (choosable(current)) set_role(static_cast<int16_t>((current + by + s.choosable) % s.choosable));
    }

    void cursor_down()
    {
        print_role(cursor, false);
        ++cursor;
        const int i = cursor_variable();
        if (i > k) return redraw(1, 1);
        if (cursor <= 15 || k <= page * 15 + 3) return print_role(cursor, true);
        redraw(page + 1, i - page * 15);
    }

    void cursor_up()
    {
        print_role(cursor, false);
        if (cursor > 1) {
            --cursor;
        } else if (page == 1) {
            kova::beep();
        } else {
            return redraw(page - 1, 15);
        }
        print_role(cursor, true);
    }

    void act_on_click()
    {
        clicked = false;
        int16_t row = 0;
        kovavill::shol(static_cast<int16_t>(rows), static_cast<int16_t>(mouse_x), static_cast<int16_t>(mouse_y), row);
        if (row == 0) return;
        print_role(cursor, false);
        cursor = row;
        if (button == kova::Mouse::Right) set_role(static_cast<int16_t>(s.right_button_role));
        else step_role(1);
    }

    // The key loop until Esc or the execute button.
    void run()
    {
        for (;;) {
            if (clicked) act_on_click();
            frame::state.event_code = 0;
            const std::string key = kova::inkey();
            const frame::Button button = frame::take_button();
            if (button == frame::Button::End) return;
            if (button == frame::Button::NextPage) redraw(page + 1, 1);
            if (button == frame::Button::PreviousPage) redraw(page - 1, 15);
            if (key.size() != 1) continue;
            const char c = key[0];
            if (c == 27) return;
            if (c == 28) step_role(1);
            if (c == 29) step_role(-1);
            if (c >= '0' && c < '0' + s.choosable) set_role(static_cast<int16_t>(c - '0'));
            else if (c >= '0' + s.choosable && c <= s.last_digit) set_role(static_cast<int16_t>(s.choosable - 1));
            if (c == 30) cursor_up();
            if (c == 31) cursor_down();
        }
    }
};

}  // namespace

std::vector<int16_t> choose_roles(std::vector<int16_t>& roles, std::vector<std::string>& names,
                                  const RoleListSettings& settings)
{
    RoleList list{roles, names, settings};
    list.k = static_cast<int>(roles.size()) - 1;
    kova::Form& f = frame::main_form();
    frame::clear_screen();
    f.locate(0, 0);
    f.color(1, 14);
    f.print(std::string(6, ' ') + settings.prompt);
    for (int i = 1; i <= list.k; ++i)
        if (names[static_cast<size_t>(i - 1)].empty()) names[static_cast<size_t>(i - 1)] = "var " + std::to_string(i);
    f.locate(7, 21);
    f.color(2, 14);
    f.print(settings.key_help);
    f.color(0, 14);
    for (kova::Mouse kind : {kova::Mouse::Right, kova::Mouse::Left}) {
        kova::on_mouse(kind, [&list, kind](int x, int y) {
            list.clicked = true;
            list.button = kind;
            list.mouse_x = x;
            list.mouse_y = y;
        });
        kova::set_mouse_trap(kind, true);
    }
    frame::draw_selection_grid();
    list.draw_page();
    list.run();
    for (kova::Mouse kind : {kova::Mouse::Right, kova::Mouse::Left}) {
        kova::set_mouse_trap(kind, false);
        kova::on_mouse(kind, nullptr);
    }
    list.hide_buttons();
    std::vector<int16_t> chosen;
    for (int i = 1; i <= list.k; ++i) {
        int16_t& r = roles[static_cast<size_t>(i)];
        if (!list.choosable(r)) r = 0;
        if (r > 0) chosen.push_back(static_cast<int16_t>(i));
    }
    frame::clear_screen();
    if (static_cast<int>(chosen.size()) < settings.minimum) frame::ask_restart();
    return chosen;
}

}  // namespace analyses
