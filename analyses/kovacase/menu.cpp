// The method menu: eight items at column 12 of rows 6 to 13, moved by the
// arrow keys and the buttons, picked by the mouse, and the dispatcher that
// starts the highlighted item.
#include "kovacase.h"

#include "forms.h"
#include "frame.h"
#include "main_input.h"
#include "kovasexi.h"
#include "program_code_writing.h"
#include "programs.h"
#include "text.h"

#include <algorithm>
#include <string>

namespace kovacase {

State st;

namespace {

constexpr int kTitleBytes = 48;
constexpr int kMenuColumn = 12;
constexpr const char* kItemNumbers[] = {"", "１．", "２．", "３．", "４．", "５．", "６．", "７．", "８．"};
constexpr kova::Mouse kTraps[] = {kova::Mouse::Left, kova::Mouse::Right, kova::Mouse::DoubleLeft};

void arm_mouse_traps(bool on)
{
    for (kova::Mouse m : kTraps) kova::set_mouse_trap(m, on);
}

void trap(int16_t kind, int y)
{
    st.menu_click_kind = kind;
    st.clicked = true;
    st.clicked_y = y;
}

void move_item(int step)
{
    st.menu_item = static_cast<int16_t>((st.menu_item - 1 + step + 8) % 8 + 1);
    draw_method_menu();
}

// The row under the last click (the hit test gives 1..7, 10 elsewhere):
// highlighted, and run after a right press or a double-click.
void menu_mouse_pick()
{
    st.clicked = false;
    auto y = static_cast<int16_t>(std::clamp(st.clicked_y, -32768, 32767));
    kovasexi::cass(y);
    if (y < 1 || y > 8) return;
    st.menu_item = y;
    draw_method_menu();
    if (st.menu_click_kind == 1) run_menu_item();
}

// Item 6: the program code for the menu, when the program was started from
// it, then the comparison of proportions in place of this program.
[[noreturn]] void hand_over_to_proportions()
{
    frame::set_error_exit(frame::end_now);
    frame::state.wait_picture.clear();
    kova::data::write_program_code_if_present(6);
    kova::chain_program("kovajobs.exe");
}

}  // namespace

void load_menu_titles()
{
    for (int16_t i = 1; i <= 8; ++i) {
        std::string title(kTitleBytes, ' ');
        kovasexi::kvps(i, kTitleBytes, title.data());
        st.menu_titles[i] = kova::from_sjis(title);
    }
    kova::on_mouse(kova::Mouse::Left, [](int, int y) { trap(0, y); });
    kova::on_mouse(kova::Mouse::Right, [](int, int y) { trap(1, y); });
    kova::on_mouse(kova::Mouse::DoubleLeft, [](int, int y) { trap(1, y); });
}

void draw_method_menu()
{
    kova::Form& f = frame::main_form();
    for (int i = 1; i <= 8; ++i) {
        f.color(i == st.menu_item ? 2 : 7, 0);
        f.locate(kMenuColumn, 5 + i);
        f.print(std::string(kItemNumbers[i]) + st.menu_titles[i]);
    }
    f.color(7, 0);
}

void show_method_menu()
{
    frame::clear_screen();
    st.menu_item = 8;
    kova::Form& f = frame::main_form();
    frame::show_buttons_3_2_1();
    f.control("BUTTON3").set_caption("↑");
    f.control("BUTTON2").set_caption("↓");
    f.control("BUTTON1").set_caption("実行");
    frame::draw_message_strip();
    st.clicked = false;
    arm_mouse_traps(true);
    draw_method_menu();
    frame::transfer(method_menu_key_loop);
}

void method_menu_key_loop()
{
    for (;;) {
        frame::state.event_code = 0;
        // 実行, ↓ and ↑.
        const std::string key = frame::key_or_button({frame::keys::kEnter, frame::keys::kDown, frame::keys::kUp});
        if (st.clicked) {
            menu_mouse_pick();
            continue;
        }
        if (key == "\x1f") {
            move_item(1);
        } else if (key == "\x1e") {
            move_item(-1);
        } else if (key == "\r") {
            run_menu_item();
        }
    }
}

void run_menu_item()
{
    arm_mouse_traps(false);
    st.split_variable = 0;
    frame::hide_buttons_3_2_1();
    switch (st.menu_item) {
    case 1: frame::clear_screen(); category_conversion();
    case 2:
    case 3:
    case 5: frame::clear_screen(); choose_group_files();
    case 4: frame::clear_screen(); synergy_index_method();
    case 6: hand_over_to_proportions();
    case 7: frame::clear_screen(); mean_interval_method();
    case 8: frame::end_program();
    default: show_method_menu();
    }
}

}  // namespace kovacase
