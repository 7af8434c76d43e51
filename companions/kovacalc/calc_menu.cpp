// The calculator's start-up, its menu of six items with the keys, the
// buttons and the mouse traps that move and pick the current item, and the
// start of an item's screen.
#include "kovacalc.h"

#include "files.h"
#include "forms.h"
#include "kovavill.h"
#include "programs.h"
#include "text.h"

#include <exception>

namespace kovacalc {

State state;

namespace {

// Slot 0 is a filler, so an item's number serves both as its index here and as its text row.
const char* const kItems[7] = {"", "1. ｔ分布の確率", "2. Ｆ分布の確率", "3. 正規分布の確率", "4. 相関係数の確率",
                               "5. χ2分布の確率", "6. 終了"};

// The form's background colour, on which all text stands.
constexpr int kBack = 14;

kova::Form& calc_form() { return kova::form("MAINFORM"); }

const kova::Mouse kTraps[] = {kova::Mouse::Left, kova::Mouse::Right, kova::Mouse::DoubleLeft};

void set_traps(bool on)
{
    for (kova::Mouse m : kTraps) kova::set_mouse_trap(m, on);
    // Drops a press noted before the switch, so the menu loop does not start by acting on an old
    // one.
    state.mouse_fired = false;
}

// A trap only notes the press; the menu loop acts on it.
void on_trap(int16_t run, int y)
{
    state.mouse_fired = true;
    state.mouse_run = run;
    state.mouse_y = y;
}

// The caption is set at every showing because BUTTON1 and BUTTON2 serve both the menu and the
// repeat question.
void show_button(const char* name, const char* caption)
{
    kova::Control b = calc_form().control(name);
    b.set_visible(true);
    b.set_font("ＭＳ Ｐゴシック", 12);
    b.set_caption(caption);
}

}  // namespace

void print_at(int column, int row, const std::string& text, int colour)
{
    kova::Form& f = calc_form();
    f.locate(column, row);
    f.color(colour, kBack);
    f.print(text);
    f.color(0, kBack);
}

void clear_calc_screen()
{
    kova::Form& f = calc_form();
    f.color(0, kBack);
    f.cls();
}

void hide_calc_buttons()
{
    for (const char* name : {"BUTTON1", "BUTTON2", "BUTTON3"}) calc_form().control(name).set_visible(false);
}

void show_calc_buttons()
{
    show_button("BUTTON3", "↑");
    show_button("BUTTON2", "↓");
    show_button("BUTTON1", "Run");
}

void show_answer_buttons()
{
    show_button("BUTTON1", "No");
    show_button("BUTTON2", "Yes");
}

void calc_start_up()
{
    // Without kova.exe the start-up returns before showing a window, and main then ends the
    // program.
    if (!kova::file_exists("kova.exe")) return;
    char label[9] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    kovavill::labl(9, label);
    // The array has no room for a terminating null after its nine bytes, so the length is given
    // explicitly.
    state.label = kova::from_sjis(std::string(label, 9));

    // The handlers just store a number; the loop that is waiting gives it a meaning. 2 is "down"
    // in calc_menu_loop but "Yes" in ask_repeat.
    kova::on_event("BUTTON1_ON", [] { state.event_code = 1; });
    kova::on_event("BUTTON2_ON", [] { state.event_code = 2; });
    kova::on_event("BUTTON3_ON", [] { state.event_code = 3; });
    // A left press carries run flag 0 and moves the highlight; a right press or double-click
    // carries 1 and runs the item it hits.
    kova::on_mouse(kova::Mouse::Left, [](int, int y) { on_trap(0, y); });
    kova::on_mouse(kova::Mouse::Right, [](int, int y) { on_trap(1, y); });
    kova::on_mouse(kova::Mouse::DoubleLeft, [](int, int y) { on_trap(1, y); });
    hide_calc_buttons();
    calc_form().show();
    // The loop has no exit of its own: item 6 ends the program, and an exception raised outside a
    // screen goes up to main.
    for (;;) {
        show_calc_menu();
        calc_menu_loop();
        run_calc_item();
    }
}

void draw_menu_item(int colour) { print_at(3, state.item, kItems[state.item], colour); }

void show_calc_menu()
{
    clear_calc_screen();
    for (int i = 1; i <= 6; ++i) print_at(3, i, kItems[i], 0);
    state.run_flag = 0;
    // Each return to the menu starts again on the end item, which also replaces the 7 or 8 that
    // run_calc_item may have left; those have no entry in kItems.
    state.item = 6;
    draw_menu_item(6);
    show_calc_buttons();
    set_traps(true);
}

bool pick_item_by_mouse()
{
    state.run_flag = state.mouse_run;
    int hit = 0;
    // Item n covers the 18 pixels of its text row, borders excluded: y = 40 lies between 36 and 54
    // and gives 2, while y = 36 gives no hit.
    for (int n = 1; n <= 6; ++n)
        if (18 * n < state.mouse_y && state.mouse_y < 18 * (n + 1)) hit = n;
    if (hit == 0) return false;
    // The old item must be redrawn plain before state.item changes, since draw_menu_item takes its
    // row and text from there.
    draw_menu_item(0);
    state.item = static_cast<int16_t>(hit);
    draw_menu_item(3);
    return state.run_flag == 1;
}

void calc_menu_loop()
{
    for (;;) {
        // Cleared on each pass, so one button press is acted on once.
        state.event_code = 0;
        std::string k = kova::inkey();
        if (state.mouse_fired) {
            state.mouse_fired = false;
            if (pick_item_by_mouse()) return;
        }
        // Buttons become the matching key characters, so both share the handling below.
        if (state.event_code == button::kChoose) k = "\r";
        if (state.event_code == button::kDown) k = "\x1f";
        if (state.event_code == button::kUp) k = "\x1e";
        if (k == "\x1f" || k == "\x1e") {
            draw_menu_item(0);
            // Up is five steps forward modulo six, which avoids a negative remainder: from item 1,
            // (0 + 5) % 6 + 1 = 6. Down from item 6 gives (5 + 1) % 6 + 1 = 1.
            int step = k == "\x1f" ? 1 : 5;
            state.item = static_cast<int16_t>((state.item - 1 + step) % 6 + 1);
            draw_menu_item(6);
        } else if (k == "\r") {
            return;
        }
    }
}

void run_calc_item()
{
    set_traps(false);
    hide_calc_buttons();
    // Run flag 1 turns items 2 and 1 into the inverse F and t screens; items 3 to 6 run the same
    // either way.
    if (state.run_flag == 1 && state.item == 2) state.item = 7;
    if (state.run_flag == 1 && state.item == 1) state.item = 8;
    clear_calc_screen();
    try {
        switch (state.item) {
        case 1: t_screen(); break;
        case 2: f_screen(); break;
        case 3: normal_screen(); break;
        case 4: correlation_screen(); break;
        case 5: chi_square_screen(); break;
        case 6: kova::end_program_now();
        case 7: inverse_screen(false); break;
        case 8: inverse_screen(true); break;
        }
    } catch (const std::exception&) {
        calc_error_exit();
    }
}

void calc_error_exit()
{
    // Back to the menu without a message.
    clear_calc_screen();
}

}  // namespace kovacalc
