// The main screen: sixteen items in two columns of eight, a cursor moved by
// the arrow keys and picked by Enter, "D", a double or right click or the
// menu bar, and the polling loop that also serves the menu bar's codes and
// lets the clipboard watch look at the clipboard now and then.
#include "menu.h"

#include "files.h"
#include "forms.h"
#include "mask.h"
#include "programs.h"
#include "script.h"
#include "work_files.h"

#include <algorithm>
#include <string>

namespace menu {

namespace {

// A busy poll of the loop runs about 20000 passes while the clipboard is
// looked at once, about a second. An interactive key read that finds nothing
// waits in the event loop instead of spinning, so such a pass stands for as
// many passes as the milliseconds it waited allow, and it waits until the
// next look is due (without the watch, until an event or a second).
constexpr int16_t kPassesPerWatch = 20000;
constexpr int kPassesPerMs = 20;

// The background of the main screen's text.
constexpr int kBack = 0;

void set_colour(int fg) { main_form().color(fg, kBack); }

// The item's text column and row.
int item_column(int item) { return item <= 8 ? 7 : 43; }
int item_row(int item) { return item <= 8 ? 2 * (item - 1) + 4 : 2 * (item - 1) - 12; }

void print_item(int item)
{
    kova::Form& f = main_form();
    f.locate(item_column(item), item_row(item));
    f.print(kova::format_using("##. ", item) + state.items[item]);
}

// The item (1 to 16) under a pixel position, 0 for none; the highlight
// colour becomes 3 for a position inside an item column.
int hit_item(int x, int y)
{
    int first;
    if (x >= 56 && x <= 250)
        first = 1;
    else if (x >= 344 && x <= 530)
        first = 9;
    else
        return 0;
    state.highlight = 3;
    for (int k = first; k < first + 8; ++k) {
        int top = 72 + 36 * (k - first);
        if (y > top && y < top + 18) return k;
    }
    return 0;
}

void on_mouse_trap(int16_t pick_kind, int x, int y)
{
    state.pick_kind = pick_kind;
    state.mouse_x = x;
    state.mouse_y = y;
    state.mouse_pressed = true;
}

void arm_mouse_traps()
{
    static bool bound = false;
    if (!bound) {
        kova::on_mouse(kova::Mouse::Left, [](int x, int y) { on_mouse_trap(0, x, y); });
        kova::on_mouse(kova::Mouse::Right, [](int x, int y) { on_mouse_trap(2, x, y); });
        kova::on_mouse(kova::Mouse::DoubleLeft, [](int x, int y) { on_mouse_trap(1, x, y); });
        bound = true;
    }
    for (kova::Mouse m : {kova::Mouse::Left, kova::Mouse::Right, kova::Mouse::DoubleLeft}) kova::set_mouse_trap(m, true);
    state.mouse_pressed = false;
}

// The old cursor's item back in the plain colour.
void unhighlight()
{
    set_colour(7);
    draw_item();
}

// Moves the cursor by a key: the move only highlights the new item.
bool move_cursor(int step)
{
    unhighlight();
    state.cursor = static_cast<int16_t>((state.cursor + step + 16) % 16);
    state.highlight = 2;
    state.pick_kind = 0;
    return highlight_and_act();
}

// Main item code m from the menu bar: as if item m had been picked.
bool serve_main_item(int16_t m)
{
    mouse_traps_off();
    unhighlight();
    state.cursor = static_cast<int16_t>(m - 1);
    if (m == 16) exit_menu();
    state.pick_kind = 1;
    state.highlight = 2;
    return highlight_and_act();
}

// Takes a pending code and clears it.
int16_t take(int16_t& code)
{
    int16_t v = code;
    code = 0;
    return v;
}

// Leaves the main screen for an action that comes back to it.
template <typename Action>
bool leave_for(Action action)
{
    mouse_traps_off();
    action();
    return true;
}

// Serves the first pending code of the menu bar. Returns true when the
// action is done and the main screen is to be drawn anew; `served` tells
// whether a code was there at all.
bool serve_codes(bool& served)
{
    PendingCodes& c = state.codes;
    served = true;
    if (int16_t e = take(c.exit)) {
        mouse_traps_off();
        if (e == 2) exit_with_initialization();
        exit_menu();
    }
    if (int16_t s = take(c.clipboard_switch)) {
        state.clipboard_watch = s;
        switch_clipboard_watch();
        return false;
    }
    if (int16_t v = take(c.viewer_choice)) return leave_for([v] { choose_result_viewer(v); });
    if (int16_t m = take(c.main_item)) return serve_main_item(m);
    if (int16_t t = take(c.tools)) return leave_for([t] { run_tool(t); });
    if (int16_t p = take(c.program)) {
        mouse_traps_off();
        unhighlight();
        launch_program(p);
    }
    if (int16_t h = take(c.help)) return leave_for([h] { help_document(h); });
    if (take(c.text_file_printer)) return leave_for(text_file_printer);
    if (take(c.show_results)) return leave_for(show_results);
    if (take(c.clipboard_delete)) return leave_for(delete_clipboard_data);
    if (take(c.clipboard_to_file)) return leave_for([] { launch_program(2); });
    if (int16_t d = take(c.data_control)) return leave_for([d] { data_control_setting(d); });
    served = false;
    return false;
}

// The hit test of a mouse trap on the last sampled position.
bool serve_mouse()
{
    int item = hit_item(state.mouse_x, state.mouse_y);
    if (item == 0) {
        state.highlight = 2;
        return false;
    }
    if (item == 16) {
        mouse_traps_off();
        exit_menu();
    }
    unhighlight();
    state.cursor = static_cast<int16_t>(item - 1);
    return highlight_and_act();
}

bool serve_key(const std::string& k)
{
    if (k == "D" || k == "d") {
        state.pick_kind = 1;
        state.highlight = 2;
        return highlight_and_act();
    }
    if (k == "H" || k == "h") return leave_for([] { help_document(1); });
    if (k == "P" || k == "p") return leave_for(show_results);
    if (k == "E" || k == "e") {
        mouse_traps_off();
        exit_menu();
    }
    if (k.size() != 1) return false;
    switch (k[0]) {
    case 31: return move_cursor(1);
    case 30: return move_cursor(-1);
    case 28: return move_cursor(8);
    case 29: return move_cursor(-8);
    case 13:
        state.pick_kind = 2;
        return highlight_and_act();
    default: return false;
    }
}

}  // namespace

void draw_item()
{
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    print_item(state.cursor + 1);
    f.set_pointer(kova::Pointer::Normal);
}

void mark_menu_item()
{
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    for (int k = 1; k <= 16; ++k) {
        std::string name = (k < 10 ? "DO10" : "DO1") + std::to_string(k);
        f.set_menu_checked(name, k == state.cursor + 1);
    }
    f.set_pointer(kova::Pointer::Normal);
}

void mouse_traps_off()
{
    for (kova::Mouse m : {kova::Mouse::Left, kova::Mouse::Right, kova::Mouse::DoubleLeft}) kova::set_mouse_trap(m, false);
    state.mouse_pressed = false;
    state.data_marker = 0;
    main_form().set_pointer(kova::Pointer::Normal);
}

bool highlight_and_act()
{
    mark_menu_item();
    set_colour(state.highlight);
    draw_item();
    set_colour(7);
    if (state.pick_kind != 1 && state.pick_kind != 2) return false;
    mouse_traps_off();
    act_on_item();
    return true;
}

void act_on_item()
{
    // Items that start a program, by item number (0: not a program).
    static const int16_t program_of[17] = {0, 1, 2, 27, 3, 0, 0, 0, 0, 24, 9, 10, 11, 0, 0, 15, 0};
    int item = state.cursor + 1;
    if (item == 16) exit_menu();
    if (program_of[item] != 0) launch_program(program_of[item]);
    group_submenu(item);
}

void main_screen()
{
    while (true) {
        kova::Form& f = main_form();
        f.set_caption(state.label);
        clear_menu_screen();
        f.show();
        f.set_menu_enabled("DO1", true);

        state.cursor = 15;
        state.pick_kind = 0;
        // Codes left by a submenu that does not serve them are dropped here.
        state.codes = PendingCodes{};
        arm_mouse_traps();
        f.bring_to_front();
        state.passes = 0;
        if (!kova::file_exists(kova::work::kResultText)) {
            state.result_flag = 0;
            f.set_menu_enabled("WR1", false);
        }

        mark_menu_item();
        f.set_pointer(kova::Pointer::Hourglass);
        set_colour(7);
        for (int k = 1; k <= 16; ++k) print_item(k);
        set_colour(2);
        print_item(16);
        set_colour(7);
        f.set_pointer(kova::Pointer::Normal);

        if (state.working_copy == 1) {
            working_copy_question();
            continue;
        }
        if (state.sound_played == 0 && state.result_flag == 1 && kova::file_exists("kovagotm.wav")) {
            state.sound_played = 1;
            f.set_pointer(kova::Pointer::Hourglass);
            play_result_sound();
            f.set_pointer(kova::Pointer::Normal);
        }
        main_loop();
    }
}

void main_loop()
{
    while (true) {
        PendingCodes& c = state.codes;
        c.main_item = c.program = c.help = c.viewer_choice = c.clipboard_switch = 0;
        if (state.clipboard_watch == 1) {
            if (++state.passes >= kPassesPerWatch) {
                state.passes = 0;
                watch_clipboard();
            }
        }

        int waited = 0;
        const int until_watch = state.clipboard_watch == 1
                                    ? (kPassesPerWatch - state.passes + kPassesPerMs - 1) / kPassesPerMs
                                    : kova::kLongestDutyWaitMs;
        std::string k = kova::inkey(until_watch, &waited);
        bool served = false;
        if (serve_codes(served)) return;
        if (served) continue;
        if (state.mouse_pressed) {
            state.mouse_pressed = false;
            if (serve_mouse()) return;
            continue;
        }
        if (k.empty()) {
            if (state.clipboard_watch == 1 && !kova::script::active())
                state.passes = static_cast<int16_t>(
                    std::min<int>(state.passes + std::max(waited * kPassesPerMs - 1, 0), kPassesPerWatch - 1));
            continue;
        }
        if (serve_key(k)) return;
    }
}

}  // namespace menu
