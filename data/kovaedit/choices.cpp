// The choice screen: nine lines from edi0, moved through with the arrow
// keys, the buttons and the mouse, and the dispatch of the chosen line.
#include "kovaedit.h"

#include "files.h"
#include "forms.h"
#include "kovavill.h"
#include "programs.h"
#include "question_dialogs.h"
#include "text.h"
#include "work_files.h"

namespace kovaedit {

namespace {

// Shows the choice lines, lets the user move the highlight, and runs the line that was picked. The
// mouse handlers only leave a position and a run flag in the shared state; the key loop polls for
// keys, buttons and such picks until one asks to run. show_choice_screen then returns the code,
// and run_choice acts on the same code from the state, so it has to come after it.
kova::Form& main_form() { return kova::form("MAINFORM"); }

const char kEnter[] = "\r";
const char kUp[] = "\x1e";
const char kDown[] = "\x1f";

void set_mouse_traps(bool on)
{
    for (kova::Mouse m : {kova::Mouse::Left, kova::Mouse::DoubleLeft, kova::Mouse::Right}) kova::set_mouse_trap(m, on);
}

// The code of the line after (or before) the highlighted one, in screen
// order 1, 3, 4, ... 9, 0.
int16_t step_code(int16_t code, bool down)
{
    // Code 2 is stepped over in both directions: down from 1 gives 2 and then 3, up from 3 gives 2
    // and then 1. The ends wrap, 9 down to 0 and 0 up to 9.
    if (down) {
        ++code;
        if (code > 9) code = 0;
        if (code == 2) code = 3;
    } else {
        --code;
        if (code < 0) code = 9;
        if (code == 2) code = 1;
    }
    return code;
}

// A mouse trap that fired: true when the picked line is to run.
bool pick_choice_by_mouse()
{
    state.pick_pending = false;
    if (state.pick_y < 90) return false;
    int16_t y = state.pick_y;
    // edi1 replaces the mouse position in y with a choice code; a result of 2 or outside 0 to 9
    // leaves the highlight alone.
    kovavill::edi1(y);
    if (y == 1 || y == 0 || (y >= 3 && y <= 9)) {
        state.choice_code = y;
        draw_choice_lines();
        // A single left click only moves the highlight; a double click or a right click also runs
        // the line.
        return state.run_flag == 1;
    }
    return false;
}

void choice_key_loop()
{
    for (;;) {
        int16_t button = 0;
        std::string key = poll_key(button);
        // A waiting pick goes before the key or button read in the same pass, which is dropped.
        if (state.pick_pending) {
            if (pick_choice_by_mouse()) return;
            continue;
        }
        if (button == 1) key = kEnter;
        if (button == 2) key = kDown;
        if (button == 3) key = kUp;
        if (key == kDown || key == kUp) {
            state.choice_code = step_code(state.choice_code, key == kDown);
            draw_choice_lines();
        } else if (key == kEnter) {
            return;
        }
    }
}

}  // namespace

void bind_mouse_traps()
{
    auto trap = [](int16_t run) {
        return [run](int x, int y) {
            state.pick_x = static_cast<int16_t>(x);
            state.pick_pending = true;
            state.run_flag = run;
            state.pick_y = static_cast<int16_t>(y);
        };
    };
    kova::on_mouse(kova::Mouse::Left, trap(0));
    kova::on_mouse(kova::Mouse::DoubleLeft, trap(1));
    kova::on_mouse(kova::Mouse::Right, trap(1));
}

int16_t show_choice_screen()
{
    kova::Form& f = main_form();
    kova::data::editor_show_button3();
    f.control("BUTTON3").set_caption("↑");
    f.control("BUTTON2").set_caption("↓");
    f.control("BUTTON1").set_caption("実行");
    edit_clear_screen();
    // The highlight starts on code 0, so Enter pressed at once ends the program through
    // run_choice.
    state.choice_code = 0;
    draw_prompt_strip();
    // Drops a click left from before, which would otherwise count as a pick on the new screen.
    state.pick_pending = false;
    set_mouse_traps(true);
    draw_choice_lines();
    choice_key_loop();
    return state.choice_code;
}

void draw_choice_lines()
{
    kova::Form& f = main_form();
    for (int16_t line = 1; line <= 9; ++line) {
        std::string buffer(38, ' ');
        int16_t code = line;
        kovavill::edi0(code, 38, buffer.data());
        // The highlight goes by what code holds after the edi0 call, not by the loop counter.
        f.color(code == state.choice_code ? 2 : 7, 2);
        f.locate(18, line + 4);
        f.print(kova::from_sjis(buffer));
    }
    f.color(7, 2);
}

Next run_choice()
{
    kova::Form& f = main_form();
    // The traps go off before the chosen screen opens, so its clicks are not stored as picks.
    set_mouse_traps(false);
    state.pick_pending = false;
    f.color(7, 2);
    for (int row = 17; row <= 21; ++row) {
        f.locate(63, row);
        f.print(std::string(13, ' '));
    }
    kova::data::editor_hide_button3();
    edit_clear_screen();
    draw_choice_lines();
    clear_question_rows();
    release_data_set();
    switch (state.choice_code) {
    case 9:
        // Must not return, as control would run on into the CSV conversion; the same holds for
        // chain_program under case 8.
        run_program_by_code(10);
    case 3:
        return csv_conversion_screen();
    case 8:
        kova::delete_if_exists(kova::work::kWorkingHeader);
        kova::delete_if_exists(kova::work::kWorkingValues);
        kova::chain_program("kovadata.EXE");
    case 5:
        return rename_preparation();
    case 1:
        return new_data_set();
    case 6:
        return transpose_hand_over();
    case 7:
        return compare_data_sets();
    case 4:
        return fixed_width_screen();
    // Only code 0 gets here, since neither the arrow steps nor a mouse pick can set 2.
    default:
        edit_end_program();
    }
}

}  // namespace kovaedit
