// The text menu of ten items: drawn at column 21 of rows 5 to 14, moved by
// the arrow keys, the mouse and the menu bar, and the dispatcher that runs
// the chosen item.
#include "kovajobs.h"

#include "files.h"
#include "forms.h"
#include "frame.h"
#include "kovasexi.h"
#include "number_text.h"
#include "program_code_writing.h"
#include "programs.h"
#include "text.h"

#include <string>

namespace kovajobs {

// Shared by the handlers and the menu functions. The handlers set up in prepare_menu() only note a
// request here; menu_loop() polls these fields and does the work.
State st;

namespace {

constexpr int kItemWidth = 32;
constexpr int kMenuColumn = 21;
constexpr kova::Mouse kTraps[] = {kova::Mouse::Left, kova::Mouse::DoubleLeft, kova::Mouse::Right};

kova::Form& form() { return frame::main_form(); }

// Switched on when the menu screen is ready and off as soon as an item starts, so that presses
// count only while the menu is waiting for them.
void arm_mouse_traps(bool on)
{
    for (kova::Mouse m : kTraps) kova::set_mouse_trap(m, on);
}

// There is one slot for a press: a later one overwrites an earlier one that menu_loop() has not
// yet taken. Mode 0 only selects the item, mode 1 also runs it.
void trap(int pick_mode, int y)
{
    st.pick_mode = pick_mode;
    st.picked = true;
    st.picked_y = y;
}

// Called at the top of each pass, before the key is read, so that a menu bar choice already
// handled is not carried out a second time.
void clear_codes()
{
    st.end_code = st.execute_code = st.method_code = st.continue_code = st.results_code = st.help_code = 0;
}

void draw_item_in(int16_t colour)
{
    st.highlight_colour = colour;
    draw_menu_item();
}

// The item under a press (1..9 on its row, 10 anywhere else), highlighted;
// a double-click or right press runs it.
void select_clicked_item()
{
    st.picked = false;
    auto y = static_cast<int16_t>(st.picked_y + 18);
    kovasexi::jobt(y);
    // The old item must go back to the plain colour before current_item changes, because
    // draw_menu_item() paints whichever item current_item names.
    draw_item_in(7);
    st.current_item = y;
    draw_item_in(2);
    if (st.pick_mode == 1) run_menu_item();
}

void move_item(int step)
{
    draw_item_in(7);
    // Wraps round at both ends: from 10 a step of 1 gives 19 - 9 + 10 = 20, 20 % 10 + 1 = 1; from
    // 1 a step of -1 gives 9 % 10 + 1 = 10. Adding 10 keeps the left side of % from going
    // negative.
    st.current_item = static_cast<int16_t>((st.current_item - 1 + step + 10) % 10 + 1);
    draw_item_in(4);
}

// Items 5 and 6: the program code for the menu, when the program was started
// from it, then the other program in place of this one.
[[noreturn]] void hand_over(int code, const char* program)
{
    frame::clear_screen();
    // Replaces the on_system_error exit that run_menu_item() set before coming here.
    frame::set_error_exit(frame::end_now);
    frame::state.wait_picture.clear();
    // Has to be written before the chain call, after which this program no longer runs.
    kova::data::write_program_code_if_present(code);
    kova::chain_program(program);
}

// Item 7: the probability calculator beside the program; a failed start is
// passed over in silence.
[[noreturn]] void open_calculator()
{
    try {
        kova::start_program("kovacalc.exe");
    } catch (const std::exception&) {
    }
    // Reached whether or not the start succeeded; it also turns back on the traps and menus that
    // run_menu_item() switched off.
    show_menu_screen();
}

}  // namespace

void prepare_menu()
{
    // Parallel to codes, in the order of the items on the screen and not of the names: MEN26 and
    // MEN27 are items 5 and 6, MEN25 is item 7.
    const char* methods[] = {"MEN21", "MEN22", "MEN23", "MEN24", "MEN26", "MEN27", "MEN25", "MEN28", "MEN29"};
    const int16_t codes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int i = 0; i < 9; ++i) {
        // Captured by value, since the handler is called after this loop and its arrays are gone.
        int16_t code = codes[i];
        kova::on_event(std::string(methods[i]) + "_ON", [code] { st.method_code = code; });
    }
    kova::on_event("MENU1_ON", [] { st.execute_code = 1; });
    kova::on_event("MENU3_ON", [] { st.continue_code = 1; });
    kova::on_event("MENU4_ON", [] { st.end_code = 1; });
    kova::on_event("MENU6_ON", [] { st.help_code = 1; });
    kova::on_event("MEN51_ON", [] { st.results_code = 1; });
    kova::on_event("MEN52_ON", [] { st.results_code = 2; });
    kova::on_mouse(kova::Mouse::Left, [](int, int y) { trap(0, y); });
    kova::on_mouse(kova::Mouse::DoubleLeft, [](int, int y) { trap(1, y); });
    kova::on_mouse(kova::Mouse::Right, [](int, int y) { trap(1, y); });
    form().set_menu_enabled("MENU5", false);
    st.header_written = false;
}

void print_at(int column, int row, const std::string& text, int colour)
{
    kova::Form& f = form();
    f.color(colour, 2);
    f.locate(column, row);
    f.print(text);
    // Back to the usual colours, so that text printed next does not take on this call's colour.
    f.color(7, 2);
}

void draw_menu_item()
{
    std::string text(kItemWidth, ' ');
    // The item text arrives as Shift_JIS bytes in a buffer of fixed width and is converted only
    // when printed.
    kovasexi::jobu(st.current_item, kItemWidth, text.data());
    kova::Form& f = form();
    f.color(st.highlight_colour, 2);
    f.locate(kMenuColumn, st.current_item + 4);
    f.print(kova::from_sjis(text));
    f.color(7, 2);
}

void show_menu_screen()
{
    frame::clear_screen();
    kova::Form& f = form();
    f.set_menu_enabled("MENU4", true);
    check_results_file();
    // The field itself is the counter because draw_menu_item() reads it. It ends at 11, which is
    // no item, so it must be set again straight after.
    for (st.current_item = 1; st.current_item <= 10; ++st.current_item) draw_item_in(7);
    st.current_item = 10;
    draw_item_in(2);
    f.set_menu_enabled("MENU2", true);
    // A press left from before is dropped before the traps are armed, or the loop would act on it
    // at once.
    st.picked = false;
    arm_mouse_traps(true);
    f.set_menu_enabled("MENU6", true);
    f.set_menu_enabled("MENU1", true);
    frame::transfer(menu_loop);
}

void menu_loop()
{
    for (;;) {
        clear_codes();
        std::string key = kova::inkey();
        // A press goes before the menu bar codes, and those before the key; the key read in this
        // pass is dropped when a press is handled.
        if (st.picked) {
            select_clicked_item();
            continue;
        }
        bool chosen = false;
        if (st.end_code == 1) {
            st.current_item = 10;
            chosen = true;
        } else if (st.method_code >= 1 && st.method_code <= 9) {
            st.current_item = st.method_code;
            chosen = true;
        } else if (st.execute_code == 1) {
            run_menu_item();
        } else if (st.help_code == 1) {
            open_help();
            continue;
        } else if (st.results_code == 1 && !st.results_shown) {
            show_results();
            continue;
        } else if (st.results_code == 2 && st.results_shown) {
            hide_results();
            continue;
        }
        if (chosen) {
            draw_menu_item();
            run_menu_item();
        }
        if (key.empty()) continue;
        if (key == "H" || key == "h") {
            open_help();
        } else if (key == "D" || key == "d") {
            run_menu_item();
        } else if (key == "N" || key == "n") {
            // Item 10 has no case of its own in run_menu_item() and ends the program through the
            // default.
            st.current_item = 10;
            run_menu_item();
        } else if ((key == "P" || key == "p") && st.results_available) {
            show_results();
        } else if (key == "\x1f") {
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
    hide_results();
    frame::set_error_exit(frame::on_system_error);
    kova::Form& f = form();
    for (const char* item : {"MENU2", "MENU1", "MENU4", "MENU5", "MENU6"}) f.set_menu_enabled(item, false);
    st.continue_code = 0;
    st.rate_test_choice = 0;
    // The cases have no break, so a screen must leave by passing control on, as mcnemar_test()
    // does through the menu screen. One that simply returned would run into the next case.
    switch (st.current_item) {
    case 1: two_by_two_test();
    case 2: mcnemar_test();
    case 3: mxn_chi_square_test();
    case 4: mantel_haenszel_test();
    case 5: hand_over(9, "kovacate.exe");
    case 6: hand_over(10, "kovacase.exe");
    case 7: open_calculator();
    case 8: proportion_interval();
    case 9: smr_screen();
    default: frame::end_program();
    }
}

}  // namespace kovajobs
