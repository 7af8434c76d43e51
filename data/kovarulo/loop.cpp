// The polling loop of the sheet: the clipboard, the hint label, the buttons'
// commands, the mouse traps and the keys with the line editor; the pending
// step of a jump and the jump dialog.
#include "kovarulo.h"

#include "dialogs.h"
#include "entry_rules.h"
#include "forms.h"
#include "mask.h"
#include "number_text.h"
#include "programs.h"
#include "question_dialogs.h"
#include "runtime_error.h"

#include <cstring>
#include <new>
#include <string>

namespace kovarulo {

namespace {

kova::Form& main_form() { return kova::form("MAINFORM"); }

// The buttons that a move in a direction hides while it runs.
void hide_direction_buttons(int16_t direction)
{
    // Indexed by state.direction, 1 to 4, each row holding the single-step button and the page
    // button of that direction; row 0 only fills the unused index.
    static const int kHidden[5][2] = {{0, 0}, {7, 12}, {6, 11}, {8, 13}, {5, 10}};
    hide_button(kHidden[direction][0]);
    hide_button(kHidden[direction][1]);
}

// The step of the move that starts: a pending "STEP" entry gives its count.
void parse_step()
{
    // A typed number leaves the step at 1 and stays in the entry; only an entry that starts with S
    // can change the step.
    state.step = 1;
    // "STEP" without a count is dropped, and the arrow then moves by one.
    if (state.entry == "STEP") {
        draw_cursor_plain();
        restore_prompt();
        state.entry.clear();
        return;
    }
    if (state.entry.size() < 5 || state.entry[0] != 'S') return;
    // "STEP19" gives 19 from the text after its fourth character. With a count above 1 the entry
    // is left as it is for the move; a smaller count takes the prompt and the entry away first.
    state.step = kova::to_int16(kova::val(state.entry.substr(4)));
    if (state.step > 1) return;
    state.entry.clear();
    draw_cursor_plain();
    restore_prompt();
}

void show_jump_prompt()
{
    kova::Form& f = main_form();
    f.color(0, 14);
    f.locate(8, 21);
    f.print("移動位置指定             現在位置[step数指定後、");
    f.color(2, 14);
    f.print("矢印");
    f.color(0, 14);
    f.print("]");
    f.color(3, 14);
    f.locate(29, 22);
    // The text leaves blanks after both equal signs, and the sample and variable numbers are
    // printed over them at columns 41 and 56, so it has to be printed first.
    f.print("   (ｻﾝﾌﾟﾙ =       , ﾍﾝｽｳ =     )  ");
    f.locate(41, 22);
    f.print(kova::format_using("#####", state.s));
    f.locate(56, 22);
    f.print(kova::format_using("###", state.v));
    f.color(2, 15);
    f.locate(21, 21);
    f.print(kova::format_using("&     &", state.entry));
}

void jump_dialog()
{
    close_statistics_window();
    // Asks again until the count lies within 0 to 999 or the box is cancelled. Nothing moves here:
    // the count waits in state.entry until an arrow key reaches parse_step.
    for (;;) {
        std::string count = kova::input_box("ジャンプする個数を入力。その後矢印キー", state.label, "");
        if (count == kova::kCancelled) {
            restore_prompt();
            draw_cursor_cell();
            return;
        }
        double n = kova::val(count);
        if (n < 0 || n > 999) continue;
        state.entry = "STEP" + count;
        show_jump_prompt();
        return;
    }
}

// Clipboard text copied while the sheet is shown becomes the entry when the
// line editor would take it as typed; any other text is refused.
bool take_clipboard()
{
    if (!state.entry.empty() || !kova::clipboard_has_text()) return false;
    std::string text = kova::clipboard_text();
    // The text found at start is passed over until a different one appears. From then on the hold
    // is off, and even the same text copied again is taken.
    if (state.start_clipboard_held && text == state.start_clipboard) return false;
    state.start_clipboard_held = false;
    // Cleared before the check, so that a refused text beeps once and not on every pass of the
    // loop.
    kova::clear_clipboard();
    std::string entry;
    if (!clipboard_entry(text, entry)) {
        kova::beep();
        // A refused text also counts as handled: true ends the current pass before it reads the
        // buttons, the mouse or the keys.
        return true;
    }
    state.entry = entry;
    double value = kova::val(entry);
    if (value >= -99999.8f && value <= 999999) show_entry();
    return true;
}

void start_calculator()
{
    // A calculator that cannot be started costs the user nothing typed.
    try {
        // The error is caught here because one that reached entry_loop would end the program
        // through entry_error_exit.
        kova::start_program("calc.exe", "", 4, false);
    } catch (const kova::RunTimeError&) {
        kova::beep();
    }
    state.entry.clear();
    show_entry();
}

// A page move of a button or a mouse button: the entry becomes the page's
// step and the arrow moves by it.
void page_move(int button, const char* step, int arrow)
{
    draw_cursor_plain();
    hide_button(button);
    state.entry = step;
    handle_key(arrow);
}

void run_command(int16_t code)
{
    // Codes 28 to 31 are the arrows right, left, up and down, as handle_key reads them. Pages move
    // by 19 samples or 8 variables, the size of the visible grid, and a page button acts only
    // while button_shown marks it as shown.
    switch (code) {
    case kEndButton: finish_entry(); break;
    case 2: start_calculator(); break;
    case 3:
        hide_button(3);
        draw_cursor_plain();
        jump_dialog();
        show_button(3);
        break;
    case 5: hide_button(5); handle_key(31); break;
    case 6: hide_button(6); handle_key(29); break;
    case 7: hide_button(7); handle_key(28); break;
    case 8: hide_button(8); handle_key(30); break;
    case 10: if (state.button_shown[10]) page_move(10, "STEP19", 31); break;
    case 11: if (state.button_shown[11]) page_move(11, "STEP8", 29); break;
    case 12: if (state.button_shown[12]) page_move(12, "STEP8", 28); break;
    case 13: if (state.button_shown[13]) page_move(13, "STEP19", 30); break;
    case 4: batch_conversion(); break;
    case 9: value_search(); break;
    case 15:
        hide_button(15);
        show_basic_statistics();
        break;
    case 16: data_move(); break;
    default: break;
    }
}

void run_mouse(int16_t button, int x, int y)
{
    if (button == 1) left_click_zone(x, y);
    if (button == 2) page_move(12, "STEP8", 28);
    if (button == 3) page_move(10, "STEP19", 31);
}

// One turn of the loop handles one thing at most, in the order clipboard, button, mouse click,
// key. A key read in the same turn as a click is not acted on.
void pass()
{
    // Only a button click recorded during this pass counts; one left over from a command that has
    // just run is forgotten.
    state.event_code = 0;
    if (take_clipboard()) return;
    if (kova::data::dialog.text1_shown == 0) {
        kova::data::bind_text1_label();
        // Forgetting the old hint makes set_hint write the caption again after the label is bound,
        // even if the text is the same.
        state.hint.clear();
    }
    hover_hint(kova::mouse_x(), kova::mouse_y());
    std::string key = kova::inkey();
    if (int16_t code = state.event_code) {
        state.event_code = 0;
        run_command(code);
        return;
    }
    if (int16_t button = state.mouse_button) {
        // Taken off before it is run, so that the click acts once and a later one can wait for the
        // next pass.
        state.mouse_button = 0;
        run_mouse(button, state.mouse_x, state.mouse_y);
        return;
    }
    if (key.empty()) return;
    if (key == "\r") state.direction = 0;
    // Bytes from 0x80 up become code 0, which handle_key answers with a beep; a signed char would
    // otherwise give a negative code.
    handle_key(static_cast<unsigned char>(key[0]) < 0x80 ? key[0] : 0);
}

}  // namespace

void entry_loop()
{
    main_form().set_pointer(kova::Pointer::Normal);
    for (;;) {
        // The try block sits inside the loop but both handlers leave for good, since
        // entry_error_exit does not return.
        try {
            pass();
        } catch (const kova::RunTimeError&) {
            entry_error_exit();
        } catch (const std::bad_alloc&) {
            entry_error_exit();
        }
    }
}

// Carries out one key, whether typed or stood in for by a button, a page move or a mouse zone. The
// mouse traps are off while it works, so no click is recorded halfway through a move.
void handle_key(int code)
{
    disarm_mouse_traps();
    kova::data::hide_text1_label();
    main_form().set_pointer(kova::Pointer::Hourglass);
    if (code >= 28 && code <= 31) {
        // Maps 28 to 31 onto directions 1 to 4, for example 30 (up) to 3. The direction has to be
        // set before the buttons are hidden, and parse_step has to run before the move reads
        // state.step.
        state.direction = static_cast<int16_t>(code - 27);
        hide_direction_buttons(state.direction);
        parse_step();
        switch (code) {
        case 28: move_right(state.step); break;
        case 29: move_left(state.step); break;
        case 30: move_up(state.step); break;
        default: move_down(state.step); break;
        }
        after_move();
        return;
    }
    if (code == 13) {
        // A pending step is dropped: Enter never commits "STEP" and a count.
        if (!state.entry.empty() && state.entry[0] == 'S')
            restore_prompt();
        else
            commit_entry();
        draw_cursor_plain();
        state.entry.clear();
        show_entry();
        draw_cursor_cell();
    } else if (code == 27) {
        // finish_entry comes back after Retry in the range check, and the traps are then armed
        // again below.
        finish_entry();
    } else if ((code == 8 || code == 127) && !state.entry.empty()) {
        state.entry.pop_back();
        show_entry();
        draw_cursor_cell();
    } else if (code == 0 || !std::strchr(kEntryCharacters, code)) {
        kova::beep();
        draw_cursor_cell();
    } else {
        int beeps = edit_entry(state.entry, static_cast<char>(code));
        if (beeps >= 1) kova::beep();
        // Two beeps mean the entry has outgrown the field, so it is drawn between them.
        if (beeps == 2) {
            show_entry();
            kova::beep();
        }
        show_entry();
        draw_cursor_cell();
    }
    // The mouse works again once the key is handled.
    arm_mouse_traps();
}

void restore_buttons()
{
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    arm_mouse_traps();
    for (int n : {3, 4, 5, 6, 7, 8, 16}) show_button(n);
    int16_t k = state.matrix.variables, n = state.matrix.samples;
    // For buttons 10 to 13 in order: paging down and up needs more than the 19 visible samples,
    // paging left and right more than the 8 visible variables.
    const bool needed[4] = {n >= 20, k > 8, k > 8, n >= 20};
    for (int i = 0; i < 4; ++i)
        if (needed[i] && !state.button_shown[10 + i]) {
            // One call brings back one missing page button at most and leaves the hourglass on;
            // the normal pointer returns with a call that finds none missing.
            show_button(10 + i);
            return;
        }
    f.set_pointer(kova::Pointer::Normal);
}

void arm_mouse_traps()
{
    // The flag makes repeated calls harmless: handle_key arms the traps after a key even if
    // restore_buttons has already done so.
    if (state.traps_armed) return;
    state.traps_armed = true;
    for (kova::Mouse m : {kova::Mouse::Left, kova::Mouse::Right, kova::Mouse::Middle}) kova::set_mouse_trap(m, true);
}

void disarm_mouse_traps()
{
    if (!state.traps_armed) return;
    state.traps_armed = false;
    for (kova::Mouse m : {kova::Mouse::Left, kova::Mouse::Right, kova::Mouse::Middle}) kova::set_mouse_trap(m, false);
}

void bind_handlers()
{
    // The handlers only note what was clicked. The work is done later by pass, outside the event,
    // where entry_loop can catch its errors.
    for (int n = 1; n <= kButtons; ++n)
        kova::on_event("BUTTON" + std::to_string(n) + "_ON", [n] { state.event_code = static_cast<int16_t>(n); });
    const std::pair<kova::Mouse, int16_t> traps[] = {
        {kova::Mouse::Left, 1}, {kova::Mouse::Right, 2}, {kova::Mouse::Middle, 3}};
    for (auto [mouse, button] : traps)
        kova::on_mouse(mouse, [button](int x, int y) {
            state.mouse_button = button;
            state.mouse_x = x;
            state.mouse_y = y;
        });
    // OK lets the window close, which ends the program without a result.
    kova::on_close("MAINFORM_QUERYCLOSE", [] {
        // True keeps the window open, so Cancel is the answer that carries on with the entry.
        return kova::message_box("ここで強制終了すると、プログラムに不都合が発生します", kova::Buttons::OkCancel,
                                 kova::Icon::Question, "KOVA Message") == kova::Answer::Cancel;
    });
}

}  // namespace kovarulo
