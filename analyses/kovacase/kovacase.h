// kovacase: the case-control study, a menu of eight methods on the text
// screen. The program's state and its menu and result-box procedures.
#pragma once

#include <cstdint>
#include <string>

namespace kovacase {

struct State {
    std::string menu_titles[9];  // 1..8, as the screen shows them
    int16_t menu_item = 8;       // the highlighted item, read by the methods
    int16_t menu_click_kind = 0;  // 0 a left press, 1 a right press or a double-click
    bool clicked = false;         // a mouse trap ran since the last pass of the menu loop
    int clicked_y = 0;
    bool result_box_shown = false;
    int16_t split_variable = 0;  // the variable that splits one file into two groups; 0 none
};

extern State st;

// Start-up: the titles of the menu items.
void load_menu_titles();

// The method menu; steps that never return.
[[noreturn]] void show_method_menu();
[[noreturn]] void method_menu_key_loop();
[[noreturn]] void run_menu_item();
void draw_method_menu();

// The result text in the result box at a continuation question.
void show_result_text();
void hide_result_text();

}  // namespace kovacase
